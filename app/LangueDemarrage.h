#pragma once

// Chooses the language of this run: "--langue fr|en" (or "--langue=fr") on the command line, else
// the one chosen in "Langue", else the system's. The option is taken out of argv, so that every
// command reads the rest of its line as before. False, with the fault printed, for a language the
// program has no texts in or a missing one.
bool ChoisitLangueDemarrage(int& argc, char** argv);

#pragma once

#include <string>

// The folder of the files the program ships with (kite models, backdrop, samples): the installed
// one, share/voltige beside the folder of the executable, when it is there; otherwise the data
// folder of the source tree, for a program run from its build folder.
std::string DossierDonneesProgramme();

// The same rule from a given executable path, for tests.
std::string DossierDonneesProgramme(const std::string& executable);

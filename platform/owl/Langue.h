#pragma once

#include <string>
#include <vector>

// The language of the program's texts: "fr", the texts as written, or "en", their English
// translation. French until a start chooses another.
const std::string& LangueInterface();
// Chooses the language of the program's texts and of Qt's own (dialog buttons, file dialogs):
// at once when an application object exists, else when the next one is made.
void ChoisitLangueInterface(const std::string& langue);

// The program's own translation of source, for the texts written before an application object
// exists (the command line's faults); source itself in French or without an entry.
std::string TraduitSansApplication(const char* contexte, const char* source);

// "fr" or "en" for a name of either ("fr", "EN"); empty for a language the program has no texts in.
std::string LangueConnue(const std::string& nom);
// The language for the system's preferred languages, the first first: French for a French one or
// for none (the C or POSIX locale), English for any other.
std::string LangueSysteme(const std::vector<std::string>& preferees);
// The same for this system's own (QLocale::system()).
std::string LangueSysteme();

// The language chosen in "Langue" for the next start; empty when none was chosen.
std::string LangueGardee();
// Keeps langue for the next starts; an empty one forgets the choice, so that the system's counts.
void GardeLangue(const std::string& langue);

// The language of a start: the one asked on the command line (empty for none), else the one kept,
// else the system's.
std::string LangueDeDemarrage(const std::string& demandee);

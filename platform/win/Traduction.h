#pragma once

#include <string>

// The text in the program's language: source is the French text as written, looked up under
// contexte in the program's translation; the French text itself when none is loaded or the
// translation has no entry for it. Safe from any thread.
std::string Traduit(const char* contexte, const char* source);
// The same for a literal, as a text that lives as long as the program, for the functions that
// answer a C string.
const char* TraduitC(const char* contexte, const char* source);

// A French text written in a table, marked for the translation under contexte (as Qt's
// QT_TRANSLATE_NOOP, for the layers that know no Qt): Traduit translates it where it is shown.
#define A_TRADUIRE(contexte, texte) texte

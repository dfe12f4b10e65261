#pragma once

// The translators of the program's language (LangueInterface()): Qt's own texts (dialog buttons,
// file dialogs, command-line help) from Qt's translations, and, in English, the program's texts
// from the translation built into it. Installed in the application object, replacing those of
// another language; true when Qt's translation of the language was found.
bool LoadQtTranslations();

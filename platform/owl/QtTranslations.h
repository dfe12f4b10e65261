#pragma once

// Qt's own texts (dialog buttons, file dialogs, command-line help) in French, as the program's
// own texts are, whatever the system's language. Once per application object; true when Qt's
// French translations were found.
bool LoadQtTranslations();

#pragma once

class TFrameWindow;

// "Langue" in the editor's "Options": the language of the texts is chosen for the next start
// (a running program keeps the texts it has), and the item of the chosen one is checked.
void MontreLangue(TFrameWindow& cadre);
// True when id is one of "Langue"'s items, which is then kept for the next start.
bool TrtLangue(TFrameWindow& cadre, unsigned id);

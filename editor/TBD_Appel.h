#pragma once

#include <QStringList>

struct TAppel;
class TWindow;

// The dialog of a call ("Ajouter un appel", "Modifier l'appel"): its text, chosen in the list of the
// usual calls and the user's own or typed, the kites it is for, and its time. False when the user
// cancels; true with appel changed, and its text remembered among the user's own when it is not a
// usual one. Through the interaction seam, recorded as "Appel" with the call's text: scripted, the
// queued text is "texte", "texte\tcvs" or "texte\tcvs\ttemps" (cvs as "1,3"; a part left out or
// empty keeps what the call had); no text cancels.
bool DemandeAppel(TWindow* parent, const char* titre, TAppel& appel);

// The calls the dialog offers: the usual ones, then the user's own, the most recently given first.
QStringList AppelsProposes();

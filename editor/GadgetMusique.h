#pragma once

class TFenCadre2;
class TTextGadget;

// The field of the editor's status bar that names the routine's music ("Musique : valse.wav",
// "Pas de musique"); a click on it chooses another, as "Musique" does.
TTextGadget* NouveauGadgetMusique(TFenCadre2& cadre);
// Shows the music the routine has now: after it is chosen, undone or redone, or a routine opened.
void MontreMusique(TFenCadre2& cadre);

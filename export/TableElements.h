#pragma once

#include <string>
#include <vector>

#include "music/TAppels.h"

class TCarteTempo;
class TElt;

// The element table of the routine as the editor holds it: one row an element, in kite then list
// order, each with the values its property bar shows (number, name, end time truncated to the
// hundredth) and the start its timeline block takes (the end of the element before it; the start
// point starts and ends at its own time). The timing sheet writes it; nothing is computed here
// that the elements do not answer themselves.
struct TLigneElement {
    TElt* Elt = nullptr;
    int CV = 1;         // 1 to 6
    int Numero = 0;     // as the bar names the element
    std::string Genre;  // the bar's short name ("Seg", "Arc", a figure's own name...)
    int Feuille = 0;
    int DebutCs = 0;    // hundredths
    int FinCs = 0;
    std::string Mesure; // bar.beat of the start, empty without a tempo
    std::string MesureFin; // bar.beat of the end
    std::string Reglage; // "fixe", "vitesse constante", "durée" or "lié à CVn élément m"
    // The calls for this kite from the start to before the end (the kite's last element up to its end
    // included), in time order.
    std::vector<TAppel> Appels;

    int DureeCs() const { return FinCs - DebutCs; }
};

// The rows of every kite of the routine being edited; tempo gives the bar.beat of each start, appels
// (in time order) the calls of each row.
std::vector<TLigneElement> TableElements(const TCarteTempo& tempo, const std::vector<TAppel>& appels);

// The calls of a row as one text: "In / Out".
std::string TexteAppels(const std::vector<TAppel>& appels);

// "m:ss.cc" for a time in hundredths, rounded to the hundredth: 0:03.00, 12:05.40, -0:01.50.
std::string TexteMinutage(double centiemes);

#pragma once

#include <string>
#include <vector>

class TElt;
class TVerification;

// A line of the routine check's report, with the element it shows (null for none) on its sheet.
struct TLigneRapport {
    std::string Texte;
    TElt* pElt = nullptr;
    int Feuille = 0;
    // A finding, not information (a count of twists, a kind of finding with nothing found).
    bool bConstat = false;
};

// The report of a finished check, as the report window, the live check and the command line show
// it: each kite's twists, then each kind of finding with its findings in time order, or the line
// saying there is none.
std::vector<TLigneRapport> RapportVerification(const TVerification& v);

// A number with the decimal comma, to chiffres decimals ("%g" for a negative count).
std::string Decimal(double valeur, int chiffres = -1);

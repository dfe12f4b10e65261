#include "editor/TFenDessin.h"

#include <algorithm>

#include "editor/TImpression.h"
#include "editor/TImprimante.h"

namespace {

// The height of a sheet's cell on a paper of usable size (largeur, hauteur), nbParPage to a page.
float HauteurCase(float largeur, float hauteur, int nbParPage) {
    const int colonnes = nbParPage >= 4 ? 2 : 1;
    const int rangees = std::max(1, nbParPage / colonnes);
    return std::min(largeur / colonnes / 2, 0.8f * hauteur / rangees);
}

// Unless the user chose the paper, it lies the way that gives the 2:1 sheets the larger cells.
void ChoisitOrientation(TImprimante& imprimante, int nbParPage) {
    if (imprimante.PaperChosen())
        return;
    TSize& papier = imprimante.GetPageSetup().PaperSize;
    const TRect& marges = imprimante.GetPageSetup().Margins;
    const auto hauteur = [&](const TSize& p) {
        return HauteurCase(static_cast<float>(p.cx - marges.left - marges.right),
                           static_cast<float>(p.cy - marges.top - marges.bottom), nbParPage);
    };
    const TSize tourne(papier.cy, papier.cx);
    if (hauteur(tourne) > hauteur(papier))
        papier = tourne;
}

// The sheets printed are those of the frame the command came from; false without a printer.
bool Prepare(TFenCadre2* cadre, int nbParPage) {
    if (!TFenDessin::Printer)
        return false;
    TFenDessin::Imp.SetpFenCadrepPrinter(cadre, TFenDessin::Printer.get());
    TFenDessin::Imp.SetNbParPage(nbParPage);
    ChoisitOrientation(*TFenDessin::Printer, nbParPage);
    return true;
}

} // namespace

void TFenDessin::Imprimer(int nbParPage) {
    if (Prepare(pFenCadre, nbParPage))
        Printer->Print(this, Imp, true);
}

void TFenDessin::Apercu(int nbParPage) {
    if (Prepare(pFenCadre, nbParPage))
        Printer->Preview(this, Imp);
}

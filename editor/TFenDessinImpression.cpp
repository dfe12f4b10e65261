#include "editor/TFenDessin.h"

#include "editor/TImpression.h"
#include "editor/TImprimante.h"

void TFenDessin::Imprimer(int nbParPage) {
    if (!Printer)
        return;
    // The sheets printed are those of the frame the command came from.
    Imp.SetpFenCadrepPrinter(pFenCadre, Printer.get());
    Imp.SetNbParPage(nbParPage);
    Printer->Print(this, Imp, true);
}

/*
 * Copies an element with its own Copie, then walks source and copy side by side to put back the
 * exact end point and Duree, recursively for figures. A null copy is returned as it is.
 */
#include "editor/CopieFidele.h"

#include "elements/Elt.h"
#include "elements/TFigure.h"

namespace {

void RemetPoints(TElt& source, TElt& copie) {
    copie.Setp2Param(source.Getp2Param());
    copie.Duree = source.Duree;
    auto* figure = dynamic_cast<TFigure*>(&source);
    auto* figureCopie = dynamic_cast<TFigure*>(&copie);
    if (!figure || !figureCopie || !figure->pListeFigure || !figureCopie->pListeFigure)
        return;
    auto* e = static_cast<TElt*>(figure->pListeFigure->Init2());
    auto* c = static_cast<TElt*>(figureCopie->pListeFigure->Init2());
    // Elements are paired by position, and the walk stops at the end of the shorter list.
    for (; e && c; e = e->GetEltSuivant(), c = c->GetEltSuivant())
        RemetPoints(*e, *c);
}

} // namespace

TElt* CopieFidele(TElt& e, TListeCV* liste, bool memeNum) {
    TElt* copie = e.Copie(liste, memeNum);
    if (copie)
        RemetPoints(e, *copie);
    return copie;
}

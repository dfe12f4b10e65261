/*
 * Holds one program-wide lookup function through which elements reach their kite's builder.
 */
#include "elements/TConstructeurCV.h"

TConstructeurCV* TConstructeurCV::DeLaDemo(const TListeCV* liste) {
    return Recherche ? Recherche(liste) : nullptr;
}

void TConstructeurCV::SetRecherche(TRecherche recherche) {
    Recherche = recherche;
}

/*
 * Sets the defaults at construction; margins are in hundredths of a millimetre.
 */
#include "editor/TImprimante.h"

TImprimante::TImprimante() {
    GetData().Copies = 2;
    GetData().ToPage = 10;
    GetPageSetup().Margins = TRect(1000, 1000, 1000, 1000);
}

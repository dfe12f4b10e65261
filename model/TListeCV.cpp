/*
 * Sets the list's number and colour together and zeroes its index base.
 */
#include "model/TListeCV.h"

void TListeCV::SetNumCoul(int num, TColor couleur) {
    Num = num;
    Couleur = couleur;
    IndexBase = 0;
}

#pragma once

// "Formes des figures" in the "&Options" menu: whether the sheets draw the paths flown by inserted
// figures and by go-tos toward a depth. On until the user turns it off; the choice is kept.
bool FormesFiguresMontrees();
void MontreFormesFigures(bool montrees);

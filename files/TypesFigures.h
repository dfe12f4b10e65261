#pragma once

#include "files/TTypeElt.h"

// The file lines of the go-to and of the inserted figure.
extern const TTypeElt TypeAllerA;
// The line's word is the figure file's path as the reader found it.
extern const TTypeElt TypeFigure;

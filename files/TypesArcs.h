#pragma once

#include "files/TTypeElt.h"

// The file lines of the arcs.
extern const TTypeElt TypeArc;
extern const TTypeElt TypeArcRevo;

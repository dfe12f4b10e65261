#pragma once

#include "files/TTypeElt.h"

// The file lines of the start point and of the kinds flown along a straight line.
extern const TTypeElt TypePt;
extern const TTypeElt TypeSegment;
extern const TTypeElt TypeSegRevo;
extern const TTypeElt TypeDerapage;

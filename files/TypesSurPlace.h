#pragma once

#include "files/TTypeElt.h"

// The file lines of the kinds performed in place.
extern const TTypeElt TypeAxel;
extern const TTypeElt Type540;
extern const TTypeElt TypeRot;
extern const TTypeElt TypeStop;
extern const TTypeElt TypePose;

/*
 * Finds the description of a kind by walking a fixed table and comparing whole keywords, so ARC
 * does not match ARCREVO and a kind left out of the table is unknown to its callers.
 */
#include "files/TTypeElt.h"

#include <cstring>

#include "files/TypesArcs.h"
#include "files/TypesDroits.h"
#include "files/TypesSurPlace.h"
#include "files/TypesFigures.h"

namespace {

const TTypeElt* const Types[] = {&TypePt,     &TypeSegment, &TypeSegRevo, &TypeDerapage,
                                 &TypeAllerA, &TypeFigure,  &TypeAxel,    &Type540,
                                 &TypeRot,    &TypeStop,    &TypePose,  &TypeArc,    &TypeArcRevo};

} // namespace

const TTypeElt* TrouveType(const char* motCle) {
    for (const TTypeElt* type : Types)
        if (std::strcmp(type->MotCle, motCle) == 0)
            return type;
    return nullptr;
}

#include "files/TTypeElt.h"

#include <cstring>

#include "files/TypesDroits.h"
#include "files/TypesFigures.h"

namespace {

const TTypeElt* const Types[] = {&TypePt,       &TypeSegment, &TypeSegRevo,
                                 &TypeDerapage, &TypeAllerA,  &TypeFigure};

} // namespace

const TTypeElt* TrouveType(const char* motCle) {
    for (const TTypeElt* type : Types)
        if (std::strcmp(type->MotCle, motCle) == 0)
            return type;
    return nullptr;
}

#include "files/TTypeElt.h"

#include <cstring>
#include <typeinfo>

#include "elements/Elt.h"
#include "files/TypesDroits.h"

namespace {

const TTypeElt* const Types[] = {&TypePt, &TypeSegment, &TypeSegRevo, &TypeDerapage};

} // namespace

const TTypeElt* TrouveType(const char* motCle) {
    for (const TTypeElt* type : Types)
        if (std::strcmp(type->MotCle, motCle) == 0)
            return type;
    return nullptr;
}

const TTypeElt* TrouveType(const TElt& e) {
    for (const TTypeElt* type : Types)
        if (*type->Classe == typeid(e))
            return type;
    return nullptr;
}

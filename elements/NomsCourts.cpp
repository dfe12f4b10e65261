#include "elements/NomsCourts.h"

#include <typeinfo>

#include "elements/T540.h"
#include "elements/TAllerA.h"
#include "elements/TArcRevo.h"
#include "elements/TAxel.h"
#include "elements/TDerapage.h"
#include "elements/TFigure.h"
#include "elements/TPose.h"
#include "elements/TPt.h"
#include "elements/TRot.h"
#include "elements/TSegRevo.h"
#include "elements/TSegment.h"
#include "elements/TStop.h"

namespace {

const char* const NomFigure = "Figure";

struct TNom {
    const std::type_info& Type;
    const char* Nom;
};

// By the element's own kind (an ArcRevo is no Arc here): one look-up of its type, no cast, as the
// timeline reads every element at each change.
const TNom Noms[] = {
    {typeid(TSegment), "Seg"}, {typeid(TArc), "Arc"},       {typeid(TAxel), "Axel"},   {typeid(TSegRevo), "SegRev"},
    {typeid(TArcRevo), "ArcRev"}, {typeid(TDerapage), "Derap"}, {typeid(T540), "540"},   {typeid(TRot), "Rotat"},
    {typeid(TStop), "Stop"},   {typeid(TPose), "Posé"},     {typeid(TAllerA), "Aller A"}, {typeid(TFigure), NomFigure},
    {typeid(TPt), "Pt"},
};

} // namespace

const char* NomCourt(TElt* e) {
    const std::type_info& type = typeid(*e);
    // The same type is the same object within the program; comparing names is the slow way round.
    for (const TNom& n : Noms)
        if (&n.Type == &type)
            return n.Nom;
    for (const TNom& n : Noms)
        if (n.Type == type)
            return n.Nom;
    return "";
}

TFigure* Figure(TElt* e, const char* nom) {
    return nom == NomFigure ? static_cast<TFigure*>(e) : nullptr;
}

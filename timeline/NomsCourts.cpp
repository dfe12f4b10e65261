/*
 * Gives an element the short label of its kind by trying dynamic casts one after another, the
 * first match deciding, so a new kind derived from a tested one must stand before it.
 */
#include "timeline/NomsCourts.h"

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

const char* NomCourt(TElt* e) {
    // The derived kinds first: an ArcRevo is an Arc, a SegRevo may be a Segment.
    if (dynamic_cast<TArcRevo*>(e))
        return "ArcRev";
    if (dynamic_cast<TSegRevo*>(e))
        return "SegRev";
    if (dynamic_cast<TArc*>(e))
        return "Arc";
    if (dynamic_cast<TSegment*>(e))
        return "Seg";
    if (dynamic_cast<TDerapage*>(e))
        return "Derap";
    if (dynamic_cast<TAxel*>(e))
        return "Axel";
    if (dynamic_cast<T540*>(e))
        return "540";
    if (dynamic_cast<TRot*>(e))
        return "Rotat";
    if (dynamic_cast<TStop*>(e))
        return "Stop";
    if (dynamic_cast<TPose*>(e))
        return "Posé";
    if (dynamic_cast<TAllerA*>(e))
        return "Aller A";
    // Unlike the literals of the other kinds, this may be a pointer into the element's own string,
    // good only while the element and its name stay unchanged.
    if (auto* f = dynamic_cast<TFigure*>(e))
        return f->NomCourt.empty() ? "Figure" : f->NomCourt.c_str();
    if (dynamic_cast<TPt*>(e))
        return "Pt";
    // A null element fails each cast and ends here.
    return "";
}

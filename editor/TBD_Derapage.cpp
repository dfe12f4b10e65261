/*
 * Reuses the segment's bar for a skid and replaces only the numbered title returned by Nom.
 */
#include "editor/TBD_Derapage.h"

#include "elements/TDerapage.h"
#include "platform/win/Traduction.h"

TBD_Derapage::TBD_Derapage(TWindow* parent, const char* ressource, TDerapage* derapage)
    : TBD_Segment(parent, ressource, derapage) {}

const char* TBD_Derapage::Nom() const {
    return A_TRADUIRE("Barre", "Derap %d");
}

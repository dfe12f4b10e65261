#include "files/TypesDroits.h"

#include "elements/TDerapage.h"
#include "elements/TPt.h"
#include "elements/TSegRevo.h"
#include "elements/TSegment.h"
#include "platform/win/Strings.h"

namespace {

std::string SansChamps(TElt&) {
    return {};
}

} // namespace

const TTypeElt TypePt = {
    "POINT",
    "POINT   ",
    "",
    false,
    &typeid(TPt),
    [](const TLigneElt&, const TPoint& p, TFenDessin* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        return new TPt(p, fen, liste, cv);
    },
    [](TElt& e, const TLigneElt& l) { static_cast<TPt&>(e).Set(l.Num, l.Contrainte, l.T); },
    SansChamps,
};

const TTypeElt TypeSegment = {
    "SEGMENT",
    "SEGMENT ",
    "",
    true,
    &typeid(TSegment),
    [](const TLigneElt&, const TPoint& p, TFenDessin* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        return new TSegment(p, fen, liste, cv);
    },
    [](TElt& e, const TLigneElt& l) { static_cast<TSegment&>(e).Set(l.Num, l.Contrainte, l.T, l.V); },
    SansChamps,
};

const TTypeElt TypeSegRevo = {
    "SEGREVO",
    "SEGREVO ",
    "f",
    true,
    &typeid(TSegRevo),
    [](const TLigneElt& l, const TPoint& p, TFenDessin* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        return new TSegRevo(p, fen, liste, cv, l.Reels[0]);
    },
    [](TElt& e, const TLigneElt& l) {
        static_cast<TSegRevo&>(e).Set(l.Num, l.Contrainte, l.T, l.V, l.Reels[0]);
    },
    [](TElt& e) { return FormatString("\t%.6g", static_cast<TSegRevo&>(e).AngleRevo); },
};

const TTypeElt TypeDerapage = {
    "DERAPAGE",
    "DERAPAGE",
    "",
    true,
    &typeid(TDerapage),
    [](const TLigneElt&, const TPoint& p, TFenDessin* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        return new TDerapage(p, fen, liste, cv);
    },
    [](TElt& e, const TLigneElt& l) { static_cast<TDerapage&>(e).Set(l.Num, l.Contrainte, l.T, l.V); },
    SansChamps,
};

/*
 * Turns the words of an element line into a checked TLigneElt, then into an element at the end of
 * its list. A parent reference is checked against the lists as filled so far, so a line can only
 * name an element read before it.
 */
#include "files/LectureElt.h"

#include "elements/Elt.h"
#include "elements/Troncature.h"
#include "files/LigneElt.h"
#include "files/TypesDroits.h"
#include "files/TypesFigures.h"
#include "model/Routine.h"
#include "model/TListeCV.h"

namespace {

// As read, or mirrored about one axis or the origin.
bool TransformationValide(int transformation) {
    return transformation >= 552 && transformation <= 555;
}

} // namespace

bool LitElement(const std::vector<std::string_view>& mots, const TTypeElt& type, TLigneElt& l) {
    if (!LitLigneElt(mots, type, l) || l.CV < 0 || l.CV >= NbMaxCV)
        return false;
    return &type != &TypeFigure || TransformationValide(l.Entiers[0]);
}

bool ReferenceValide(const TLigneElt& l, const TListeCV* listes) {
    if (l.CVPere == -1 && l.IndexPere == -1)
        return true;
    // With 3 nodes, indexes 0 to 2 pass; a half-given reference such as (-1, 2) fails.
    return l.CVPere >= 0 && l.CVPere < NbMaxCV && l.IndexPere >= 0 && l.IndexPere < listes[l.CVPere].nbNoeud();
}

TElt* AjouteElement(const TTypeElt& type, TLigneElt& l, TFeuille* feuille, TFenListe* pane, TListeCV* kite,
                    TListeCV& cible) {
    if (cible.IsVide() && &type != &TypePt) {
        TLigneElt depart = l;
        depart.Contrainte = ContrainteTemps;
        depart.T = 0.0f;
        TElt* p = TypePt.Cree(depart, TPoint(0, 0), feuille, pane, kite);
        // Append comes before Set, as TTypeElt asks: the timing is set on an element already in
        // its list.
        cible.Append(p);
        TypePt.Set(*p, depart);
        l.Corrigee = true;
    }
    TElt* e = type.Cree(l, TPoint(Tronque(l.X), Tronque(l.Y)), feuille, pane, kite);
    cible.Append(e);
    type.Set(*e, l);
    return e;
}

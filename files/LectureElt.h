#pragma once

#include <string_view>
#include <vector>

#include "files/TTypeElt.h"

// Element lines as the open, figure and insert commands all take them, whatever lists they fill:
// a damaged line loses that line at most.

// The fields of an element line of the given kind, mended where they can be (LitLigneElt); false
// for a line to skip: a field missing or damaged beyond mending, a kite beyond the six, a figure in
// no mirror state.
bool LitElement(const std::vector<std::string_view>& mots, const TTypeElt& type, TLigneElt& l);

// Whether the line names no parent, or one already read in listes (a list for each kite).
bool ReferenceValide(const TLigneElt& l, const TListeCV* listes);

// Builds the element of line l at its end point on the sheet feuille, with kite as its kite list,
// and appends it to cible (the kite itself, or the content of a figure). A trajectory starts with
// a start point at a fixed time: when cible is empty and l is none, one is put first at the
// origin at time 0 and l is marked Corrigee, rather than losing every later line of the kite.
TElt* AjouteElement(const TTypeElt& type, TLigneElt& l, TFeuille* feuille, TFenListe* pane, TListeCV* kite,
                    TListeCV& cible);

#pragma once

#include <string_view>
#include <vector>

#include "files/TTypeElt.h"

// The blank-separated words of a line.
std::vector<std::string_view> Mots(std::string_view ligne);
// A whole word as a decimal integer or a finite float, whatever the C locale says.
bool LitEntier(std::string_view mot, int& n);
bool LitReel(std::string_view mot, float& f);
// The fields of an element line of the given kind (mots[0] is its keyword); false when one is
// missing or damaged beyond mending. A number that is not finite, or beyond what a float or an
// end point holds, is mended (see LigneElt.cpp) and the line marked Corrigee; so is a start point
// whose time or point cannot be read, or whose constraint is not a fixed time.
bool LitLigneElt(const std::vector<std::string_view>& mots, const TTypeElt& type, TLigneElt& ligne);

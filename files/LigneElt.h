#pragma once

#include <string_view>
#include <vector>

#include "files/TTypeElt.h"

// The blank-separated words of a line.
std::vector<std::string_view> Mots(std::string_view ligne);
// A whole word as a decimal integer or a float, whatever the C locale says.
bool LitEntier(std::string_view mot, int& n);
bool LitReel(std::string_view mot, float& f);
// The fields of an element line of the given kind (mots[0] is its keyword); false when one is
// missing or damaged, or when a value could not be an end point or a time.
bool LitLigneElt(const std::vector<std::string_view>& mots, const TTypeElt& type, TLigneElt& ligne);

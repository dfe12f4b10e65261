#pragma once

#include <string>

// The tool tip of a property bar's field: what the value is and its unit, with the value shown
// also in the unit a team leader counts in (m:ss.cc for a time, metres and metres per second at
// the field's scale of 1 unit = 0.3 m). modele is the bar's template: the field of a duration
// holds the radius on an arc's bar. Empty for a field without a unit of its own.
std::string AstuceChamp(const std::string& modele, int id, const std::string& texte);

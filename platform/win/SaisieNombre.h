#pragma once

#include <string>

// A number typed in a field, read whole: blanks around it are allowed, nothing else. Where the
// field takes decimals a decimal comma reads as the point. A value past the field's bound is
// refused, never clamped or wrapped.
enum class TSaisie { Lue, NonNumerique, HorsLimites };

// A decimal number of at most limite in absolute value.
TSaisie LitSaisieReelle(const std::string& texte, double limite, double& valeur);
// A whole number of at most limite in absolute value.
TSaisie LitSaisieEntiere(const std::string& texte, long long limite, long long& valeur);

// The largest coordinate, length or angle a field takes: far beyond any flight area, well inside
// what the drawing's integer arithmetic can scale and offset.
inline constexpr double LimiteGeometrie = 1e6;
// The largest time (1/100 s) a field or a file gives: more than 115 days.
inline constexpr double LimiteTemps = 1e9;

#pragma once

// What figures may bring into one opening (a routine, or a figure inserted): files that name
// other figures nest, and a few small files could otherwise make a reading without end. Both are
// settings of the user's (Figures/ProfondeurMax, Figures/NbEltMax), at these defaults.
inline constexpr int ProfondeurFiguresDefaut = 8;
inline constexpr long NbEltFiguresDefaut = 100000;

// How many figure files may be read one inside another.
int ProfondeurFiguresMax();
// How many elements the figures of one opening may hold in all.
long NbEltFiguresMax();

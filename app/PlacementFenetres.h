#pragma once

class TFenCadre;
class TFenCadre2;

// At the first start the editor and the demonstration stand side by side within the screen, the
// editor wide enough for its whole menu bar and a sheet with its axis numbers, then tall enough
// for six property bars under its sheet when the screen allows it; at the
// next starts each window comes back as the user left it, brought onto a screen if need be.
// Either way, each window's place is kept when the program ends.
void PlaceFenetres(TFenCadre2& editeur, TFenCadre& demo);

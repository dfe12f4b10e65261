#pragma once

class TElt;

// The short name of an element's kind, as its property bar names it ("Seg", "Arc", "Axel", ...),
// a text that lives as long as the program; a figure's own short name is its element's (Figure).
const char* NomCourt(TElt* e);
// The figure e is, or null, given the short name NomCourt answered for it.
class TFigure;
TFigure* Figure(TElt* e, const char* nom);

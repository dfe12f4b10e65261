#pragma once

#include "export/CarnetsPdf.h"

class TFenCadre2;

// The flight books' sheets drawn by the printing of the frame's sheet windows: one sheet to the
// cell, with the book's kite bold in its colour and the others light grey.
class TFeuillesCarnets : public TDessinFeuille {
public:
    explicit TFeuillesCarnets(TFenCadre2& cadre) : Cadre(cadre) {}
    void PeintFeuille(QPainter& painter, int numFeuille, const QRect& cellule, int cv) override;

private:
    TFenCadre2& Cadre;
};

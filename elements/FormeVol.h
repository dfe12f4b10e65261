#pragma once

#include <vector>

#include "model/TPointf.h"
#include "platform/win/WinTypes.h"

class TAllerA;
class TBoitePeinture;
class TCadrePeinture;
class TDC;
class TFigure;

// Widths of the light pen in pixels, on the screen and on paper.
inline constexpr int LargeurForme = 2;
inline constexpr int LargeurFormeImpression = 4;

// What "Formes des figures" adds to the sheet, lightly in the kite's colour under the Parts'
// drawing: the path an inserted figure's own elements fly, placed and mirrored as the figure flies
// it, and the path of an "Aller à" toward a depth as the pilots see it.

// The logical points of the figure's path from its start (its predecessor's end), the arcs as
// short chords; empty without a start or elements.
std::vector<TPointf> FormeFigure(TFigure& figure);
// Where the go-to's start and target appear on the flight area from the pilots' place, at the
// middle of their line on the ground; false when both lie on the area (the line drawn is then
// the path) or when one lies behind the pilots.
bool TrajetVuDesPilotes(TAllerA& allerA, TPointf& debut, TPointf& fin);

// The points as a light line, with a ring at the last one when anneau, and the box it covers.
void PaintForme(TCadrePeinture& cadre, TDC& dc, const std::vector<TPointf>& points, bool anneau = false);
void AjouteForme(TBoitePeinture& boite, const std::vector<TPointf>& points, bool anneau = false);

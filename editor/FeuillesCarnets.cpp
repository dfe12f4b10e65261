/*
 * Paints one sheet into a cell by borrowing the shared print settings TFenDessin::Imp, running the
 * sheet window's Paint, then putting the layout back.
 */
#include "editor/FeuillesCarnets.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRect>

#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "editor/TImpression.h"
#include "platform/win/TDC.h"

void TFeuillesCarnets::PeintFeuille(QPainter& painter, int numFeuille, const QRect& cellule, int cv) {
    // numFeuille counts from 1; a number out of range or without a window paints nothing.
    if (numFeuille < 1 || numFeuille > Cadre.NbFeuilles || !Cadre.TabFenDessin[numFeuille - 1])
        return;
    TImpression& imp = TFenDessin::Imp;
    // The printout's layout of a page, as a print left it, comes back after the sheet.
    const int nbParPage = imp.NbParPage;
    const int largeur = imp.LargeurCase;
    const int hauteur = imp.HauteurCase;
    const int margeX = imp.MargeX;
    const int margeY = imp.MargeY;
    imp.NbParPage = 1;
    // The largest 2:1 case that fits: a 500 x 200 cell gives 400 x 200, a 300 x 200 one gives 300
    // x 150.
    imp.LargeurCase = 2 * (cellule.width() / 2 < cellule.height() ? cellule.width() / 2 : cellule.height());
    imp.HauteurCase = imp.LargeurCase / 2;
    imp.MargeX = cellule.left();
    imp.MargeY = cellule.top();
    imp.CVCarnet = cv;
    imp.bImpression = true;
    {
        TDC dc(painter, TSize(painter.device()->width(), painter.device()->height()));
        TRect rect;
        Cadre.TabFenDessin[numFeuille - 1]->Paint(dc, false, rect);
    }
    // These two go back to fixed values, not to saved ones.
    imp.bImpression = false;
    imp.CVCarnet = -1;
    imp.NbParPage = nbParPage;
    imp.LargeurCase = largeur;
    imp.HauteurCase = hauteur;
    imp.MargeX = margeX;
    imp.MargeY = margeY;
}

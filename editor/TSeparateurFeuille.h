#pragma once

#include <QWidget>

class TFenCadre2;

// The splitter between the active sheet and what lies under it (the list pane, and the timeline
// when shown): a strip across the edge between them, drawn by neither, that the mouse drags. The
// sheet keeps its 2:1 aspect: raising the edge makes it smaller and centred, and it is never
// taller than half the frame's width, where it stands until the edge is moved, so that the frame
// is laid out as before. Where the user left it is kept, as a share of that full height.
class TSeparateurFeuille : public QWidget {
public:
    explicit TSeparateurFeuille(TFenCadre2& cadre);

    // The sheet's height for the frame's client width.
    int HauteurFeuille(int largeur) const;
    // Lays the strip across the edge at y, over the windows on either side.
    void Place(int y, int largeur);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TFenCadre2& Cadre;
    // The sheet's height over its full height; 1 until the user moves the edge.
    double Part = 1.0;
    // While dragging: the pointer's y in the parent when pressed and the sheet's height then.
    int DebutGlisse = -1;
    int HauteurDebut = 0;
};

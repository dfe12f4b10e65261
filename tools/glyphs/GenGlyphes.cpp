// Paints the tool-bar glyphs of the editor and the demonstration (20 x 18, the demonstration's
// play button 68 x 18) and the editor's two cursors, and writes them as PNG files
// into <resources>/glyphs/<id>.png, <resources>/glyphs/<id>@2x.png (the same at twice the size)
// and <resources>/cursors/<name>.png; and the program's icon at the usual sizes of a desktop,
// <resources>/icons/voltige-<size>.png.
// Usage: voltige_glyphes <resources folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Each glyph is a function that draws with QPainter on a logical grid 18 units high, and a table
// pairs it with the number that names its file. The main function walks this table, paints each
// entry at one and two times the size on a fresh transparent image and saves it. The cursors and
// the icon come from two functions of their own that return finished images. The drawing helpers
// set the pen and brush they need and leave them set, so a caller has to choose its own again
// before it strokes anything else. A failed save is reported and remembered, but the remaining
// images are still written.
const QColor Encre(30, 30, 30);
const QColor Bleu(20, 70, 170);
const QColor Rouge(200, 30, 30);
const QColor Vert(20, 140, 40);
const QColor Violet(130, 40, 160);
const QColor Gris(120, 120, 120);

// Round caps add half the pen's width beyond each end of a line: with a width of 2.0, a stroke
// ending at x = 17 reaches x = 18.
QPen Plume(const QColor& c, qreal largeur = 1.6) {
    return QPen(c, largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves the painter with no pen, so lines have to be drawn before the dots or a pen set again
// after them.
void Point(QPainter& p, QPointF c, const QColor& couleur, qreal r = 1.8) {
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    p.drawEllipse(c, r, r);
}

// Arrow head at 'pointe' coming from direction 'depuis'.
void Fleche(QPainter& p, QPointF depuis, QPointF pointe, const QColor& couleur, qreal taille = 4.0) {
    const QPointF d = pointe - depuis;
    const qreal l = std::hypot(d.x(), d.y());
    // Coinciding points give no direction, and the division below needs a length other than zero.
    if (l == 0)
        return;
    const QPointF u = d / l;
    // n is u turned by a quarter, to spread the base to both sides. From (8, 15) to (19, 15) with
    // size 4, u is (1, 0), the base centre (15, 15) and the other corners (15, 17.4) and (15,
    // 12.6).
    const QPointF n(-u.y(), u.x());
    const QPointF base = pointe - u * taille;
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    p.drawPolygon(QPolygonF({pointe, base + n * taille * 0.6, base - n * taille * 0.6}));
}

// A delta kite seen from the front, nose up, centred on c.
void CerfVolant(QPainter& p, QPointF c, qreal taille, const QColor& voile) {
    // The size is a scale, not the exact extent: for 10, h is 5, the nose is 5 above c, the wing
    // tips are 6 to each side and 2.75 below, and the notch in the trailing edge is 1 below.
    const qreal h = taille / 2;
    QPolygonF voilure({c + QPointF(0, -h), c + QPointF(h * 1.2, h * 0.55), c + QPointF(0, h * 0.2),
                       c + QPointF(-h * 1.2, h * 0.55)});
    p.setPen(Plume(Encre, 1.0));
    p.setBrush(voile);
    p.drawPolygon(voilure);
}

// The curved wing of a quad-line kite, centred on c, 12 * k pixels wide.
void Revo(QPainter& p, QPointF c, const QColor& couleur, qreal k = 1.0) {
    // Both curves share their end points, so the wing tapers to its tips. A quadratic curve goes
    // only halfway to its control point: with k = 1 the upper edge peaks at y = -2 and the lower
    // at 0, which makes the wing 2 thick in the middle.
    QPainterPath aile;
    aile.moveTo(c + QPointF(-6, 2) * k);
    aile.quadTo(c + QPointF(0, -6) * k, c + QPointF(6, 2) * k);
    aile.quadTo(c + QPointF(0, -2) * k, c + QPointF(-6, 2) * k);
    p.setPen(Plume(couleur, 1.2));
    p.setBrush(couleur);
    p.drawPath(aile);
}

void Disque(QPainter& p) {
    p.setPen(Plume(Encre, 1.0));
    p.setBrush(Bleu);
    // With a pen one unit wide, edges on half coordinates cover whole pixels at normal size: the
    // one at 2.5 fills 2 to 3. The shapes that follow are painted over this body, so their order
    // matters.
    QPolygonF corps({{2.5, 1.5}, {15.5, 1.5}, {17.5, 3.5}, {17.5, 16.5}, {2.5, 16.5}});
    p.drawPolygon(corps);
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(5.5, 1.5, 8, 5));
    p.setBrush(Encre);
    p.drawRect(QRectF(10.5, 2.5, 2, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 9.5, 11, 7));
    p.setPen(Plume(Gris, 1.0));
    p.drawLine(QPointF(6, 12), QPointF(14, 12));
    p.drawLine(QPointF(6, 14), QPointF(14, 14));
}

// The end dots come after the line, to cover its ends and because they take the pen away.
void Segment(QPainter& p, const QColor& c, QPointF a = {3, 15}, QPointF b = {17, 3}) {
    p.setPen(Plume(c, 2.0));
    p.drawLine(a, b);
    Point(p, a, Encre, 2.2);
    Point(p, b, Encre, 2.2);
}

void Arc(QPainter& p, const QColor& c) {
    p.setPen(Plume(c, 2.0));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. The box is
    // centred on (10, 14), so the upper half runs from (17, 14) over (10, 4) to (3, 14), where the
    // dots go; the lower half of the box lies partly below the glyph but is not drawn.
    p.drawArc(QRectF(3, 4, 14, 20), 0 * 16, 180 * 16);
    Point(p, {3, 14}, Encre, 2.2);
    Point(p, {17, 14}, Encre, 2.2);
}

void Derapage(QPainter& p) {
    p.setPen(Plume(Gris, 1.2));
    for (int y : {6, 9, 12})
        p.drawLine(QPointF(1.5, y), QPointF(6.5, y));
    p.setPen(Plume(Encre, 1.6));
    // The shaft stops at 17, inside the head that covers 15 to 19, so its round end does not blunt
    // the tip.
    p.drawLine(QPointF(8, 15), QPointF(17, 15));
    Fleche(p, {8, 15}, {19, 15}, Encre);
    CerfVolant(p, {12.5, 8}, 10, QColor(230, 120, 30));
}

void Pose(QPainter& p) {
    p.setPen(Plume(Vert, 2.0));
    p.drawLine(QPointF(1, 16), QPointF(19, 16));
    p.setPen(Plume(Encre, 1.4));
    p.drawLine(QPointF(4, 2), QPointF(4, 11));
    Fleche(p, {4, 2}, {4, 14}, Encre);
    CerfVolant(p, {13, 10}, 11, QColor(230, 120, 30));
}

// A circular arrow round c, from a0 turning by span degrees (counter-clockwise when positive).
void Tour(QPainter& p, QPointF c, qreal r, qreal a0, qreal span, const QColor& couleur) {
    const QRectF boite(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.setPen(Plume(couleur, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(boite, int(a0 * 16), int(span * 16));
    // The head's direction is the chord from a point 25 degrees before the end of the arc to the
    // end itself, on the side the arc comes from. Starting at 200 with a span of 290 the arc ends
    // at 490, that is 130 degrees, and the earlier point is at 105; from 190 with -200 they are
    // -10 and 15. The sine is negated because y grows downwards in the image while the angles of
    // drawArc turn counter-clockwise.
    const qreal a1 = (a0 + span) * M_PI / 180;
    const qreal a2 = (a0 + span - (span > 0 ? 25 : -25)) * M_PI / 180;
    const QPointF fin = c + QPointF(std::cos(a1) * r, -std::sin(a1) * r);
    const QPointF avant = c + QPointF(std::cos(a2) * r, -std::sin(a2) * r);
    Fleche(p, avant, fin, couleur, 4.5);
}

void Axel(QPainter& p) {
    Tour(p, {10, 9}, 7.5, 200, 290, Bleu);
    CerfVolant(p, {10, 9.5}, 8, QColor(230, 120, 30));
}

void Stop(QPainter& p) {
    QPolygonF octogone;
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees puts the corners on both sides of the axes, so the octagon has
        // flat sides at the top, bottom, left and right. The first corner is about (17.9, 12.3).
        const qreal a = (22.5 + 45 * i) * M_PI / 180;
        octogone << QPointF(10 + 8.5 * std::cos(a), 9 + 8.5 * std::sin(a));
    }
    p.setPen(Plume(Qt::white, 1.0));
    p.setBrush(Rouge);
    p.drawPolygon(octogone);
    p.setPen(Plume(Qt::white, 2.4));
    p.drawLine(QPointF(5.5, 9), QPointF(14.5, 9));
}

void CinqCentQuarante(QPainter& p) {
    // The arrow goes clockwise over the top, from 190 to -10 degrees, and leaves the bottom open
    // for the text.
    Tour(p, {10, 10}, 7.5, 190, -200, Bleu);
    QFont f(QStringLiteral("DejaVu Sans"));
    // The size is in the painter's units, so the text doubles with the drawing in the @2x image.
    f.setPixelSize(8);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Encre);
    p.drawText(QRectF(0, 9, 20, 9), Qt::AlignCenter, QStringLiteral("540"));
}

void RotationRevo(QPainter& p) {
    Tour(p, {10, 9}, 7.5, 210, 300, Violet);
    Revo(p, {10, 10}, Encre);
}

void SegmentRevo(QPainter& p) {
    Segment(p, Violet, {4, 16}, {18, 7});
    Revo(p, {7, 4}, Violet);
}

void ArcRevo(QPainter& p) {
    Arc(p, Violet);
    Revo(p, {10, 13.5}, Violet, 0.6);
}

// Two kites' paths tied together by a dotted link; 'ajout' adds a plus sign, otherwise a cross.
void Synchro(QPainter& p, bool ajout) {
    p.setPen(Plume(Encre, 1.4));
    p.drawLine(QPointF(2, 3), QPointF(2, 16));
    p.drawLine(QPointF(10, 3), QPointF(10, 16));
    Point(p, {2, 8}, Encre, 2.0);
    Point(p, {10, 8}, Encre, 2.0);
    // Set after the two dots, which leave the painter without a pen.
    QPen lien(Bleu, 1.2, Qt::DotLine);
    p.setPen(lien);
    p.drawLine(QPointF(2, 8), QPointF(10, 8));
    // Both signs are centred on (15.5, 13). The cross spans 6 units each way, so its strokes are
    // about 8.5 long, close to the 8 of the plus.
    if (ajout) {
        p.setPen(Plume(Vert, 2.4));
        p.drawLine(QPointF(15.5, 9), QPointF(15.5, 17));
        p.drawLine(QPointF(11.5, 13), QPointF(19.5, 13));
    } else {
        p.setPen(Plume(Rouge, 2.4));
        p.drawLine(QPointF(12.5, 10), QPointF(18.5, 16));
        p.drawLine(QPointF(18.5, 10), QPointF(12.5, 16));
    }
}

void Annuler(QPainter& p) {
    QPainterPath chemin;
    chemin.moveTo(16, 15);
    // The curve ends at x = 6, within the arrow head drawn next, whose base is at x = 8 and tip at
    // 1.5.
    chemin.cubicTo(QPointF(19, 8), QPointF(14, 3), QPointF(6, 5));
    p.setPen(Plume(Bleu, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chemin);
    p.setPen(Qt::NoPen);
    p.setBrush(Bleu);
    p.drawPolygon(QPolygonF({{1.5, 6}, {8, 1}, {8, 10.5}}));
}

// The undo arrow turned the other way.
void Retablir(QPainter& p) {
    // The two calls together map x to 20 - x, so the tip at 1.5 lands on 18.5. The painter stays
    // mirrored afterwards, which is harmless because each glyph gets its own painter.
    p.translate(20, 0);
    p.scale(-1, 1);
    Annuler(p);
}

void Horloge(QPainter& p) {
    p.setPen(Plume(Encre, 1.4));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10, 9), 8, 8);
    p.setPen(Plume(Encre, 1.0));
    // Hours 0, 3, 6 and 9 only. Sine for x and minus cosine for y measure the angle clockwise from
    // the top: i = 3 gives the mark from (16, 9) to (17.2, 9).
    for (int i = 0; i < 12; i += 3) {
        const qreal a = i * M_PI / 6;
        p.drawLine(QPointF(10 + 6 * std::sin(a), 9 - 6 * std::cos(a)),
                   QPointF(10 + 7.2 * std::sin(a), 9 - 7.2 * std::cos(a)));
    }
    p.setPen(Plume(Encre, 1.6));
    p.drawLine(QPointF(10, 9), QPointF(10, 3.5));
    p.setPen(Plume(Rouge, 1.6));
    p.drawLine(QPointF(10, 9), QPointF(14, 11));
}

void NouveauCV(QPainter& p) {
    CerfVolant(p, {8, 8}, 13, QColor(230, 120, 30));
    p.setPen(Plume(Encre, 1.0));
    p.drawLine(QPointF(8, 10), QPointF(6, 17));
    p.setPen(Plume(Vert, 2.4));
    p.drawLine(QPointF(15.5, 10), QPointF(15.5, 17));
    p.drawLine(QPointF(12, 13.5), QPointF(19, 13.5));
}

void Demo(QPainter& p) {
    p.setPen(Plume(QColor(10, 90, 20), 1.0));
    p.setBrush(Vert);
    p.drawPolygon(QPolygonF({{5, 2}, {17, 9}, {5, 16}}));
}


// Playback glyphs: dark blue shapes on the button face.
const QColor Lecture(25, 55, 130);

// The outline has the fill's colour; it rounds the corners and widens the shape by half a unit all
// round.
void Triangle(QPainter& p, QPolygonF sommets, const QColor& c = Lecture) {
    p.setPen(Plume(c, 1.0));
    p.setBrush(c);
    p.drawPolygon(sommets);
}

// Without a pen the bar covers exactly r, whereas an outline would make it larger.
void Barre(QPainter& p, QRectF r, const QColor& c = Lecture) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(r);
}

// Two triangles and a bar; 'avant' points right.
// One step: a single triangle against a bar, "▶|" forwards and "|◀" backwards.
void PasAPas(QPainter& p, bool avant) {
    // Mirrors the triangle for the backward step. The bar is given by its left edge, so its mirror
    // image starts at 20 - 15 = 5, not at 20 - 13 = 7.
    const auto x = [avant](qreal v) { return avant ? v : 20 - v; };
    Triangle(p, QPolygonF({{x(5), 3}, {x(13), 9}, {x(5), 15}}));
    Barre(p, QRectF(avant ? 13 : 5, 3, 2, 12));
}

// Back to the start: "⏮", a bar and two triangles pointing to it.
void RetourDebut(QPainter& p) {
    Barre(p, QRectF(2, 3, 2, 12));
    Triangle(p, QPolygonF({{11, 3}, {4, 9}, {11, 15}}));
    Triangle(p, QPolygonF({{18, 3}, {11, 9}, {18, 15}}));
}

// 'egal' wins over the other two flags; both of these together make a plus, 'horizontal' alone a
// minus.
void Signe(QPainter& p, bool horizontal, bool vertical, bool egal) {
    p.setPen(Plume(Encre, 2.6));
    if (egal) {
        p.drawLine(QPointF(4, 6.5), QPointF(16, 6.5));
        p.drawLine(QPointF(4, 11.5), QPointF(16, 11.5));
        return;
    }
    if (horizontal)
        p.drawLine(QPointF(4, 9), QPointF(16, 9));
    if (vertical)
        p.drawLine(QPointF(10, 3), QPointF(10, 15));
}

void Loupe(QPainter& p, bool plus) {
    // The handle goes first, so that the lens covers its upper end.
    p.setPen(Plume(Encre, 2.4));
    p.drawLine(QPointF(12.5, 11.5), QPointF(18, 17));
    p.setPen(Plume(Encre, 1.4));
    p.setBrush(QColor(225, 240, 255));
    p.drawEllipse(QPointF(8, 7.5), 6, 6);
    p.setPen(Plume(plus ? Vert : Rouge, 1.8));
    p.drawLine(QPointF(5, 7.5), QPointF(11, 7.5));
    if (plus)
        p.drawLine(QPointF(8, 4.5), QPointF(8, 10.5));
}

void Soleil(QPainter& p, bool gauche) {
    const QPointF c(10, 6.5);
    p.setPen(Plume(QColor(230, 150, 0), 1.2));
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        // Eight rays, 45 degrees apart, from 4.2 to 6 units from the centre; the disc is painted
        // after them.
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 4.2, c + QPointF(std::cos(a), std::sin(a)) * 6);
    }
    p.setPen(Plume(QColor(200, 120, 0), 1.0));
    p.setBrush(QColor(255, 200, 30));
    p.drawEllipse(c, 3.2, 3.2);
    const QPointF depuis(gauche ? 16 : 4, 15.5), pointe(gauche ? 2 : 18, 15.5);
    p.setPen(Plume(Encre, 1.6));
    // The shaft ends a quarter of the way back from the tip, under the arrow head. Pointing left
    // it stops at 2 + 14 / 4 = 5.5, while the head reaches back to 6.
    p.drawLine(depuis, pointe + (depuis - pointe) / 4);
    Fleche(p, depuis, pointe, Encre);
}

void TEgal(QPainter& p) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Encre);
    p.drawText(QRectF(0, 0, 10, 18), Qt::AlignCenter, QStringLiteral("t"));
    p.setPen(Plume(Encre, 1.8));
    p.drawLine(QPointF(11, 7), QPointF(18, 7));
    p.drawLine(QPointF(11, 11.5), QPointF(18, 11.5));
}

// 'peindre' receives a painter already scaled, so it draws in the same units for both sizes. The
// height is fixed at 18 by the main function; an entry gives a width only when it differs from 20.
struct TGlyphe {
    int id;
    std::function<void(QPainter&)> peindre;
    int largeur = 20;
};

// The numbers become file names, so each must appear once: a second entry with the same number
// would overwrite the first one's images. The order only decides which is written first.
const std::vector<TGlyphe> Glyphes = {
    {399, Disque},
    {400, [](QPainter& p) { Segment(p, Encre); }},
    {401, NouveauCV},
    {403, Demo},
    {404, Axel},
    {405, [](QPainter& p) { Arc(p, Encre); }},
    {406, Stop},
    {407, Pose},
    {408, CinqCentQuarante},
    {409, Derapage},
    {410, RotationRevo},
    {411, SegmentRevo},
    {412, ArcRevo},
    {420, [](QPainter& p) { Synchro(p, true); }},
    {421, [](QPainter& p) { Synchro(p, false); }},
    {423, Annuler},
    {424, Retablir},
    {425, Horloge},
    {200, [](QPainter& p) { Triangle(p, QPolygonF({{24, 2}, {46, 9}, {24, 16}})); }, 68},
    {201, [](QPainter& p) {
         // The two bars mirror each other about x = 10, the middle of the glyph.
         Barre(p, QRectF(5, 3, 3.5, 12));
         Barre(p, QRectF(11.5, 3, 3.5, 12));
     }},
    {203, [](QPainter& p) { Triangle(p, QPolygonF({{15, 3}, {5, 9}, {15, 15}})); }},
    {204, RetourDebut},
    {205, [](QPainter& p) { PasAPas(p, true); }},
    {206, [](QPainter& p) { PasAPas(p, false); }},
    {207, [](QPainter& p) { Signe(p, true, true, false); }},
    {208, [](QPainter& p) { Signe(p, true, false, false); }},
    {209, [](QPainter& p) { Signe(p, false, false, true); }},
    {210, [](QPainter& p) { Tour(p, {10, 9}, 6.5, 300, 270, Bleu); }},
    {211, [](QPainter& p) { Tour(p, {10, 9}, 6.5, 240, -270, Bleu); }},
    {212, [](QPainter& p) { Loupe(p, true); }},
    {213, [](QPainter& p) { Loupe(p, false); }},
    {214, [](QPainter& p) { Triangle(p, QPolygonF({{4, 14}, {10, 4}, {16, 14}})); }},
    {215, [](QPainter& p) { Triangle(p, QPolygonF({{4, 4}, {10, 14}, {16, 4}})); }},
    {216, [](QPainter& p) { Soleil(p, true); }},
    {217, [](QPainter& p) { Soleil(p, false); }},
    {218, [](QPainter& p) {
         p.setPen(Plume(Encre, 1.0));
         p.setBrush(Rouge);
         p.drawEllipse(QPointF(10, 9), 6.5, 6.5);
     }},
    {219, TEgal},
};

// Cursors are 32 x 32 with the hot spot at the centre (16, 16); a white rim keeps them visible on
// the black grid lines.
QImage Curseur(bool croix) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Draws the whole shape with one pen. The wide white pass must come before the thin black one,
    // which then leaves a white edge on both sides of the line. No antialiasing is set, so the
    // lines stay sharp.
    auto trace = [&](const QColor& c, int largeur) {
        p.setPen(QPen(c, largeur, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(12, 12, 8, 8);
        if (croix) {
            p.drawLine(16, 5, 16, 27);
            p.drawLine(5, 16, 27, 16);
        }
    };
    trace(Qt::white, 3);
    trace(Qt::black, 1);
    return image;
}

// The program's icon at n x n pixels: a red and blue delta kite flying over a blue sky disc,
// its two lines running down to the lower left.
QImage Icone(int n) {
    QImage image(n, n, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture is laid out on a 64 x 64 grid and pen widths scale with it: the outline of 2.0
    // becomes 0.5 pixel at 16 and 8 pixels at 256.
    p.scale(n / 64.0, n / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 160, 230));
    p.drawEllipse(QRectF(2, 2, 60, 60));
    p.setPen(QPen(QColor(40, 40, 40), 1.6));
    p.drawLine(QPointF(26, 36), QPointF(6, 60));
    p.drawLine(QPointF(38, 36), QPointF(12, 62));
    // The sail is two triangles sharing the edge from nose to tail, red on the left and yellow on
    // the right, with tips symmetrical about x = 32.
    const QPointF nez(32, 8), gauche(6, 38), droite(58, 38), queue(32, 30);
    p.setPen(QPen(QColor(30, 30, 30), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(215, 35, 35));
    p.drawPolygon(QPolygonF({nez, gauche, queue}));
    p.setBrush(QColor(250, 200, 30));
    p.drawPolygon(QPolygonF({nez, droite, queue}));
    p.drawLine(nez, queue);
    return image;
}

// The format is given explicitly, so it does not depend on the file's extension. The result lets
// the caller carry on and still report the failure in the end.
bool Ecrit(const QImage& image, const QString& chemin) {
    if (image.save(chemin, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Lets the program run without a display, unless the user has chosen a platform. It must come
    // before the application object, which loads the platform plugin as it is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Needed for the glyphs that draw text, as fonts require an application object. It also
    // removes the Qt options it recognises from argc and argv, so the check below counts only what
    // is left.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    const QDir racine(QString::fromLocal8Bit(argv[1]));
    // mkpath creates missing parents too and succeeds when the folder is already there. A folder
    // that could not be made shows up later as failed saves.
    racine.mkpath(QStringLiteral("glyphs"));
    racine.mkpath(QStringLiteral("cursors"));

    bool ok = true;
    for (const TGlyphe& g : Glyphes)
        for (const int echelle : {1, 2}) {
            // The same drawing on a grid twice as fine, for screens of twice the density.
            QImage image(g.largeur * echelle, 18 * echelle, QImage::Format_ARGB32);
            // A new QImage has undefined pixels, so it has to be cleared before painting.
            image.fill(Qt::transparent);
            {
                // The inner block ends the painter before the image is saved.
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                p.scale(echelle, echelle);
                g.peindre(p);
            }
            const QString suffixe = echelle == 1 ? QString() : QStringLiteral("@2x");
            ok &= Ecrit(image, racine.filePath(QStringLiteral("glyphs/%1%2.png").arg(g.id).arg(suffixe)));
        }
    racine.mkpath(QStringLiteral("icons"));
    for (const int n : {16, 24, 32, 48, 64, 128, 256})
        ok &= Ecrit(Icone(n), racine.filePath(QStringLiteral("icons/voltige-%1.png").arg(n)));
    ok &= Ecrit(Curseur(false), racine.filePath(QStringLiteral("cursors/CURS_CARRE.png")));
    ok &= Ecrit(Curseur(true), racine.filePath(QStringLiteral("cursors/CURS_CARRECROIX.png")));
    // 1 means that at least one image could not be written; wrong arguments give 2.
    return ok ? 0 : 1;
}

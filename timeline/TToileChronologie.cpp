/*
 * Draws the timeline in horizontal bands (ruler, calls, sound wave, sheets, one row per kite) and
 * turns mouse gestures into requests to the editor. The view is a left time and a scale in pixels
 * per hundredth; SetVue is where both are changed and limited, and painting and hit testing
 * convert through them. A press picks a gesture by band, moves only preview it for an end or a
 * call, and the release asks for the edit. Blocks keep addresses of elements, so the pane is made
 * to check the routine again before such an address is used for editing.
 */
#include "timeline/TToileChronologie.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "elements/Elt.h"
#include "music/TAppels.h"
#include "model/Routine.h"
#include "timeline/TChronologie.h"
#include "timeline/TEditionChronologie.h"

namespace {

constexpr int TaillePolice = 10;
// The ruler's labels are this far apart at least.
constexpr double EcartLibelles = 90;
// In pixels: beats closer together than this are left out, and bars too, except the numbered ones.
constexpr double EcartTempsMin = 4;
const QColor Fond(250, 250, 248);
const QColor FondRegle(236, 236, 232);
const QColor CouleurOnde(88, 110, 150);
const QColor CouleurTemps(120, 120, 120);
const QColor CouleurMesure(40, 40, 40);
const QColor CouleurTete(220, 30, 30);
// The routine check's, as its marks on the sheets.
const QColor CouleurAlerte(200, 0, 0);
const QColor CouleurCourant(255, 140, 0);

QColor Couleur(int k) {
    const TColor c = TabLElt[k].Couleur;
    const QColor q(c.Red(), c.Green(), c.Blue());
    // Black becomes a dark grey, so that the fill made from it stays light under black text: Clair
    // gives 200 per channel for 90, but 170 for 0.
    return q == QColor(Qt::black) ? QColor(90, 90, 90) : q;
}

// A fill light enough for black text on it.
QColor Clair(const QColor& c) {
    return QColor((c.red() + 2 * 255) / 3, (c.green() + 2 * 255) / 3, (c.blue() + 2 * 255) / 3);
}

// The step of the ruler's labels, in hundredths, so that they stand ecart pixels apart at least.
double PasRegle(double echelle) {
    // At a scale of 0.1, 90 pixels need a step of at least 900, so 1000 is taken and the labels
    // stand 100 pixels apart. The steps rise, so the first that fits is the smallest.
    static const double pas[] = {1,    2,     5,     10,    20,    50,     100,    200,    500,    1000,
                                 1500, 3000,  6000,  12000, 30000, 60000,  120000, 300000, 600000, 1800000};
    for (const double p : pas)
        if (p * echelle >= EcartLibelles)
            return p;
    // Below the scale where even the longest step fits, that step is used and the labels come
    // closer than the minimum.
    return pas[std::size(pas) - 1];
}

// A step of 50 keeps the whole text; the steps from 100 up are all multiples of 100 and lose its
// last three characters.
QString TexteRegle(double t, double pas) {
    const QString texte = TexteTemps(t);
    // Whole seconds need no hundredths; whole minutes no seconds either would hide the unit.
    return std::fmod(pas, 100) == 0 ? texte.left(texte.size() - 3) : texte;
}

} // namespace

TToileChronologie::TToileChronologie(TChronologie& chronologie, QWidget* parent)
    : QWidget(parent), Chrono(chronologie) {
    // Moves are wanted without a button held too, for the cursor's shape and the time readout.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent must fill the whole rectangle it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumHeight(YLignes + HautLigneMin);
    QFont police = font();
    police.setPixelSize(TaillePolice);
    setFont(police);
    setFocusPolicy(Qt::ClickFocus);
    connect(&AppelsRoutine, &TAppels::Change, this, [this] { AppelsChanges(); });
}

void TToileChronologie::SetVue(double gauche, double echelle, bool parUtilisateur) {
    echelle = std::clamp(echelle, EchelleMin, EchelleMax);
    // A NaN would pass through std::clamp unchanged and then spoil each position worked out from
    // it.
    if (!std::isfinite(gauche))
        gauche = 0;
    const double largeur = width() / echelle;
    // The view may go half its width past the routine's start and the furthest end. The lower
    // limit is at most 0 and the upper at least 0, so they stay in the order std::clamp needs.
    gauche = std::clamp(gauche, std::min(0.0, double(Chrono.GetBlocs().Debut())) - largeur / 2,
                        std::max(0.0, Chrono.Etendue() - largeur / 2));
    // Stopping here when nothing moved spares a repaint and a write of the view to the sidecar.
    if (gauche == Gauche && echelle == Echelle)
        return;
    Gauche = gauche;
    Echelle = echelle;
    update();
    Chrono.VueChangee(parUtilisateur);
}

// Keeps the time under x in place. With the left edge at 1000, a scale of 0.1 and x = 200, that
// time is 3000; a factor of 1.25 gives a scale of 0.125 and a left edge of 3000 - 1600 = 1400.
void TToileChronologie::Zoome(double x, double facteur) {
    const double t = TDe(x);
    // Limited before the left edge is worked out, or else turning the wheel at the end of the
    // range would slide the view sideways.
    const double echelle = std::clamp(Echelle * facteur, EchelleMin, EchelleMax);
    SetVue(t - x / echelle, echelle);
}

void TToileChronologie::ToutVoir(bool parUtilisateur) {
    const double debut = std::min(0.0, double(Chrono.GetBlocs().Debut()));
    const double fin = Chrono.Etendue();
    // Eight pixels are left free on each side; the minimum of 1 covers a widget that has no width
    // yet.
    const double largeur = std::max(1, width() - 16);
    const double echelle = std::clamp(largeur / std::max(1.0, fin - debut), EchelleMin, EchelleMax);
    SetVue(debut - 8 / echelle, echelle, parUtilisateur);
}

int TToileChronologie::HautLigne() const {
    // Before a first kite there is still one row to share the height with, which avoids a division
    // by zero.
    const int nb = std::max(1, Chrono.GetBlocs().NbCV());
    return std::clamp(HautLignes() / nb, HautLigneMin, HautLigneMax);
}

// A span without width still gives a strip to repaint: both times at pixel 100 give 97 to 105,
// enough for a link or the line of a dragged end. The times may come in either order, as in a
// block that ends before it starts.
QRect TToileChronologie::Rect(float t0, float t1, int cv0, int cv1) const {
    const double x0 = XDe(std::min(t0, t1)), x1 = XDe(std::max(t0, t1));
    // Labels reach 2 pixels past a block's start, the fixed mark and the dragged end 4 past its end.
    const int gauche = static_cast<int>(std::floor(std::max(-10.0, x0))) - 3;
    const int droite = static_cast<int>(std::ceil(std::min(double(width() + 10), x1))) + 5;
    const int haut = HautDe(cv0) - 1;
    // The bottom of row cv1 is the top of the row after it.
    const int bas = HautDe(cv1 + 1) + 1;
    return QRect(QPoint(gauche, haut), QPoint(droite, bas));
}

void TToileChronologie::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Only the bands that the damaged rectangle touches are painted. Their order matters where
    // they overlap: alerts go over the bands, and the playhead over everything.
    const QRect r = e->rect();
    p.fillRect(r, Fond);
    p.setFont(font());
    if (r.top() < HautRegle)
        PeintRegle(p, r);
    if (r.top() < YOnde && r.bottom() >= YAppels)
        PeintAppels(p, r);
    if (r.top() < YFeuilles && r.bottom() >= YOnde)
        PeintOnde(p, r);
    if (r.top() < YLignes && r.bottom() >= YFeuilles)
        PeintFeuilles(p, r);
    if (r.bottom() >= HautDe(0))
        PeintLignes(p, r);
    PeintAlertes(p, r);
    PeintRepereAppel(p);
    if (const int t = Chrono.Horloge(); t >= 0) {
        // Half a pixel centres a thin line on one pixel column; the other vertical lines do the
        // same.
        const double x = std::floor(XDe(t)) + 0.5;
        if (x >= r.left() - 1 && x <= r.right() + 1) {
            p.setPen(QPen(CouleurTete, 0));
            p.drawLine(QPointF(x, 0), QPointF(x, height()));
        }
    }
}

void TToileChronologie::PeintAlertes(QPainter& p, const QRect& r) {
    p.setPen(QPen(CouleurAlerte, 2));
    for (const TChronologie::TAlerte& a : Chrono.Alertes()) {
        const double x = std::floor(XDe(a.Temps)) + 0.5;
        // The margin of 2 covers the width of the pen, so that a tick just outside the rectangle
        // is not cut in half.
        if (x < r.left() - 2 || x > r.right() + 2)
            continue;
        p.drawLine(QPointF(x, 0), QPointF(x, HautRegle - 1));
        if (a.CV >= 0)
            p.drawLine(QPointF(x, HautDe(a.CV)), QPointF(x, HautDe(a.CV + 1) - 1));
    }
}

void TToileChronologie::PeintRegle(QPainter& p, const QRect& r) {
    p.fillRect(QRect(r.left(), 0, r.width(), HautRegle), FondRegle);
    p.setPen(QPen(QColor(160, 160, 160), 0));
    p.drawLine(QPointF(r.left(), HautRegle - 0.5), QPointF(r.right() + 1, HautRegle - 0.5));
    const double pas = PasRegle(Echelle);
    // Begins one label spacing to the left of the rectangle, since a label whose tick lies outside
    // may reach into it, then goes down to a multiple of the step so labels keep their places
    // while scrolling. With a step of 1000, a time of 11400 starts at 11000.
    const double t0 = std::floor(TDe(r.left() - EcartLibelles) / pas) * pas;
    const double t1 = TDe(r.right() + 1);
    const QFontMetrics fm(font());
    p.setPen(QPen(CouleurMesure, 0));
    for (double t = t0; t <= t1; t += pas) {
        const double x = std::floor(XDe(t)) + 0.5;
        p.drawLine(QPointF(x, HautRegle - 7), QPointF(x, HautRegle - 1));
        p.drawText(QPointF(x + 3, fm.ascent() + 2), TexteRegle(t, pas));
        // Five small ticks between labels.
        for (int i = 1; i < 5; ++i) {
            // i runs from 1 to 4, so four small ticks cut the step into five parts, 20 pixels each
            // when labels are 100 apart.
            const double xi = std::floor(XDe(t + pas * i / 5)) + 0.5;
            p.drawLine(QPointF(xi, HautRegle - 4), QPointF(xi, HautRegle - 1));
        }
    }
}

void TToileChronologie::PeintOnde(QPainter& p, const QRect& r) {
    const int haut = YOnde, bas = YFeuilles;
    const double milieu = (haut + bas) / 2.0;
    const double demi = HautOnde / 2.0 - 2;
    // Taken once, so that the whole paint works from the same result.
    const auto analyse = Chrono.GetAnalyse().GetResultat();
    const QFontMetrics fm(font());
    p.setPen(QPen(QColor(200, 200, 200), 0));
    p.drawLine(QPointF(r.left(), bas - 0.5), QPointF(r.right() + 1, bas - 0.5));
    QString message;
    // The order counts: with no file chosen there is no analysis to wait for, and an error can
    // only be read once a result is there.
    if (Chrono.GetAnalyse().Chemin().empty())
        message = QCoreApplication::translate("Chronologie", "Pas de musique (menu Fichier, Musique)");
    else if (!analyse)
        message = QCoreApplication::translate("Chronologie", "Analyse de la musique…");
    else if (!analyse->Erreur.empty())
        message = QString::fromStdString(analyse->Erreur);
    if (!message.isEmpty() || !analyse || !analyse->Resume) {
        p.setPen(QPen(CouleurTemps, 0));
        const QRect boite(4, haut, std::max(0, width() - 8), HautOnde);
        p.drawText(boite, Qt::AlignLeft | Qt::AlignVCenter, message);
        return;
    }
    // One column a device pixel, from the nearest summary.
    const double ratio = devicePixelRatioF();
    // Columns are counted in device pixels from the widget's left edge, so a partial repaint falls
    // on the same columns as a full one. At a ratio of 2, pixels 100 to 199 give c0 = 200 and nb =
    // 200.
    const int c0 = static_cast<int>(std::floor(r.left() * ratio));
    const int nb = static_cast<int>(std::ceil((r.right() + 1) * ratio)) - c0;
    // At a scale of 0.1 and a ratio of 2, one column spans 5 hundredths, that is 0.05 second.
    const double secParColonne = 1.0 / (Echelle * ratio) / 100.0;
    analyse->Resume->Colonnes(TDe(c0 / ratio) / 100.0, secParColonne, nb, Colonnes);
    // The wave is scaled to its own peak; the lower limit keeps a silent music from dividing by
    // zero.
    const float crete = std::max(analyse->Resume->Crete(), 1e-6f);
    QVector<QLineF> lignes;
    lignes.reserve(nb);
    for (int i = 0; i < nb; ++i) {
        const auto& c = Colonnes[static_cast<std::size_t>(i)];
        // A Max below Min means the column holds no values to draw.
        if (c.Max < c.Min)
            continue;
        const double x = (c0 + i + 0.5) / ratio;
        const double y0 = milieu - c.Max / crete * demi;
        const double y1 = milieu - c.Min / crete * demi;
        // At least one device pixel high, so that silence shows as a thin line.
        lignes.append(QLineF(x, y0, x, std::max(y1, y0 + 1 / ratio)));
    }
    QPen crayon(CouleurOnde, 1 / ratio);
    // The default square cap would lengthen each line past its two ends.
    crayon.setCapStyle(Qt::FlatCap);
    p.setPen(crayon);
    p.drawLines(lignes);

    const TCarteTempo& tempo = Chrono.Tempo();
    if (!tempo.Connue())
        return;
    // Beats as ticks, bars as taller ones with their numbers, as many as have room.
    const double ecartTemps = tempo.DureeTemps() * Echelle;
    const double ecartMesure = ecartTemps * tempo.TempsParMesure;
    // Begins 40 pixels further left for the number of a bar whose line is outside the rectangle,
    // but never before beat 0.
    const long long n0 = std::max(0LL, tempo.IndexTemps(TDe(r.left() - 40)));
    const long long n1 = tempo.IndexTemps(TDe(r.right() + 1)) + 1;
    const int largeurNumero = fm.horizontalAdvance("0000") + 4;
    // Numbers are spaced by whole bars: with numbers 30 pixels wide and bars 12 apart, the ratio
    // 2.5 rounds up to 3 and each third bar has one. The tiny minimum guards the division.
    const long long pasNumero =
        std::max(1LL, static_cast<long long>(std::ceil(largeurNumero / std::max(ecartMesure, 1e-9))));
    QVector<QLineF> temps, mesures;
    for (long long n = n0; n <= n1; ++n) {
        const bool mesure = tempo.EstDebutMesure(n);
        if (!mesure && ecartTemps < EcartTempsMin)
            continue;
        const long long numero = n / tempo.TempsParMesure;
        // When bars get too close together, only those that carry a number keep their line.
        if (mesure && ecartMesure < EcartTempsMin && numero % pasNumero != 0)
            continue;
        const double x = std::floor(XDe(tempo.TempsDe(n))) + 0.5;
        if (mesure) {
            mesures.append(QLineF(x, haut, x, bas - 1));
            if (numero % pasNumero == 0) {
                p.setPen(QPen(CouleurMesure, 0));
                // Bars count from 0 in the code and from 1 on the screen.
                p.drawText(QPointF(x + 2, haut + fm.ascent()), QString::number(numero + 1));
            }
        } else {
            // A beat is two short ticks, at the top and the bottom, which leaves the wave visible
            // between them.
            temps.append(QLineF(x, haut, x, haut + 6));
            temps.append(QLineF(x, bas - 7, x, bas - 1));
        }
    }
    p.setPen(QPen(CouleurTemps, 0));
    p.drawLines(temps);
    p.setPen(QPen(CouleurMesure, 0));
    p.drawLines(mesures);
}

void TToileChronologie::PeintFeuilles(QPainter& p, const QRect& r) {
    const int haut = YFeuilles;
    const auto& feuilles = Chrono.GetBlocs().Feuilles();
    const QFontMetrics fm(font());
    p.fillRect(QRect(r.left(), haut, r.width(), HautFeuilles), QColor(242, 242, 238));
    for (std::size_t i = 0; i < feuilles.size(); ++i) {
        const double x0 = XDe(feuilles[i].Temps);
        // A sheet runs to the start of the next one in the list, the last one to the end of the
        // routine.
        const double x1 = i + 1 < feuilles.size() ? XDe(feuilles[i + 1].Temps) : XDe(Chrono.GetBlocs().Fin());
        if (x1 < r.left() - 2 || x0 > r.right() + 2)
            continue;
        const double x = std::floor(x0) + 0.5;
        p.setPen(QPen(QColor(140, 140, 140), 0));
        p.drawLine(QPointF(x, haut), QPointF(x, haut + HautFeuilles));
        // The name of a sheet begun left of the view stays at the left edge.
        const double debut = std::max(x0, 0.0);
        const QString nom = QCoreApplication::translate("Chronologie", "Feuille %1").arg(feuilles[i].Num);
        // The name shrinks to the number alone when it lacks room, and the test below drops even
        // that.
        const QString texte = fm.horizontalAdvance(nom) + 6 <= x1 - debut ? nom : QString::number(feuilles[i].Num);
        if (fm.horizontalAdvance(texte) + 4 <= x1 - debut) {
            p.setPen(QPen(CouleurMesure, 0));
            p.drawText(QPointF(std::floor(debut) + 3, haut + (HautFeuilles + fm.ascent() - fm.descent()) / 2.0), texte);
        }
    }
}

void TToileChronologie::PeintLignes(QPainter& p, const QRect& r) {
    const TBlocsChronologie& blocs = Chrono.GetBlocs();
    const int hLigne = HautLigne();
    const QFontMetrics fm(font());
    const double tGauche = TDe(r.left() - 2), tDroite = TDe(r.right() + 2);
    // Compared with the blocks by address only.
    TElt* courant = Chrono.Edition().EltCourant();
    const auto& tempo = Chrono.Tempo();

    // Bars across the rows, faint.
    if (tempo.Connue() && tempo.DureeTemps() * tempo.TempsParMesure * Echelle >= 2 * EcartTempsMin) {
        QVector<QLineF> mesures;
        const long long n0 = std::max(0LL, tempo.IndexTemps(tGauche));
        for (long long n = n0; tempo.TempsDe(n) <= tDroite; ++n)
            if (tempo.EstDebutMesure(n)) {
                const double x = std::floor(XDe(tempo.TempsDe(n))) + 0.5;
                mesures.append(QLineF(x, HautDe(0), x, HautDe(blocs.NbCV())));
            }
        p.setPen(QPen(QColor(225, 225, 225), 0));
        p.drawLines(mesures);
    }

    for (int k = 0; k < blocs.NbCV(); ++k) {
        const int y = HautDe(k);
        if (y > r.bottom() || y + hLigne < r.top())
            continue;
        const QColor couleur = Couleur(k);
        const QColor clair = Clair(couleur);
        p.setPen(QPen(QColor(215, 215, 215), 0));
        p.drawLine(QPointF(r.left(), y + hLigne - 0.5), QPointF(r.right() + 1, y + hLigne - 0.5));
        const auto& liste = blocs.DuCV(k);
        const int nb = static_cast<int>(liste.size());
        // Blocks narrower than a few pixels are drawn together as one band.
        double bandeX0 = 0, bandeX1 = -1e9;
        auto videBande = [&] {
            // The half pixel lets a band of blocks without length through, drawn one pixel wide,
            // while the empty mark fails the test.
            if (bandeX1 > bandeX0 - 0.5)
                p.fillRect(QRectF(bandeX0, y + 2, std::max(1.0, bandeX1 - bandeX0), hLigne - 4), couleur);
            bandeX1 = -1e9;
        };
        for (int i = blocs.PremierVisible(k, tGauche); i < nb; ++i) {
            const TBlocsChronologie::TBloc& b = liste[static_cast<std::size_t>(i)];
            // Only when starts rise along the kite does one start past the right edge rule out the
            // blocks after it.
            if (b.Debut > tDroite && blocs.EnOrdre(k))
                break;
            // PremierVisible goes by the running maximum, so a block after the first one may still
            // end before the left edge.
            if (std::max(b.Debut, b.Fin) < tGauche || std::min(b.Debut, b.Fin) > tDroite)
                continue;
            const double x0 = XDe(std::min(b.Debut, b.Fin)), x1 = XDe(std::max(b.Debut, b.Fin));
            // The current element never joins a band, or its mark would be lost when zoomed out.
            if (x1 - x0 < 3 && b.Elt != courant) {
                // Gaps of up to a pixel are bridged: narrow blocks at 100 to 101 and 101.5 to
                // 102.5 make one band, and one at 110 starts another.
                if (x0 > bandeX1 + 1) {
                    videBande();
                    bandeX0 = x0;
                }
                bandeX1 = std::max(bandeX1, x1);
                continue;
            }
            // The pending band goes down first, so that blocks are painted in the order of the
            // list.
            videBande();
            const QRectF boite(std::floor(x0) + 0.5, y + 1.5, std::max(1.0, std::floor(x1) - std::floor(x0)), hLigne - 3);
            p.setPen(QPen(b.Elt == courant ? CouleurCourant : couleur, b.Elt == courant ? 2 : 0));
            // A block that ends before it starts is filled in pale red.
            p.setBrush(b.Fin < b.Debut ? QColor(255, 200, 200) : clair);
            p.drawRect(boite);
            const QString texte = QString::fromUtf8(blocs.Nom(b));
            if (fm.horizontalAdvance(texte) + 5 <= boite.width()) {
                p.setPen(QPen(Qt::black, 0));
                p.drawText(QPointF(boite.left() + 3, y + (hLigne + fm.ascent() - fm.descent()) / 2.0), texte);
            }
            if (b.Fixe && boite.width() >= 4) {
                // A set time: a small notch down from the top of its end.
                const double xf = boite.right();
                const QPointF triangle[] = {{xf + 0.5, y + 1.0}, {xf - 5.5, y + 1.0}, {xf + 0.5, y + 7.0}};
                p.setPen(Qt::NoPen);
                p.setBrush(couleur.darker(130));
                p.drawPolygon(triangle, 3);
            }
        }
        // The last band of the row has no wide block after it to flush it.
        videBande();
        p.setBrush(Qt::NoBrush);
    }

    // A thin connector from each synchronised end to its father's row.
    QVector<QLineF> liens;
    for (const TBlocsChronologie::TLien& l : blocs.Liens()) {
        // A father's number outside the rows shown has no place to draw to.
        if (l.Temps < tGauche || l.Temps > tDroite || l.CVPere < 0 || l.CVPere >= blocs.NbCV())
            continue;
        const double x = std::floor(XDe(l.Temps)) + 0.5;
        liens.append(QLineF(x, HautDe(l.CVFils) + hLigne / 2.0, x, HautDe(l.CVPere) + hLigne / 2.0));
    }
    // The links come after all rows, so that no block covers them.
    p.setPen(QPen(QColor(30, 30, 30), 0, Qt::DotLine));
    p.drawLines(liens);

    if (Tire) {
        int k = 0, i = 0;
        // An element no longer among the blocks simply gets no line.
        if (blocs.Cherche(Tire, k, i)) {
            const double x = std::floor(XDe(TempsBord)) + 0.5;
            p.setPen(QPen(CouleurCourant, 2));
            p.drawLine(QPointF(x, HautDe(k)), QPointF(x, HautDe(k) + hLigne));
        }
    }
}

// Finds what is under the mouse, an end winning over a block. With a reach of 50 and blocks 0 to
// 1000 and 1000 to 2000, the mouse at 1030 takes the end of the first block, although it stands
// over the second.
TToileChronologie::TTouche TToileChronologie::Touche(const QPointF& pos) const {
    TTouche t;
    const TBlocsChronologie& blocs = Chrono.GetBlocs();
    if (pos.y() < HautDe(0))
        return t;
    const int k = static_cast<int>((pos.y() - HautDe(0)) / HautLigne());
    if (k < 0 || k >= blocs.NbCV())
        return t;
    // The row is answered even where it has no block under the mouse.
    t.CV = k;
    const auto& liste = blocs.DuCV(k);
    const double temps = TDe(pos.x());
    // The reach is fixed in pixels, so in time it grows as the view zooms out.
    const double prise = PriseBord / Echelle;
    double meilleurBord = prise;
    // The search starts a reach to the left, or an end just before the mouse would be passed over.
    for (int i = blocs.PremierVisible(k, static_cast<float>(temps - prise)); i < static_cast<int>(liste.size()); ++i) {
        const TBlocsChronologie::TBloc& b = liste[static_cast<std::size_t>(i)];
        if (b.Debut > temps + prise && blocs.EnOrdre(k))
            break;
        // The nearest end within reach, of a block whose time the user may set; the block under the
        // mouse otherwise.
        if (!b.Synchro && std::abs(b.Fin - temps) <= meilleurBord) {
            // The reach shrinks to the distance found, so only an end as near or nearer replaces
            // it; of two at the same distance the later block wins.
            meilleurBord = std::abs(b.Fin - temps);
            t.Elt = b.Elt;
            t.Bord = true;
            t.Debut = b.Debut;
        } else if (!t.Bord && temps >= b.Debut && temps < b.Fin) {
            t.Elt = b.Elt;
            t.Debut = b.Debut;
        }
    }
    return t;
}

double TToileChronologie::Aimante(double x, bool libre) const {
    const double t = TDe(x);
    if (libre || !Chrono.Aimante())
        return t;
    const double battue = Chrono.Tempo().TempsProche(t);
    // The pull is measured in pixels, so it feels the same at any scale.
    return std::abs(XDe(battue) - x) <= PorteeAimant ? battue : t;
}

// Whatever the mouse or the magnet says, the result lies past the start: from 1234.6 the earliest
// time is 1235.
int TToileChronologie::TempsPour(double x, bool libre, float debut) const {
    // An element ends after it starts.
    return std::max(static_cast<int>(std::lround(Aimante(x, libre))), static_cast<int>(std::floor(debut)) + 1);
}

void TToileChronologie::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const QPointF pos = e->position();
    if (pos.y() < HautRegle) {
        // The gesture goes on through later moves, even when the mouse leaves the ruler.
        Geste = TGeste::Horloge;
        Chrono.Edition().PlaceHorloge(std::max(0, static_cast<int>(std::lround(TDe(pos.x())))));
        return;
    }
    if (pos.y() < YOnde) {
        const int i = ToucheAppel(pos.x());
        // Called with -1 too, when the press met no call.
        ChoisitAppel(i);
        if (i >= 0) {
            Geste = TGeste::Appel;
            AppelTire = i;
            TempsAppel = AppelsRoutine[i].Temps;
            // Keeps the distance between the mouse and the call, so that it does not jump when
            // caught off centre: a call at pixel 300 pressed at 304 gives -4, added back on each
            // move.
            DecalageAppel = XDe(TempsAppel) - pos.x();
            Chrono.MontreTemps(TempsAppel);
        }
        return;
    }
    // The blocks as the routine is now: the elements they name exist.
    Chrono.Verifie();
    const TTouche t = Touche(pos);
    if (!t.Elt)
        return;
    if (t.Bord) {
        Geste = TGeste::Bord;
        Tire = t.Elt;
        DebutTire = t.Debut;
        TempsBord = TempsPour(pos.x(), e->modifiers() & Qt::ShiftModifier, DebutTire);
        Chrono.MontreTemps(TempsBord);
        update();
    } else {
        Geste = TGeste::Bloc;
        // Pressing inside a block only selects it; no drag follows from this gesture.
        Chrono.Edition().ChoisitElt(t.Elt);
        // The check that this plans repaints the old and the new current element.
        Chrono.RoutineTouchee();
    }
}

void TToileChronologie::mouseMoveEvent(QMouseEvent* e) {
    const QPointF pos = e->position();
    switch (Geste) {
    case TGeste::Horloge:
        Chrono.Edition().PlaceHorloge(std::max(0, static_cast<int>(std::lround(TDe(pos.x())))));
        return;
    case TGeste::Bord: {
        int k = 0, i = 0;
        const int avant = TempsBord;
        TempsBord = TempsPour(pos.x(), e->modifiers() & Qt::ShiftModifier, DebutTire);
        // The routine is untouched during the drag: only the preview line moves, so two narrow
        // strips on the element's row are enough.
        if (TempsBord != avant && Chrono.GetBlocs().Cherche(Tire, k, i)) {
            update(Rect(static_cast<float>(avant), static_cast<float>(avant), k, k));
            update(Rect(static_cast<float>(TempsBord), static_cast<float>(TempsBord), k, k));
        }
        Chrono.MontreTemps(TempsBord);
        return;
    }
    case TGeste::Appel:
        TempsAppel = TempsAppelPour(pos.x() + DecalageAppel, e->modifiers() & Qt::ShiftModifier);
        update(0, YAppels, width(), YLignes + HautLignes());
        Chrono.MontreTemps(TempsAppel);
        return;
    default:
        break;
    }
    // With no drag going on, the cursor tells what a press here could grab.
    const bool surAppel = pos.y() >= YAppels && pos.y() < YOnde && ToucheAppel(pos.x()) >= 0;
    setCursor(surAppel || Touche(pos).Bord ? Qt::SizeHorCursor : Qt::ArrowCursor);
    Chrono.MontreTemps(static_cast<int>(std::lround(TDe(pos.x()))));
}

void TToileChronologie::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const TGeste geste = Geste;
    // Cleared before the editor is called, so that nothing run during its edit finds a drag still
    // going.
    Geste = TGeste::Aucun;
    if (geste == TGeste::Appel) {
        const int i = AppelTire;
        AppelTire = -1;
        update();
        // The calls may have changed under the drag (an undo by the keyboard).
        if (i < AppelsRoutine.Nb() && AppelsRoutine[i].Temps != TempsAppel)
            ChoisitAppel(Chrono.Edition().DeplaceAppel(i, TempsAppel));
        return;
    }
    if (geste != TGeste::Bord || !Tire)
        return;
    TElt* elt = Tire;
    // Cleared before the repaint, which would otherwise draw the preview line again.
    Tire = nullptr;
    const int t = TempsPour(e->position().x(), e->modifiers() & Qt::ShiftModifier, DebutTire);
    update();
    // An element deleted while its end was dragged is given up.
    Chrono.Verifie();
    // The address may be read only once it is found among the blocks just checked.
    int k = 0, i = 0;
    if (!Chrono.GetBlocs().Cherche(elt, k, i))
        return;
    // No edit is made when the same time is already set. An end whose time was not set gets it set
    // even if it did not move.
    if (static_cast<int>(std::lround(elt->Gett2Param())) != t || elt->Contrainte != ContrainteTemps)
        Chrono.Edition().FixeTemps(elt, t);
    Chrono.Verifie();
}

void TToileChronologie::wheelEvent(QWheelEvent* e) {
    const QPoint angle = e->angleDelta();
    // Some devices report only a sideways turn, which then serves instead.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (delta == 0)
        return;
    if (e->modifiers() & Qt::ControlModifier) {
        // A usual notch is 120 units and zooms by 1.25; one back gives 0.8, so the two cancel out.
        Zoome(e->position().x(), std::pow(1.25, delta / 120.0));
    } else {
        // A notch scrolls a tenth of the width.
        SetVue(Gauche - delta / 120.0 * width() / 10 / Echelle, Echelle);
    }
    // Accepted so that the event does not go on to the parent widget.
    e->accept();
}

void TToileChronologie::leaveEvent(QEvent*) {
    unsetCursor();
}

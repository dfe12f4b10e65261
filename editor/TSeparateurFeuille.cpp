#include "editor/TSeparateurFeuille.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSettings>

#include <algorithm>
#include <cmath>

#include "editor/TFenCadre2.h"
#include "platform/owl/UserSettings.h"

namespace {

const QString ClePart = QStringLiteral("Feuille/Part");
// Small enough to give the pane most of the window, large enough for the axis labels.
constexpr int HauteurMin = 80;
// The smallest share kept: a sheet too small to draw on is no place to come back to.
constexpr double PartMin = 0.1;
// The strip reaches this far on each side of the edge.
constexpr int DemiEpaisseur = 3;

} // namespace

TSeparateurFeuille::TSeparateurFeuille(TFenCadre2& cadre) : QWidget(cadre.GetClientHandle()), Cadre(cadre) {
    setCursor(Qt::SplitVCursor);
    setToolTip(QCoreApplication::translate("Dialogue", "Faire glisser pour changer la taille de la feuille"));
    const double part = UserSettings()->value(ClePart, 1.0).toDouble();
    if (std::isfinite(part))
        Part = std::clamp(part, PartMin, 1.0);
    show();
}

int TSeparateurFeuille::HauteurFeuille(int largeur) const {
    const int pleine = largeur / 2;
    if (Part >= 1.0)
        return pleine;
    return std::clamp(static_cast<int>(std::lround(Part * pleine)), std::min(HauteurMin, pleine), pleine);
}

void TSeparateurFeuille::Place(int y, int largeur) {
    setGeometry(0, y - DemiEpaisseur, largeur, 2 * DemiEpaisseur);
    raise();
}

void TSeparateurFeuille::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    DebutGlisse = mapToParent(event->position().toPoint()).y();
    HauteurDebut = Cadre.HautFeuille;
}

void TSeparateurFeuille::mouseMoveEvent(QMouseEvent* event) {
    const int pleine = Cadre.LargeurClient / 2;
    if (DebutGlisse < 0 || pleine <= 0)
        return;
    const int voulue = HauteurDebut + mapToParent(event->position().toPoint()).y() - DebutGlisse;
    const int hauteur = std::clamp(voulue, std::min(HauteurMin, pleine), pleine);
    Part = hauteur >= pleine ? 1.0 : std::max(PartMin, static_cast<double>(hauteur) / pleine);
    if (HauteurFeuille(Cadre.LargeurClient) != Cadre.HautFeuille)
        Cadre.EvSize(0, Cadre.GetClientRect().Size());
}

void TSeparateurFeuille::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || DebutGlisse < 0)
        return;
    DebutGlisse = -1;
    UserSettings()->setValue(ClePart, Part);
}

/*
 * Shows the current and the next call in a child widget laid over the 3D view. Installe puts a
 * handler on the demonstration's clock; a tick makes the widget if needed and passes the time to
 * Montre, which computes the announcement, sizes the widget through Place and repaints when a text
 * changed. A change of the calls runs Montre again with the last time.
 */
#include "editor/IncrustationAppels.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TFenApp.h"
#include "demo3d/TFenCadre.h"
#include "music/TAppels.h"

namespace {

// Room around the texts, and the gap between the two lines, in pixels.
constexpr int Marge = 6;
const QColor Fond(0, 0, 0, 150);

QFont Police(int hauteurVue, bool grande) {
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setBold(grande);
    // For a view 720 pixels high the sizes are 80 and 30; the floors of 18 and 12 keep the texts
    // readable in small views.
    police.setPixelSize(grande ? std::max(18, hauteurVue / 9) : std::max(12, hauteurVue / 24));
    return police;
}

} // namespace

TIncrustationAppels::TIncrustationAppels(QWidget* vue, std::function<const TCarteTempo&()> tempo)
    : QWidget(vue), Tempo(std::move(tempo)) {
    setObjectName(QStringLiteral("IncrustationAppels"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(&AppelsRoutine, &TAppels::Change, this, [this] {
        // Temps stays at -1 until the first Montre, so a change before any clock tick shows
        // nothing.
        if (Temps >= 0)
            Montre(Temps);
    });
}

void TIncrustationAppels::Montre(double t) {
    Temps = t;
    const TAnnonceAppels annonce = AppelsRoutine.Vide() ? TAnnonceAppels() : AnnonceAppels(AppelsRoutine.Liste(), Tempo(), t);
    if (annonce.Vide()) {
        Texte = annonce;
        hide();
        return;
    }
    const bool change = annonce.Courant != Texte.Courant || annonce.Prochain != Texte.Prochain;
    Texte = annonce;
    // Place measures Texte, so it must follow the assignment.
    Place();
    // The 3D view may have been made again over it.
    if (parentWidget()->children().constLast() != this)
        raise();
    show();
    if (change)
        update();
}

void TIncrustationAppels::Place() {
    const QWidget* vue = parentWidget();
    const QFontMetrics grande(Police(vue->height(), true)), petite(Police(vue->height(), false));
    const int largeur = std::max(grande.horizontalAdvance(Texte.Courant), petite.horizontalAdvance(Texte.Prochain)) + 4 * Marge;
    // Matches paintEvent, where each line advances by its font height plus 2 * Marge, empty or
    // not.
    const int hauteur = grande.height() + petite.height() + 4 * Marge;
    const int w = std::min(vue->width(), largeur);
    setGeometry((vue->width() - w) / 2, Marge, w, hauteur);
}

void TIncrustationAppels::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int hauteurVue = parentWidget()->height();
    int y = 0;
    for (const auto& [texte, grande] : {std::pair{Texte.Courant, true}, std::pair{Texte.Prochain, false}}) {
        const QFont police = Police(hauteurVue, grande);
        const QFontMetrics m(police);
        if (texte.isEmpty()) {
            // An empty call line keeps its height, so the next call does not jump up.
            y += m.height() + 2 * Marge;
            continue;
        }
        const int w = std::min(width(), m.horizontalAdvance(texte) + 4 * Marge);
        const QRectF boite((width() - w) / 2.0, y, w, m.height() + Marge);
        p.setPen(Qt::NoPen);
        p.setBrush(Fond);
        p.drawRoundedRect(boite, Marge, Marge);
        p.setFont(police);
        p.setPen(grande ? QColor(255, 220, 90) : Qt::white);
        p.drawText(boite, Qt::AlignCenter, texte);
        y += m.height() + 2 * Marge;
    }
}

void TIncrustationAppels::Installe(std::function<const TCarteTempo&()> tempo) {
    TFenCadre::QuandTemps = [tempo = std::move(tempo)](uint32 t) {
        if (!pFenAppDemo)
            return;
        // pCourante becomes null when the view deletes its child, and the next tick makes another.
        if (!pCourante)
            pCourante = new TIncrustationAppels(pFenAppDemo->GetHandle(), tempo);
        if (Globals.pDemo)
            pCourante->Montre(t);
        else
            pCourante->hide();
    };
}

void TIncrustationAppels::Retire() {
    // The handler goes first, so no later tick can make the widget again; the delete then clears
    // pCourante.
    TFenCadre::QuandTemps = {};
    delete pCourante;
}

TIncrustationAppels* TIncrustationAppels::Courante() {
    return pCourante;
}

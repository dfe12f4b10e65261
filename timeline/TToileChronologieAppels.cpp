// The calls' row of the timeline: each call a mark at its time with its label to the right of it.

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

#include "music/TAppels.h"
#include "timeline/TChronologie.h"
#include "timeline/TEditionChronologie.h"
#include "timeline/TToileChronologie.h"

namespace {

// Draws the calls' row and handles its double click, context menu, keys and tips. Pixels become
// times through TempsAppelPour and calls through ToucheAppel; edits then go to Chrono.Edition(),
// and the index it returns goes to ChoisitAppel. The choice is kept both as an index, AppelChoisi,
// and as a copy, Choisi, because an index alone goes stale when AppelsRoutine changes;
// AppelsChanges uses the copy to find the call again. A dragged call is drawn at TempsAppel while
// the list still holds its former time.
const QColor FondAppels(246, 242, 230);
const QColor CouleurAppel(150, 110, 0);
const QColor FondEtiquette(255, 236, 170);
const QColor CouleurChoisi(255, 140, 0);

} // namespace

QString TToileChronologie::Etiquette(int i) const {
    const TAppel& a = AppelsRoutine[i];
    if (a.PourTous())
        return a.Texte;
    QStringList cvs;
    for (const int cv : a.CVs)
        cvs << QString::number(cv);
    return QStringLiteral("%1 (%2)").arg(a.Texte, cvs.join(QStringLiteral(", ")));
}

QRectF TToileChronologie::BoiteAppel(int i, double x) const {
    // The 6 pixels are 3 on each side of the text, which PeintAppels starts at left + 3; the two
    // must change together.
    const double largeur = fontMetrics().horizontalAdvance(Etiquette(i)) + 6;
    // Half-pixel edges put a thin outline in the middle of a pixel, so it stays sharp. The left
    // edge of the box is also the call's mark.
    return QRectF(std::floor(x) + 0.5, YAppels + 1.5, largeur, HautAppels - 3);
}

int TToileChronologie::TempsAffiche(int i) const {
    return i == AppelTire ? TempsAppel : AppelsRoutine[i].Temps;
}

void TToileChronologie::PeintAppels(QPainter& p, const QRect& r) {
    p.fillRect(QRect(r.left(), YAppels, r.width(), HautAppels), FondAppels);
    p.setPen(QPen(QColor(215, 210, 195), 0));
    p.drawLine(QPointF(r.left(), YOnde - 0.5), QPointF(r.right() + 1, YOnde - 0.5));
    const QFontMetrics fm(font());
    // The baseline that centres the text in the row: with an ascent of 10 and a descent of 3, 20 +
    // (16 + 10 - 3) / 2 = 31.5.
    const double yTexte = YAppels + (HautAppels + fm.ascent() - fm.descent()) / 2.0;
    // The labels reach right of their marks: calls begun left of the view may still show theirs.
    const double tGauche = TDe(r.left() - 200);
    const double tDroite = TDe(r.right() + 2);
    auto peint = [&](int i) {
        const double x = XDe(TempsAffiche(i));
        const QRectF boite = BoiteAppel(i, x);
        const bool choisi = i == AppelChoisi;
        p.setPen(QPen(choisi ? CouleurChoisi : CouleurAppel, choisi ? 2 : 0));
        p.setBrush(FondEtiquette);
        p.drawRect(boite);
        p.setPen(QPen(Qt::black, 0));
        p.drawText(QPointF(boite.left() + 3, yTexte), Etiquette(i));
    };
    // Relies on the list being in time order: the first call past tDroite ends the loop. The
    // chosen and dragged calls are left out, since their turn comes below, wherever the drag has
    // taken them.
    for (int i = AppelsRoutine.Suivant(tGauche); i < AppelsRoutine.Nb() && AppelsRoutine[i].Temps <= tDroite; ++i)
        if (i != AppelChoisi && i != AppelTire)
            peint(i);
    // The chosen call (and the one dragged) over its neighbours.
    for (const int i : {AppelChoisi, AppelTire != AppelChoisi ? AppelTire : -1})
        if (i >= 0 && i < AppelsRoutine.Nb())
            peint(i);
    // Shapes drawn later with the same painter would otherwise be filled with the label's colour.
    p.setBrush(Qt::NoBrush);
}

void TToileChronologie::PeintRepereAppel(QPainter& p) {
    // A line down from the chosen call across the kites, to set it against the blocks.
    for (const int i : {AppelChoisi, AppelTire != AppelChoisi ? AppelTire : -1}) {
        if (i < 0 || i >= AppelsRoutine.Nb())
            continue;
        // Rounded as in BoiteAppel, so the line continues the left edge of the call's box.
        const double x = std::floor(XDe(TempsAffiche(i))) + 0.5;
        p.setPen(QPen(CouleurChoisi, 0, Qt::DashLine));
        p.drawLine(QPointF(x, YOnde), QPointF(x, height()));
    }
}

int TToileChronologie::ToucheAppel(double x) const {
    const double t = TDe(x);
    // The reach is constant in pixels, so it grows in time as the view zooms out: 4 pixels at 0.5
    // pixel a hundredth are 8 hundredths.
    const double prise = PriseBord / Echelle;
    int meilleur = -1;
    double ecart = prise;
    for (int i = AppelsRoutine.Suivant(t - prise); i < AppelsRoutine.Nb() && AppelsRoutine[i].Temps <= t + prise; ++i)
        if (std::abs(AppelsRoutine[i].Temps - t) <= ecart) {
            // The reach shrinks to the best distance so far. As the test lets equals through, the
            // later of two calls equally near wins, which is also the one painted on top.
            ecart = std::abs(AppelsRoutine[i].Temps - t);
            meilleur = i;
        }
    if (meilleur >= 0)
        return meilleur;
    // A label drawn later lies over the earlier ones.
    for (int i = AppelsRoutine.Suivant(t) - 1; i >= 0; --i) {
        const QRectF boite = BoiteAppel(i, XDe(AppelsRoutine[i].Temps));
        if (x >= boite.left() && x <= boite.right())
            return i;
        // Going back in the list, the marks move left. The scan gives up at a label ending more
        // than 400 pixels short of x, rather than measuring the text of each earlier call.
        if (boite.right() < x - 400)
            break;
    }
    return -1;
}

void TToileChronologie::ChoisitAppel(int i) {
    i = i < AppelsRoutine.Nb() ? i : -1;
    // The copy is refreshed even when the index stays the same, as the call at that index may have
    // been edited.
    if (i >= 0)
        Choisi = AppelsRoutine[i];
    if (i == AppelChoisi)
        return;
    AppelChoisi = i;
    update();
}

void TToileChronologie::AppelsChanges() {
    const auto& liste = AppelsRoutine.Liste();
    // An index still in range may now designate another call, hence the comparison with the copy.
    if (AppelChoisi >= 0 && (AppelChoisi >= AppelsRoutine.Nb() || liste[static_cast<std::size_t>(AppelChoisi)] != Choisi)) {
        // The same call, else the one of the same text and kites nearest in time (moved by an undo).
        int trouve = -1;
        for (int i = 0; i < AppelsRoutine.Nb(); ++i) {
            const TAppel& a = liste[static_cast<std::size_t>(i)];
            if (a == Choisi) {
                trouve = i;
                break;
            }
            const auto ecart = [&](int j) { return std::abs(liste[static_cast<std::size_t>(j)].Temps - Choisi.Temps); };
            // With Choisi at 1000 and two such calls at 900 and 1300, the one at 900 is taken (100
            // against 300). At equal distances the earlier one stays.
            if (a.Texte == Choisi.Texte && a.CVs == Choisi.CVs && (trouve < 0 || ecart(i) < ecart(trouve)))
                trouve = i;
        }
        // Without a match this is -1, and nothing is chosen any more.
        AppelChoisi = trouve;
        if (trouve >= 0)
            Choisi = liste[static_cast<std::size_t>(trouve)];
    }
    // A drag goes on only while its index is that of the chosen call; if the search above moved
    // the choice to another index, the drag ends.
    if (AppelTire >= 0 && (AppelTire >= AppelsRoutine.Nb() || AppelTire != AppelChoisi)) {
        AppelTire = -1;
        Geste = TGeste::Aucun;
    }
    update();
}

int TToileChronologie::TempsAppelPour(double x, bool libre) const {
    // Rounded to a whole hundredth, then kept between 0 and TempsMax: a mouse left of time zero
    // gives 0.
    return std::clamp(static_cast<int>(std::lround(Aimante(x, libre))), 0, TAppels::TempsMax);
}

void TToileChronologie::mouseDoubleClickEvent(QMouseEvent* e) {
    const QPointF pos = e->position();
    if (e->button() != Qt::LeftButton || pos.y() < YAppels || pos.y() >= YOnde) {
        // Elsewhere, the second click of a quick pair counts as an ordinary press.
        mousePressEvent(e);
        return;
    }
    Geste = TGeste::Aucun;
    AppelTire = -1;
    const int i = ToucheAppel(pos.x());
    const int j = i >= 0 ? Chrono.Edition().EditeAppel(i)
                         : Chrono.Edition().AjouteAppel(TempsAppelPour(pos.x(), e->modifiers() & Qt::ShiftModifier));
    // When the edit or the addition gives no index, the choice falls back to the call under the
    // mouse, or to none if there was none.
    ChoisitAppel(j >= 0 ? j : i);
}

void TToileChronologie::contextMenuEvent(QContextMenuEvent* e) {
    const QPoint pos = e->pos();
    // Taken as the menu opens and captured by value: the new call goes where the click was, not
    // where the mouse is when the entry is picked.
    const int t = TempsAppelPour(pos.x(), e->modifiers() & Qt::ShiftModifier);
    const int i = pos.y() >= YAppels && pos.y() < YOnde ? ToucheAppel(pos.x()) : -1;
    if (i >= 0)
        ChoisitAppel(i);
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to outlive this method and delete itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QCoreApplication::translate("Chronologie", "Ajouter un appel"), this,
                    [this, t] { ChoisitAppel(Chrono.Edition().AjouteAppel(t)); });
    if (i >= 0) {
        menu->addAction(QCoreApplication::translate("Chronologie", "Modifier l'appel…"), this, [this, i] {
            // Tested again because the list may have shrunk while the menu was open.
            if (i < AppelsRoutine.Nb())
                ChoisitAppel(Chrono.Edition().EditeAppel(i));
        });
        menu->addAction(QCoreApplication::translate("Chronologie", "Supprimer l'appel"), this, [this, i] {
            if (i < AppelsRoutine.Nb())
                Chrono.Edition().SupprimeAppel(i);
        });
    }
    menu->popup(e->globalPos());
    e->accept();
}

int TToileChronologie::TempsVoisin(int t, int sens, bool fin) const {
    const TCarteTempo& tempo = Chrono.Tempo();
    // Without a tempo, a call at 5 sent left gives 5 - 10 = -5, brought back to 0.
    if (fin || !tempo.Connue())
        return std::clamp(t + sens * (fin ? 1 : 10), 0, TAppels::TempsMax);
    // The beat next to t that way, whether t is on one or between two.
    long long n = tempo.IndexTemps(t);
    // Beats are compared rounded, as calls hold whole hundredths. With a beat at 133.33 and a call
    // at 133, an unrounded test going right would stop on that same beat and the call would never
    // leave it.
    if (sens > 0)
        while (std::lround(tempo.TempsDe(n)) <= t)
            ++n;
    else
        while (std::lround(tempo.TempsDe(n)) >= t)
            --n;
    return std::clamp(static_cast<int>(std::lround(tempo.TempsDe(n))), 0, TAppels::TempsMax);
}

void TToileChronologie::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) && AppelChoisi >= 0) {
        const int i = AppelChoisi;
        // Cleared before the deletion: otherwise AppelsChanges, finding the call gone, could pass
        // the choice to another with the same text and kites, and a second Delete would remove
        // that one.
        AppelChoisi = -1;
        Chrono.Edition().SupprimeAppel(i);
        e->accept();
        return;
    }
    if ((e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) && AppelChoisi >= 0) {
        const int t = AppelsRoutine[AppelChoisi].Temps;
        const int vers = TempsVoisin(t, e->key() == Qt::Key_Right ? 1 : -1, e->modifiers() & Qt::ShiftModifier);
        // At either limit the time does not change and no move is asked for. The index returned is
        // chosen anew, since a move can change the call's place in the list.
        if (vers != t)
            ChoisitAppel(Chrono.Edition().DeplaceAppel(AppelChoisi, vers));
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TToileChronologie::event(QEvent* e) {
    // A call's tip: its time as mm:ss.cc and bar.beat, and the kites it is for.
    if (e->type() == QEvent::ToolTip) {
        const auto* aide = static_cast<QHelpEvent*>(e);
        const int i = aide->pos().y() >= YAppels && aide->pos().y() < YOnde ? ToucheAppel(aide->pos().x()) : -1;
        if (i < 0) {
            // Away from a call, a tip still showing from an earlier one is taken down.
            QToolTip::hideText();
            e->ignore();
            return true;
        }
        const TAppel& a = AppelsRoutine[i];
        const QString mesure = Chrono.Tempo().TexteMesure(a.Temps);
        QString texte = QStringLiteral("%1 : %2").arg(a.Texte, TexteTemps(a.Temps));
        if (!mesure.isEmpty())
            texte += QStringLiteral(" (%1)").arg(mesure);
        texte += a.PourTous() ? QCoreApplication::translate("Chronologie", ", tous les cerfs-volants")
                              : QStringLiteral(", ") + a.TexteCVs();
        QToolTip::showText(aide->globalPos(), texte, this);
        return true;
    }
    // Delete and the arrows go to the chosen call before any shortcut of the window takes them.
    if (e->type() == QEvent::ShortcutOverride && AppelChoisi >= 0) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (touche == Qt::Key_Delete || touche == Qt::Key_Backspace || touche == Qt::Key_Left || touche == Qt::Key_Right) {
            // Accepting the override makes Qt send the key as an ordinary press, which then
            // reaches keyPressEvent.
            e->accept();
            return true;
        }
    }
    return QWidget::event(e);
}

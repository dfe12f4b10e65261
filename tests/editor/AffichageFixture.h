#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <string>

#include "SaisieFixture.h"
#include "editor/TVerificationContinue.h"

// What the display holds of the active sheet, repainted in part as the editor repaints it, against
// the sheet repainted whole.
class AffichageFixture : public SaisieFixture {
protected:
    // The sheet's pixels as the display holds them, without painting anything. The live check's
    // marks are let in first: its result, arriving between two pictures, would repaint them.
    QImage Affiche() {
        QApplication::processEvents();
        while (Cadre->pVerification && Cadre->pVerification->EnCours())
            QTest::qWait(10);
        QApplication::processEvents();
        QWidget* w = Ecran();
        const QPoint g = w->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, g.x(), g.y(), w->width(), w->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The sheet's pixels once it is repainted whole.
    QImage Entiere() {
        Active()->Invalidate(true);
        return Affiche();
    }

    // The box of the pixels that differ between two pictures of the sheet, as text; empty when
    // they are the same.
    static std::string Differences(const QImage& a, const QImage& b) {
        if (a.size() != b.size())
            return "sizes differ";
        QRect r;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    r |= QRect(x, y, 1, 1);
        if (r.isEmpty())
            return {};
        return QString("(%1, %2) to (%3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom()).toStdString();
    }
};

#pragma once

#include <QTabBar>
#include <QTest>
#include <cmath>

#include "FrameFixture.h"
#include "elements/Elt.h"
#include "platform/owl/TClientDC.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/TTextGadget.h"
#include "platform/win/Interaction.h"
#include "resources/Commandes.h"

// The editor frame driven as a user would: commands, clicks, moves and keys on the active sheet,
// at logical points of the flight area.
class SaisieFixture : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        TFenDessin::DernierPointSouris = TPoint(-1000, -1000);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Cadre->GetHandle()));
    }

    TFenDessin* Active() const { return Cadre->pFenDesActive; }
    QWidget* Ecran() const { return Active()->GetHandle(); }

    // A device pixel that the sheet reads back as the logical point (x, y).
    QPoint Pixel(int x, int y) const {
        TClientDC dc(*Active());
        Active()->SetEchelle(dc);
        // Truncation goes toward zero: aim at the middle of the unit on the side away from zero.
        auto milieu = [](int v) { return v >= 0 ? v + 0.5f : v - 0.5f; };
        const TPoint d = Active()->LPtoDP(TPointf(milieu(x), milieu(y)));
        EXPECT_EQ(Active()->DPtoLP(d), TPointf(static_cast<float>(x), static_cast<float>(y)));
        return QPoint(d.x, d.y);
    }

    // A menu or tool-bar command, as the frame routes it.
    void Commande(unsigned id) { Cadre->EvCommand(id); }
    void Bouge(int x, int y) { QTest::mouseMove(Ecran(), Pixel(x, y)); }
    void Clic(int x, int y, Qt::KeyboardModifiers touches = {}) {
        QTest::mouseClick(Ecran(), Qt::LeftButton, touches, Pixel(x, y));
    }
    void ClicDroit(int x, int y, Qt::KeyboardModifiers touches = {}) {
        QTest::mouseClick(Ecran(), Qt::RightButton, touches, Pixel(x, y));
    }
    void Glisse(int x1, int y1, int x2, int y2) {
        QTest::mousePress(Ecran(), Qt::LeftButton, {}, Pixel(x1, y1));
        QTest::mouseMove(Ecran(), Pixel(x2, y2));
        QTest::mouseRelease(Ecran(), Qt::LeftButton, {}, Pixel(x2, y2));
    }
    void Echap() { QTest::keyClick(Ecran(), Qt::Key_Escape); }
    void Onglet(int num) {
        auto* barre = static_cast<QTabBar*>(Cadre->Onglets->GetHandle());
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(num - 1).center());
    }

    // Draws a chain with the current tool: a click on its first point (a start point for an empty
    // kite, or an end point), then each following point reached and clicked; Escape ends it.
    void Trace(std::initializer_list<TPoint> points) {
        bool premier = true;
        for (const TPoint& p : points) {
            if (!premier)
                Bouge(p.x, p.y);
            Clic(p.x, p.y);
            premier = false;
        }
        Echap();
    }

    // What the "Ajout CV" command leaves: a new empty kite as the current one, editing mode.
    void AjouteCV() {
        TFenDessin::nCV = nbCV++;
        Echap();
    }

    std::string Statut() const { return Cadre->StatusBar->GetText(); }
    static TElt* Elt(int k, int i) { return static_cast<TElt*>(TabLElt[k].GetPt(i)); }
    static TPointf Bout(int k, int i) { return Elt(k, i)->Getp2Param(); }
};

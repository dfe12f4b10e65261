#include <QImage>
#include <QTest>
#include <QWheelEvent>

#include "SaisieFixture.h"

namespace {

// The sheet's view zoomed and panned with the wheel and the Options menu, through real events.
class VueFeuille : public SaisieFixture {
protected:
    void Roue(QPoint p, int crans, Qt::KeyboardModifiers touches = {}) {
        QWheelEvent roue(QPointF(p), QPointF(Ecran()->mapToGlobal(p)), QPoint(), QPoint(0, 120 * crans), Qt::NoButton,
                         touches, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Ecran(), &roue);
        QApplication::processEvents();
    }
    QImage Image() const { return Ecran()->grab().toImage(); }
    // Where the logical point l is drawn now.
    QPoint Ou(TPointf l) const {
        TClientDC dc(*Active());
        Active()->SetEchelle(dc);
        const TPoint d = Active()->LPtoDP(l);
        return QPoint(d.x, d.y);
    }
};

TEST_F(VueFeuille, CtrlWheelZoomsAboutTheMouseAndTheWheelPans) {
    Commande(CM_SEGMENT);
    Trace({{-50, 20}, {30, 70}});
    const QPoint souris = Pixel(30, 70) + QPoint(7, -5);
    const TPointf sous = Active()->PointVue(TPoint(souris.x(), souris.y()));
    for (int crans : {2, 3, -1}) {
        Roue(souris, crans, Qt::ControlModifier);
        const QPoint ici = Ou(sous);
        EXPECT_LE((ici - souris).manhattanLength(), 2) << crans;
    }
    EXPECT_NEAR(Active()->ZoomVue, std::pow(1.25f, 4.0f), 1e-3);
    if (qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR"))
        Image().save(qEnvironmentVariable("VOLTIGE_GRAB_DIR") + "/feuille-zoom-" +
                     qEnvironmentVariable("QT_SCALE_FACTOR", "1") + "x.png");

    // A notch pans 40 pixels: up and down with the wheel, sideways with Shift.
    const QPoint avant = Ou(TPointf(30, 70));
    Roue(souris, 1);
    EXPECT_EQ(Ou(TPointf(30, 70)) - avant, QPoint(0, 40));
    Roue(souris, -2, Qt::ShiftModifier);
    EXPECT_EQ(Ou(TPointf(30, 70)) - avant, QPoint(-80, 40));
    // Drawing and hit tests follow: the segment's end is still picked where it is drawn.
    Echap();
    const QPoint bout = Ou(TPointf(30.5f, 70.5f));
    QTest::mouseClick(Ecran(), Qt::LeftButton, {}, bout);
    EXPECT_EQ(TFenDessin::pEltCourant, Elt(0, 1));
}

// "Tout voir" brings an element far outside the flight area into view, where a click picks it.
TEST_F(VueFeuille, ToutVoirFramesAnElementOutsideTheFlightAreaWhichCanThenBeClicked) {
    // Drawn with the view panned to the left of the flight area.
    Roue(Pixel(0, 50), 12, Qt::ShiftModifier);
    Commande(CM_SEGMENT);
    Trace({{-50, 20}, {-230, 50}, {-60, 80}});
    Commande(CM_TAILLENORMALE);
    EXPECT_LT(Ou(TPointf(-230, 50)).x(), 0);

    Commande(CM_TOUTVOIR);
    const QRect ecran = Ecran()->rect();
    for (TPointf p : {TPointf(-230, 50), TPointf(-100, 0), TPointf(100, 100), TPointf(107, -7)})
        EXPECT_TRUE(ecran.contains(Ou(p))) << p.x << " " << p.y << " at " << Ou(p).x() << " " << Ou(p).y();
    Clic(-230, 50);
    EXPECT_EQ(TFenDessin::pEltCourant, Elt(0, 1));
    if (qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR"))
        Image().save(qEnvironmentVariable("VOLTIGE_GRAB_DIR") + "/feuille-toutvoir.png");
}

// When every element lies in the flight area, "Tout voir" is the normal size; "Taille normale"
// gives back the pixels of a sheet never zoomed, whatever the view was.
TEST_F(VueFeuille, TailleNormaleGivesThePixelsOfTheSheetNeverZoomed) {
    Commande(CM_SEGMENT);
    Trace({{-50, 20}, {30, 70}, {80, 10}, {60, 50}});
    QApplication::processEvents();
    const QImage normale = Image();
    Roue(Pixel(0, 50), 3, Qt::ControlModifier);
    Roue(Pixel(0, 50), 1, Qt::ShiftModifier);
    EXPECT_NE(Image(), normale);
    Commande(CM_TAILLENORMALE);
    QApplication::processEvents();
    EXPECT_EQ(Image(), normale);
    Commande(CM_TOUTVOIR);
    EXPECT_TRUE(Active()->EstTailleNormale());
}

} // namespace

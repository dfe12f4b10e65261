/*
 * Compares the icon of each listed tool bar button, rendered at the frame's own pixel ratio, with
 * the glyph file for that ratio, pixel by pixel. The test walks the control bar's gadgets, passes
 * over those that are not buttons, and matches the rest to a table by command id. A final count
 * checks that the walk met the whole table.
 */
#include <QToolButton>

#include "platform/owl/TButtonGadget.h"
#include "platform/owl/TControlBar.h"
#include "tests/editor/FrameFixture.h"

// The tool bar's glyphs at the screen's density: this program also runs with QT_SCALE_FACTOR=2
// (see tests/CMakeLists.txt), where each button paints the glyph's "@2x" picture, not the simple one
// enlarged.
namespace {

using DensiteGlyphes = FrameFixture;

TEST_F(DensiteGlyphes, EachButtonPaintsTheGlyphDrawnForTheScreensDensity) {
    const struct {
        unsigned commande;
        int glyphe;
    } boutons[] = {{250, 399}, {301, 400}, {305, 405}, {309, 409}, {307, 407}, {304, 404},
                   {306, 406}, {308, 408}, {310, 410}, {312, 411}, {311, 412}, {330, 420},
                   {331, 421}, {333, 423}, {335, 425}, {302, 401}, {303, 403}};
    const qreal ratio = Cadre->GetHandle()->devicePixelRatioF();
    // The suffix below covers only these two ratios: 1.5 would be compared with the simple
    // picture.
    ASSERT_TRUE(ratio == 1.0 || ratio == 2.0) << ratio;
    const QString suffixe = ratio == 2.0 ? "@2x" : "";
    int vus = 0;
    for (TGadget* g : Cadre->ControlBar->GetGadgets()) {
        auto* b = dynamic_cast<TButtonGadget*>(g);
        if (!b)
            continue;
        for (const auto& attendu : boutons) {
            if (attendu.commande != b->GetCommandId())
                continue;
            ++vus;
            auto* bouton = static_cast<QToolButton*>(b->GetHandle());
            const QImage peint = bouton->icon()
                                     .pixmap(bouton->iconSize(), ratio)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // Both images are brought to one format, since QImage's equality fails on differing
            // formats.
            const QImage fichier = QImage(QString(":/glyphs/%1%2.png").arg(attendu.glyphe).arg(suffixe))
                                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            ASSERT_FALSE(fichier.isNull()) << attendu.glyphe;
            EXPECT_EQ(peint.size(), bouton->iconSize() * ratio) << attendu.glyphe;
            EXPECT_TRUE(peint == fichier) << attendu.glyphe;
        }
    }
    // A button absent from the bar fails nothing in the loop; only this total of the table's 17
    // rows reveals it.
    EXPECT_EQ(vus, 17);
}

} // namespace

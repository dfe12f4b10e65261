#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>

#include "editor/TStaticCoul.h"
#include "platform/owl/TWindow.h"

namespace {

// A kite's label writes in white on the dark colours (black, red, blue, magenta) and in black on
// the light ones (green, cyan, yellow), whatever colour it is given later.
TEST(ContrasteEtiquette, TheLabelWritesInWhiteOnDarkColoursAndInBlackOnLightOnes) {
    TWindow fenetre(nullptr);
    struct Cas {
        TColor fond;
        QColor texte;
    };
    for (const Cas& c : {Cas{TColor(0, 0, 0), Qt::white}, Cas{TColor(255, 0, 0), Qt::white},
                         Cas{TColor(0, 0, 255), Qt::white}, Cas{TColor(255, 0, 255), Qt::white},
                         Cas{TColor(0, 255, 0), Qt::black}, Cas{TColor(0, 255, 255), Qt::black},
                         Cas{TColor(255, 255, 0), Qt::black}}) {
        auto* etiquette = new TStaticCoul(&fenetre, 1, c.fond);
        EXPECT_EQ(etiquette->GetHandle()->palette().color(QPalette::WindowText), c.texte) << c.fond.GetValue();
        etiquette->SetColor(TColor(255, 255, 255));
        EXPECT_EQ(etiquette->GetHandle()->palette().color(QPalette::WindowText), QColor(Qt::black));
        etiquette->SetColor(c.fond);
        EXPECT_EQ(etiquette->GetHandle()->palette().color(QPalette::WindowText), c.texte) << c.fond.GetValue();
    }
}

} // namespace

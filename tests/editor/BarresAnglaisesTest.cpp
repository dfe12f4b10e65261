#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "GenresFixture.h"
#include "platform/owl/Langue.h"
#include "tests/editor/TextesAnglais.h"

// Every kind's bar in English: the texts the bar shows, its buttons' in each of their states
// included, hold no French word and fit their control.

namespace {

class BarresAnglaises : public GenresFixture {
protected:
    void SetUp() override {
        ChoisitLangueInterface("en");
        GenresFixture::SetUp();
    }
    void TearDown() override {
        GenresFixture::TearDown();
        ChoisitLangueInterface("fr");
    }

    static void VerifieTextes(QWidget* barre, const std::string& ou) {
        for (const QWidget* w : barre->findChildren<QWidget*>()) {
            QString texte;
            int place = w->width();
            if (const auto* l = qobject_cast<const QLabel*>(w)) {
                texte = l->text();
            } else if (const auto* b = qobject_cast<const QPushButton*>(w)) {
                texte = b->text();
                place -= 4;
            } else {
                continue;
            }
            EXPECT_TRUE(FrancaisDans(texte).isEmpty()) << ou << ": " << texte.toStdString();
            EXPECT_LE(w->fontMetrics().horizontalAdvance(texte.trimmed()), place)
                << ou << ": \"" << texte.toStdString() << "\" is cut";
        }
    }
};

TEST_F(BarresAnglaises, EveryBarSpeaksEnglishAndFitsItsTextsInEveryStateOfItsButtons) {
    for (const TGenre& g : Genres()) {
        SCOPED_TRACE(g.Nom);
        TearDown();
        SetUp();
        TElt* e = g.Fait();
        OuvreBarres();
        ASSERT_NE(Barre(e), nullptr);
        VerifieTextes(Barre(e)->GetHandle(), g.Nom);
        // Each button's states, four clicks at most (a figure's four transformations).
        for (int id : {IdBDContrainte, IdBDSens, IdBDTypeArc, IdBDTypePose, IdBDTransformation}) {
            auto* bouton = qobject_cast<QPushButton*>(Controle(e, id));
            if (!bouton || !bouton->isEnabled())
                continue;
            for (int clic = 0; clic < 4; ++clic) {
                QTest::mouseClick(bouton, Qt::LeftButton);
                QApplication::processEvents();
                VerifieTextes(Barre(e)->GetHandle(), std::string(g.Nom) + " after a click");
            }
        }
    }
}

} // namespace

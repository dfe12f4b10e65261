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
};

TEST_F(BarresAnglaises, EveryBarSpeaksEnglishAndFitsItsTextsInEveryStateOfItsButtons) {
    for (const TGenre& g : Genres()) {
        SCOPED_TRACE(g.Nom);
        TearDown();
        SetUp();
        TElt* e = g.Fait();
        OuvreBarres();
        ASSERT_NE(Barre(e), nullptr);
        VerifieControlesAnglais(*Barre(e)->GetHandle(), g.Nom);
        // Each button's states, four clicks at most (a figure's four transformations).
        for (int id : {IdBDContrainte, IdBDSens, IdBDTypeArc, IdBDTypePose, IdBDTransformation}) {
            auto* bouton = qobject_cast<QPushButton*>(Controle(e, id));
            if (!bouton || !bouton->isEnabled())
                continue;
            for (int clic = 0; clic < 4; ++clic) {
                QTest::mouseClick(bouton, Qt::LeftButton);
                QApplication::processEvents();
                VerifieControlesAnglais(*Barre(e)->GetHandle(), std::string(g.Nom) + " after a click");
            }
        }
    }
}

} // namespace

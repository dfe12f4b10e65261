#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GenresFixture.h"

// Whatever a property bar changes, a field typed in or a button pressed, the sheet shows
// afterwards what it shows once repainted whole: the element, the arcs that follow its
// direction, the elements that start where it ends.

namespace {

class RepeintureBarres : public GenresFixture {
protected:
    // Each field typed in with another number and Enter, each button pressed; the sheet compared
    // after each with its whole repaint.
    void Verifie(TElt* e, const char* nom) {
        OuvreBarres();
        ASSERT_NE(Barre(e), nullptr) << nom;
        Entiere();
        const std::vector<QWidget*> commandes = Commandes(e);
        ASSERT_FALSE(commandes.empty()) << nom;
        for (QWidget* w : commandes) {
            std::string quoi;
            if (auto* champ = qobject_cast<QLineEdit*>(w)) {
                const float avant = champ->text().toFloat();
                const std::string texte = std::to_string(static_cast<int>(avant * 1.5f) + 7);
                quoi = "field " + champ->objectName().toStdString() + " " + champ->text().toStdString() + " -> " + texte;
                champ->setFocus(Qt::MouseFocusReason);
                QApplication::processEvents();
                QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(champ, QString::fromStdString(texte));
                QTest::keyClick(champ, Qt::Key_Return);
            } else {
                auto* bouton = qobject_cast<QPushButton*>(w);
                quoi = "button " + bouton->text().toStdString();
                QTest::mouseClick(bouton, Qt::LeftButton);
            }
            const QImage vue = Affiche();
            EXPECT_EQ(Differences(vue, Entiere()), "") << nom << ": " << quoi;
        }
    }

};

TEST_F(RepeintureBarres, EveryFieldAndButtonOfEveryKindRepaintsWhatItMoved) {
    for (const TGenre& g : Genres()) {
        SCOPED_TRACE(g.Nom);
        TearDown();
        SetUp();
        Verifie(g.Fait(), g.Nom);
    }
}

} // namespace

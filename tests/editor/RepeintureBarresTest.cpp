#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BarresFixture.h"
#include "elements/T540.h"
#include "elements/TAllerA.h"
#include "elements/TArc.h"
#include "elements/TArcRevo.h"
#include "elements/TAxel.h"
#include "elements/TFigure.h"
#include "elements/TPose.h"
#include "elements/TRot.h"
#include "elements/TStop.h"
#include "platform/win/Fichiers.h"

// Whatever a property bar changes, a field typed in or a button pressed, the sheet shows
// afterwards what it shows once repainted whole: the element, the arcs that follow its
// direction, the elements that start where it ends.

namespace {

class RepeintureBarres : public BarresFixture {
protected:
    // Kite 0: a start point, a segment, the element under test ending at p (a manoeuvre in place
    // where the segment ends), then an arc that follows its direction and a segment; kite 1 ends
    // with a segment synchronised with the element.
    template <class T, class... Args> T* Chaine(TPoint p, Args... args) {
        Depart(0, -80, 40);
        Segment(0, -50, 40, ContrainteVConstante, 0);
        auto* e = Ajoute(0, new T(p, Feuille(1), Cadre->pFenListe, &TabLElt[0], args...));
        auto* arc = Ajoute(0, new TArc(TPoint(0, 0), Feuille(1), Cadre->pFenListe, &TabLElt[0]));
        arc->Set(0, ContrainteVConstante, 0, 0.4f, 15, 2.0f);
        Segment(0, 40, 70, ContrainteTemps, 2000);
        Depart(1, -80, 10);
        TSegment* fils = Segment(1, 20, 10, ContrainteTemps, 0);
        fils->Sett2(e, 0);
        nbCV = 2;
        Feuille(1)->MiseAJourVTotale();
        return e;
    }

    // Every field the user may type in and every button that is enabled, on e's bar.
    static std::vector<QWidget*> Commandes(TElt* e) {
        std::vector<QWidget*> c;
        QWidget* barre = Barre(e)->GetHandle();
        for (QLineEdit* champ : barre->findChildren<QLineEdit*>())
            if (champ->isEnabled() && !champ->isReadOnly())
                c.push_back(champ);
        for (QPushButton* bouton : barre->findChildren<QPushButton*>())
            if (bouton->isEnabled())
                c.push_back(bouton);
        return c;
    }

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

    QTemporaryDir Dossier;
};

TEST_F(RepeintureBarres, EveryFieldAndButtonOfEveryKindRepaintsWhatItMoved) {
    struct TCas {
        const char* Nom;
        std::function<TElt*()> Fait;
    };
    const TPoint ici(-30, 50);
    const TPoint surPlace(-50, 40);
    const std::string figure = Dossier.filePath("zig.fig").toStdString();
    ASSERT_TRUE(EcritFichierSur(figure, [](int f) {
        EcritTexte(f, "POINT 0 0 2 1 0 0 0 0.4\nSEGMENT 0 1 2 1 150 20 10 0.4\nSEGMENT 0 2 2 1 250 30 0 0.4\n");
    }));
    const TCas cas[] = {
        {"start point", [&] { return Chaine<TSegment>(ici), Elt(0, 0); }},
        {"segment", [&] { return Chaine<TSegment>(ici); }},
        {"Révo segment", [&] { return Chaine<TSegRevo>(ici, 30.0f); }},
        {"skid", [&] { return Chaine<TDerapage>(ici); }},
        {"arc",
         [&] {
             auto* a = Chaine<TArc>(ici);
             a->Set(0, ContrainteVConstante, 0, 0.4f, 12, 1.5f);
             Feuille(1)->MiseAJourVTotale();
             return a;
         }},
        {"Révo arc",
         [&] {
             auto* a = Chaine<TArcRevo>(ici, 0.0f);
             a->Set(0, ContrainteVConstante, 0, 0.4f, 12, -1.5f, 20.0f);
             Feuille(1)->MiseAJourVTotale();
             return a;
         }},
        {"Axel", [&] { return Chaine<TAxel>(surPlace); }},
        {"540", [&] { return Chaine<T540>(surPlace); }},
        {"rotation", [&] { return Chaine<TRot>(surPlace, 0.0f); }},
        {"stop", [&] { return Chaine<TStop>(surPlace); }},
        {"landing", [&] { return Chaine<TPose>(surPlace); }},
        {"Aller à", [&] { return Chaine<TAllerA>(surPlace); }},
        {"figure", [&] { return Chaine<TFigure>(surPlace, figure.c_str(), true); }},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        Verifie(c.Fait(), c.Nom);
    }
}

} // namespace

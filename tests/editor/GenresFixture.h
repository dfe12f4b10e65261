#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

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

// One element of each kind in a chain on sheet 1, its bar open, and the bar's controls.
class GenresFixture : public BarresFixture {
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

    struct TGenre {
        const char* Nom;
        std::function<TElt*()> Fait;
    };
    // The kinds, each making its chain when asked.
    std::vector<TGenre> Genres() {
        const TPoint ici(-30, 50);
        const TPoint surPlace(-50, 40);
        Figure = Dossier.filePath("zig.fig").toStdString();
        EXPECT_TRUE(EcritFichierSur(Figure, [](int f) {
            EcritTexte(f, "POINT 0 0 2 1 0 0 0 0.4\nSEGMENT 0 1 2 1 150 20 10 0.4\nSEGMENT 0 2 2 1 250 30 0 0.4\n");
        }));
        return {
            {"start point", [this, ici] { return Chaine<TSegment>(ici), Elt(0, 0); }},
            {"segment", [this, ici] { return Chaine<TSegment>(ici); }},
            {"Révo segment", [this, ici] { return Chaine<TSegRevo>(ici, 30.0f); }},
            {"skid", [this, ici] { return Chaine<TDerapage>(ici); }},
            {"arc",
             [this, ici] {
                 auto* a = Chaine<TArc>(ici);
                 a->Set(0, ContrainteVConstante, 0, 0.4f, 12, 1.5f);
                 Feuille(1)->MiseAJourVTotale();
                 return a;
             }},
            {"Révo arc",
             [this, ici] {
                 auto* a = Chaine<TArcRevo>(ici, 0.0f);
                 a->Set(0, ContrainteVConstante, 0, 0.4f, 12, -1.5f, 20.0f);
                 Feuille(1)->MiseAJourVTotale();
                 return a;
             }},
            {"Axel", [this, surPlace] { return Chaine<TAxel>(surPlace); }},
            {"540", [this, surPlace] { return Chaine<T540>(surPlace); }},
            {"rotation", [this, surPlace] { return Chaine<TRot>(surPlace, 0.0f); }},
            {"stop", [this, surPlace] { return Chaine<TStop>(surPlace); }},
            {"landing", [this, surPlace] { return Chaine<TPose>(surPlace); }},
            {"Aller à", [this, surPlace] { return Chaine<TAllerA>(surPlace); }},
            {"figure", [this, surPlace] { return Chaine<TFigure>(surPlace, Figure.c_str(), true); }},
        };
    }

    QTemporaryDir Dossier;
    std::string Figure;
};

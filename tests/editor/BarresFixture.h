#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "AffichageFixture.h"
#include "editor/TBDElt.h"
#include "editor/TFenListe.h"
#include "elements/TDerapage.h"
#include "elements/TPt.h"
#include "elements/TSegRevo.h"
#include "elements/TSegment.h"
#include "resources/BarresProprietes.h"

// The editor frame with routines built element by element on sheet 1, their bars open in the
// list pane, and the bars' controls read and typed into as a user would.
class BarresFixture : public AffichageFixture {
protected:
    void SetUp() override {
        AffichageFixture::SetUp();
        TElt::NbElt = 0;
    }

    // Appends e to kite k and answers it.
    template <class T>
    T* Ajoute(int k, T* e) {
        TabLElt[k].Append(e);
        return e;
    }
    TPt* Depart(int k, int x, int y, float t = 0.0f) {
        auto* pt = Ajoute(k, new TPt(TPoint(x, y), Feuille(1), Cadre->pFenListe, &TabLElt[k]));
        pt->Set(0, ContrainteTemps, t);
        return pt;
    }
    TSegment* Segment(int k, int x, int y, int contrainte, float t) {
        auto* s = Ajoute(k, new TSegment(TPoint(x, y), Feuille(1), Cadre->pFenListe, &TabLElt[k]));
        s->Set(0, contrainte, t, 0.4f);
        return s;
    }

    // Opens the bars of sheet 1 and lays them out.
    void OuvreBarres() {
        Feuille(1)->OpenBD();
        QApplication::processEvents();
    }

    // The element's bar, built now if the pane has not shown it yet.
    static TBDElt* Barre(TElt* e) {
        auto* barre = dynamic_cast<TBDElt*>(e->pBD);
        if (barre)
            barre->Construit();
        return barre;
    }
    static QWidget* Controle(TElt* e, int id) {
        TWindow* c = Barre(e)->GetControl(id);
        return c ? c->GetHandle() : nullptr;
    }
    static QLineEdit* Champ(TElt* e, int id) { return qobject_cast<QLineEdit*>(Controle(e, id)); }
    static std::string Texte(TElt* e, int id) {
        QWidget* w = Controle(e, id);
        if (auto* champ = qobject_cast<QLineEdit*>(w))
            return champ->text().toStdString();
        if (auto* bouton = qobject_cast<QPushButton*>(w))
            return bouton->text().toStdString();
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text().toStdString();
        return "?";
    }
    // Clicks into a field, replaces its text by typing, then presses key (Tab, Enter...).
    static void Tape(TElt* e, int id, const char* texte, Qt::Key touche = Qt::Key_Tab) {
        QLineEdit* champ = Champ(e, id);
        champ->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(champ, Qt::Key_Backspace);
        QTest::keyClicks(champ, texte);
        QTest::keyClick(champ, touche);
        QApplication::processEvents();
    }
    static void Presse(TElt* e, int id) {
        QTest::mouseClick(Controle(e, id), Qt::LeftButton);
        QApplication::processEvents();
    }

    TFenListe& Liste() { return *Cadre->pFenListe; }
};

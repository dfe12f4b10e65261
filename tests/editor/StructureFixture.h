#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "SaisieFixture.h"
#include "editor/TFenListe.h"
#include "elements/TPt.h"
#include "elements/TSegment.h"
#include "platform/owl/TDialog.h"
#include "platform/owl/TEdit.h"
#include "platform/owl/TRadioButton.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "resources/BD_COLLER.h"

// The editor frame driven by events, on routines built from the real kinds; and the state of a
// sheet as text, to compare two states exactly.
class StructureFixture : public SaisieFixture {
protected:
    void SetUp() override {
        SaisieFixture::SetUp();
        TElt::NbElt = 0;
    }

    // An empty routine again, within one test.
    void Repart() {
        for (int k = 0; k < NbMaxCV; ++k)
            for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
                e->CloseBD();
        ReinitialiseRoutine();
        TFenDessin::ReinitialiseEdition();
        Echap();
    }

    // Adds sheets until sheet n exists, with its spare.
    void Feuilles(int n) {
        while (Cadre->NbFeuilles <= n)
            Cadre->AddFeuille();
    }

    // An element of kind T appended to kite k on sheet num, at (x, y).
    template <class T, class... Args> T* Place(int k, int num, float x, float y, Args... args) {
        Feuilles(num);
        auto* e = new T(TPoint(0, 0), Feuille(num), Cadre->pFenListe, &TabLElt[k], args...);
        e->Setp2Param(TPointf(x, y));
        TabLElt[k].Append(e);
        nbCV = std::max(nbCV, k + 1);
        return e;
    }
    TPt* Point(int k, int num, float x, float y, float t = 0.0f) {
        TPt* e = Place<TPt>(k, num, x, y);
        e->Set(0, ContrainteTemps, t);
        return e;
    }
    TSegment* Segment(int k, int num, float x, float y, float t, int contrainte = ContrainteTemps) {
        TSegment* e = Place<TSegment>(k, num, x, y);
        e->Set(0, contrainte, t, 0.4f);
        return e;
    }

    // Every element of every kite: kite, sheet, number, end point and time to the last bit of a
    // float, constraint, link number and the father's number.
    static std::vector<std::string> Etat() {
        std::vector<std::string> lignes;
        for (int k = 0; k < nbCV; ++k)
            for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
                lignes.push_back(FormatString("%d f%d n%d (%.9g, %.9g) t%.9g c%d s%d p%d", k, e->pFen->NumFeuille,
                                              e->Num, e->Getp2Param().x, e->Getp2Param().y, e->Gett2Param(),
                                              e->Contrainte, e->NumSynchro, e->pPere ? e->pPere->Num : -1));
        return lignes;
    }

    // The next paste dialog gets this mode and offset and is answered OK.
    static void ReponseColler(int mode, int decalage) {
        TDialog::QueueScript([=](TDialog& d) {
            for (int id = IdCollerMemesPoints; id <= IdCollerSymetriquePoint; ++id)
                static_cast<TRadioButton*>(d.GetControl(id))->SetCheck(id == mode ? BF_CHECKED : BF_UNCHECKED);
            static_cast<TEdit*>(d.GetControl(IdCollerDecalage))->SetText(FormatString("%d", decalage).c_str());
        });
        TInteractionSeam::QueueAnswer(IDOK);
    }

    static std::vector<TInteractionSeam::TRecord> Demandes(const std::string& kind) {
        std::vector<TInteractionSeam::TRecord> r;
        for (const auto& record : TInteractionSeam::Records())
            if (record.kind == kind)
                r.push_back(record);
        return r;
    }

    // Selects the range first..last of the active sheet: a click on last's end point, then a
    // Shift+click on first's.
    void Selectionne(TElt* first, TElt* last) {
        ClicSur(last);
        ClicSur(first, Qt::ShiftModifier);
    }
    void ClicSur(TElt* e, Qt::KeyboardModifiers touches = {}) {
        const TPointf p = e->Getp2Param();
        Clic(static_cast<int>(p.x), static_cast<int>(p.y), touches);
    }
    void Touche(Qt::Key touche, Qt::KeyboardModifiers touches = {}) { QTest::keyClick(Ecran(), touche, touches); }
};

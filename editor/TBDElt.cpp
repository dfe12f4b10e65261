/*
 * Drives the property bar of one drawn element: it shows the end point and time, and turns what
 * the user types into changes of that element. A bar starts without window or controls and gets
 * them when Place first finds it in view, so code that can run earlier tests Construite or the
 * control pointers. An edit goes from a lost focus or Enter through Applique and OuvreEtape to a
 * handler, which reads the field with LitReel or LitEntier and then changes the element. Derived
 * bars extend CreeControles, SetupWindow, SetContrainte and AutreEvCommand.
 */
#include "editor/TBDElt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "editor/TEditTBD.h"
#include "editor/TFenDessin.h"
#include "editor/THistorique.h"
#include "platform/owl/TEdit.h"
#include "editor/TStaticCoul.h"
#include "elements/Elt.h"
#include "elements/Troncature.h"
#include "model/Routine.h"
#include "platform/owl/TButton.h"
#include "platform/owl/TClientDC.h"
#include "platform/owl/TScroller.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/WinConst.h"
#include "platform/win/Traduction.h"
#include "resources/BarresProprietes.h"

namespace {

// Black on the name label would hide its text.
TColor CouleurNom(TColor kite) {
    return kite == TColor::Black ? TColor::Gray : kite;
}

// The speeds of e's run and of the next one, once e's time changed.
void SuitTemps(TElt* e) {
    if (ChargementFichierEnCours)
        return;
    e->CalculV();
    // The next run begins when this one ends, so its speed depends on the time just set. Either
    // lookup may give null, and then nothing more is updated.
    if (TElt* suivant = e->GetEltSuivant())
        if (TElt* eltT = suivant->GetEltT())
            eltT->CalculV();
}

void ChangeTemps(TElt* e, float t) {
    e->Sett2(t);
    SuitTemps(e);
}

} // namespace

TBDElt::TBDElt(TWindow* parent, const char* ressource, TElt* elt)
    : TDialog(parent, ressource), TBD(), pElt(elt), CouleurFond(CouleurInitiale),
      Taille(GetTemplateSize(ressource)) {}

void TBDElt::CreeControles() {
    pNom = new TStaticCoul(this, IdBDNom, CouleurNom(pElt->GetCouleur()));
    pEditX = new TEditTBD(this, IdBDX);
    pEditY = new TEditTBD(this, IdBDY);
    pEditT = new TEditTBD(this, IdBDT);
    SurPerteFocus(pEditX, [this] { TrtChangep2x(); });
    SurPerteFocus(pEditY, [this] { TrtChangep2y(); });
    SurPerteFocus(pEditT, [this] { TrtChanget2(); });
}

void TBDElt::Construit() {
    if (Construite)
        return;
    // Set before anything is made, so that a call that comes back here during creation finds the
    // bar already built.
    Construite = true;
    // A bar out of view is never shown: its colour is only given to the window once it is built.
    SetBkgndColor(CouleurFond);
    // The control objects must exist before Create, because SetupWindow writes into them.
    CreeControles();
    Create();
    // Montre may have been called while there was no window to show; the request kept in Montree
    // is met here, unless Ferme has been called since.
    if (Montree && !Fermee)
        Show(SW_SHOW);
}

// A bar destroyed with the pane, before its element, leaves the element without a bar.
TBDElt::~TBDElt() {
    // Makes IsActif false, so a focus handler that runs while the window is being torn down no
    // longer edits the element.
    Fermee = true;
    if (pElt->pBD == this)
        pElt->pBD = nullptr;
}

void TBDElt::SetupWindow() {
    TDialog::SetupWindow();
    const TPointf p = pElt->Getp2Param();
    // The fields show whole numbers while the element holds floats. The IsModifie test in the
    // handlers keeps a field that was merely visited from writing the shortened value back.
    pEditX->SetText(FormatString("%d", Tronque(p.x)).c_str());
    pEditY->SetText(FormatString("%d", Tronque(p.y)).c_str());
    pEditT->SetText(FormatString("%d", Tronque(pElt->Gett2Param())).c_str());
}

void TBDElt::MAJColor() {
    // Null until the bar is built. Skipping the change loses nothing, since CreeControles reads
    // the element's colour at that time.
    if (pNom)
        pNom->SetColor(CouleurNom(pElt->GetCouleur()));
}

void TBDElt::EvLButtonDown(unsigned modKeys, const TPoint&) {
    Selectionne(modKeys);
}

void TBDElt::EvRButtonDown(unsigned modKeys, const TPoint&) {
    Selectionne(modKeys);
}

void TBDElt::EvMouseMove(unsigned, const TPoint&) {}

void TBDElt::Selectionne(unsigned modKeys) {
    TFenDessin* feuille = Feuille();
    if (!feuille)
        return;
    TClientDC dc(*feuille);
    feuille->SetEchelle(dc);
    if (feuille->ModifieSelection(dc, modKeys, pElt))
        FocusFirstTabStop();
}

void TBDElt::TrtChangep2x() {
    MetPoint(true);
}

void TBDElt::TrtChangep2y() {
    MetPoint(false);
}

// Applies one coordinate and keeps the other: typing 40 in the x field of an element ending at
// (10, 25) asks ModifElt for (40, 25). The other coordinate comes from the element and not from
// its field, so it keeps its decimals.
void TBDElt::MetPoint(bool enX) {
    TEditTBD& champ = enX ? *pEditX : *pEditY;
    // An untouched field has to stop here, because LitReel marks the routine as changed as soon as
    // it reads a number.
    if (!champ.IsModifie())
        return;
    float valeur = 0.0f;
    if (!LitReel(champ, valeur))
        return;
    TPointf p = pElt->Getp2();
    (enX ? p.x : p.y) = valeur;
    TFenDessin* feuille = Feuille();
    if (!feuille)
        return;
    TClientDC dc(*feuille);
    feuille->SetEchelle(dc);
    feuille->ModifElt(dc, pElt, p);
    pElt->Invalid(dc, true, 0);
}

void TBDElt::TrtChanget2() {
    if (!pEditT->IsModifie())
        return;
    int valeur = 0;
    if (!LitEntier(*pEditT, valeur))
        return;
    ChangeTemps(pElt, static_cast<float>(valeur));
}

void TBDElt::MiseAJourContrainte() {
    // RegleSynchro uses pEditT without a null test, so a bar that is not built must not get that
    // far.
    if (Construite)
        SetContrainte();
}

void TBDElt::SetContrainte() {
    RegleSynchro();
}

// Acts only under a fixed time. A synchronised child cannot choose its time, so the field becomes
// read-only and shows the time with the synchronisation number: time 250 and number 3 read "250-
// 3". Without a pPere the caption, the button and the field return to normal, which undoes an
// earlier synchronisation.
void TBDElt::RegleSynchro() {
    if (pElt->Contrainte != ContrainteTemps)
        return;
    TButton* bouton = pBoutonContrainte;
    if (!pElt->pPere) {
        if (bouton) {
            bouton->SetText(Traduit("Barre", "temps").c_str());
            bouton->EnableWindow(true);
        }
        pEditT->SetReadOnly(false);
        return;
    }
    if (bouton) {
        bouton->SetText(Traduit("Barre", "synchro").c_str());
        bouton->EnableWindow(false);
    }
    pEditT->SetReadOnly(true);
    pEditT->SetText(FormatString("%d- %d", Tronque(pElt->Gett2Param()), pElt->pPere->NumSynchro).c_str());
}

void TBDElt::MiseAJourV() {
    SuitTemps(pElt);
}

void TBDElt::FixeTemps(TElt* e, int t) {
    // Opened before the first change, so that the constraint and the time fall into the same
    // history step.
    TEtape etape(A_TRADUIRE("Etape", "temps"), dynamic_cast<TFenDessin*>(e->pFen));
    MarqueModification();
    if (e->Contrainte != ContrainteTemps) {
        e->Contrainte = ContrainteTemps;
        // The element may have no bar, or one not yet built. The constraint is changed on the
        // element itself, and the display follows only where there is one.
        if (e->pBD)
            e->pBD->MiseAJourContrainte();
    }
    ChangeTemps(e, static_cast<float>(t));
}

bool TBDElt::CanClose() {
    return true;
}

bool TBDElt::EvCommand(unsigned id) {
    if (id == IDOK) {
        // Enter leaves the focus where it is, so no loss-of-focus handler runs and the focused
        // field has to be applied here, with the same step and repaint.
        if (IsActif())
            Applique([this] {
                OuvreEtape(A_TRADUIRE("Etape", "valeur"));
                if (pEditX->HasFocus())
                    TrtChangep2x();
                else if (pEditY->HasFocus())
                    TrtChangep2y();
                else if (pEditT->HasFocus())
                    TrtChanget2();
                AutreEvCommand();
                THistorique::Fin();
            });
        // Comes after THistorique::Fin, so the element created next is not part of the step that
        // holds the typed value.
        if (pElt == TFenDessin::pEltCourant)
            if (TFenDessin* feuille = Feuille())
                feuille->CreerElt(TPoint(Tronque(pElt->Getp2Param().x), -5));
        return true;
    }
    if (id == IDCANCEL) {
        // Leaving the tool may delete this bar's element, and the bar with it.
        if (TFenDessin* feuille = Feuille())
            feuille->Echap();
        // Touches no member on the way out, since this bar may no longer exist.
        return true;
    }
    return TDialog::EvCommand(id);
}

void TBDElt::AutreEvCommand() {}

void TBDElt::SetTexteX(const char* texte) {
    if (pEditX)
        pEditX->SetText(texte);
}

void TBDElt::SetTexteY(const char* texte) {
    if (pEditY)
        pEditY->SetText(texte);
}

void TBDElt::SetTexteT(const char* texte) {
    if (pEditT)
        pEditT->SetText(texte);
}

void TBDElt::SetTexteV(const char* texte) {
    SetTexteChamp(IdBDVitesse, texte);
}

void TBDElt::SetTexteChamp(int idControle, const char* texte) {
    // The same identifier may stand for an edit field or a button, depending on the kind of bar. A
    // null or other control fails both casts and the text is dropped.
    TWindow* controle = GetControl(idControle);
    if (auto* champ = dynamic_cast<TEditTBD*>(controle))
        champ->SetText(texte);
    else if (auto* bouton = dynamic_cast<TButton*>(controle))
        bouton->SetText(texte);
}

void TBDElt::Montre() {
    Montree = true;
    if (Construite)
        Show(SW_SHOW);
}

void TBDElt::Place(int x, int y) {
    // Being partly visible is enough. In a pane 400 high, a bar 90 high is built at y = 399 or y =
    // -89, but not at y = 400 or y = -90. Once built it stays so, even when scrolled out of view.
    if (!Construite && y < GetParentO()->GetClientRect().Height() && y + Taille.cy > 0)
        Construit();
    // The layout takes off the vertical scroll; the horizontal one stays where the user put it.
    const TScroller* defilement = GetParentO()->Scroller;
    // With XPos at 30 and XUnit at 8 the bar is shifted 240 to the left; a pane without a scroller
    // gives no shift.
    const int decalage = defilement ? static_cast<int>(defilement->XPos) * defilement->XUnit : 0;
    MoveWindow(x - decalage, y, Taille.cx, Taille.cy, false);
}

void TBDElt::SetCouleurFond(TColor couleur) {
    CouleurFond = couleur;
    if (!Construite)
        return;
    SetBkgndColor(couleur);
    Invalidate();
}

// Comes from the dialog template measured in the constructor, so the layout can ask for it before
// the bar has a window.
int TBDElt::GetHauteur() const {
    return Taille.cy;
}

int TBDElt::GetLargeur() const {
    return Taille.cx;
}

void TBDElt::Ferme() {
    // Set before hiding, because hiding can take the focus from a field, and its handler must then
    // find the bar inactive.
    Fermee = true;
    if (Construite)
        Show(SW_HIDE);
}

// Null when the element has no window or one of another type, so the methods that draw test the
// result first.
TFenDessin* TBDElt::Feuille() const {
    return dynamic_cast<TFenDessin*>(pElt->pFen);
}

void TBDElt::SurPerteFocus(TEditTBD* champ, std::function<void()> traitement) {
    // Registration also protects the typed text: OuvreEtape saves and restores only the fields in
    // this list.
    Champs.push_back(champ);
    champ->SetKillFocusHandler([this, traitement = std::move(traitement)] {
        if (IsActif())
            Applique([this, &traitement] {
                // One field's edit is one step.
                OuvreEtape(A_TRADUIRE("Etape", "valeur"));
                traitement();
                THistorique::Fin();
            });
    });
}

std::function<void()> TBDElt::EnEtape(const char* nom, std::function<void()> traitement) {
    // nom is kept as a pointer, not as a copy, so its text must last as long as the returned
    // function; a string literal does.
    return [this, nom, traitement = std::move(traitement)] {
        Applique([&] {
            OuvreEtape(nom);
            traitement();
            THistorique::Fin();
        });
    };
}

// A change is detected by the counter, not by a result. A handler therefore has to reach
// MarqueModification, directly or through LitReel or LitEntier, or the sheet is not repainted.
void TBDElt::Applique(const std::function<void()>& traitement) {
    const uint32 avant = NbModifications();
    traitement();
    if (NbModifications() != avant)
        if (TFenDessin* feuille = Feuille())
            feuille->Invalidate();
}

// The step's copies bring an arc up to date, which shows its values again in its bar: the texts
// typed and not yet applied are put back.
void TBDElt::OuvreEtape(const char* nom) {
    std::vector<std::string> textes;
    for (TEditTBD* champ : Champs)
        textes.push_back(champ->GetText());
    THistorique::Debut(nom, Feuille());
    // If 120 was typed and opening the step rewrote the field to 100, 120 is put back. The base
    // class's SetText is named explicitly so that the text returns as the user's, still to be
    // applied, and not as a value written by the element.
    for (std::size_t i = 0; i < Champs.size(); ++i)
        if (Champs[i]->GetText() != textes[i])
            Champs[i]->TEdit::SetText(textes[i].c_str());
}

bool TBDElt::IsActif() const {
    return !Fermee && !ChargementFichierEnCours;
}

namespace {

// A field that cannot be read shows again what the element holds, and the user is told why.
bool Refuse(TElt* elt, TEditTBD& champ, const std::string& texte, TSaisie lu, double limite) {
    // The caller copied texte before this call overwrites the field, so the message can still
    // quote what was typed. The answer is false in every case, which lets the readers return it
    // directly.
    champ.Retablit();
    if (elt->pFen)
        elt->pFen->MessageErreur(
            (lu == TSaisie::HorsLimites
                 ? FormatString(Traduit("Message", "Valeur hors limites : \"%s\" (de %.0f à %.0f)").c_str(),
                                texte.c_str(), -limite, limite)
                 : FormatString(Traduit("Message", "Valeur non numérique : \"%s\"").c_str(), texte.c_str()))
                .c_str());
    return false;
}

} // namespace

bool TBDElt::LitReel(TEditTBD& champ, float& valeur, double limite) {
    const std::string texte = champ.GetText();
    double lu = 0.0;
    // On a refusal valeur is left as it was, so callers have to return without using it.
    if (const TSaisie etat = LitSaisieReelle(texte, limite, lu); etat != TSaisie::Lue)
        return Refuse(pElt, champ, texte, etat, limite);
    valeur = static_cast<float>(lu);
    // Every caller applies the number read to its element.
    MarqueModification();
    return true;
}

bool TBDElt::LitEntier(TEditTBD& champ, int& valeur) {
    const std::string texte = champ.GetText();
    long long lu = 0;
    if (const TSaisie etat = LitSaisieEntiere(texte, static_cast<long long>(LimiteTemps), lu); etat != TSaisie::Lue)
        return Refuse(pElt, champ, texte, etat, LimiteTemps);
    // The limit was checked on the long long, before this narrowing.
    valeur = static_cast<int>(lu);
    MarqueModification();
    return true;
}

void TBDElt::AfficheContrainte(int code1, const char* libelle1, const char* libelle2) {
    if (pBoutonContrainte) {
        pBoutonContrainte->SetText(Traduit("Barre", pElt->Contrainte == code1 ? libelle1 : libelle2).c_str());
        pBoutonContrainte->EnableWindow(true);
    }
    pEditT->SetReadOnly(pElt->Contrainte != ContrainteTemps);
    // Has to come last: for a synchronised child it overrides the caption, the enabled button and
    // the editable field set above.
    RegleSynchro();
}

void TBDElt::BasculeContrainte(int autre) {
    MessageBeep(static_cast<unsigned>(-1));
    MarqueModification();
    // With ContrainteDuree as autre, a fixed time becomes a fixed duration, and the next click
    // goes back; a code other than ContrainteTemps always returns to it.
    pElt->Contrainte = pElt->Contrainte == ContrainteTemps ? autre : ContrainteTemps;
    MiseAJourContrainte();
    MiseAJourV();
}

void TBDElt::ChangeDuree(TEditTBD& champ, const char* format) {
    if (champ.IsModifie()) {
        float duree = 0.0f;
        if (!LitReel(champ, duree, LimiteTemps))
            return;
        pElt->Duree = duree;
        // "%d" needs an int, so the duration is shortened for display only; Duree keeps its
        // decimals. Other formats receive the float itself.
        champ.SetText(std::string(format) == "%d" ? FormatString("%d", Tronque(duree)).c_str()
                                                  : FormatString(format, duree).c_str());
        // Only when the duration is the fixed quantity does the time follow from it.
        if (pElt->Contrainte == ContrainteDuree)
            pElt->CalculT();
    }
    // Reached even when the duration was not modified, so a time typed but not yet applied is
    // taken too. An unreadable duration returns earlier and leaves the time alone.
    TrtChanget2();
    MiseAJourV();
}

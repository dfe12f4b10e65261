#pragma once

#include <functional>
#include <vector>

#include "elements/TBD.h"
#include "platform/owl/TDialog.h"
#include "platform/win/SaisieNombre.h"

class TButton;
class TEditTBD;
class TElt;
class TFenDessin;
class TStaticCoul;

// The property bar of an element, a modeless dialog in the list pane: the element's name in its
// kite's colour, its end point and end time; the kinds add their fields and buttons. A field
// typed in is applied when it loses the focus or on Enter; a field left as the element wrote it
// changes nothing. A text that is not a number changes nothing either: the field shows the
// element's value again and the status line says why.
//
// A bar builds its controls only once the pane's layout places it where it can be seen: the
// hundreds of bars of a routine would take far longer to build than a change of sheet may last.
// Until then what the element writes is dropped: a bar reads every value from its element when
// it is built.
class TBDElt : public TDialog, public TBD {
public:
    TBDElt(TWindow* parent, const char* ressource, TElt* elt);
    ~TBDElt() override;

    // Builds the controls and creates the window now, unless done.
    void Construit();
    bool IsConstruit() const { return Construite; }

    // Before its first placement a bar is light blue: the first placement always repaints it.
    static constexpr TColor CouleurInitiale = TColor::LtBlue;

    void SetupWindow() override;

    virtual void MAJColor();
    // A click on the bar selects its element (Shift extends the range).
    void EvLButtonDown(unsigned modKeys, const TPoint& point) override;
    void EvRButtonDown(unsigned modKeys, const TPoint& point) override;
    void EvMouseMove(unsigned modKeys, const TPoint& point) override;
    virtual void TrtChangep2x();
    virtual void TrtChangep2y();
    virtual void TrtChanget2();
    // The kind's constraint display, once the bar is built.
    void MiseAJourContrainte() final;
    // The kind's caption and read-only fields for the constraint; the base one only the
    // synchronised child's rule.
    virtual void SetContrainte();
    // The speeds of the element's run and of the next one.
    virtual void MiseAJourV();
    // What typing t in e's "t" field with "temps" chosen does, whether e's bar is shown or not
    // (the timeline's drag of an end): the constraint becomes "temps", the time is set, the speeds
    // follow, the routine is marked changed; one step of the history.
    static void FixeTemps(TElt* e, int t);
    bool CanClose() override;
    // Enter applies the field that has the focus, then in a drawing tool draws on from the
    // current element; Escape leaves the tool.
    bool EvCommand(unsigned id) override;
    // Enter in the kind's own fields.
    virtual void AutreEvCommand();

    // What the element writes and how the list pane places the bar.
    void SetTexteX(const char* texte) override;
    void SetTexteY(const char* texte) override;
    void SetTexteT(const char* texte) override;
    void SetTexteV(const char* texte) override;
    void SetTexteChamp(int idControle, const char* texte) override;
    void Montre() override;
    // Builds the bar when (x, y) puts it within the pane's client area; x is shifted by the
    // pane's horizontal scroll.
    void Place(int x, int y) override;
    TColor GetCouleurFond() const override { return CouleurFond; }
    void SetCouleurFond(TColor couleur) override;
    int GetHauteur() const override;
    int GetLargeur() const override;
    void Ferme() override;

    TElt* pElt;
    TColor CouleurFond;
    TStaticCoul* pNom = nullptr;
    TEditTBD* pEditX = nullptr;
    TEditTBD* pEditY = nullptr;
    TEditTBD* pEditT = nullptr;

protected:
    // Makes the control objects; the kinds add theirs after the base ones.
    virtual void CreeControles();
    // The synchronised child's time and its disabled "synchro" button.
    void RegleSynchro();
    TFenDessin* Feuille() const;
    // traitement runs when champ loses the focus, while the bar is open and no file is loading.
    void SurPerteFocus(TEditTBD* champ, std::function<void()> traitement);
    // traitement as one step of the history, named nom (a button of the bar).
    std::function<void()> EnEtape(const char* nom, std::function<void()> traitement);
    void OuvreEtape(const char* nom);
    // Runs traitement; when it changed the routine, the sheet is repainted whole: a change made
    // through a bar moves the element and may move every element whose drawing follows from it
    // (the arcs that take its direction, the elements that start where it ends, the labels of its
    // links).
    void Applique(const std::function<void()>& traitement);
    // The number typed in champ, as "%f" (a finite one) or "%d" would read it; false, with the
    // element's value shown again and the reason on the status line, when there is none.
    // The field's whole text as a number (a decimal comma reads as the point) of at most limite
    // in absolute value; otherwise the field shows the element's value again, the status line
    // says "Valeur non numérique" or "Valeur hors limites", and the answer is false. Times are
    // whole numbers of at most LimiteTemps.
    bool LitReel(TEditTBD& champ, float& valeur, double limite = LimiteGeometrie);
    bool LitEntier(TEditTBD& champ, int& valeur);
    // The field handlers do nothing once the bar is closing or while a file is loading.
    bool IsActif() const;
    // Shows the constraint on button 501, libelle1 for the code code1 and libelle2 for the
    // other, makes the time field read-only unless the time is fixed, then the synchronised
    // child's rule.
    void AfficheContrainte(int code1, const char* libelle1, const char* libelle2);

    // The constraint button of the kinds with a fixed time ("temps") or another code: beeps,
    // switches, shows the new constraint and updates the speeds.
    void BasculeContrainte(int autre);
    // The duration typed in champ: stored, then the time field applied; a time that follows from
    // the duration is computed again.
    void ChangeDuree(TEditTBD& champ, const char* format = "%d");

    TButton* pBoutonContrainte = nullptr;

private:
    void Selectionne(unsigned modKeys);
    void MetPoint(bool enX);

    // The fields applied when they lose the focus.
    std::vector<TEditTBD*> Champs;
    bool Fermee = false;
    bool Construite = false;
    bool Montree = false;
    TSize Taille;
};

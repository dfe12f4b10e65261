#pragma once

#include <memory>

#include "timeline/TEditionChronologie.h"

class QSplitter;
class QWidget;
class TChronologie;
class TFenCadre2;

// The timeline pane in the editor frame, under the list pane with a splitter between them, shown
// and hidden by "Chronologie" in the "&Options" menu (shown by default once a music is chosen; the
// user's choice is kept). It is the editor's side of the timeline: selection, timing and the clock
// go through the editor's own paths, and its tempo and view go into the routine's sidecar.
class TPanneauChronologie : public TEditionChronologie {
public:
    explicit TPanneauChronologie(TFenCadre2& cadre);
    ~TPanneauChronologie() override;

    // Lays out the list pane, and the timeline under it when shown, in the frame's rectangle
    // (x, y, w, h).
    void Place(int x, int y, int w, int h);
    bool EstMontree() const { return Montree; }
    // The menu item: shows or hides it, and keeps the choice.
    void Bascule();
    // The routine may have changed: a sheet was invalidated, or painted.
    void RoutineTouchee();
    void FeuillePeinte();
    TChronologie* GetChronologie() const { return Chronologie; }
    // "Ajouter un appel" of the Edition menu: at the demonstration's clock, or without one at the
    // start of the current element; the call made is the one chosen on the timeline, shown.
    void AjouteAppelALaTete();

    void ChoisitElt(TElt* e) override;
    TElt* EltCourant() const override;
    void FixeTemps(TElt* e, int t) override;
    void PlaceHorloge(int t) override;
    bool Horloge(int& t, bool& enLecture) const override;
    void Message(const std::string& texte) override;
    int AjouteAppel(int t) override;
    int EditeAppel(int i) override;
    int DeplaceAppel(int i, int t) override;
    void SupprimeAppel(int i) override;

private:
    void Montre(bool montree);
    // Shown when the user said so, otherwise when a music is chosen.
    void MontreParDefaut();
    void SuitListe();

    TFenCadre2& Cadre;
    QSplitter* Separateur;
    QWidget* PlaceListe;
    TChronologie* Chronologie;
    bool Montree = false;
    int Abonnement = 0;
};

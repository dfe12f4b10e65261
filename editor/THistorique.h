#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <map>
#include <memory>
#include <vector>

class QUndoCommand;
class QUndoView;
class TEtapeRoutine;
class TFenCadre2;
class TFenDessin;

// The history of the routine's edits, on Qt's undo stack, one step per user action.
//
// How an edit becomes one step:
//   THistorique::Debut("déplacement", feuille);  // before the edit changes anything, with the
//                                                 // name the menus show and the sheet it changes
//   THistorique::Touche(autre);                   // before it changes another sheet, if it does
//   ... the edit: elements, their times and links, sheets, kites, team, music ...
//   THistorique::Fin();                           // the step is pushed if the routine changed
// or, within one function, TEtape etape("collage", feuille); which ends the step when it goes.
// Times recomputed on other sheets are taken into the step by themselves. Pairs nest: a Debut
// while a step is open joins it. An edit of what is kept outside the kite lists (calls, field
// settings...) pushes a QUndoCommand of its own with THistorique::Pousse: as Qt's stack does,
// the push runs its redo(), which makes the edit, and undo() takes it back.
// Every function is a no-op while no editor frame exists.
class THistorique : public QObject {
public:
    explicit THistorique(TFenCadre2* cadre);
    ~THistorique() override;

    // The history of the editor frame, null while none exists.
    static THistorique* Courant();

    static void Debut(const char* nom, TFenDessin* feuille);
    static void Touche(TFenDessin* feuille);
    static void Fin();
    // Ends the open step without pushing it: the edit was given up and left the routine as
    // it found it (the element following the mouse dropped by Escape).
    static void Abandonne();
    static bool EnCours();
    static void Pousse(QUndoCommand* commande);

    // "Annuler" and "Rétablir": the step open is ended first.
    void Annule();
    void Retablit();
    // A routine opened or a new one: no step any more, nothing unsaved.
    void Vide();
    // The routine was saved: this is the state without unsaved changes.
    void MarqueEnregistre();
    // Changes that no undo can reach (a recovered copy): unsaved until the next save.
    void OublieEnregistrement();
    // The history window, a QUndoView of the steps.
    void MontreVue();

    QUndoStack& Pile() { return PileEtapes; }
    TFenCadre2* Cadre() const { return pCadre; }

    // A sheet window leaves the sheets' table (a deleted sheet, an inserted one undone): kept
    // hidden while a step refers to it, destroyed otherwise.
    void RetireFeuille(TFenDessin* feuille);
    void RetientFeuille(TFenDessin* feuille);
    void RelacheFeuille(TFenDessin* feuille);

    // Where the history's length is kept; 0 for no limit.
    static constexpr const char* CleLimite = "Edition/LimiteHistorique";
    static constexpr int LimiteParDefaut = 200;

private:
    void Parcourt(bool retablir);
    void OuvreEtape(const char* nom, TFenDessin* feuille);
    void FermeEtape(bool garde);
    void ApresChangement();
    // Changes marked while no step was open: no state of the stack is the saved one any more.
    void VerifieHorsEtape();

    void DetruitRetirees();
    bool DansLaTable(TFenDessin* feuille) const;

    static THistorique* pCourant;
    TFenCadre2* pCadre;
    QUndoStack PileEtapes;
    std::unique_ptr<TEtapeRoutine> EtapeOuverte;
    int Profondeur = 0;
    unsigned ModificationsConnues = 0;
    std::map<TFenDessin*, int> References;
    std::vector<TFenDessin*> Retirees;
    QUndoView* Vue = nullptr;
};

// One step over the lifetime of the object.
class TEtape {
public:
    TEtape(const char* nom, TFenDessin* feuille) { THistorique::Debut(nom, feuille); }
    ~TEtape() { THistorique::Fin(); }
    TEtape(const TEtape&) = delete;
    TEtape& operator=(const TEtape&) = delete;
};

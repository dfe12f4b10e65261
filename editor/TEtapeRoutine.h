#pragma once

#include <QUndoCommand>
#include <string>
#include <vector>

#include "model/Routine.h"

class TElt;
class TFeuille;
class TFenCadre2;
class TFenDessin;
class THistorique;

// One edit of the routine as a step of the history. It keeps the elements of the sheets the
// edit touched, in the state the routine is not in (before the edit while it is done, after it
// once undone), each with its position in its kite in that state; the times the
// edit changed elsewhere, by list position; the sheets' table; the kites, team and music; the
// selection and the active sheet. Undo and redo swap the kept elements with those of the
// routine, so that a step undone and redone holds the very elements it took. Of the touched
// sheets it keeps only the elements the edit changed, made or deleted.
class TEtapeRoutine : public QUndoCommand {
public:
    // Taken before the edit: copies of what lies on feuille.
    TEtapeRoutine(const QString& nom, TFenCadre2* cadre, TFenDessin* feuille);
    ~TEtapeRoutine() override;

    // Copies of another sheet's elements as they were when the step began.
    void Touche(TFenDessin* feuille);
    // Once the edit is over: what it changed; false when it changed nothing.
    bool Termine();

    // Once pushed: the history keeps the sheet windows the step refers to.
    void Retiens(THistorique& historique);

    void undo() override;
    void redo() override;

    const std::vector<TFenDessin*>& Feuilles() const { return Touchees; }
    const std::vector<TFenDessin*>& TableAvant() const { return Table[0]; }
    const std::vector<TFenDessin*>& TableApres() const { return Table[1]; }

private:
    struct TTemps {
        float t = 0;
        float v = 0;
        float Duree = 0;
        int32 Contrainte = 0;
        bool operator==(const TTemps&) const = default;
    };
    // An element of a kite when the step began.
    struct TEtatDebut {
        TElt* Elt;
        TFeuille* pFen;
        TTemps Temps;
    };
    // An element kept, by its position in its kite in the state it belongs to.
    struct TGarde {
        int Index;
        TElt* Elt;
    };
    struct TChangementTemps {
        int Index[2];
        TTemps Temps[2];
    };
    // A selected element by its kite and position, -1 for none.
    struct TPosition {
        int Cv = -1;
        int Index = -1;
    };
    struct TEtat {
        int NbCV = 1;
        int Equipe = 1;
        std::string Musique;
        TPosition Courant;
        TPosition Courant2;
        TFenDessin* Active = nullptr;
        std::vector<int> NbSynchro;
        bool operator==(const TEtat&) const = default;
    };

    static TTemps TempsDe(TElt* e);
    // Whether the copy taken when the step began and the element as it ends are the same: same
    // kind, place, times, numbers and line; an element linked in either state is never the same,
    // its links being pointers.
    static bool Identiques(TElt* copie, TElt* e);
    static void MetTemps(TElt* e, const TTemps& temps);
    bool EstTouchee(const TFeuille* feuille) const;
    TEtat EtatCourant() const;
    // Copies of the elements lying on feuille, with the times they had when the step began.
    void CopieFeuille(TFenDessin* feuille);
    // The sheets of the elements linked to those of the touched sheets, touched too: no link
    // leads out of what a step swaps.
    void FermeLiens();
    // From the state of the routine (0 before, 1 after) to the other one.
    void Restaure(int vers);
    void Echange();
    void AppliqueTemps(int vers);
    void AppliqueEtat(const TEtat& etat);
    static TPosition PositionDe(TElt* e);
    static TElt* EltA(const TPosition& p);

    TFenCadre2* pCadre;
    std::vector<TFenDessin*> Touchees;
    std::vector<TFenDessin*> Table[2];
    TEtat Etats[2];
    // While the edit runs: the kites as they were, and the copies of the touched elements by
    // their position then.
    std::vector<TEtatDebut> Debut[NbMaxCV];
    static std::vector<TEtatDebut> Reserves[NbMaxCV];
    std::vector<std::pair<int, TElt*>> Copies[NbMaxCV];
    unsigned ModificationsDebut = 0;
    std::vector<TGarde> Gardes[NbMaxCV];
    // The positions of the routine's elements that the kept ones replace.
    std::vector<int> Places[NbMaxCV];
    std::vector<TChangementTemps> Temps[NbMaxCV];
    std::vector<TFenDessin*> Retenues;
    // The elements the last undo or redo put back.
    std::vector<TElt*> Inseres;
    TFenDessin* ActiveAvant = nullptr;
    bool Fait = true;
};

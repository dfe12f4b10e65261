#pragma once

#include <string>

#include "model/TPointf.h"
#include "model/TNoeud.h"
#include "platform/win/WinTypes.h"

class TBD;
class TDC;
class TFeuille;
class TFenListe;
class TListeCV;

// A named float parameter of an element (t, x, y, v).
class TParam {
public:
    TParam(char lettre, float valeur) : Lettre(lettre), Valeur(valeur) {}
    float GetParam() const { return Valeur; }
    void SetParam(float valeur) { Valeur = valeur; }

    char Lettre;
    float Valeur;
};

// Timing constraint codes.
inline constexpr int ContrainteTemps = 2;
inline constexpr int ContrainteVConstante = 3;
inline constexpr int ContrainteDuree = 5;

inline constexpr int NbFilsMax = 5;

// Base of every flight element: the movement of a kite from the end point of the previous element
// of its list to its own end point, ending at time t. The order of the virtual operations is
// shared by every kind.
class TElt : public TNoeud {
public:
    TElt(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV);
    // Closes the element's bar: a deleted element leaves none in the list pane.
    ~TElt() override;

    virtual void Paint(TDC& dc, int feuille, bool enSelection) = 0;
    virtual void PaintChangeFeuille(TDC& dc);
    virtual void PaintPoignee(TDC& dc, const TPointf& p);
    virtual void PaintSynchro(TDC& dc);
    virtual void Translate(int dx, int dy, bool b) = 0;
    virtual void Setpp2(const TPointf& p);
    virtual void Setp2Poignee(const TPointf& p);
    virtual void Setp2Param(const TPointf& p);
    virtual TPointf Getp2();
    virtual TPointf Getp2Param();
    virtual void Sett2Param(float t2);
    virtual void Sett2(float t2);
    virtual bool Sett2(TElt* pere, int num);
    virtual void Sett2();
    virtual float Gett2();
    virtual float Gett2Param();
    virtual void SetV(float v2);
    virtual float GetV();
    virtual void SetNum(int num);
    virtual TVect GetVDir() = 0;
    virtual float GetAngle();
    virtual void SetpFen(TFeuille* fen);
    virtual TRect GetRectEcran(TDC& dc) = 0;
    virtual bool Clicp2(TDC& dc, int feuille, const TPoint& p);
    virtual bool Clic(TDC& dc, int feuille, const TPoint& p) = 0;
    virtual void Invalid(TDC& dc, bool voisins, int sens);
    virtual void InvalidSynchro(TDC& dc);
    // Its drawing no longer follows from the elements before it: they changed since its shape
    // was last computed, so it is repainted with them.
    virtual bool IsAInvalider();
    virtual int MoveBD(int y);
    virtual void CloseBD();
    virtual void OpenBD() = 0;
    virtual void Supprime();
    virtual bool IsCalculV();
    virtual void CalculV();
    virtual void CalculT();
    virtual float CalculLongueur() = 0;
    virtual TColor GetCouleur();
    virtual float GetDureeConstante() = 0;
    // coupe, when given, tells whether the run ends at a start point further on, not at a fixed
    // time or the kite's end.
    virtual void GetDistanceDuree(int* distance, int* duree, bool* coupe = nullptr);
    virtual TElt* GetEltT();
    // A new element of the same kind and geometry with liste as its kite list, not inserted.
    virtual TElt* Copie(TListeCV* liste, bool memeNum) = 0;
    virtual void Copie2(TElt* copie, bool memeNum);
    virtual void Transforme(TPointf o, TPointf n, int mode);
    // The common fields of the element's line; each kind writes its whole line through EcritLigne.
    virtual void Enregistrer(int fichier, int decalFeuille, float decalTemps);
    // The line's ending, with the synchronisation reference.
    virtual void Enregistrer2(int fichier);
    virtual void DirectX() = 0;
    // The device rectangle holding all that Paint draws of the element on its sheet (path, marks,
    // handle, labels), empty when it draws nothing. It first brings the element's shape up to
    // date as Paint does, so that a sheet can skip painting it and still leave it as a paint would.
    virtual TRect GetRectPeinture(TDC& dc) = 0;

    // Neighbours in the kite list, or null.
    TElt* GetEltSuivant();
    TElt* GetEltPrecedent();
    // In its kite list (not in a copy buffer or a scratch list), read from the node itself.
    bool IsDansListeCV() const;
    // Invalidates rect widened to the synchronisation labels at the end point, which a number of
    // three digits makes wider than the margins of GetRectEcran, and where the sheet last painted
    // the element: it may have moved with the elements before it since.
    void InvalideAvecEtiquettes(TDC& dc, const TRect& rect);
    // rect widened to those labels, on the element's sheet.
    TRect AvecEtiquettes(TDC& dc, const TRect& rect);

    int32 Num;
    int32 Contrainte = 0;
    TFeuille* pFen;
    TListeCV* pListeCV;
    TBD* pBD = nullptr;
    TElt* Fils[NbFilsMax] = {};
    TElt* pPere = nullptr;
    int32 NumSynchro = 0;
    int32 NumCVPere = -1;
    int32 IndexPere = -1;
    bool Calcule = false;
    TParam t{'t', 0.0f};
    TParam x;
    TParam y;
    TParam v{'v', 0.4f};
    bool SurPlace = false;
    float Duree = 0.0f;
    TFenListe* pFenListe;
    // The device rectangle of the element's drawing as its sheet last painted it on the screen
    // (GetRectPeinture then); empty until then.
    TRect RectPeint;

    // Next identity number.
    static int32 NbElt;
    // Counts the moves of elements from one sheet to another (SetpFen).
    static uint32 ChangementsFeuille;

protected:
    // Asks the sheet for the element's property bar, unless it has one.
    void DemandeBD();
    // The kind's literal, the common fields, the kind's own fields (each with the separator
    // before it) and the ending.
    void EcritLigne(int fichier, const char* litteral, int decalFeuille, float decalTemps,
                    const std::string& champs = {});

private:
    // Items 2 to 4 of the element's line, and its ending, appended to ligne.
    void AjouteChampsCommuns(std::string& ligne, int decalFeuille, float decalTemps);
    void AjouteFin(std::string& ligne);
    // End time of the predecessor, computed or stored; 0 for the first element.
    float TempsDebut();
    float TempsDebutParam();
    void MessageErreur(const std::string& texte);
};

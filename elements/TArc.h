#pragma once

#include <optional>

#include "elements/Elt.h"

// Handle modes of an arc: what dragging its end handle changes.
inline constexpr int ArcRayonAngle = 2; // 1 acts as 2: the circle through the handle
inline constexpr int ArcRayon = 3;      // the angle stays, the handle gives the radius
inline constexpr int ArcAngle = 4;      // the radius stays, the handle gives the angle

// A circular arc leaving the previous end point along the previous element's exit direction.
// Its radius and signed swept angle (positive clockwise) define it; its end point follows from
// them, so the arc follows any change of the elements before it.
class TArc : public TElt {
public:
    TArc(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV);
    TArc(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool);

    void Paint(TDC& dc, int feuille, bool enSelection) override;
    void Translate(int dx, int dy, bool avecDebut) override;
    void Setp2Poignee(const TPointf& p) override;
    TPointf Getp2() override;
    // The end point of the shape brought up to date first from the element before it: what the
    // element after the arc starts from, whether or not the arc was painted since its start moved.
    TPointf Getp2Param() override;
    TVect GetVDir() override;
    TRect GetRectEcran(TDC& dc) override;
    bool Clic(TDC& dc, int feuille, const TPoint& p) override;
    void Invalid(TDC& dc, bool voisins, int sens) override;
    bool IsAInvalider() override;
    void OpenBD() override;
    float CalculLongueur() override;
    float GetDureeConstante() override;
    TElt* Copie(TListeCV* liste, bool memeNum) override;
    void Transforme(TPointf o, TPointf n, int mode) override;
    void Enregistrer(int fichier, int decalFeuille, float decalTemps) override;
    void DirectX() override;
    TRect GetRectPeinture(TDC& dc) override;

    virtual void Set(int num, int contrainte, float t2, float v2, float rayon, float angle);
    // Refits the arc to the handle (the stored end point) as TypeArc says; answers EtatArc.
    virtual int CalculParamPoignee();
    // Stores the end point, radius and angle and shows them in the bar (angle in degrees).
    virtual void SetTBDParam(TPointf p2, float rayon, float angle);
    // The four computations answer 1 on success, else the solver's failure code.
    // Modes 1 and 2: the circle tangent at the start through the handle.
    virtual int CalculAngleRayon();
    // From radius and angle: centre, side and end point.
    virtual int Calculp2();
    // Mode 4: the angle to the ray from the centre through the handle.
    virtual int CalculAngle2();
    // Mode 3: the radius of the circle tangent at the start through the handle.
    virtual int CalculRayon();

    // Whether the arc is drawn as an arc; otherwise it stands as the straight line from its start
    // to its end point, and its direction, length, hit test, rectangle, move and flight are that
    // line's.
    bool EstCourbe() const;

    int32 TypeArc = ArcRayonAngle;
    // Bounding square of the circle in device units, from the last successful computation.
    TRect RectCercle;
    int32 EtatArc = -1;
    // Counter-clockwise.
    bool Sens = true;
    TPointf Centre;
    float Rayon = 0.0f;
    // Radians, positive clockwise, magnitude below 2π.
    float Angle = 0.0f;

protected:
    // The path, the radii of the current arc and the end marks; the Révo variant adds its
    // silhouette at the centre.
    void PaintArc(TDC& dc, int feuille, bool enSelection, bool silhouette);
    TRect RectArc(TDC& dc, bool silhouette);
    // Copies the arc's own fields into a new copy of the kind.
    void CopieArc(TArc& copie, bool memeNum);
    // Computes the shape again from radius and angle, as a paint does, when the start, its
    // direction, the radius or the angle is no longer the one the shape was computed or fitted
    // from; otherwise the stored shape (a handle's exact point among them) stays as it is.
    void MetAJour();

private:
    // What a shape is computed from: the start, the direction there, the radius and the angle.
    struct TEntrees {
        TPointf Debut;
        TVect Direction;
        float Rayon;
        float Angle;
        bool operator==(const TEntrees&) const = default;
    };
    TEntrees EntreesActuelles();
    void MetAJourChaine();

    TPointf Debut();
    TVect DirectionDebut();
    // Puts the sheet's mapping in place for the device rectangle, outside painting.
    void PrepareEchelle();
    // Radius from the centre to p, with the guard message named after the computation.
    float RayonJusque(const TPointf& p, const char* calcul);

    // Unset until the shape is first computed; a copy computes its own.
    std::optional<TEntrees> Entrees;
    // The kite list's version when the arcs before this one were last brought up to date.
    uint32 VersionAJour = 0;
};

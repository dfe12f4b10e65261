#pragma once

#include <string>
#include <vector>

#include "elements/TConstructeurCV.h"
#include "platform/rm/RmTypes.h"

class IDirect3DRMFrame3;
class IDirect3DRMInterpolator;
class TListeCV;

// Writes the 3D track of one kite: each element of the kite, in list order, turns into a few
// position and orientation keys on the kite's frame interpolator, starting from the pose the
// previous element left. A refused element records nothing and leaves the pose as it was.
// Headings are in degrees, 0 nose up, 90 nose to the right.
class CV : public TConstructeurCV {
public:
    CV();

    // The builder of the kite of liste in the current demonstration; null while no scene is built
    // or when the scene has no interpolator for that kite.
    static CV* DeLaDemo(const TListeCV* liste);

    void Trajectoire(IDirect3DRMInterpolator* pInterp, IDirect3DRMFrame3* pFrameInterp);

    void Point(int num, float t, float x, float y) override;
    void Segment(int num, float t, float x, float y, float dtVirage) override;
    void SegRevo(int num, float t, float x, float y, float angle) override;
    void Arc(int num, float t, float cx, float cy, float x, float y, bool sens) override;
    void ArcRevo(int num, float t, float cx, float cy, float x, float y, bool sens, float angle) override;
    void Derapage(int num, float t, float x, float y) override;
    void Pose2(int num, float tArrivee, float t) override;
    void PoseGauche(int num, float tArrivee, float t) override;
    void PoseDroite(int num, float tArrivee, float t) override;
    void AxelG(int num, float t, float duree) override;
    void AxelD(int num, float t, float duree) override;
    void Flat540G(int num, float t) override;
    void Flat540D(int num, float t) override;
    void Stop(int num, float t) override;
    void Rot(int num, float t, float angle) override;
    void Va(int num, float t, float x, float y, float z, float Zx, float Zy, float Zz, float Yx, float Yy,
            float Yz) override;
    // The quarter-turn keys of a turn on the spot from the current heading, between tCourant and t.
    void Rotation(int num, float t, float angle);

    // An arc's keys every PasArc hundredths, in at most NbPasArcMax steps (an arc longer than
    // 16 min 40 s takes longer steps). A kite's arcs and turns write at most NbPasMax steps in
    // all (arcs of over 5 h at 10 hundredths a step): past that, the rest of its arcs take
    // NbPasArcSimplifie steps each and its turns their end key only, which the builder says once.
    static constexpr float PasArc = 10.0f;
    static constexpr int NbPasArcMax = 10000;
    static constexpr long NbPasMax = 200000;
    static constexpr int NbPasArcSimplifie = 16;

    IDirect3DRMFrame3* pFrame = nullptr;
    IDirect3DRMInterpolator* pInterpolateur = nullptr;
    float tCourant;
    float x = 0;
    float y = 0;
    float z;
    D3DVECTOR VecteurZ;
    D3DVECTOR VecteurY;
    // Where the refusals go instead of the status line, when set: the routine check lists them.
    std::vector<std::string>* pRefus = nullptr;

private:
    long nbPas = 0;
    bool bBudgetSignale = false;
    // A negative num is minus the number of the figure the element belongs to: the figure form,
    // when there is one, names the figure.
    void Refuse(int num, const char* simple, const char* figure);
    // Refuses, with its message, an element that does not end after the current time, or never.
    bool TempsValide(int num, float t, const char* simple, const char* figure);
    // The steps of an arc around (cx, cy) up to (xa, ya), leaving x and y at the last point.
    void TrajetArc(int num, float t, float cx, float cy, float xa, float ya, bool sens, bool tourne);
    // Whether the kite has written its NbPasMax steps; says so once, naming element num.
    bool BudgetDepasse(int num);
    void Pose(int num, float tArrivee, float t, const char* simple, const char* figure, float hauteur,
              const D3DVECTOR& attitude, float tToucher);
    void Axel(float t, float duree, const D3DVECTOR& penche, const D3DVECTOR& redresse, const D3DVECTOR& nez);
    void Flat540(float t, float cote);
    void ClePosition(float tau, float px, float py, float pz);
    void CleOrientation(float tau, const D3DVECTOR& vz, const D3DVECTOR& vy);
    void CleComplete(float tau, const D3DVECTOR& vz, const D3DVECTOR& vy);
};

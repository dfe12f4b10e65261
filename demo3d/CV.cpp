/*
 * Records a kite's flight as interpolator keys, while tCourant, x, y, z, VecteurZ (square to the
 * sail) and VecteurY (the nose) carry the pose from one element to the next. Trajectoire has to
 * supply the interpolator and its frame first, and Point the starting pose. An element is checked
 * against tCourant, writes its keys, then moves tCourant and the pose to its end. Arcs pass
 * through TrajetArc and turns through Rotation, which share the step count nbPas. Both read
 * tCourant as their start time, so callers advance it after them, not before.
 */
#include "demo3d/CV.h"

#include <algorithm>
#include <cmath>

#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TFeuilleDemo.h"
#include "elements/Outils.h"
#include "model/TListeCV.h"
#include "platform/rm/IDirect3DRMInterpolator.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"

namespace {

constexpr float Pi = 3.14159265f;
constexpr float DeuxPi = 6.2831855f;
constexpr D3DVECTOR N{0, 0, 1};
constexpr D3DVECTOR U{0, 1, 0};
constexpr D3DVECTOR Ventre{0, 1, 0};
constexpr D3DVECTOR Dos{0, 0, 1};

// The nose of a kite flying in the plane of the flight area at heading a, in degrees.
D3DVECTOR Cap(float a) {
    const float r = a * Pi / 180.0f;
    return {std::sin(r), std::cos(r), 0.0f};
}

} // namespace

// Starting at -1 lets an element that ends at time 0 pass the strict test t > tCourant.
CV::CV() : tCourant(-1.0f), z(0.0f) {}

CV* CV::DeLaDemo(const TListeCV* liste) {
    // Num indexes TabCV directly, so it is bounded to 0..5 before the table is touched.
    if (!Globals.bInitialized || !Globals.pDemo || !liste || liste->Num < 0 || liste->Num >= 6)
        return nullptr;
    // A scene built in part may have left a kite without interpolator.
    CV& cv = Globals.pDemo->TabCV[liste->Num];
    return cv.pInterpolateur && cv.pFrame ? &cv : nullptr;
}

// Keeps the two pointers as given, with no AddRef here. The key writers use them without a null
// test, so this call has to precede the first element.
void CV::Trajectoire(IDirect3DRMInterpolator* pInterp, IDirect3DRMFrame3* pFrameInterp) {
    pInterpolateur = pInterp;
    pFrame = pFrameInterp;
}

// With neither a list nor a sheet to write to, the refusal is dropped silently; when both exist
// the list wins. A num of -3 with a figure text prints 3.
void CV::Refuse(int num, const char* simple, const char* figure) {
    if (!pFenDes0 && !pRefus)
        return;
    const std::string texte = num < 0 && figure ? FormatString(Traduit("Message", figure).c_str(), -num)
                                                : FormatString(Traduit("Message", simple).c_str(), num);
    if (pRefus)
        pRefus->push_back(texte);
    else
        pFenDes0->MessageErreur(texte.c_str());
}

bool CV::TempsValide(int num, float t, const char* simple, const char* figure) {
    // NaN fails the comparison and infinity fails isfinite, so neither can reach the divisions by
    // t - tCourant or become the new current time.
    if (t > tCourant && std::isfinite(t))
        return true;
    Refuse(num, simple, figure);
    return false;
}

void CV::ClePosition(float tau, float px, float py, float pz) {
    // The key is recorded at the interpolator's current index, so SetIndex has to come before the
    // call on the frame.
    pInterpolateur->SetIndex(tau);
    pFrame->SetPosition(_lpD3DRMF3World, px, py, pz);
}

void CV::CleOrientation(float tau, const D3DVECTOR& vz, const D3DVECTOR& vy) {
    pInterpolateur->SetIndex(tau);
    pFrame->SetOrientation(_lpD3DRMF3World, vz.x, vz.y, vz.z, vy.x, vy.y, vy.z);
}

void CV::CleComplete(float tau, const D3DVECTOR& vz, const D3DVECTOR& vy) {
    ClePosition(tau, x, y, z);
    CleOrientation(tau, vz, vy);
}

// Takes its time unchecked and writes a position key but no orientation key. It also brings z back
// to 0, which Va may have changed.
void CV::Point(int, float t, float xp, float yp) {
    tCourant = t;
    x = xp;
    y = yp;
    z = 0.0f;
    VecteurZ = N;
    VecteurY = U;
    ClePosition(t, x, y, z);
}

void CV::Segment(int num, float t, float xs, float ys, float dtVirage) {
    if (!TempsValide(num, t, A_TRADUIRE("Message", "Fonction Segment N°%d : durée <= 0!!!"),
                     A_TRADUIRE("Message", "Fonction Segment de la FigureN°%d : durée <= 0!!!")))
        return;
    // Equal ends are turned away because the direction below is divided by the length.
    if (xs == x && ys == y) {
        Refuse(num, A_TRADUIRE("Message", "Fonction Segment N°%d: longueur nulle!!!"), nullptr);
        return;
    }
    const float dx = xs - x;
    const float dy = ys - y;
    const float l = std::sqrt(dx * dx + dy * dy);
    // The nose follows the path: from (0, 0) to (30, 40) the length is 50 and the nose becomes
    // (0.6, 0.8).
    VecteurY.x = dx / l;
    VecteurY.y = dy / l;
    // The kite has turned into the new direction dtVirage after the corner.
    CleOrientation(tCourant + dtVirage, VecteurZ, VecteurY);
    // The corner key above needed the old tCourant, the moment the kite leaves the corner; from
    // here on it is the segment's end.
    tCourant = t;
    x = xs;
    y = ys;
    CleComplete(t, VecteurZ, VecteurY);
}

void CV::SegRevo(int num, float t, float xs, float ys, float angle) {
    if (!TempsValide(num, t, A_TRADUIRE("Message", "Fonction SegRevo N°%d : durée <= 0!!!"),
                     A_TRADUIRE("Message", "Fonction SegRevo de la FigureN°%d : durée <= 0!!!")))
        return;
    if (xs == x && ys == y) {
        Refuse(num, A_TRADUIRE("Message", "Fonction SegRevo N°%d: longueur nulle!!!"), nullptr);
        return;
    }
    // The turn has to be written while tCourant and VecteurY still hold the start time and
    // heading. The end key below then sets the exact final heading, which Rotation may stop short
    // of.
    Rotation(num, t, angle);
    tCourant = t;
    x = xs;
    y = ys;
    const D3DVECTOR cap = Cap(angle);
    VecteurY.x = cap.x;
    VecteurY.y = cap.y;
    CleComplete(t, VecteurZ, VecteurY);
}

// Angles grow counter-clockwise, so sens true is the counter-clockwise way. From polar angle 0 to
// -90 degrees with sens true, a1 gains a full turn and becomes 270, and the kite flies three
// quarters of the circle. The radius is measured at the end point, and the steps lie on that
// circle. With tourne false no orientation key is written, which leaves the heading to the caller.
void CV::TrajetArc(int num, float t, float cx, float cy, float xa, float ya, bool sens, bool tourne) {
    const float t0 = tCourant;
    float a0 = std::atan2(y - cy, x - cx);
    float a1 = std::atan2(ya - cy, xa - cx);
    // Equal polar angles at start and end make a full circle.
    if (sens && a1 <= a0)
        a1 += DeuxPi;
    if (!sens && a0 <= a1)
        a0 += DeuxPi;
    // Both callers have checked that t is after tCourant, so the duration is not zero.
    const float omega = (a1 - a0) / (t - t0);
    const float r = std::sqrt((xa - cx) * (xa - cx) + (ya - cy) * (ya - cy));
    // A step every 10 units, longer for an arc that would take more than NbPasArcMax steps, and
    // a few steps only once the kite has spent its budget; the first one too is kept within the
    // arc's own time.
    const int nbPasMax = BudgetDepasse(num) ? NbPasArcSimplifie : NbPasArcMax;
    // An arc of 200000 hundredths gives 200000 / 10000 = 20 per step; in simplified form, one of
    // 1600 gives 1600 / 16 = 100.
    const float pas = std::max(PasArc, (t - t0) / static_cast<float>(nbPasMax));
    for (int k = 1;; ++k) {
        // Multiplying by k avoids the drift of a running sum, and the minimum keeps the last key
        // from falling after t.
        const float tau = std::min(t0 + pas * static_cast<float>(k), t);
        const float a = a0 + omega * (tau - t0);
        x = cx + r * std::cos(a);
        y = cy + r * std::sin(a);
        ClePosition(tau, x, y, z);
        if (tourne) {
            // The tangent is the radius turned a quarter turn in the direction of travel, so the
            // nose points along the flight.
            float tx = sens ? -(y - cy) : y - cy;
            float ty = sens ? x - cx : -(x - cx);
            const float l = std::sqrt(tx * tx + ty * ty);
            tx /= l;
            ty /= l;
            VecteurZ = N;
            VecteurY = {tx, ty, 0.0f};
            CleOrientation(tau, VecteurZ, VecteurY);
        }
        // With steps of 10 from time 0, an arc of 41 stops at 40, since 50 >= 41 + 9; an arc of 42
        // takes a fifth step, cut back to 42.
        ++nbPas;
        // A last step of at most one unit is left out.
        if (t0 + pas * static_cast<float>(k + 1) >= t + (pas - 1.0f) || k >= nbPasMax)
            break;
    }
}

// Tested once as an arc or a turn begins, not at each step: one begun just under the limit still
// writes its keys in full.
bool CV::BudgetDepasse(int num) {
    if (nbPas < NbPasMax)
        return false;
    if (!bBudgetSignale) {
        bBudgetSignale = true;
        Refuse(
            num,
            A_TRADUIRE(
                "Message",
                "Elément N°%d : trajectoire trop longue pour la démonstration, arcs et rotations simplifiés "
                "à partir d'ici"),
            A_TRADUIRE("Message", "Figure N°%d : trajectoire trop longue pour la démonstration, arcs et "
                                  "rotations simplifiés à partir "
                                  "d'ici"));
    }
    return true;
}

void CV::Arc(int num, float t, float cx, float cy, float xa, float ya, bool sens) {
    if (!TempsValide(num, t, A_TRADUIRE("Message", "Fonction Arc N°%d : durée <= 0!!!"),
                     A_TRADUIRE("Message", "Fonction Arc de la Figure N°%d : durée <= 0!!!")))
        return;
    // A centre lying on the start or the end has no polar angle there, and the tangent would be
    // divided by a zero length.
    if ((x == cx && y == cy) || (xa == cx && ya == cy)) {
        Refuse(num, A_TRADUIRE("Message", "Fonction Arc N°%d : rayon nul!!!"), nullptr);
        return;
    }
    TrajetArc(num, t, cx, cy, xa, ya, sens, true);
    // TrajetArc has already moved x, y and the nose, so the time alone is left to advance.
    tCourant = t;
}

void CV::ArcRevo(int num, float t, float cx, float cy, float xa, float ya, bool sens, float angle) {
    if (!TempsValide(num, t, A_TRADUIRE("Message", "Fonction ArcRevo N°%d : durée <= 0!!!"),
                     A_TRADUIRE("Message", "Fonction ArcREvo de la Figure N°%d : durée <= 0!!!")))
        return;
    if ((x == cx && y == cy) || (xa == cx && ya == cy)) {
        Refuse(num, A_TRADUIRE("Message", "Fonction ArcRevo N°%d : rayon nul!!!"), nullptr);
        return;
    }
    // Positions and headings are separate keys over the same time span. tCourant stays at the
    // arc's start through both calls, so that the turn is spread over the whole arc.
    TrajetArc(num, t, cx, cy, xa, ya, sens, false);
    Rotation(num, t, angle);
    tCourant = t;
    const D3DVECTOR cap = Cap(angle);
    VecteurY.x = cap.x;
    VecteurY.y = cap.y;
    CleComplete(t, VecteurZ, VecteurY);
}

void CV::Derapage(int num, float t, float xd, float yd) {
    if (!TempsValide(num, t, A_TRADUIRE("Message", "Fonction Dérapage N°%d : durée <= 0!!!"),
                     A_TRADUIRE("Message", "Fonction Dérapage de la Figure N°%d : durée <= 0!!!")))
        return;
    if (xd == x && yd == y) {
        Refuse(num, A_TRADUIRE("Message", "Fonction Dérapage N°%d: longueur nulle!!!"),
               A_TRADUIRE("Message", "Fonction Dérapage de la Figure N°%d: longueur nulle!!!"));
        return;
    }
    // The kite comes nose up within the first 20 hundredths, then keeps that attitude while it
    // slides to the end point.
    CleOrientation(tCourant + 20.0f, N, U);
    tCourant = t;
    x = xd;
    y = yd;
    VecteurZ = N;
    VecteurY = U;
    CleComplete(t, N, U);
}

void CV::Pose(int num, float tArrivee, float t, const char* simple, const char* figure, float hauteur,
              const D3DVECTOR& attitude, float tToucher) {
    // TempsValide is not used here because two times count: the arrival may equal tCourant, but t
    // has to be later.
    if (t <= tCourant || tArrivee < tCourant) {
        Refuse(num, simple, figure);
        return;
    }
    // The landing attitude is taken in place first when there is time for it.
    if (tCourant + 20.0f < tArrivee)
        CleComplete(tCourant + 20.0f, N, attitude);
    // The height changes after the in-place key, which has to hold the old one. x is kept, so the
    // kite comes down where it is, and the equal keys at tToucher and t hold it there.
    y = hauteur;
    CleComplete(tToucher, N, attitude);
    CleComplete(t, N, attitude);
    tCourant = t;
    VecteurZ = N;
    VecteurY = attitude;
}

// The touch key comes one hundredth after the arrival, whereas the left and right landings put it
// at the arrival itself.
void CV::Pose2(int num, float tArrivee, float t) {
    Pose(num, tArrivee, t, A_TRADUIRE("Message", "Fonction Posé2 N°%d : durée trop faible!!!"),
         A_TRADUIRE("Message", "Fonction Posé2 de la Figure N°%d : durée trop faible!!!"), 2.7f, {0, 1, 0},
         tArrivee + 1.0f);
}

void CV::PoseGauche(int num, float tArrivee, float t) {
    Pose(num, tArrivee, t, A_TRADUIRE("Message", "Fonction Posé Gauche N°%d : durée trop faible!!!"),
         A_TRADUIRE("Message", "Fonction Posé Gauche de la Figure N°%d : durée trop faible!!!"), 5.0f,
         {-1, 0.5f, 0}, tArrivee);
}

void CV::PoseDroite(int num, float tArrivee, float t) {
    Pose(num, tArrivee, t, A_TRADUIRE("Message", "Fonction Posé Droite N°%d : durée trop faible!!!"),
         A_TRADUIRE("Message", "Fonction Posé Droite de la Figure N°%d : durée trop faible!!!"), 5.0f,
         {1, 0.5f, 0}, tArrivee);
}

// The figure takes the last d hundredths of the element, in elevenths, and r is the spare time
// before it. From time 0 with t = 330 and duree = 110, s is 10 and the keys fall at 10, 240, 250,
// 260, 300 and 330. With t = 55 and the same duree, r is 0, s is 5 and they fall at 5, 10, 15, 20,
// 40 and 55.
void CV::Axel(float t, float duree, const D3DVECTOR& penche, const D3DVECTOR& redresse,
              const D3DVECTOR& nez) {
    const float t0 = tCourant;
    float d = duree;
    float r = (t - t0) - d;
    // An element shorter than its figure compresses the figure; a longer one holds nose up first.
    if (r < 0) {
        r = 0;
        d = t - t0;
    }
    const float s = d / 11.0f;
    CleOrientation(t0 + s, N, U);
    CleOrientation(t0 + r + 2 * s, N, U);
    CleOrientation(t0 + r + 3 * s, penche, U);
    CleOrientation(t0 + r + 4 * s, redresse, U);
    // Here the sail lies flat, its normal up and its nose along z, before it stands up again with
    // the nose to one side.
    CleOrientation(t0 + r + 8 * s, Ventre, Dos);
    CleComplete(t0 + r + 11 * s, N, nez);
    tCourant = t;
    VecteurZ = N;
    VecteurY = nez;
}

void CV::AxelG(int num, float t, float duree) {
    if (TempsValide(num, t, A_TRADUIRE("Message", "Fonction AxelG N°%d: Pb Durée Axel!!!"),
                    A_TRADUIRE("Message", "Fonction AxelG de la Figure N°%d: Pb Durée Axel!!!")))
        Axel(t, duree, {0.24f, 0, 0.97f}, N, {-1, 0, 0});
}

void CV::AxelD(int num, float t, float duree) {
    if (TempsValide(num, t, A_TRADUIRE("Message", "Fonction AxelD N°%d: Pb Temps Axel Droite!!!"),
                    A_TRADUIRE("Message", "Fonction AxelD de la Figure N°%d: Pb Temps Axel Droite!!!")))
        Axel(t, duree, {-0.24f, 0, 0.97f}, {0.1f, 0, 0.99f}, {1, 0, 0});
}

// cote: -1 for the left 540, +1 for the right one.
void CV::Flat540(float t, float cote) {
    const float t0 = tCourant;
    // Keys fall at ninths of the element: from 0 to 900 they are at 200, 300, 600, 700 and 900.
    // The sail stays flat from the first to the fourth while the nose swings to the cote side,
    // across to the other and back to the middle.
    const float s = (t - t0) / 9.0f;
    CleOrientation(t0 + 2 * s, Ventre, {0.5f * cote, 0, 1});
    CleOrientation(t0 + 3 * s, Ventre, {cote, 0, 0});
    CleOrientation(t0 + 6 * s, Ventre, {-cote, 0, 0});
    CleOrientation(t0 + 7 * s, Ventre, Dos);
    tCourant = t0 + 9 * s;
    VecteurZ = N;
    VecteurY = {cote, 0, 0};
    CleComplete(tCourant, VecteurZ, VecteurY);
}

void CV::Flat540G(int num, float t) {
    if (TempsValide(num, t, A_TRADUIRE("Message", "Fonction 540 N°%d: Pb Temps 540 Gauche!!!"),
                    A_TRADUIRE("Message", "Fonction 540 de la Figure N°%d: Pb Temps 540 Gauche!!!")))
        Flat540(t, -1.0f);
}

void CV::Flat540D(int num, float t) {
    if (TempsValide(num, t, A_TRADUIRE("Message", "Fonction 540D N°%d: Pb Temps 540 Droite!!!"),
                    A_TRADUIRE("Message", "Fonction 540D de la Figure  N°%d: Pb Temps 540 Droite!!!")))
        Flat540(t, 1.0f);
}

void CV::Stop(int num, float t) {
    if (!TempsValide(num, t, A_TRADUIRE("Message", "Fonction Stop N°%d : durée  <= 0!!!"),
                     A_TRADUIRE("Message", "Fonction Stop de la Figureb N°%d : durée  <= 0!!!")))
        return;
    // Nose up is reached 10 hundredths in and repeated at t, so the attitude holds between the two
    // keys.
    CleOrientation(tCourant + 10.0f, N, U);
    tCourant = t;
    VecteurZ = N;
    VecteurY = U;
    CleComplete(t, N, U);
}

void CV::Rot(int num, float t, float angle) {
    if (!TempsValide(num, t, A_TRADUIRE("Message", "Fonction Rotation N°%d : durée  <= 0!!!"),
                     A_TRADUIRE("Message", "Fonction Rotation de la Figureb N°%d : durée  <= 0!!!")))
        return;
    Rotation(num, t, angle);
    tCourant = t;
    VecteurZ = N;
    VecteurY = Cap(angle);
    CleComplete(t, VecteurZ, VecteurY);
}

// Takes the pose as given, without making the vectors unit length. The z set here stays for the
// following elements until a Point puts it back to 0.
void CV::Va(int num, float t, float xv, float yv, float zv, float Zx, float Zy, float Zz, float Yx, float Yy,
            float Yz) {
    if (!TempsValide(num, t, A_TRADUIRE("Message", "Fonction Aller A N°%d : durée <= 0!!!"),
                     A_TRADUIRE("Message", "Fonction Aller A fe la figure N°%d : durée <= 0!!!")))
        return;
    tCourant = t;
    x = xv;
    y = yv;
    z = zv;
    VecteurZ = {Zx, Zy, Zz};
    VecteurY = {Yx, Yy, Yz};
    CleComplete(t, VecteurZ, VecteurY);
}

// angle is an absolute heading that may exceed one turn. Intermediate keys are needed because a
// full turn starts and ends in the same attitude, so its two end keys alone would show no
// movement. The caller writes the end key itself, which is why the early returns here still leave
// a complete element. t has to be after tCourant.
void CV::Rotation(int num, float t, float angle) {
    // A heading that is a whole number of degrees but for rounding (a nose set at 180 degrees
    // reads -179.99999) counts as that number, not as the one truncation gives.
    float cap = std::atan2(VecteurY.x, VecteurY.y) * 180.0f / Pi;
    if (std::fabs(cap - std::round(cap)) < 1e-3f)
        cap = std::round(cap);
    int h = AngleModulo2Pi(cap);
    // 180 and -180 are one heading, which the wrapping always reads as 180: a turn toward the
    // negative side starts from -180, so that a kite at 180 asked to hold -180 does not spin.
    if (h == 180 && angle < 0.0f)
        h = -180;
    // An endless turn records nothing, nor does one past what a field takes (a million degrees):
    // its quarter turns would be keys without end.
    if (!std::isfinite(angle) || std::fabs(angle) > 1e6f || std::fabs(angle - static_cast<float>(h)) < 3.0f)
        return;
    // Past the kite's budget the turn goes straight to its end key.
    if (BudgetDepasse(num))
        return;
    // The difference is at least 3 degrees here, so omega is not zero when the key times are
    // divided by it.
    const float omega = (angle - static_cast<float>(h)) / (t - tCourant);
    const float s = angle > static_cast<float>(h) ? 1.0f : -1.0f;
    // One key per quarter turn; the count, not a running sum, keeps long turns exact.
    for (int k = 1;; ++k) {
        // From heading 10 to 200 the keys are at 100 and 190; 280 passes the target, and the
        // caller's end key covers the last 10 degrees. From 0 to 720 there are eight keys, two
        // full turns.
        const float a = static_cast<float>(h) + 90.0f * s * static_cast<float>(k);
        if ((s > 0 && a > angle) || (s < 0 && a < angle))
            break;
        const D3DVECTOR cap = Cap(a);
        VecteurY.x = cap.x;
        VecteurY.y = cap.y;
        CleOrientation(tCourant + std::fabs((a - static_cast<float>(h)) / omega), N, cap);
        ++nbPas;
    }
}

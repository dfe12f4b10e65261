#include "demo3d/TVerification.h"

#include <algorithm>
#include <cmath>

#include "demo3d/Pilotes.h"
#include "demo3d/TD3DDemo.h"
#include "elements/Elt.h"
#include "model/TListeCV.h"
#include "platform/rm/IDirect3DRM3.h"
#include "platform/rm/IDirect3DRMFrame3.h"
#include "platform/rm/IDirect3DRMInterpolator.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double DeuxPi = 2 * Pi;
// The share of the progress taken by the building of the tracks.
constexpr int PartConstruction = 30;

// The builders of the check being built, which its elements find while they emit.
CV* ConstructeursVerification[6] = {};

D3DVECTOR Moins(const D3DVECTOR& a, const D3DVECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Scalaire(const D3DVECTOR& a, const D3DVECTOR& b) {
    return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
}
D3DVECTOR Vectoriel(const D3DVECTOR& a, const D3DVECTOR& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// An angle brought into (-π, π].
double Ramene(double a) {
    while (a > Pi)
        a -= DeuxPi;
    while (a <= -Pi)
        a += DeuxPi;
    return a;
}

// The nearest distance between two kites moving straight from a0, b0 to a1, b1 over a step, and
// the fraction of the step where it falls.
float DistanceMinPas(const D3DVECTOR& a0, const D3DVECTOR& b0, const D3DVECTOR& a1, const D3DVECTOR& b1,
                     float* fraction) {
    const D3DVECTOR d0 = Moins(a0, b0);
    const D3DVECTOR v = Moins(Moins(a1, b1), d0);
    const double vv = Scalaire(v, v);
    const double f = vv > 0 ? std::clamp(-Scalaire(d0, v) / vv, 0.0, 1.0) : 0.0;
    const double dx = d0.x + f * v.x, dy = d0.y + f * v.y, dz = d0.z + f * v.z;
    *fraction = static_cast<float>(f);
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

// The turn about the unit axis a of the rotation that takes the scene's axes to the frame
// whose x, y and z axes are x, y and z: twice the angle of the quaternion's projection on a
// (the twist of its swing-twist decomposition). A kite in the plane of the flight area, with its
// lines along z, turns about them exactly as its nose turns. False where the turn is undefined
// (half a turn about an axis square to a).
bool TourAutour(const D3DVECTOR& x, const D3DVECTOR& y, const D3DVECTOR& z, const D3DVECTOR& a,
                double* angle) {
    const double m00 = x.x, m01 = y.x, m02 = z.x;
    const double m10 = x.y, m11 = y.y, m12 = z.y;
    const double m20 = x.z, m21 = y.z, m22 = z.z;
    const double trace = m00 + m11 + m22;
    double w, qx, qy, qz;
    if (trace > 0) {
        const double s = 2 * std::sqrt(trace + 1);
        w = s / 4;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = 2 * std::sqrt(1 + m00 - m11 - m22);
        w = (m21 - m12) / s;
        qx = s / 4;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = 2 * std::sqrt(1 + m11 - m00 - m22);
        w = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = s / 4;
        qz = (m12 + m21) / s;
    } else {
        const double s = 2 * std::sqrt(1 + m22 - m00 - m11);
        w = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = s / 4;
    }
    const double p = qx * a.x + qy * a.y + qz * a.z;
    if (std::fabs(p) < 1e-6 && std::fabs(w) < 1e-6)
        return false;
    *angle = 2 * std::atan2(p, w);
    return true;
}

} // namespace

TVerification::TVerification(TListeCV* listes, int nbCV, float distanceMin)
    : nbCV(std::clamp(nbCV, 0, 6)), DistanceMin(distanceMin), pListes(listes) {
    IDirect3DRM* premier = nullptr;
    if (Direct3DRMCreate(&premier) == D3DRM_OK) {
        premier->QueryInterface(IID_IDirect3DRM3, reinterpret_cast<void**>(&pRM));
        premier->Release();
    }
    if (pRM)
        pRM->CreateFrame(nullptr, &pRacine);
    for (int i = 0; i < this->nbCV && pRacine && listes; ++i) {
        // As for the demonstration, a kite flies from its second element on.
        if (listes[i].nbNoeud() < 2)
            continue;
        TKite& k = Kites[i];
        if (pRM->CreateObject(CLSID_CDirect3DRMFrameInterpolator, nullptr, IID_IDirect3DRMInterpolator,
                              reinterpret_cast<void**>(&k.pInterp)) != D3DRM_OK)
            continue;
        IDirect3DRMFrame3* cles = nullptr;
        k.pInterp->QueryInterface(IID_IDirect3DRMFrame3, reinterpret_cast<void**>(&cles));
        k.Constructeur.Trajectoire(k.pInterp, cles);
        if (cles)
            cles->Release();
        if (pRM->CreateFrame(pRacine, &k.pModele) != D3DRM_OK)
            continue;
        k.pInterp->AttachObject(k.pModele);
        k.bPiste = true;
        nbElements += listes[i].nbNoeud();
        TempsFin = std::max(TempsFin, static_cast<TElt*>(listes[i].Dernier())->Gett2Param());
    }
}

TVerification::~TVerification() {
    for (TKite& k : Kites) {
        if (k.pInterp)
            k.pInterp->Release();
        if (k.pModele)
            k.pModele->Release();
    }
    if (pRacine)
        pRacine->Release();
    if (pRM)
        pRM->Release();
}

void TVerification::Construire(int nb) {
    // The builder writes its keys relative to the scene's root, and the elements find their
    // builder through the demonstration: both are the check's own while it emits.
    IDirect3DRMFrame3* monde = _lpD3DRMF3World;
    _lpD3DRMF3World = pRacine;
    for (int i = 0; i < 6; ++i)
        ConstructeursVerification[i] = i < nbCV && Kites[i].bPiste ? &Kites[i].Constructeur : nullptr;
    TConstructeurCV::SetRecherche([](const TListeCV* liste) -> TConstructeurCV* {
        return liste && liste->Num >= 0 && liste->Num < 6 ? ConstructeursVerification[liste->Num] : nullptr;
    });
    for (int n = 0; n < nb && iCVConstruit < nbCV;) {
        if (!Kites[iCVConstruit].bPiste) {
            ++iCVConstruit;
            continue;
        }
        pEltAConstruire = pEltAConstruire ? static_cast<TElt*>(pEltAConstruire->GetSuivant())
                                          : static_cast<TElt*>(pListes[iCVConstruit].Premier());
        if (!pEltAConstruire) {
            ++iCVConstruit;
            continue;
        }
        pEltAConstruire->DirectX();
        ++n;
        ++nbConstruits;
        // The next element is taken from this one only once it has emitted.
        if (!pEltAConstruire->GetSuivant()) {
            pEltAConstruire = nullptr;
            ++iCVConstruit;
        }
    }
    TConstructeurCV::SetRecherche(
        [](const TListeCV* liste) -> TConstructeurCV* { return CV::DeLaDemo(liste); });
    std::fill(std::begin(ConstructeursVerification), std::end(ConstructeursVerification), nullptr);
    _lpD3DRMF3World = monde;
    bConstruit = iCVConstruit >= nbCV;
}

bool TVerification::Etape(int nbElts, int nbEchantillons) {
    if (bFini)
        return false;
    if (!bConstruit) {
        Construire(nbElts);
        return true;
    }
    for (int n = 0; n < nbEchantillons; ++n) {
        // The end itself is sampled, whatever the step.
        const float t = std::min(TempsCourant, TempsFin);
        Echantillon(t);
        TempsCourant += PasTemps;
        if (t >= TempsFin) {
            Termine();
            return false;
        }
    }
    return true;
}

int TVerification::Progression() const {
    if (bFini)
        return 100;
    if (!bConstruit)
        return nbElements > 0 ? PartConstruction * nbConstruits / nbElements : 0;
    const float part = TempsFin > 0 ? std::clamp(TempsCourant / TempsFin, 0.0f, 1.0f) : 1.0f;
    return std::min(99, PartConstruction + static_cast<int>((100 - PartConstruction) * part));
}

int TVerification::Vrilles(int iCV) const {
    const double tours = Kites[iCV].AngleTotal / DeuxPi;
    // Whole turns only; a thousandth of a turn absorbs the rounding of a kite come back round.
    return static_cast<int>(tours + (tours >= 0 ? 1e-3 : -1e-3));
}

TElt* TVerification::EltA(int iCV, float t) {
    TElt*& e = Kites[iCV].pEltCurseur;
    if (!e)
        e = static_cast<TElt*>(pListes[iCV].Premier());
    while (e && e->Gett2Param() < t && e->GetSuivant())
        e = static_cast<TElt*>(e->GetSuivant());
    while (e && e->GetPrecedent() && static_cast<TElt*>(e->GetPrecedent())->Gett2Param() >= t)
        e = static_cast<TElt*>(e->GetPrecedent());
    return e;
}

void TVerification::Echantillon(float t) {
    D3DVECTOR avant[6];
    for (int i = 0; i < nbCV; ++i) {
        TKite& k = Kites[i];
        if (!k.bPiste)
            continue;
        avant[i] = k.Pos;
        k.pInterp->Interpolate(t, nullptr, D3DRMINTERPOLATION_OPEN | D3DRMINTERPOLATION_LINEAR);
        k.pModele->GetPosition(pRacine, &k.Pos);
        if (bPremier)
            avant[i] = k.Pos;
        Tourne(k, i, t);
    }
    for (int a = 0; a < nbCV; ++a)
        for (int b = a + 1; b < nbCV; ++b)
            if (Kites[a].bPiste && Kites[b].bPiste)
                Rapproche(a, b, avant[a], avant[b], t);
    tPrecedent = t;
    bPremier = false;
}

void TVerification::Tourne(TKite& k, int iCV, float t) {
    D3DVECTOR z, y;
    k.pModele->GetOrientation(pRacine, &z, &y);
    // The pilot looks along the lines, from where the pilot stands to the kite.
    const D3DVECTOR ligne = Moins(k.Pos, PositionPilote(iCV, nbCV));
    const double l = std::sqrt(Scalaire(ligne, ligne));
    double angle = 0;
    if (l <= 0 || !TourAutour(Vectoriel(y, z), y, z,
                              {static_cast<float>(ligne.x / l), static_cast<float>(ligne.y / l),
                               static_cast<float>(ligne.z / l)},
                              &angle))
        return;
    if (k.bAngle) {
        k.AngleTotal += Ramene(angle - k.Angle);
        const int vrilles = Vrilles(iCV);
        if (vrilles != k.DerniereVrille) {
            k.DerniereVrille = vrilles;
            k.pEltChangement = EltA(iCV, t);
        }
    }
    k.Angle = angle;
    k.bAngle = true;
}

void TVerification::Rapproche(int a, int b, const D3DVECTOR& a0, const D3DVECTOR& b0, float t) {
    float f = 0;
    const float d = DistanceMinPas(a0, b0, Kites[a].Pos, Kites[b].Pos, &f);
    TPaire& p = Paires[a][b];
    if (d < DistanceMin) {
        const float tMin = bPremier ? t : tPrecedent + f * (t - tPrecedent);
        if (!p.bProche || d < p.Plus.Distance)
            p.Plus = {a, b, tMin, d, EltA(a, tMin)};
        p.bProche = true;
        p.tDernierProche = t;
    } else if (p.bProche && t - p.tDernierProche >= EcartRapprochements) {
        ListeRapprochements.push_back(p.Plus);
        p.bProche = false;
    }
}

void TVerification::Termine() {
    for (int a = 0; a < nbCV; ++a)
        for (int b = a + 1; b < nbCV; ++b)
            if (Paires[a][b].bProche) {
                ListeRapprochements.push_back(Paires[a][b].Plus);
                Paires[a][b].bProche = false;
            }
    std::stable_sort(ListeRapprochements.begin(), ListeRapprochements.end(),
                     [](const TRapprochement& x, const TRapprochement& y) { return x.Temps < y.Temps; });
    bFini = true;
}

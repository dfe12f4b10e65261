#include "demo3d/TVerification.h"

#include <algorithm>
#include <cmath>

#include "demo3d/GeometrieVerification.h"
#include "demo3d/Pilotes.h"
#include "demo3d/TD3DDemo.h"
#include "elements/Elt.h"
#include "elements/TFeuille.h"
#include "elements/TPose.h"
#include "elements/TPt.h"
#include "model/TListeCV.h"
#include "platform/mci/SoundFile.h"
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

TV3 V(const D3DVECTOR& a) {
    return {a.x, a.y, a.z};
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
double DistanceMinPas(const TV3& a0, const TV3& b0, const TV3& a1, const TV3& b1, double* fraction) {
    const TV3 d0 = a0 - b0;
    const TV3 v = (a1 - b1) - d0;
    const double vv = Scalaire(v, v);
    const double f = vv > 0 ? std::clamp(-Scalaire(d0, v) / vv, 0.0, 1.0) : 0.0;
    *fraction = f;
    return Norme(d0 + f * v);
}

// The moment between two samples, a distance dPrecedent then d, where it fell under limite.
float MomentPassage(float t0, float t1, double dPrecedent, double d, double limite) {
    if (dPrecedent <= limite || dPrecedent <= d)
        return t1;
    return t0 + static_cast<float>((dPrecedent - limite) / (dPrecedent - d)) * (t1 - t0);
}

TPointf Lieu(const D3DVECTOR& p) {
    return {p.x, p.y};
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


TVerification::TVerification(TListeCV* listes, int nbCV, const TParamVerification& param)
    : nbCV(std::clamp(nbCV, 0, 6)), Param(param), pListes(listes),
      Rayon(TTerrain::EnUnites(param.Champ.Envergure) / 2), DistanceMinUnites(TTerrain::EnUnites(param.DistanceMin)),
      DistanceLignesUnites(TTerrain::EnUnites(param.DistanceLignes)) {
    IDirect3DRM* premier = nullptr;
    if (Direct3DRMCreate(&premier) == D3DRM_OK) {
        premier->QueryInterface(IID_IDirect3DRM3, reinterpret_cast<void**>(&pRM));
        premier->Release();
    }
    if (pRM)
        pRM->CreateFrame(nullptr, &pRacine);
    for (int i = 0; i < this->nbCV; ++i)
        Pilotes[i] = PositionPilote(i, this->nbCV, param.Champ);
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
        k.Constructeur.pRefus = &k.Refus;
        if (cles)
            cles->Release();
        if (pRM->CreateFrame(pRacine, &k.pModele) != D3DRM_OK)
            continue;
        k.pInterp->AttachObject(k.pModele);
        k.bPiste = true;
        k.Elts.reserve(static_cast<std::size_t>(listes[i].nbNoeud()));
        nbElements += listes[i].nbNoeud();
        // A time that is no number, a damaged file's, ends nothing.
        if (const float fin = static_cast<TElt*>(listes[i].Dernier())->Gett2Param(); std::isfinite(fin))
            TempsFin = std::max(TempsFin, fin);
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
        TKite& k = Kites[iCVConstruit];
        if (!k.bPiste) {
            ++iCVConstruit;
            continue;
        }
        pEltAConstruire = pEltAConstruire ? static_cast<TElt*>(pEltAConstruire->GetSuivant())
                                          : static_cast<TElt*>(pListes[iCVConstruit].Premier());
        if (!pEltAConstruire) {
            ++iCVConstruit;
            continue;
        }
        TElt* e = pEltAConstruire;
        const std::size_t refus = k.Refus.size();
        e->DirectX();
        const float t2 = e->Gett2Param();
        k.Elts.push_back({e, k.Elts.empty() ? t2 : k.Elts.back().t2, t2,
                          !e->SurPlace && !dynamic_cast<TPt*>(e), dynamic_cast<TPose*>(e) != nullptr,
                          e->pFen ? e->pFen->NumFeuille : 0});
        for (std::size_t r = refus; r < k.Refus.size(); ++r) {
            TConstat c{TGenreConstat::Refus};
            c.CV1 = iCVConstruit;
            c.Temps = t2;
            c.pElt = e;
            c.Feuille = k.Elts.back().Feuille;
            c.Texte = k.Refus[r];
            ListeConstats.push_back(c);
        }
        ++n;
        ++nbConstruits;
        // The next element is taken from this one only once it has emitted.
        if (!e->GetSuivant()) {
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
        const float fin = std::min(TempsFin, TempsMaxEchantillons);
        const float t = std::min(TempsCourant, fin);
        Echantillon(t);
        TempsCourant += PasTemps;
        if (t >= fin) {
            Conclut();
            return false;
        }
    }
    return true;
}

bool TVerification::Termine(const std::atomic<bool>& annule) {
    if (!bConstruit)
        return false;
    while (Etape()) {
        if (annule.load(std::memory_order_relaxed))
            return false;
    }
    return true;
}

int TVerification::Progression() const {
    if (bFini)
        return 100;
    if (!bConstruit)
        return nbElements > 0 ? PartConstruction * nbConstruits / nbElements : 0;
    const float fin = std::min(TempsFin, TempsMaxEchantillons);
    const float part = fin > 0 ? std::clamp(TempsCourant / fin, 0.0f, 1.0f) : 1.0f;
    return std::min(99, PartConstruction + static_cast<int>((100 - PartConstruction) * part));
}

int TVerification::Vrilles(int iCV) const {
    const double tours = Kites[iCV].AngleTotal / DeuxPi;
    // Whole turns only; a thousandth of a turn absorbs the rounding of a kite come back round.
    return static_cast<int>(tours + (tours >= 0 ? 1e-3 : -1e-3));
}

const TVerification::TEltPiste* TVerification::EltA(int iCV, float t) {
    TKite& k = Kites[iCV];
    if (k.Elts.empty())
        return nullptr;
    std::size_t& c = k.Curseur;
    c = std::min(c, k.Elts.size() - 1);
    while (k.Elts[c].t2 < t && c + 1 < k.Elts.size())
        ++c;
    while (c > 0 && k.Elts[c - 1].t2 >= t)
        --c;
    return &k.Elts[c];
}

TConstat TVerification::Constat(TGenreConstat genre, int iCV, float t) {
    TConstat c{genre};
    c.CV1 = iCV;
    c.Temps = t;
    if (const TEltPiste* e = EltA(iCV, t)) {
        c.pElt = e->pElt;
        c.Feuille = e->Feuille;
    }
    return c;
}

void TVerification::PoseModele(TKite& k, float t) {
    if (k.pInterp->PoseUnderRoot(t, k.CurseurCles, &k.Pos, &k.Normale, &k.Haut))
        return;
    k.pInterp->Interpolate(t, nullptr, D3DRMINTERPOLATION_OPEN | D3DRMINTERPOLATION_LINEAR);
    k.pModele->GetPosition(pRacine, &k.Pos);
    k.pModele->GetOrientation(pRacine, &k.Normale, &k.Haut);
}

void TVerification::Echantillon(float t) {
    D3DVECTOR avant[6], normalesAvant[6];
    std::copy(std::begin(Echantillons), std::end(Echantillons), std::begin(EchantillonsPrecedents));
    for (int i = 0; i < nbCV; ++i) {
        TKite& k = Kites[i];
        if (!k.bPiste)
            continue;
        avant[i] = k.Pos;
        normalesAvant[i] = k.Normale;
        PoseModele(k, t);
        if (bPremier) {
            avant[i] = k.Pos;
            normalesAvant[i] = k.Normale;
        }
        Tourne(k, i, t);
        TEchantillonKite& s = Echantillons[i];
        const TV3 normalePrecedente = bPremier ? Unitaire(V(k.Normale)) : s.Normale;
        s.Centre = V(k.Pos);
        s.Normale = Unitaire(V(k.Normale));
        const TV3 pilote = V(Pilotes[i]), ligne = s.Centre - pilote;
        s.Ligne = Norme(ligne);
        s.Bout = pilote + ((s.Ligne - Rayon) / s.Ligne) * ligne;
        s.Deplacement = s.Centre - V(avant[i]);
        s.Pivot = Norme(s.Normale - normalePrecedente);
        s.Mouvement = Norme(s.Deplacement);
    }
    std::copy(std::begin(avant), std::end(avant), std::begin(PosPrecedentes));
    for (int a = 0; a < nbCV; ++a)
        for (int b = 0; b < nbCV; ++b) {
            if (a == b || !Kites[a].bPiste || !Kites[b].bPiste)
                continue;
            if (a < b) {
                Rapproche(a, b, avant[a], avant[b], normalesAvant[a], normalesAvant[b], t);
                Lignes(a, b, t);
            }
            Traverse(a, b, t);
        }
    tPrecedent = t;
    bPremier = false;
}

void TVerification::Tourne(TKite& k, int iCV, float t) {
    const D3DVECTOR& z = k.Normale;
    const D3DVECTOR& y = k.Haut;
    // The pilot looks along the lines, from where the pilot stands to the kite.
    const TV3 ligne = V(k.Pos) - V(Pilotes[iCV]);
    const double l = Norme(ligne);
    double angle = 0;
    // A track through no number (a damaged file's) turns nothing.
    if (!(l > 0) || !std::isfinite(l) || !TourAutour(Vectoriel(y, z), y, z,
                              {static_cast<float>(ligne.x / l), static_cast<float>(ligne.y / l),
                               static_cast<float>(ligne.z / l)},
                              &angle) ||
        !std::isfinite(angle))
        return;
    if (k.bAngle) {
        k.AngleTotal += Ramene(angle - k.Angle);
        const int vrilles = Vrilles(iCV);
        if (vrilles != k.DerniereVrille) {
            k.DerniereVrille = vrilles;
            const TEltPiste* e = EltA(iCV, t);
            k.pEltChangement = e ? e->pElt : nullptr;
            k.FeuilleChangement = e ? e->Feuille : 0;
        }
    }
    k.Angle = angle;
    k.bAngle = true;
}

void TVerification::Proche(TEpisode& e, const TConstat& c, float t, bool garderPlusProche, double centres) {
    // Discs that overlap are nearest where their centres are.
    if (!e.bProche || (garderPlusProche && (c.Valeur < e.Retenu.Valeur ||
                                            (c.Valeur == e.Retenu.Valeur && centres < e.Centres)))) {
        e.Retenu = c;
        e.Centres = centres;
    }
    e.bProche = true;
    e.tDernierProche = t;
}

void TVerification::Eloigne(TEpisode& e, float t) {
    if (e.bProche && t - e.tDernierProche >= EcartRapprochements) {
        ListeConstats.push_back(e.Retenu);
        e.bProche = false;
    }
}

void TVerification::Rapproche(int a, int b, const D3DVECTOR& a0, const D3DVECTOR& b0, const D3DVECTOR& na0,
                              const D3DVECTOR& nb0, float t) {
    TEpisode& e = Paires[a][b];
    // Kites flying side by side come no nearer than their relative move and the sweep of their
    // rims allow: one measure lasts them as many samples as that margin holds.
    const TEchantillonKite &sa = Echantillons[a], &sb = Echantillons[b];
    const double mouvement = Norme(sb.Deplacement - sa.Deplacement) + Rayon * (sa.Pivot + sb.Pivot);
    e.Marge -= mouvement;
    if (e.Marge > ToleranceMarge) {
        Eloigne(e, t);
        return;
    }
    double f = 0;
    const TV3 pa0 = V(a0), pb0 = V(b0), pa1 = V(Kites[a].Pos), pb1 = V(Kites[b].Pos);
    const double centres = DistanceMinPas(pa0, pb0, pa1, pb1, &f);
    // Two discs are never nearer than their centres less both radii.
    if (centres - 2 * Rayon >= DistanceMinUnites) {
        e.Marge = centres - 2 * Rayon - DistanceMinUnites;
        Eloigne(e, t);
        return;
    }
    const auto disque = [&](const TV3& p0, const TV3& p1, const D3DVECTOR& n0, const D3DVECTOR& n1) {
        const TV3 n = Unitaire((1 - f) * V(n0) + f * V(n1));
        return TDisque{p0 + f * (p1 - p0), Scalaire(n, n) > 0 ? n : Unitaire(V(n1)), Rayon};
    };
    const TDisque da = disque(pa0, pa1, na0, Kites[a].Normale);
    bool exacte = false;
    const double d = DistanceDisques(da, disque(pb0, pb1, nb0, Kites[b].Normale), &exacte);
    // Measured within the step: at its end the discs may be a step's move nearer.
    e.Marge = exacte ? d - DistanceMinUnites - mouvement : -1;
    if (d >= DistanceMinUnites) {
        Eloigne(e, t);
        return;
    }
    TConstat c = Constat(TGenreConstat::Rapprochement, a, bPremier ? t : tPrecedent + static_cast<float>(f) * (t - tPrecedent));
    c.CV2 = b;
    c.Valeur = TTerrain::EnMetres(static_cast<float>(d));
    c.bLieu = true;
    c.Lieu = {static_cast<float>(da.Centre.x), static_cast<float>(da.Centre.y)};
    Proche(e, c, t, true, centres);
}

double TVerification::DistanceLignes(int a, int b, const D3DVECTOR& cva, const D3DVECTOR& cvb, bool* auCV) const {
    const TV3 pa = V(Pilotes[a]), ka = V(cva), pb = V(Pilotes[b]), kb = V(cvb);
    double s = 0, u = 0;
    const double d = DistanceSegments(pa, ka, pb, kb, &s, &u);
    // Lines that come together where one meets its kite are a kite on a line, which the kites'
    // own checks report.
    *auCV = (1 - s) * Norme(ka - pa) < Rayon || (1 - u) * Norme(kb - pb) < Rayon;
    return d;
}

void TVerification::Lignes(int a, int b, float t) {
    TEpisode& e = PairesLignes[a][b];
    // Every point of a line moves no more than its kite.
    e.Marge -= Echantillons[a].Mouvement + Echantillons[b].Mouvement;
    if (e.Marge > ToleranceMarge) {
        Eloigne(e, t);
        e.bPrecedenteAMesurer = true;
        return;
    }
    bool auCV = false;
    const double d = DistanceLignes(a, b, Kites[a].Pos, Kites[b].Pos, &auCV);
    e.Marge = d - DistanceLignesUnites;
    if (auCV || d >= DistanceLignesUnites) {
        Eloigne(e, t);
        e.DistancePrecedente = auCV ? -1 : d;
        e.bPrecedenteAMesurer = false;
        return;
    }
    if (e.bPrecedenteAMesurer) {
        bool auCVAvant = false;
        const double avant = DistanceLignes(a, b, PosPrecedentes[a], PosPrecedentes[b], &auCVAvant);
        e.DistancePrecedente = auCVAvant ? -1 : avant;
        e.bPrecedenteAMesurer = false;
    }
    ProcheLignes(e, TGenreConstat::CroisementLignes, a, b, d, t);
}

void TVerification::Traverse(int k, int j, float t) {
    TEpisode& e = Traversees[k][j];
    const TEchantillonKite &sk = Echantillons[k], &sj = Echantillons[j];
    if (sj.Ligne <= Rayon) {
        Eloigne(e, t);
        e.DistancePrecedente = -1;
        e.bPrecedenteAMesurer = false;
        e.Marge = -1;
        return;
    }
    // The lines' end moves no more than their kite, the disc no more than its centre and the
    // sweep of its rim.
    e.Marge -= sj.Mouvement + sk.Mouvement + Rayon * sk.Pivot;
    if (e.Marge > ToleranceMarge) {
        Eloigne(e, t);
        e.bPrecedenteAMesurer = true;
        return;
    }
    double minorant = 0;
    const double d = DistanceTraversee(sk, j, sj, &minorant);
    e.Marge = minorant - DistanceLignesUnites;
    if (d >= DistanceLignesUnites) {
        Eloigne(e, t);
        e.DistancePrecedente = d;
        e.bPrecedenteAMesurer = false;
        return;
    }
    if (e.bPrecedenteAMesurer) {
        double rien = 0;
        e.DistancePrecedente = DistanceTraversee(EchantillonsPrecedents[k], j, EchantillonsPrecedents[j], &rien);
        e.bPrecedenteAMesurer = false;
    }
    ProcheLignes(e, TGenreConstat::TraverseLignes, k, j, d, t);
}

double TVerification::DistanceTraversee(const TEchantillonKite& k, int j, const TEchantillonKite& sj,
                                        double* minorant) const {
    const TV3 pilote = V(Pilotes[j]), bout = sj.Bout;
    const TDisque cv{k.Centre, k.Normale, Rayon};
    // The disc is no nearer than its centre less its radius, nor than its plane when the lines are
    // all on one side of it, as the lines of kites in one plane are.
    const double hPilote = Scalaire(pilote - cv.Centre, cv.Normale), hBout = Scalaire(bout - cv.Centre, cv.Normale);
    double d = (hPilote > 0) == (hBout > 0) ? std::min(std::fabs(hPilote), std::fabs(hBout)) : 0.0;
    if (d < DistanceLignesUnites)
        d = std::max(d, DistancePointSegment(cv.Centre, pilote, bout) - Rayon);
    // Both are never more than the distance; the search along the rim may find a little more.
    *minorant = d;
    if (d < DistanceLignesUnites)
        d = DistanceDisqueSegment(cv, pilote, bout);
    return d;
}

void TVerification::ProcheLignes(TEpisode& e, TGenreConstat genre, int cv, int cv2, double d, float t) {
    TConstat c = Constat(genre, cv,
                         bPremier || e.DistancePrecedente < 0
                             ? t
                             : MomentPassage(tPrecedent, t, e.DistancePrecedente, d, DistanceLignesUnites));
    c.CV2 = cv2;
    c.Valeur = TTerrain::EnMetres(static_cast<float>(d));
    c.bLieu = true;
    c.Lieu = Lieu(Kites[cv].Pos);
    Proche(e, c, t, false);
    e.DistancePrecedente = d;
}

void TVerification::Vitesses() {
    for (int i = 0; i < nbCV; ++i) {
        TKite& k = Kites[i];
        if (!k.bPiste)
            continue;
        // The moving element just before, when the one before is one, and its speed.
        bool precedent = false;
        float vPrecedente = 0;
        for (const TEltPiste& e : k.Elts) {
            const float duree = e.t2 - e.t1;
            if (!e.Mobile || duree <= 0) {
                precedent = false;
                continue;
            }
            // The length flown, along the track.
            const auto trajet = k.pInterp->PositionPath(e.t1, e.t2);
            double longueur = 0;
            for (std::size_t p = 1; p < trajet.size(); ++p)
                longueur += Norme(V(trajet[p].second) - V(trajet[p - 1].second));
            // Units a hundredth to metres a second.
            const float v = TTerrain::EnMetres(static_cast<float>(longueur / duree)) * 100.0f;
            const auto constat = [&](TGenreConstat genre, float t, float valeur2) {
                TConstat c = Constat(genre, i, t);
                c.pElt = e.pElt;
                c.Feuille = e.Feuille;
                c.Valeur = v;
                c.Valeur2 = valeur2;
                PoseModele(k, t);
                c.bLieu = true;
                c.Lieu = Lieu(k.Pos);
                ListeConstats.push_back(c);
            };
            const float milieu = (e.t1 + e.t2) / 2;
            if (v < Param.VitesseMin)
                constat(TGenreConstat::VitesseBasse, milieu, Param.VitesseMin);
            if (v > Param.VitesseMax)
                constat(TGenreConstat::VitesseHaute, milieu, Param.VitesseMax);
            if (precedent && std::fabs(v - vPrecedente) > Param.EcartVitesse)
                constat(TGenreConstat::ChangementVitesse, e.t1, vPrecedente);
            precedent = true;
            vPrecedente = v;
        }
    }
}

void TVerification::Fenetre() {
    for (int i = 0; i < nbCV; ++i) {
        TKite& k = Kites[i];
        if (!k.bPiste || k.Elts.empty())
            continue;
        // The track is straight between its keys: its farthest points are keys.
        const auto trajet = k.pInterp->PositionPath(k.Elts.front().t2, k.Elts.back().t2);
        const TEltPiste* courant = nullptr;
        TConstat pire{TGenreConstat::HorsFenetre};
        float depassement = 0;
        const auto retient = [&] {
            if (depassement > 0)
                ListeConstats.push_back(pire);
            depassement = 0;
        };
        for (const auto& [t, p] : trajet) {
            const TEltPiste* e = EltA(i, t);
            if (e != courant) {
                retient();
                courant = e;
            }
            const bool pose = e && e->Pose;
            const std::pair<float, char> ecarts[] = {
                {-100.0f - p.x, 'x'}, {p.x - 100.0f, 'x'}, {p.y - 100.0f, 'y'}, {pose ? 0.0f : -p.y, 'y'}};
            for (const auto& [ecart, axe] : ecarts) {
                if (ecart <= depassement)
                    continue;
                depassement = ecart;
                pire = Constat(TGenreConstat::HorsFenetre, i, t);
                pire.Valeur = axe == 'x' ? p.x : p.y;
                pire.Texte = std::string(1, axe);
                pire.bLieu = true;
                pire.Lieu = {std::clamp(p.x, -100.0f, 100.0f), std::clamp(p.y, 0.0f, 100.0f)};
            }
        }
        retient();
    }
}

void TVerification::Musique() {
    const double duree = TempsFin / 100.0;
    SoundFile son;
    if (!Param.Musique.empty() && son.Open(Param.Musique) == 0)
        SecondesMusique = static_cast<double>(son.Frames()) / son.Rate();
    if (SecondesMusique >= 0 && std::fabs(SecondesMusique - duree) >= ToleranceFinMusique) {
        TConstat c{TGenreConstat::FinMusique};
        c.Temps = TempsFin;
        c.Valeur = static_cast<float>(SecondesMusique - duree);
        ListeConstats.push_back(c);
    }
    if (Param.DureeMax > 0 && (duree < Param.DureeMin || duree > Param.DureeMax)) {
        TConstat c{TGenreConstat::DureeCompetition};
        c.Temps = TempsFin;
        c.Valeur = static_cast<float>(duree);
        ListeConstats.push_back(c);
    }
}

void TVerification::Conclut() {
    for (auto* episodes : {&Paires, &PairesLignes, &Traversees})
        for (int a = 0; a < nbCV; ++a)
            for (int b = 0; b < nbCV; ++b) {
                TEpisode& e = (*episodes)[a][b];
                if (e.bProche) {
                    ListeConstats.push_back(e.Retenu);
                    e.bProche = false;
                }
            }
    Vitesses();
    Fenetre();
    Musique();
    std::stable_sort(ListeConstats.begin(), ListeConstats.end(), [](const TConstat& x, const TConstat& y) {
        return x.Genre != y.Genre ? x.Genre < y.Genre : x.Temps < y.Temps;
    });
    bFini = true;
}

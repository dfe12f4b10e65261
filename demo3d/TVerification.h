#pragma once

#include <vector>

#include "demo3d/CV.h"
#include "platform/rm/RmTypes.h"

class IDirect3DRM3;
class IDirect3DRMFrame3;
class IDirect3DRMInterpolator;
class TElt;
class TListeCV;

// Two kites closer than the distance asked for: the moment of their nearest approach in one
// episode of closeness, and the element kite CV1 flies at that moment.
struct TRapprochement {
    int CV1;
    int CV2;
    float Temps;
    float Distance;
    TElt* pElt;
};

// The checks a team runs before the field, on the tracks the keyframe builder writes for the
// demonstration, built here on interpolators of their own so that the scene is not touched:
// each kite's net line twists at the end and the moments two kites come too close. Building the
// tracks and sampling them both go in steps, so that a progress dialog can follow and cancel;
// the routine must not change between two steps.
class TVerification {
public:
    // Time between two samples, in hundredths of a second.
    static constexpr float PasTemps = 2.0f;
    // Moments of closeness of the same two kites less than this apart are one approach: kites
    // flying side by side at about the distance asked for are reported once.
    static constexpr float EcartRapprochements = 50.0f;

    TVerification(TListeCV* listes, int nbCV, float distanceMin);
    ~TVerification();
    TVerification(const TVerification&) = delete;
    TVerification& operator=(const TVerification&) = delete;

    // Emits up to nbElements elements, or samples up to nbEchantillons more moments once every
    // track is built; false once the routine's end is passed.
    bool Etape(int nbElements = 200, int nbEchantillons = 1000);
    bool Fini() const { return bFini; }
    // Percentage of the work done.
    int Progression() const;

    // A kite of fewer than two elements has no track: it is in no count.
    bool APiste(int iCV) const { return iCV >= 0 && iCV < nbCV && Kites[iCV].bPiste; }
    // Whole turns of kite iCV about its lines, anticlockwise as its pilot sees them positive.
    int Vrilles(int iCV) const;
    // The element flown when kite iCV's count last changed; null when it never did.
    TElt* EltVrilles(int iCV) const { return Kites[iCV].pEltChangement; }
    // In time order.
    const std::vector<TRapprochement>& Rapprochements() const { return ListeRapprochements; }

    const int nbCV;
    const float DistanceMin;
    float TempsFin = 0;

private:
    struct TKite {
        IDirect3DRMInterpolator* pInterp = nullptr;
        IDirect3DRMFrame3* pModele = nullptr;
        CV Constructeur;
        bool bPiste = false;
        D3DVECTOR Pos{};
        // The turn about the lines at the last sample, and the turns summed since the start.
        bool bAngle = false;
        double Angle = 0;
        double AngleTotal = 0;
        int DerniereVrille = 0;
        TElt* pEltChangement = nullptr;
        // Where the search of the element flown at a time left off.
        TElt* pEltCurseur = nullptr;
    };
    struct TPaire {
        bool bProche = false;
        float tDernierProche = 0;
        TRapprochement Plus{};
    };

    // Emits up to nb elements of the tracks, in kite and list order.
    void Construire(int nb);
    void Echantillon(float t);
    void Tourne(TKite& k, int iCV, float t);
    void Rapproche(int a, int b, const D3DVECTOR& a0, const D3DVECTOR& b0, float t);
    void Termine();
    // The element of kite iCV flown at t: the first whose end is at or after t.
    TElt* EltA(int iCV, float t);

    TListeCV* pListes;
    IDirect3DRM3* pRM = nullptr;
    IDirect3DRMFrame3* pRacine = nullptr;
    TKite Kites[6];
    TPaire Paires[6][6];
    // The next element to emit.
    int iCVConstruit = 0;
    TElt* pEltAConstruire = nullptr;
    int nbElements = 0;
    int nbConstruits = 0;
    bool bConstruit = false;
    float TempsCourant = 0;
    float tPrecedent = 0;
    bool bPremier = true;
    bool bFini = false;
    std::vector<TRapprochement> ListeRapprochements;
};

#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "demo3d/CV.h"
#include "demo3d/GeometrieVerification.h"
#include "model/TPointf.h"
#include "model/ParamVerification.h"
#include "platform/rm/IDirect3DRMInterpolator.h"
#include "platform/rm/RmTypes.h"

class IDirect3DRM3;
class IDirect3DRMFrame3;
class TElt;
class TListeCV;

enum class TGenreConstat {
    // The demonstration refuses to fly an element.
    Refus,
    Rapprochement,
    CroisementLignes,
    TraverseLignes,
    VitesseBasse,
    VitesseHaute,
    ChangementVitesse,
    HorsFenetre,
    FinMusique,
    DureeCompetition,
};

// One finding of the check. pElt is the element kite CV1 flies then, taken only to be shown
// (through the sheet number recorded with it) while the routine is as the check saw it.
struct TConstat {
    TGenreConstat Genre;
    int CV1 = -1;
    int CV2 = -1;
    // Hundredths of a second.
    float Temps = 0;
    // Metres, metres a second or seconds, as the kind of finding measures.
    float Valeur = 0;
    // The speed before a change of speed; the lowest or highest allowed.
    float Valeur2 = 0;
    TElt* pElt = nullptr;
    int Feuille = 0;
    // Where it happens on the sheet, when it happens at a place.
    bool bLieu = false;
    TPointf Lieu;
    // A refusal's message; the axis and coordinate of a way out of the window ('x' or 'y').
    std::string Texte;
};

// The checks a team runs before the field, on the tracks the keyframe builder writes for the
// demonstration, built here on interpolators of their own so that the scene is not touched: each
// kite's net line twists at the end, kites closer than allowed between their wingtips, lines that
// cross or that a kite flies through, speeds, the way out of the flight area, and the routine's
// end against the music and the competition's length.
//
// Building the tracks reads the routine and goes in steps on the thread that edits it; the
// routine must not change between two steps. Once built (Construit), the rest reads only what the
// check took and may run on any one thread, in steps too, so that a progress dialog can follow
// and a live run be cancelled.
class TVerification {
public:
    // Time between two samples, in hundredths of a second.
    static constexpr float PasTemps = 2.0f;
    // Moments of closeness of the same two kites less than this apart are one episode: kites
    // flying side by side at about the distance asked for are reported once.
    static constexpr float EcartRapprochements = 50.0f;
    // The tracks are sampled up to an hour at most: a time of a damaged file may be far beyond.
    static constexpr float TempsMaxEchantillons = 360000.0f;
    // A routine that ends less than this before or after its music, in seconds, ends with it.
    static constexpr float ToleranceFinMusique = 1.0f;
    // In units of the 3D world: a margin of distance smaller than this, far above the rounding of
    // the distances, is measured again.
    static constexpr double ToleranceMarge = 1e-3;

    TVerification(TListeCV* listes, int nbCV, const TParamVerification& param);
    ~TVerification();
    TVerification(const TVerification&) = delete;
    TVerification& operator=(const TVerification&) = delete;

    // Emits up to nbElements elements, or samples up to nbEchantillons more moments once every
    // track is built; false once the routine's end is passed.
    bool Etape(int nbElements = 200, int nbEchantillons = 1000);
    bool Construit() const { return bConstruit; }
    bool Fini() const { return bFini; }
    // The rest of the check, once built, in steps, until done or annule is set; false when
    // cancelled.
    bool Termine(const std::atomic<bool>& annule);
    // Percentage of the work done.
    int Progression() const;

    // A kite of fewer than two elements has no track: it is in no count.
    bool APiste(int iCV) const { return iCV >= 0 && iCV < nbCV && Kites[iCV].bPiste; }
    // Whole turns of kite iCV about its lines, anticlockwise as its pilot sees them positive.
    int Vrilles(int iCV) const;
    // The element flown when kite iCV's count last changed; null when it never did.
    TElt* EltVrilles(int iCV) const { return Kites[iCV].pEltChangement; }
    int FeuilleVrilles(int iCV) const { return Kites[iCV].FeuilleChangement; }
    // By kind in the order of TGenreConstat, in time order within a kind.
    const std::vector<TConstat>& Constats() const { return ListeConstats; }
    // The music's length in seconds, negative when there is none or it cannot be read.
    double DureeMusique() const { return SecondesMusique; }

    const int nbCV;
    const TParamVerification Param;
    float TempsFin = 0;

private:
    // What the check keeps of an element, read while the tracks are built.
    struct TEltPiste {
        TElt* pElt;
        float t1;
        float t2;
        bool Mobile;
        bool Pose;
        int Feuille;
    };
    struct TKite {
        IDirect3DRMInterpolator* pInterp = nullptr;
        IDirect3DRMFrame3* pModele = nullptr;
        CV Constructeur;
        std::vector<std::string> Refus;
        bool bPiste = false;
        D3DVECTOR Pos{};
        // The normal of the sail and the kite's nose.
        D3DVECTOR Normale{0, 0, 1};
        D3DVECTOR Haut{0, 1, 0};
        // The turn about the lines at the last sample, and the turns summed since the start.
        bool bAngle = false;
        double Angle = 0;
        double AngleTotal = 0;
        int DerniereVrille = 0;
        TElt* pEltChangement = nullptr;
        int FeuilleChangement = 0;
        std::vector<TEltPiste> Elts;
        // Where the search of the element flown at a time left off.
        std::size_t Curseur = 0;
        // Where the walk through the track's keys left off.
        IDirect3DRMInterpolator::TCursor CurseurCles;
    };
    // The closeness of two kites, or of two kites' lines, along the samples.
    struct TEpisode {
        bool bProche = false;
        float tDernierProche = 0;
        // The distance at the last sample, for the moment it fell under the one allowed; to be
        // measured from the last sample's poses when that sample was passed over.
        double DistancePrecedente = -1;
        bool bPrecedenteAMesurer = false;
        TConstat Retenu{};
        // Between the centres at the moment retained.
        double Centres = 0;
        // How much farther than allowed the two are at least, from the last distance measured
        // less all the moves since: while it stays above rounding, the samples need no measure.
        double Marge = -1;
    };
    // What every pair's checks read of a kite at a sample, measured once for all its pairs.
    struct TEchantillonKite {
        TV3 Centre;
        TV3 Normale;
        // Kite j's lines up to the edge of kite j itself, and their length to its centre.
        TV3 Bout;
        double Ligne = 0;
        // The move of the centre since the last sample, its length, and the chord of the turn of
        // the normal.
        TV3 Deplacement;
        double Mouvement = 0;
        double Pivot = 0;
    };

    // Emits up to nb elements of the tracks, in kite and list order.
    void Construire(int nb);
    // Poses kite k's model at t: the one way the check reads the tracks.
    void PoseModele(TKite& k, float t);
    void Echantillon(float t);
    void Tourne(TKite& k, int iCV, float t);
    void Rapproche(int a, int b, const D3DVECTOR& a0, const D3DVECTOR& b0, const D3DVECTOR& na0,
                   const D3DVECTOR& nb0, float t);
    void Lignes(int a, int b, float t);
    // The lines of kites a and b with the kites at cva and cvb: their distance, and whether they
    // come together where one meets its kite.
    double DistanceLignes(int a, int b, const D3DVECTOR& cva, const D3DVECTOR& cvb, bool* auCV) const;
    void Traverse(int k, int j, float t);
    // How near kite k comes to kite j's lines, and a value never more than the true distance.
    double DistanceTraversee(const TEchantillonKite& k, int j, const TEchantillonKite& sj, double* minorant) const;
    // Kite cv and what of cv2 comes within the lines' distance d at t: the episode e goes on or
    // starts, from the moment the distance was crossed between the last sample and this one.
    void ProcheLignes(TEpisode& e, TGenreConstat genre, int cv, int cv2, double d, float t);
    // The episode e goes on, or starts with c, at t.
    void Proche(TEpisode& e, const TConstat& c, float t, bool garderPlusProche, double centres = 0);
    void Eloigne(TEpisode& e, float t);
    void Conclut();
    void Vitesses();
    void Fenetre();
    void Musique();
    // The element of kite iCV flown at t: the first whose end is at or after t.
    const TEltPiste* EltA(int iCV, float t);
    // A finding of kite iCV at t, with its element, sheet and place.
    TConstat Constat(TGenreConstat genre, int iCV, float t);

    TListeCV* pListes;
    IDirect3DRM3* pRM = nullptr;
    IDirect3DRMFrame3* pRacine = nullptr;
    TKite Kites[6];
    TEpisode Paires[6][6];
    TEpisode PairesLignes[6][6];
    TEpisode Traversees[6][6];
    // In units of the 3D world.
    float Rayon;
    float DistanceMinUnites;
    float DistanceLignesUnites;
    D3DVECTOR Pilotes[6];
    TEchantillonKite Echantillons[6];
    TEchantillonKite EchantillonsPrecedents[6];
    // The kites at the last sample.
    D3DVECTOR PosPrecedentes[6]{};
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
    double SecondesMusique = -1;
    std::vector<TConstat> ListeConstats;
};

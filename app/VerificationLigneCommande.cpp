/*
 * Runs the routine check from a terminal. VerifieEnLigne parses the arguments, prepares Qt to work
 * without a display and hands the path and optional distance to VerifieRoutineEnLigne, which steps
 * a TVerification to its end and prints its report. A wrong argument or an unreadable file stops
 * the run before any check starts.
 */
#include "app/VerificationLigneCommande.h"

#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/RoutineSansFenetre.h"
#include "app/TaireQt.h"
#include "demo3d/RapportVerification.h"
#include "demo3d/TVerification.h"
#include "model/ParamVerification.h"
#include "model/Routine.h"
#include "model/Terrain.h"
#include "platform/owl/TApplication.h"
#include "platform/win/PourquoiIlisible.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"

namespace {

constexpr const char* Usage =
    A_TRADUIRE("LigneCommande", "Usage : voltige --verifier [--distance M] ROUTINE.rou");
constexpr int Rien = 0;
constexpr int Constats = 1;
constexpr int Illisible = 2;

// A distance in metres, with a decimal point or comma.
bool LitDistance(std::string texte, float* distance) {
    for (char& c : texte)
        if (c == ',')
            c = '.';
    // strtof leaves fin at the start when it reads no number, else on the first unread character:
    // "2,5" gives 2.5, while "2,5m", "inf" and "-1" are refused and leave *distance untouched.
    char* fin = nullptr;
    const float d = std::strtof(texte.c_str(), &fin);
    if (fin == texte.c_str() || *fin || !std::isfinite(d) || d < 0)
        return false;
    *distance = d;
    return true;
}

} // namespace

bool EstVerification(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--verifier") == 0)
            return true;
    return false;
}

int VerifieEnLigne(int argc, char** argv) {
    std::string chemin;
    std::optional<float> distance;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        float d = 0;
        if (a == "--verifier")
            continue;
        // A --distance whose value is absent or refused also fails the next test, as it starts
        // with two dashes, and so ends as a wrong argument; a second path does too.
        if (a == "--distance" && i + 1 < argc && LitDistance(argv[i + 1], &d)) {
            distance = d;
            ++i;
        } else if (a.rfind("--", 0) != 0 && chemin.empty()) {
            chemin = a;
        } else {
            std::cerr << "voltige : "
                      << FormatString(Traduit("LigneCommande", "argument incorrect « %s »").c_str(),
                                      a.c_str())
                      << '\n'
                      << Traduit("LigneCommande", Usage) << '\n';
            return Illisible;
        }
    }
    if (chemin.empty()) {
        std::cerr << Traduit("LigneCommande", Usage) << '\n';
        return Illisible;
    }
    // The 0 keeps a platform already set in the environment. This and the message filter must
    // precede the application object, whose creation loads the platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TaireQt();
    TApplication application;
    return VerifieRoutineEnLigne(chemin, distance, std::cout, std::cerr);
}

int VerifieRoutineEnLigne(const std::string& chemin, std::optional<float> distance, std::ostream& out,
                          std::ostream& err) {
    if (const std::string raison = PourquoiIlisible(chemin); !raison.empty()) {
        err << FormatString(Traduit("LigneCommande", "Impossible d'ouvrir « %s » : %s.").c_str(),
                            chemin.c_str(), raison.c_str())
            << '\n';
        return Illisible;
    }
    return AvecRoutineSansFenetre(chemin, err, "", Illisible, [&](TFenDessin&) {
        // Works on a copy, so the distance given for this run leaves the kept settings as they
        // are.
        TParamVerification param = ParamVerification;
        if (distance)
            param.DistanceMin = *distance;
        param.Champ = Terrain;
        param.Musique = _FichierMusique;
        TVerification verification(TabLElt, nbCV, param);
        // Each call does one step and answers whether to go on; the report is made after the last.
        while (verification.Etape()) {
        }
        for (const TLigneRapport& ligne : RapportVerification(verification))
            out << ligne.Texte << '\n';
        return verification.Constats().empty() ? Rien : Constats;
    });
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/VerificationLigneCommande.h"

namespace {

std::string Lit(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream texte;
    texte << f.rdbuf();
    return texte.str();
}

// The check's report on the sample and on two routines of every kind of element, one flown by six
// kites stacked closer than their span all the way, one by kites crossing each other's lines: the
// report they have always given, line for line. The check skips what it can prove far; it must
// find what it found.
TEST(RapportVerification, IsTheOneTheseRoutinesHaveAlwaysGiven) {
    const char* source = std::getenv("VOLTIGE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::string dossier = std::string(source) + "/tests/app/verification/";
    const std::pair<std::string, std::string> cas[] = {
        {std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou", dossier + "Exemple.txt"},
        {dossier + "formation.rou", dossier + "formation.txt"},
        {dossier + "croisements.rou", dossier + "croisements.txt"},
    };
    for (const auto& [routine, rapport] : cas) {
        SCOPED_TRACE(routine);
        std::ostringstream sortie, erreurs;
        EXPECT_EQ(VerifieRoutineEnLigne(routine, std::nullopt, sortie, erreurs), 1);
        EXPECT_EQ(erreurs.str(), "");
        EXPECT_EQ(sortie.str(), Lit(rapport));
    }
}

} // namespace

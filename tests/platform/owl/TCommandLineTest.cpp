/*
 * Checks the command line parser: whether the program goes on, its exit code, the file named, and
 * what is printed on each stream. A table of cases runs through one parameterised test, and a
 * separate test places the epilogue in the help text.
 */
#include "platform/owl/TCommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One command line without the program name, and what it must give; sortie is the exit code,
// compared just when continuer is false.
struct Cas {
    std::vector<std::string> arguments;
    bool continuer;
    int sortie;
    std::string fichier;
    std::string sortieStandard; // a part of what goes to stdout
    std::string erreurs;        // a part of what goes to stderr
};

class LigneCommande : public ::testing::TestWithParam<Cas> {};

TEST_P(LigneCommande, HelpVersionErrorsAndTheFile) {
    const Cas& c = GetParam();
    // The path is there to be stripped: the usage and version texts name the program voltige
    // alone.
    std::vector<std::string> mots = {"/chemin/de/voltige"};
    mots.insert(mots.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of mots, so mots must not grow or change once this loop has
    // run.
    for (std::string& m : mots)
        argv.push_back(m.data());
    // As for main, argv ends with a null pointer that argc does not count.
    argv.push_back(nullptr);

    TCommandLine ligne("Éditeur de ballets", "2.3.4", "fichier", "routine à ouvrir");
    // Both streams are captured around Parse alone and released before the checks, so that failure
    // messages are not swallowed.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const bool continuer = ligne.Parse(static_cast<int>(mots.size()), argv.data());
    const std::string sortie = testing::internal::GetCapturedStdout();
    const std::string erreurs = testing::internal::GetCapturedStderr();

    EXPECT_EQ(continuer, c.continuer);
    if (!continuer)
        EXPECT_EQ(ligne.ExitCode(), c.sortie);
    EXPECT_EQ(ligne.File(), c.fichier);
    EXPECT_NE(sortie.find(c.sortieStandard), std::string::npos) << sortie;
    EXPECT_NE(erreurs.find(c.erreurs), std::string::npos) << erreurs;
    // Finding an empty string succeeds in any text, so an empty expectation needs this stricter
    // check that nothing was printed.
    if (c.sortieStandard.empty())
        EXPECT_EQ(sortie, "");
    if (c.erreurs.empty())
        EXPECT_EQ(erreurs, "");
}

const std::string Usage = "Utilisation : voltige [options] [fichier]";

INSTANTIATE_TEST_SUITE_P(
    Cas, LigneCommande,
    ::testing::Values(Cas{{}, true, 0, "", "", ""}, Cas{{"routine.rou"}, true, 0, "routine.rou", "", ""},
                      Cas{{"--help"}, false, 0, "", Usage, ""},
                      Cas{{"-h"}, false, 0, "", "-v, --version  Affiche la version du programme.", ""},
                      Cas{{"--version"}, false, 0, "", "voltige 2.3.4\n", ""},
                      Cas{{"--inconnue"}, false, 1, "", "", "voltige: Option inconnue"},
                      Cas{{"a.rou", "b.rou"}, false, 1, "", "", "un seul fichier"}));

TEST(LigneCommandeEpilogue, TheOtherFormsFollowTheUsage) {
    std::string programme = "voltige", option = "--help";
    char* argv[] = {programme.data(), option.data(), nullptr};
    TCommandLine ligne("Éditeur de ballets", "2.3.4", "fichier", "routine à ouvrir");
    ligne.SetEpilogue("Commandes sans fenêtre :\n  voltige --verifier ROUTINE.rou\n");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ligne.Parse(2, argv));
    const std::string sortie = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ligne.ExitCode(), 0);
    // The epilogue is searched for from here on, which proves that it comes after the list of
    // arguments, with a blank line between.
    const std::size_t arguments = sortie.find("routine à ouvrir");
    ASSERT_NE(arguments, std::string::npos) << sortie;
    EXPECT_NE(sortie.find("\n\nCommandes sans fenêtre :\n  voltige --verifier ROUTINE.rou\n", arguments),
              std::string::npos)
        << sortie;
}

} // namespace

/*
 * Calls OwlMain in this process with made-up command lines and checks its exit code and what it
 * prints. Help runs must return 0, and their captured standard output is compared with a stored
 * French text or searched for English and French phrases. Refused languages must return 1 with a
 * message on standard error.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/TApp.h"
#include "platform/owl/Langue.h"

// The language of a start, chosen on the command line.
namespace {

// The vector is taken by value because argv points into its strings, which must stay in place
// until OwlMain returns; hence the program name goes in first.
int Lance(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "voltige");
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    // Ends argv as main's would be, but is not counted: {"--help"} gives a count of 2 and three
    // pointers.
    argv.push_back(nullptr);
    return OwlMain(static_cast<int>(arguments.size()), argv.data());
}

std::string Aide(std::vector<std::string> arguments) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Lance(std::move(arguments)), 0);
    return testing::internal::GetCapturedStdout();
}

// A file that cannot be opened gives an empty string, which the test refuses before comparing.
std::string AideFrancaise() {
    std::ifstream fichier(std::string(std::getenv("VOLTIGE_SOURCE_DIR")) + "/tests/app/AideFr.txt", std::ios::binary);
    std::ostringstream texte;
    texte << fichier.rdbuf();
    return texte.str();
}

TEST(LangueDemarrage, HelpIsEnglishWithLangueEnAndTheFrenchTextByteForByteWithLangueFr) {
    const std::string attendue = AideFrancaise();
    ASSERT_FALSE(attendue.empty());
    EXPECT_EQ(Aide({"--langue", "fr", "--help"}), attendue);
    EXPECT_EQ(Aide({"--help", "--langue=fr"}), attendue);

    const std::string anglaise = Aide({"--langue", "en", "--help"});
    EXPECT_EQ(LangueInterface(), "en");
    for (const char* texte : {"Usage: voltige [options] [file]", "Displays this help.",
                              "routine (.rou) or figure (.fig) to open", "Commands without a window:",
                              "  voltige --verifier [--distance M] ROUTINE.rou\n"})
        EXPECT_NE(anglaise.find(texte), std::string::npos) << texte << " in\n" << anglaise;
    for (const char* francais : {"Utilisation", "Affiche", "fichier", "routine (.rou) ou", "écrit", "Commandes"})
        EXPECT_EQ(anglaise.find(francais), std::string::npos) << francais << " in\n" << anglaise;
    EXPECT_EQ(Aide({"--langue=EN", "--help"}), anglaise);
}

TEST(LangueDemarrage, AnUnknownOrMissingLanguageEndsAtOnceWithTheFault) {
    for (const std::vector<std::string>& ligne : {std::vector<std::string>{"--langue", "de"},
                                                  std::vector<std::string>{"--langue=klingon", "--help"},
                                                  std::vector<std::string>{"--langue"}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Lance(ligne), 1);
        const std::string erreur = testing::internal::GetCapturedStderr();
        // Only the start is compared, since what follows « may differ between the three lines.
        EXPECT_EQ(erreur.rfind("voltige: --langue attend fr (français) ou en (anglais), pas « ", 0), 0u) << erreur;
    }
    EXPECT_EQ(TApplication::GetApplication(), nullptr);
}

} // namespace

#include <QCryptographicHash>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/owl/UserSettings.h"
#include "platform/rm/XFileTrial.h"
#include "platform/win/Fichiers.h"

namespace {

std::string Empreinte(const std::string& chemin) {
    std::string octets;
    EXPECT_TRUE(LitFichier(chemin, octets));
    return QCryptographicHash::hash(QByteArray::fromStdString(octets), QCryptographicHash::Sha256).toHex().toStdString();
}

// A model of the program's data folder that reads safely is remembered by the digest of its bytes,
// so that later starts need not try it again; a damaged model, or one from elsewhere, never is.
TEST(EssaiModeles, OnlyDataFolderModelsThatReadAreRememberedBetweenRuns) {
    const std::string memoire = UserDataFolder() + "/modeles-essayes";
    std::filesystem::remove(memoire);
    const std::string modele = std::string(VOLTIGE_DATA_DIR) + "/CV3_4.x";
    ASSERT_TRUE(XFileReadsSafely(modele));
    std::string contenu;
    ASSERT_TRUE(LitFichier(memoire, contenu));
    EXPECT_EQ(contenu, Empreinte(modele) + "\n");

    const char* sources = std::getenv("VOLTIGE_SOURCE_DIR");
    ASSERT_NE(sources, nullptr);
    EXPECT_FALSE(XFileReadsSafely(std::string(sources) + "/tests/fuzz/modeles/plantage-lecteur.x"));
    // A model outside the data folder is tried, and not remembered.
    const std::filesystem::path ailleurs = std::filesystem::temp_directory_path() / "essai-modeles-CV3_5.x";
    std::filesystem::copy_file(std::string(VOLTIGE_DATA_DIR) + "/CV3_5.x", ailleurs,
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(XFileReadsSafely(ailleurs.string()));
    std::filesystem::remove(ailleurs);
    ASSERT_TRUE(LitFichier(memoire, contenu));
    EXPECT_EQ(contenu, Empreinte(modele) + "\n");
}

} // namespace

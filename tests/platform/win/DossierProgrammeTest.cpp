/*
 * Checks two helpers against real files: the search for the program's data folder and the French
 * wording for why a file cannot be read. Each test builds the paths it needs under its own
 * QTemporaryDir, which is deleted with its contents when the test ends, so neither test relies on
 * the other.
 */
#include "platform/win/DossierProgramme.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An installed program finds its data beside its own folder; anywhere else, the source tree's.
TEST(DossierProgramme, InstalledBesideTheExecutableOtherwiseTheSourceTree) {
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    const QString prefixe = racine.filePath("usr");
    ASSERT_TRUE(QDir().mkpath(prefixe + "/bin") && QDir().mkpath(prefixe + "/share/voltige"));
    const std::string executable = (prefixe + "/bin/voltige").toStdString();

    // share/voltige exists here but holds nothing, so the answer must still be the source tree's
    // folder. Creating Nuages.bmp below is what tips it.
    EXPECT_EQ(DossierDonneesProgramme(executable), VOLTIGE_DATA_DIR) << "an empty data folder is no data folder";
    QFile nuages(prefixe + "/share/voltige/Nuages.bmp");
    ASSERT_TRUE(nuages.open(QIODevice::WriteOnly));
    nuages.close();
    EXPECT_EQ(DossierDonneesProgramme(executable), (prefixe + "/share/voltige").toStdString());
    EXPECT_EQ(DossierDonneesProgramme(racine.filePath("ailleurs/voltige").toStdString()), VOLTIGE_DATA_DIR);
    // This test program lies in the build tree.
    EXPECT_EQ(DossierDonneesProgramme(), VOLTIGE_DATA_DIR);
}

} // namespace

#include "platform/win/PourquoiIlisible.h"

namespace {

TEST(PourquoiIlisible, SaysWhyInFrench) {
    QTemporaryDir racine;
    const QString lisible = racine.filePath("lisible.rou");
    QFile f(lisible);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // An empty answer means no obstacle; a file of zero bytes still counts as readable.
    EXPECT_EQ(PourquoiIlisible(lisible.toStdString()), "");
    EXPECT_EQ(PourquoiIlisible(racine.filePath("absent.rou").toStdString()), "ce fichier n'existe pas");
    EXPECT_EQ(PourquoiIlisible(racine.path().toStdString()), "c'est un dossier, pas un fichier");
    // An empty path is answered like a missing file, not like a folder.
    EXPECT_EQ(PourquoiIlisible(""), "ce fichier n'existe pas");
}

} // namespace

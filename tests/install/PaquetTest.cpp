/*
 * Builds the Debian package once with CPack, unpacks it into a temporary folder, then checks its
 * control fields, its files and lintian's verdict before running the program out of it. The
 * package and its unpacked tree sit side by side in the shared folder, so the tests can read
 * either without building again.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "LancementInstalle.h"

// The Debian package made by CPack from the build, unpacked and run as it would be installed.
namespace {

class Paquet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Dossier = new QTemporaryDir;
        ASSERT_TRUE(Dossier->isValid());
        QString sortie;
        // The -B option sends the package to the temporary folder, where Deb looks for it, and
        // keeps it out of the build tree.
        ASSERT_EQ(Outil(VOLTIGE_CPACK, {"-G", "DEB", "-B", Dossier->path(), "--config",
                                        QStringLiteral(VOLTIGE_BUILD_DIR "/CPackConfig.cmake")},
                        &sortie),
                  0)
            << sortie.toStdString();
        // Only extracts the files: it needs no root rights, runs no installation script and leaves
        // the system's package database alone.
        ASSERT_EQ(Outil("dpkg-deb", {"-x", Deb(), Dossier->filePath("racine")}, &sortie), 0) << sortie.toStdString();
    }
    static void TearDownTestSuite() {
        delete Dossier;
        Dossier = nullptr;
    }

    // Must match the name CPack gives the package: a VOLTIGE_VERSION of 1.0.0 gives
    // voltige_1.0.0_amd64.deb.
    static QString Deb() { return Dossier->filePath(QStringLiteral("voltige_%1_amd64.deb").arg(VOLTIGE_VERSION)); }
    // The exit code is not looked at: when the tool fails, the value is empty or holds its error
    // message, and the comparison in the test fails on it.
    static QString Champ(const char* champ) {
        QString valeur;
        Outil("dpkg-deb", {"--field", Deb(), champ}, &valeur);
        return valeur.trimmed();
    }
    // Here sortie must not be null, as it is written without a test. It stays unchanged when -1
    // comes from a tool that did not start or finish.
    static int Outil(const QString& programme, const QStringList& arguments, QString* sortie) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programme, arguments);
        if (!p.waitForFinished(300000))
            return -1;
        *sortie = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    static inline QTemporaryDir* Dossier = nullptr;
};

TEST_F(Paquet, HoldsWhatTheInstallInstallsWithTheLibrariesItNeeds) {
    ASSERT_TRUE(QFile::exists(Deb()));
    EXPECT_EQ(Champ("Package"), "voltige");
    EXPECT_EQ(Champ("Version"), VOLTIGE_VERSION);
    EXPECT_EQ(Champ("Architecture"), "amd64");
    const QString dependances = Champ("Depends");
    // Looks for a part of the field, since each name there may be followed by a version condition.
    for (const char* bibliotheque : {"libqt6widgets6", "libassimp5", "libsndfile1", "libsdl2-2.0-0"})
        EXPECT_TRUE(dependances.contains(bibliotheque)) << bibliotheque << " in " << dependances.toStdString();
    const QDir racine(Dossier->filePath("racine/usr"));
    for (const char* f : {"bin/voltige", "share/voltige/Exemple.rou", "share/voltige/CV1_1.x",
                          "share/applications/org.voltige.Voltige.desktop", "share/doc/voltige/copyright",
                          "share/doc/voltige/changelog.gz", "share/man/man1/voltige.1.gz"})
        EXPECT_TRUE(QFile::exists(racine.filePath(f))) << f;
}

TEST_F(Paquet, LintianFindsNoError) {
    // Without this, a missing lintian would answer -1 and look like a faulty package.
    if (QStandardPaths::findExecutable("lintian").isEmpty())
        GTEST_SKIP() << "lintian is not installed (scripts/setup.sh installs it)";
    QString sortie;
    EXPECT_EQ(Outil("lintian", {"--fail-on", "error", Deb()}, &sortie), 0) << sortie.toStdString();
}

TEST_F(Paquet, TheUnpackedProgramRunsOnTheSampleRoutine) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "the demonstration needs a display: run under xvfb-run";
    LanceInstalle(Dossier->filePath("racine"));
}

} // namespace

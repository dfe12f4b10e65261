/*
 * Installs the built program once into a temporary folder by running CMake's install step, then
 * checks the result from outside: the files present, what the desktop's own tools say of them, and
 * how the program behaves when started. The tests share that one folder through a static pointer,
 * and one of them adds a MIME database and a copied routine to it. External commands go through
 * one helper that turns a process into an exit code and its text, while the full run with a window
 * is left to LanceInstalle.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "LancementInstalle.h"

#include <sys/inotify.h>
#include <signal.h>
#include <unistd.h>

#include <set>
#include <string>

// The program installed into a staging folder (DESTDIR) under the prefix /usr, as a package
// would put it, then run from there.
namespace {

class Installation : public ::testing::Test {
protected:
    // Runs once before the first test, since an install for each test would be slow. The staging
    // folder must exist before its path goes into DESTDIR.
    static void SetUpTestSuite() {
        Racine = new QTemporaryDir;
        ASSERT_TRUE(Racine->isValid());
        QProcess install;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DESTDIR", Racine->path());
        install.setProcessEnvironment(env);
        // DESTDIR is put in front of the prefix: with a staging folder /tmp/x, the program lands
        // in /tmp/x/usr/bin, which is where Chemin looks.
        install.start(VOLTIGE_CMAKE, {"--install", VOLTIGE_BUILD_DIR, "--prefix", "/usr"});
        ASSERT_TRUE(install.waitForFinished(120000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    }
    static void TearDownTestSuite() {
        delete Racine;
        Racine = nullptr;
    }

    // Takes a path relative to the prefix: "bin/voltige" gives usr/bin/voltige inside the staging
    // folder.
    static QString Chemin(const QString& relatif) { return Racine->filePath("usr/" + relatif); }

    // Runs a tool to its end; answers its exit code, with what it printed.
    static int Outil(const QString& programme, const QStringList& arguments, QString* sortie = nullptr,
                     const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
        QProcess p;
        p.setProcessEnvironment(env);
        // Merged so that a tool's complaints on standard error reach sortie too, and so the
        // failure messages of the tests.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programme, arguments);
        // False when the tool could not be started as well as when it ran past two minutes; sortie
        // is then left as it was.
        if (!p.waitForFinished(120000))
            return -1;
        if (sortie)
            *sortie = QString::fromUtf8(p.readAll());
        // A crash answers -1, so that it can't pass for an exit code of 0.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // Static because the suite's set-up runs without a fixture object. Deleting it removes the
    // folder from the disk.
    static inline QTemporaryDir* Racine = nullptr;
};

TEST_F(Installation, PutsEveryFileInTheUsualPlacesOfThePrefix) {
    for (const char* f : {"bin/voltige", "share/voltige/Nuages.bmp", "share/voltige/Exemple.rou",
                          "share/voltige/Carre.fig", "share/voltige/CV1_1.x", "share/voltige/CV5_6.x",
                          "share/applications/org.voltige.Voltige.desktop",
                          "share/metainfo/org.voltige.Voltige.metainfo.xml",
                          "share/mime/packages/org.voltige.Voltige.xml",
                          "share/icons/hicolor/16x16/apps/org.voltige.Voltige.png",
                          "share/icons/hicolor/48x48/apps/org.voltige.Voltige.png",
                          "share/icons/hicolor/256x256/apps/org.voltige.Voltige.png"})
        EXPECT_TRUE(QFile::exists(Chemin(f))) << f;
    EXPECT_TRUE(QFileInfo(Chemin("bin/voltige")).isExecutable());
}

TEST_F(Installation, TheDesktopToolsAcceptTheEntryTheDescriptionAndTheFileTypes) {
    QString sortie;
    EXPECT_EQ(Outil("desktop-file-validate", {Chemin("share/applications/org.voltige.Voltige.desktop")}, &sortie), 0)
        << sortie.toStdString();
    EXPECT_EQ(Outil("appstreamcli", {"validate", "--no-net", Chemin("share/metainfo/org.voltige.Voltige.metainfo.xml")},
                    &sortie),
              0)
        << sortie.toStdString();

    // The file types are known once the prefix's database is built, as a package's trigger does.
    ASSERT_EQ(Outil("update-mime-database", {Chemin("share/mime")}, &sortie), 0) << sortie.toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The staged types come first, with the system's behind them for the general ones.
    env.insert("XDG_DATA_DIRS", Chemin("share") + ":/usr/share");
    // A folder this test never creates, so that types registered in the user's own account don't
    // change the answer.
    env.insert("XDG_DATA_HOME", Racine->filePath("vide"));
    // xdg-mime chooses its way of asking by the desktop it detects; naming one keeps the answer
    // from depending on the session.
    env.insert("XDG_CURRENT_DESKTOP", "GNOME");
    struct Cas {
        QString fichier;
        QString type;
    };
    // A routine saved without its extension is still known by its first word.
    QFile::copy(Chemin("share/voltige/Exemple.rou"), Racine->filePath("routine-sans-extension"));
    for (const Cas& c : {Cas{Chemin("share/voltige/Exemple.rou"), "application/x-voltige-routine"},
                         Cas{Chemin("share/voltige/Carre.fig"), "application/x-voltige-figure"},
                         Cas{Racine->filePath("routine-sans-extension"), "application/x-voltige-routine"}}) {
        EXPECT_EQ(Outil("xdg-mime", {"query", "filetype", c.fichier}, &sortie, env), 0);
        EXPECT_EQ(sortie.trimmed(), c.type) << c.fichier.toStdString();
    }
}

TEST_F(Installation, HelpAndVersionAnswerWithoutADisplay) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    QString sortie;
    EXPECT_EQ(Outil(Chemin("bin/voltige"), {"--help"}, &sortie, env), 0);
    EXPECT_TRUE(sortie.startsWith("Utilisation : voltige [options] [fichier]")) << sortie.toStdString();
    EXPECT_EQ(Outil(Chemin("bin/voltige"), {"--version"}, &sortie, env), 0);
    // An exact comparison over both channels: a warning printed on standard error would fail it as
    // well.
    EXPECT_EQ(sortie, "voltige 1.0.0\n");
}

// Run from another folder on the sample routine, the installed program reads the kite models
// from its own data folder; SIGTERM then ends it.
TEST_F(Installation, RunFromElsewhereItLoadsTheKiteModelsAndEndsOnSigterm) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "the demonstration needs a display: run under xvfb-run";
    // Given the staging folder and not its usr, which LanceInstalle adds itself.
    LanceInstalle(Racine->path());
}

} // namespace

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/TApp.h"
#include "editor/TFenCadre2.h"
#include "files/EcritureElt.h"
#include "model/Routine.h"
#include "platform/owl/TRecoveryCopy.h"
#include "platform/win/Fichiers.h"

// Every way the program can be ended from outside (signals of a closed terminal or a logout, the
// display going away) keeps the unsaved work in the recovery copy and ends without a crash. Each
// case runs the program in a child process (this test program again, running OwlMain) on a
// display of its own.
namespace {

const char* const VariableEnfant = "VOLTIGE_FIN_ENFANT";
// The sanitizers' exit code in the child: a crash, told apart from Qt's own exit(1).
constexpr int CodePlantage = 86;

struct TFin {
    const char* Nom;
    int Signal; // 0: the display server is killed
};

class FinProgramme : public ::testing::TestWithParam<TFin> {};

// Starts a display server of its own; answers its display number, or -1.
int DemarreAffichage(QProcess& serveur) {
    serveur.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!serveur.waitForStarted(10000))
        return -1;
    QByteArray sortie;
    while (!sortie.contains('\n') && serveur.waitForReadyRead(30000))
        sortie += serveur.readAllStandardOutput();
    bool ok = false;
    const int numero = sortie.trimmed().toInt(&ok);
    return ok ? numero : -1;
}

TEST_P(FinProgramme, KeepsTheWorkAndEndsCleanly) {
    const TFin fin = GetParam();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QProcess serveur;
    const int affichage = DemarreAffichage(serveur);
    ASSERT_GE(affichage, 0) << "Xvfb could not start";

    QProcess programme;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(affichage));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dossier.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dossier.filePath(QStringLiteral("data")));
    env.insert(QString::fromLatin1(VariableEnfant), dossier.path());
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               QStringLiteral("detect_leaks=0:exitcode=%1").arg(CodePlantage));
    env.insert(QStringLiteral("UBSAN_OPTIONS"),
               QStringLiteral("print_stacktrace=1:halt_on_error=1:exitcode=%1").arg(CodePlantage));
    programme.setProcessEnvironment(env);
    programme.setProcessChannelMode(QProcess::MergedChannels);
    programme.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=FinProgrammeEnfant.TravailNonEnregistre")});
    ASSERT_TRUE(programme.waitForStarted(10000));

    // The child says where its copy goes once its work is unsaved and its loop turns.
    const QString pret = dossier.filePath(QStringLiteral("pret"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(pret) || programme.state() == QProcess::NotRunning; },
                                120000))
        << programme.readAll().constData();
    ASSERT_TRUE(QFileInfo::exists(pret)) << programme.readAll().constData();
    QTest::qWait(200);

    if (fin.Signal)
        ::kill(static_cast<pid_t>(programme.processId()), fin.Signal);
    else
        serveur.kill();
    ASSERT_TRUE(programme.waitForFinished(60000));
    const QByteArray sortie = programme.readAll();
    serveur.kill();
    serveur.waitForFinished(10000);

    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit) << sortie.constData();
    EXPECT_NE(programme.exitCode(), CodePlantage) << sortie.constData();
    EXPECT_FALSE(sortie.contains("Sanitizer")) << sortie.constData();

    std::string chemin, attendu, copie;
    ASSERT_TRUE(LitFichier(pret.toStdString(), chemin));
    ASSERT_TRUE(LitFichier(dossier.filePath(QStringLiteral("attendue")).toStdString(), attendu));
    ASSERT_TRUE(LitFichier(chemin, copie)) << "no recovery copy at " << chemin << "\n" << sortie.constData();
    EXPECT_EQ(copie, attendu);
    struct stat etat {};
    ASSERT_EQ(::stat(chemin.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
}

INSTANTIATE_TEST_SUITE_P(Fins, FinProgramme,
                         ::testing::Values(TFin{"Sighup", SIGHUP}, TFin{"Sigquit", SIGQUIT}, TFin{"Sigterm", SIGTERM},
                                           TFin{"AffichagePerdu", 0}),
                         [](const ::testing::TestParamInfo<TFin>& i) { return std::string(i.param.Nom); });

// The child's side: the sample routine opened and changed, then the program runs until it is
// ended from outside.
TEST(FinProgrammeEnfant, TravailNonEnregistre) {
    const QByteArray dossier = qgetenv(VariableEnfant);
    if (dossier.isEmpty())
        GTEST_SKIP() << "run by FinProgramme in a process of its own";
    TRecoveryCopy::Discard();
    ReinitialiseRoutine();
    QTimer::singleShot(100, [&] {
        auto* app = static_cast<TApp*>(TApplication::GetApplication());
        app->pFenCadreEditeur->OuvrirNomme(std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou");
        Team = 2;
        MarqueModification();
        const std::string d = dossier.toStdString();
        ASSERT_TRUE(EcritFichierSur(d + "/attendue", EcritRoutine));
        ASSERT_TRUE(EcritFichierSur(d + "/pret", [](int fd) { EcritTexte(fd, TRecoveryCopy::Path()); }));
    });
    char nom[] = "voltige";
    char* argv[] = {nom, nullptr};
    OwlMain(1, argv);
}

} // namespace

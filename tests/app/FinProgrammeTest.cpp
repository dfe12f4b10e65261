#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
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

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/TApp.h"
#include "demo3d/TFenCadre.h"
#include "editor/TFenCadre2.h"
#include "files/EcritureElt.h"
#include "model/Routine.h"
#include "platform/owl/TRecoveryCopy.h"
#include "platform/win/Fichiers.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"

// The program in child processes (this test program again, running OwlMain) on a display of
// their own: every way it can be ended from outside (signals of a closed terminal or a logout, the
// display going away) keeps the unsaved work in the recovery copy and ends without a crash; a
// model it refuses never keeps it from starting.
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

// A path given on the command line is opened as the bytes given, text in the locale or not.
TEST(LigneDeCommande, APathIsOpenedAsTheBytesGiven) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const std::string chemin = dossier.path().toStdString() + "/caf\xe9.rou";
    std::string exemple;
    ASSERT_TRUE(LitFichier(std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou", exemple));
    ASSERT_TRUE(EcritFichierSur(chemin, [&](int fd) { EcritTexte(fd, exemple); }));
    // The sample's figure beside it, as beside the sample: nothing of the routine is left out.
    std::string carre;
    ASSERT_TRUE(LitFichier(std::string(VOLTIGE_DATA_DIR) + "/Carre.fig", carre));
    ASSERT_TRUE(EcritFichierSur(dossier.path().toStdString() + "/Carre.fig", [&](int fd) { EcritTexte(fd, carre); }));
    ReinitialiseRoutine();
    TRecoveryCopy::Discard();
    std::string ouverte;
    QTimer::singleShot(100, [&] {
        QTest::qWaitFor([] { return !FichierRoutine.empty() || !TInteractionSeam::Records().empty(); }, 20000);
        ouverte = FichierRoutine;
        TInteractionSeam::QueueAnswer(IDOK);
        static_cast<TApp*>(TApplication::GetApplication())->pFenCadreEditeur->Close();
    });
    std::string programme = "voltige", argument = chemin;
    char* argv[] = {programme.data(), argument.data(), nullptr};
    EXPECT_EQ(OwlMain(2, argv), 0);
    EXPECT_EQ(ouverte, chemin);
    for (const TInteractionSeam::TRecord& r : TInteractionSeam::Records())
        EXPECT_NE(r.caption, " Ouvrir routine") << r.text;
}

// A model of the working folder that the program refuses, or reads, whatever it holds: the
// program starts with both windows up, every time. Each start is a child process on a display
// of its own, whose message boxes are real (their own event loops run) and closed as they come.
const char* const VariableModele = "VOLTIGE_MODELE_ENFANT";
constexpr int NbModeles = 50;
constexpr int NbEnParallele = 8;

std::uint64_t Hasard(std::uint64_t& etat) {
    etat ^= etat << 13;
    etat ^= etat >> 7;
    etat ^= etat << 17;
    return etat;
}

// Kite 1's model, made wrong in the i-th way: another kite's model (no FRAME_CV1), cut short,
// bytes changed, or words of the format put where they do not belong.
std::string Mutant(int i, const std::string& cv1, const std::string& cv2) {
    std::uint64_t etat = 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(i) * 7919;
    std::string s = i % 4 == 0 ? cv2 : cv1;
    switch (i % 4) {
    case 1:
        s.resize(Hasard(etat) % s.size());
        break;
    case 2:
        for (int n = 0; n < 1 + i; ++n)
            s[Hasard(etat) % s.size()] ^= static_cast<char>(1u << (Hasard(etat) % 8));
        break;
    case 3: {
        const char* mots[] = {"}", "{", "Frame", "Mesh", "-1", "99999999;", ";;", "xof 0303txt 0032"};
        for (int n = 0; n < 1 + i / 4; ++n)
            s.insert(Hasard(etat) % s.size(), mots[Hasard(etat) % 8]);
        break;
    }
    default:
        break;
    }
    return s;
}

// One start of the program: the executable (this test program, or an installed copy of it) and
// the working folder it starts in, where it says it had both windows up.
struct TDemarrage {
    QString Executable;
    QString Dossier;
};

// Runs each start on the display, a few at a time; answers what went wrong with those that did
// not end cleanly with both windows up.
std::vector<std::string> Demarre(int affichage, const std::vector<TDemarrage>& demarrages) {
    std::vector<std::string> echecs;
    for (std::size_t premier = 0; premier < demarrages.size(); premier += NbEnParallele) {
        const std::size_t fin = std::min(demarrages.size(), premier + NbEnParallele);
        std::vector<std::unique_ptr<QProcess>> enfants;
        for (std::size_t i = premier; i < fin; ++i) {
            const QString& d = demarrages[i].Dossier;
            auto enfant = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(affichage));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), d + QStringLiteral("/config"));
            env.insert(QStringLiteral("XDG_DATA_HOME"), d + QStringLiteral("/data"));
            env.insert(QString::fromLatin1(VariableModele), d);
            env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:exitcode=%1").arg(CodePlantage));
            enfant->setProcessEnvironment(env);
            enfant->setWorkingDirectory(d);
            enfant->setProcessChannelMode(QProcess::MergedChannels);
            enfant->start(demarrages[i].Executable, {QStringLiteral("--gtest_filter=DemarrageModeleEnfant.DeuxFenetres")});
            enfants.push_back(std::move(enfant));
        }
        for (std::size_t j = 0; j < enfants.size(); ++j) {
            QProcess& enfant = *enfants[j];
            const bool fini = enfant.waitForFinished(120000);
            const QByteArray sortie = enfant.readAll();
            const bool deuxFenetres = QFileInfo::exists(demarrages[premier + j].Dossier + QStringLiteral("/deux-fenetres"));
            if (!fini || enfant.exitStatus() != QProcess::NormalExit || enfant.exitCode() != 0 || !deuxFenetres)
                echecs.push_back(demarrages[premier + j].Dossier.toStdString() + ": " + sortie.right(3000).toStdString());
        }
    }
    return echecs;
}

// Every start on a display of their own: each ends cleanly with both windows up.
void DemarreTous(const std::vector<TDemarrage>& demarrages) {
    QProcess serveur;
    const int affichage = DemarreAffichage(serveur);
    ASSERT_GE(affichage, 0) << "Xvfb could not start";
    const std::vector<std::string> echecs = Demarre(affichage, demarrages);
    serveur.kill();
    serveur.waitForFinished(10000);
    EXPECT_TRUE(echecs.empty()) << echecs.size() << " starts of " << demarrages.size() << " failed; the first:\n"
                                << (echecs.empty() ? std::string() : echecs.front());
}

TEST(DemarrageModele, ARefusedModelNeverKillsTheProgram) {
    std::string cv1, cv2;
    ASSERT_TRUE(LitFichier(std::string(VOLTIGE_DATA_DIR) + "/CV1_1.x", cv1));
    ASSERT_TRUE(LitFichier(std::string(VOLTIGE_DATA_DIR) + "/CV1_2.x", cv2));
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    std::vector<TDemarrage> demarrages;
    for (int i = 0; i < NbModeles; ++i) {
        const QString d = dossier.filePath(QString::number(i));
        ASSERT_TRUE(QDir().mkpath(d));
        ASSERT_TRUE(EcritFichierSur((d + "/CV1_1.x").toStdString(),
                                    [&](int fd) { EcritTexte(fd, Mutant(i, cv1, cv2)); }));
        demarrages.push_back({QCoreApplication::applicationFilePath(), d});
    }
    DemarreTous(demarrages);
}

// An installed copy whose own data folder holds a damaged model (one that makes the library's
// reader assert, crash or ask for gigabytes) starts with both windows up, from a working folder
// without models.
TEST(DemarrageModele, ADamagedModelOfTheInstalledDataFolderNeverKillsTheProgram) {
    const char* sources = std::getenv("VOLTIGE_SOURCE_DIR");
    ASSERT_NE(sources, nullptr);
    const std::filesystem::path abimes = std::filesystem::path(sources) / "tests/fuzz/modeles";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    std::vector<TDemarrage> demarrages;
    for (const auto& abime : std::filesystem::directory_iterator(abimes)) {
        // prefix/bin/<this program> and prefix/share/voltige, as the package installs them.
        const std::filesystem::path prefixe =
            std::filesystem::path(dossier.path().toStdString()) / abime.path().stem();
        const std::filesystem::path donnees = prefixe / "share/voltige";
        std::filesystem::create_directories(prefixe / "bin");
        std::filesystem::create_directories(donnees);
        const std::filesystem::path programme = prefixe / "bin" / "tests_app";
        std::error_code erreur;
        std::filesystem::create_hard_link(QCoreApplication::applicationFilePath().toStdString(), programme, erreur);
        if (erreur)
            std::filesystem::copy_file(QCoreApplication::applicationFilePath().toStdString(), programme);
        for (const auto& f : std::filesystem::directory_iterator(VOLTIGE_DATA_DIR))
            std::filesystem::copy_file(f.path(), donnees / f.path().filename());
        for (const char* modele : {"CV1_1.x", "CV1_2.x"})
            std::filesystem::copy_file(abime.path(), donnees / modele, std::filesystem::copy_options::overwrite_existing);
        const QString d = QString::fromStdString((prefixe / "travail").string());
        ASSERT_TRUE(QDir().mkpath(d));
        demarrages.push_back({QString::fromStdString(programme.string()), d});
    }
    ASSERT_FALSE(demarrages.empty());
    DemarreTous(demarrages);
}

// The child's side: the program starts with real message boxes, which are closed as they come;
// once both windows have been up a moment, it says so and ends.
TEST(DemarrageModeleEnfant, DeuxFenetres) {
    const QByteArray dossier = qgetenv(VariableModele);
    if (dossier.isEmpty())
        GTEST_SKIP() << "run by DemarrageModele in a process of its own";
    TInteractionSeam::SetScripted(false);
    ReinitialiseRoutine();
    QTimer fermeBoites;
    QObject::connect(&fermeBoites, &QTimer::timeout, [] {
        if (auto* boite = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            boite->reject();
    });
    fermeBoites.start(200);
    int vues = 0;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        auto* app = static_cast<TApp*>(TApplication::GetApplication());
        if (!app || !app->pFenCadreEditeur || !app->pFenCadreDemo || QApplication::activeModalWidget())
            return;
        const bool deux =
            app->pFenCadreEditeur->GetHandle()->isVisible() && app->pFenCadreDemo->GetHandle()->isVisible();
        // A few rounds of the loop with both windows up, the queued messages shown and closed.
        if (!deux || ++vues < 10)
            return;
        EcritFichierSur(dossier.toStdString() + "/deux-fenetres", [](int fd) { EcritTexte(fd, "oui"); });
        QCoreApplication::exit(0);
    });
    guet.start(50);
    char nom[] = "voltige";
    char* argv[] = {nom, nullptr};
    EXPECT_EQ(OwlMain(1, argv), 0);
}

} // namespace

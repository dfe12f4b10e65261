#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "export/OutilsVideo.h"

namespace {

// The program run as a user runs it for a batch export: no display, Qt's offscreen platform.
class LigneExport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dossier.isValid());
        EcrireClics(Dossier.filePath("musique.wav"), 2, {0.5});
        // One kite for three seconds: a point, then a climb.
        QFile f(Dossier.filePath("routine.rou"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("MUSIQUE   " + Dossier.filePath("musique.wav").toLocal8Bit() +
                " \nTEAM   1 \nPOINT   \t0\t0\t2\t1\t0\t\t-80  10\t\t0.4\t\t\n"
                "SEGMENT \t0\t1\t3\t1\t300\t\t-80  60\t\t0.1667\t\t\n");
    }

    int Lancer(const QStringList& arguments) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Mesa's software driver is unloaded before the leak check of a sanitized build, and its own
        // one-off allocations then show without a module name that tests/lsan.supp could match.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(Dossier.path());
        p.start(VOLTIGE_PROGRAMME, arguments);
        p.waitForFinished(180000);
        Erreurs = QString::fromLocal8Bit(p.readAllStandardError()).toStdString();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    QStringList Videos() const { return QDir(Dossier.path()).entryList({"*.mp4*"}, QDir::Files | QDir::Hidden); }

    QTemporaryDir Dossier;
    std::string Erreurs;
};

// With the dialog's defaults: H.264 and AAC, 1280 × 720 at 30 frames a second, the routine's
// length, and the music's two seconds of sound.
TEST_F(LigneExport, ExportsTheWholeRoutineWithItsMusicWithoutADisplay) {
    const QString video = Dossier.filePath("routine.mp4");
    ASSERT_EQ(Lancer({"--exporter-video", video, Dossier.filePath("routine.rou")}), 0) << Erreurs;
    EXPECT_EQ(Erreurs, "");
    auto image = Sonde(video, "v:0"), son = Sonde(video, "a:0");
    EXPECT_EQ(image["codec_name"], "h264");
    EXPECT_EQ(image["width"], "1280");
    EXPECT_EQ(image["height"], "720");
    EXPECT_EQ(image["r_frame_rate"], "30/1");
    EXPECT_NEAR(std::stod(Sonde(video, "")["duration"]), 3.0, 1 / 30.0 + 0.01);
    EXPECT_EQ(son["codec_name"], "aac");
    EXPECT_EQ(son["sample_rate"], "48000");
    EXPECT_NEAR(std::stod(son["duration"]), 2.0, 0.03);
    EXPECT_EQ(Videos(), QStringList{"routine.mp4"});
}

// The options of size and rate, and each failure: its reason in French, a non-zero code, no file.
TEST_F(LigneExport, TakesSizeAndRateAndFailsWithItsReasonAndNoFile) {
    const QString video = Dossier.filePath("petit.mp4");
    ASSERT_EQ(Lancer({"--exporter-video", video, "--taille", "640x360", "--ips", "25", "routine.rou"}), 0)
        << Erreurs;
    auto image = Sonde(video, "v:0");
    EXPECT_EQ(image["width"], "640");
    EXPECT_EQ(image["r_frame_rate"], "25/1");
    QFile::remove(video);

    const struct {
        QStringList Arguments;
        const char* Raison;
    } cas[] = {
        {{"--exporter-video", "a.mp4", "absente.rou"}, "n'existe pas"},
        {{"--exporter-video", "a.mp4", "--taille", "grand", "routine.rou"}, "n'est pas de la forme 1280x720"},
        {{"--exporter-video", "a.mp4", "--ips", "0", "routine.rou"}, "n'est pas un nombre d'images par seconde"},
        {{"--exporter-video", "a.mp4"}, "la routine (.rou) à exporter manque"},
        {{"--exporter-video", "a.mp4", "--taille", "99999x99999", "routine.rou"}, "99999 × 99999"},
    };
    for (const auto& c : cas) {
        EXPECT_NE(Lancer(c.Arguments), 0) << c.Raison;
        EXPECT_NE(Erreurs.find(c.Raison), std::string::npos) << Erreurs;
        EXPECT_TRUE(Videos().isEmpty()) << c.Raison;
    }
}

} // namespace

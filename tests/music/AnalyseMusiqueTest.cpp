#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "music/EstimationTempo.h"
#include "music/TAnalyseMusique.h"
#include "tests/music/SonsEssai.h"

namespace {

class AnalyseMusiqueTest : public ::testing::Test {
protected:
    void SetUp() override {
        char modele[] = "/tmp/voltige-musique-XXXXXX";
        Dossier = mkdtemp(modele);
    }
    void TearDown() override { std::filesystem::remove_all(Dossier); }
    std::string Chemin(const std::string& nom) const { return (Dossier / nom).string(); }

    std::filesystem::path Dossier;
    std::atomic<bool> Jamais{false};
};

// A minute of clicks at 120 BPM from 0.5 s: the tempo within 1 BPM, and every beat of its grid, from the
// first downbeat to the end, within 20 ms of its click.
TEST_F(AnalyseMusiqueTest, AClickTrackGivesItsTempoAndBeats) {
    const std::string clics = Chemin("clics.wav");
    ASSERT_TRUE(EcritWav(clics, 60, 44100, 2, [](double t) { return Clics(t, 120, 0.5); }));
    const auto analyse = AnalyseFichier(clics, Jamais);
    ASSERT_TRUE(analyse->Erreur.empty()) << analyse->Erreur;
    EXPECT_GT(analyse->Battues.size(), 40u);
    const TCarteTempo& tempo = analyse->Tempo;
    EXPECT_NEAR(tempo.Bpm, 120, 1);
    EXPECT_NEAR(tempo.PremierTemps, 50, 2);
    int nb = 0;
    for (long long n = 0; tempo.TempsDe(n) < 6000; ++n, ++nb) {
        const double clic = 50 + 50.0 * static_cast<double>(n);
        EXPECT_NEAR(tempo.TempsDe(n), clic, 2) << n;
    }
    EXPECT_EQ(nb, 119);
}

// A sine's envelope reaches its amplitude within 1 %, at every zoom, from every summary.
TEST_F(AnalyseMusiqueTest, ASineGivesItsAmplitude) {
    const std::string sinus = Chemin("sinus.wav");
    ASSERT_TRUE(EcritWav(sinus, 4, 48000, 1, [](double t) { return 0.5 * std::sin(2 * M_PI * 440 * t); }));
    const auto analyse = AnalyseFichier(sinus, Jamais);
    ASSERT_TRUE(analyse->Erreur.empty());
    const TResumeAudio& r = *analyse->Resume;
    EXPECT_EQ(r.NbTrames(), 4 * 48000);
    for (const double parColonne : {0.0005, 0.003, 0.02, 0.2, 1.0}) {
        std::vector<TResumeAudio::TPaire> colonnes;
        const int nb = static_cast<int>(3.9 / parColonne);
        r.Colonnes(0, parColonne, nb, colonnes);
        ASSERT_EQ(colonnes.size(), static_cast<std::size_t>(nb));
        float haut = 0, bas = 0;
        for (const auto& c : colonnes) {
            haut = std::max(haut, c.Max);
            bas = std::min(bas, c.Min);
            // A column holds at least a period of 440 Hz once it is wider than one.
            if (parColonne > 0.003) {
                EXPECT_NEAR(c.Max, 0.5, 0.005) << parColonne;
            }
        }
        EXPECT_NEAR(haut, 0.5, 0.005) << parColonne;
        EXPECT_NEAR(bas, -0.5, 0.005) << parColonne;
    }
    std::vector<TResumeAudio::TPaire> dehors;
    r.Colonnes(-1, 0.5, 3, dehors);
    EXPECT_EQ(dehors[0].Max, 0);
    EXPECT_NEAR(dehors[2].Max, 0.5, 0.005);
    r.Colonnes(10, 0.5, 2, dehors);
    EXPECT_EQ(dehors[1].Max, 0);
}

// Every format the installed libsndfile decodes: FLAC, Ogg Vorbis, Opus, MP3.
TEST_F(AnalyseMusiqueTest, CompressedFormatsAreDecoded) {
    struct Cas {
        const char* nom;
        int format;
    };
    const Cas cas[] = {{"m.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
                       {"m.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
                       {"m.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS},
                       {"m.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}};
    for (const Cas& c : cas) {
        ASSERT_TRUE(EcritWav(Chemin(c.nom), 2, 48000, 2, [](double t) { return 0.5 * std::sin(2 * M_PI * 440 * t); },
                             c.format))
            << c.nom;
        const auto analyse = AnalyseFichier(Chemin(c.nom), Jamais);
        ASSERT_TRUE(analyse->Erreur.empty()) << c.nom << analyse->Erreur;
        EXPECT_NEAR(analyse->Resume->Duree(), 2, 0.1) << c.nom;
        // Lossy codecs ring at the start: the amplitude is read in the middle.
        std::vector<TResumeAudio::TPaire> colonnes;
        analyse->Resume->Colonnes(0.5, 0.1, 10, colonnes);
        for (const auto& col : colonnes)
            EXPECT_NEAR(col.Max, 0.5, 0.05) << c.nom;
    }
}

TEST_F(AnalyseMusiqueTest, AFileThatIsNoSoundSaysSo) {
    std::ofstream(Chemin("notes.wav")) << "pas un son";
    EXPECT_EQ(AnalyseFichier(Chemin("notes.wav"), Jamais)->Erreur.rfind("Musique 'notes.wav' illisible : ", 0), 0u);
    EXPECT_FALSE(AnalyseFichier(Chemin("absente.wav"), Jamais)->Erreur.empty());
}

// Jittered beats with a stray one and gaps give the grid's tempo and its first beat after the sound
// starts; too few give none.
TEST_F(AnalyseMusiqueTest, TempoOfBeats) {
    std::vector<double> battues;
    for (int i = 2; i < 60; ++i)
        if (i % 7 != 0)
            battues.push_back(0.3 + i * 0.6 + ((i % 3) - 1) * 0.008);
    battues.insert(battues.begin() + 10, 8.2);
    const TCarteTempo c = EstimeTempo(battues, 0.29);
    EXPECT_NEAR(c.Bpm, 100, 0.2);
    EXPECT_NEAR(c.PremierTemps, 30, 1);
    EXPECT_NEAR(EstimeTempo(battues, 2.0).PremierTemps, 210, 1);
    EXPECT_FALSE(EstimeTempo({1, 1.5, 2}, 0).Connue());
}

// The worker reports on the event loop; a file given up for another never reports.
TEST_F(AnalyseMusiqueTest, TheWorkerReportsTheLastFileAsked) {
    ASSERT_TRUE(EcritWav(Chemin("a.wav"), 20, 44100, 2, [](double t) { return Clics(t, 90, 0); }));
    ASSERT_TRUE(EcritWav(Chemin("b.wav"), 2, 22050, 1, [](double t) { return 0.25 * std::sin(t * 3000); }));
    TAnalyseMusique analyse;
    std::vector<std::string> recus;
    analyse.QuandPrete([&] { recus.push_back(analyse.GetResultat()->Chemin); });
    analyse.Analyse(Chemin("a.wav"));
    EXPECT_TRUE(analyse.EnCours());
    analyse.Analyse(Chemin("b.wav"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !analyse.EnCours(); }, 20000));
    EXPECT_EQ(recus, std::vector<std::string>{Chemin("b.wav")});
    EXPECT_NEAR(analyse.GetResultat()->Resume->Crete(), 0.25, 0.01);
    analyse.Analyse(Chemin("b.wav"));
    EXPECT_FALSE(analyse.EnCours());
    QCoreApplication::processEvents();
    EXPECT_EQ(recus.size(), 1u);
    analyse.Analyse("");
    EXPECT_FALSE(analyse.GetResultat());
    // Destroyed while at work, it stops its worker.
    TAnalyseMusique quittee;
    quittee.Analyse(Chemin("a.wav"));
}

} // namespace

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/demo3d/FenDemoFixture.h"
#include "resources/MenuDemo.h"

// Odd music files through the real sound layer, as the demonstration opens, plays and closes
// them: each plays or is refused with the reason, and nothing waits on the output.
namespace {

// A WAV file as bytes: a header that says what it likes, followed by nbOctets of sound.
std::string Wav(int frequence, int canaux, std::uint32_t octetsAnnonces, std::size_t nbOctets,
                std::uint32_t tailleRiff = 0) {
    std::string s;
    const auto mot32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto mot16 = [&](std::uint16_t v) {
        s.push_back(static_cast<char>(v & 0xff));
        s.push_back(static_cast<char>(v >> 8));
    };
    s += "RIFF";
    mot32(tailleRiff ? tailleRiff : 36 + octetsAnnonces);
    s += "WAVEfmt ";
    mot32(16);
    mot16(1);
    mot16(static_cast<std::uint16_t>(canaux));
    mot32(static_cast<std::uint32_t>(frequence));
    mot32(static_cast<std::uint32_t>(frequence * canaux * 2));
    mot16(static_cast<std::uint16_t>(canaux * 2));
    mot16(16);
    s += "data";
    mot32(octetsAnnonces);
    for (std::size_t i = 0; i < nbOctets; ++i)
        s.push_back(static_cast<char>(i * 37));
    return s;
}

enum class TIssue { Joue, Refusee };

struct TMusique {
    const char* Nom;
    std::string Octets; // empty: not a file of this content (see Special)
    const char* Special; // "fifo", "dossier" or null
    TIssue Issue;
    const char* Raison; // what the refusal says, or null
};

long OctetsResidents() {
    long pages = 0, residentes = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &residentes) != 2)
            residentes = 0;
        std::fclose(f);
    }
    return residentes * ::sysconf(_SC_PAGESIZE);
}

class MusiquesInsolites : public FenDemoFixture, public ::testing::WithParamInterface<TMusique> {
protected:
    void SetUp() override {
        FenDemoFixture::SetUp();
        ResetCommandeMusiqueSource();
    }
    static std::vector<TInteractionSeam::TRecord> Refus() {
        std::vector<TInteractionSeam::TRecord> refus;
        for (const TInteractionSeam::TRecord& r : TInteractionSeam::Records())
            if (r.caption == "Echec ouverture Musique")
                refus.push_back(r);
        return refus;
    }
};

// Far above what an open, a play and a close take even on a loaded machine, far below the minute
// an output asleep for one buffer (64 frames at the least) of a rate of 1 Hz made the user wait.
constexpr auto Borne = std::chrono::seconds(30);

TEST_P(MusiquesInsolites, PlaysOrIsRefusedAndNeverWaits) {
    const TMusique& m = GetParam();
    Ouvrir();
    EXIGER_SCENE();
    const QString chemin = Racine.filePath(QStringLiteral("musique.wav"));
    if (m.Special && std::string(m.Special) == "fifo") {
        ASSERT_EQ(::mkfifo(chemin.toLocal8Bit().constData(), 0600), 0);
    } else if (m.Special) {
        ASSERT_TRUE(QDir(Racine.path()).mkdir(QStringLiteral("musique.wav")));
    } else {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(m.Octets.data(), static_cast<qint64>(m.Octets.size()));
    }
    _FichierMusique = chemin.toStdString();

    const auto debut = std::chrono::steady_clock::now();
    App->FermeDemo();
    App->InitDemo(1, 999);
    const bool ouverte = MusiqueEnCours;
    Commande(CM_LECTURE);
    for (int i = 0; i < 5; ++i) {
        Tick += 20;
        Demo().Go();
    }
    App->FermeDemo();
    const auto duree = std::chrono::steady_clock::now() - debut;

    EXPECT_LT(duree, Borne);
    EXPECT_FALSE(MusiqueEnCours);
    const auto refus = Refus();
    if (m.Issue == TIssue::Joue) {
        EXPECT_TRUE(ouverte);
        EXPECT_TRUE(refus.empty()) << refus.front().text;
    } else {
        EXPECT_FALSE(ouverte);
        ASSERT_EQ(refus.size(), 1u);
        if (m.Raison)
            EXPECT_NE(refus[0].text.find(m.Raison), std::string::npos) << refus[0].text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, MusiquesInsolites,
    ::testing::Values(
        TMusique{"UnHertz", Wav(1, 1, 20, 20), nullptr, TIssue::Refusee, "entre 8 et 384 kHz"},
        TMusique{"QuatreKilohertz", Wav(4000, 1, 8000, 8000), nullptr, TIssue::Refusee, "entre 8 et 384 kHz"},
        TMusique{"CinqCentsKilohertz", Wav(500000, 1, 8000, 8000), nullptr, TIssue::Refusee, "entre 8 et 384 kHz"},
        TMusique{"ZeroCanal", Wav(44100, 0, 8000, 8000), nullptr, TIssue::Refusee, nullptr},
        TMusique{"HuitCanaux", Wav(44100, 8, 44100 * 16 / 10, 44100 * 16 / 10), nullptr, TIssue::Joue, nullptr},
        TMusique{"CentQuatreVingtDouzeKilohertz", Wav(192000, 2, 192000 * 4 / 10, 192000 * 4 / 10), nullptr,
                 TIssue::Joue, nullptr},
        TMusique{"FrequenceImpaire", Wav(11111, 1, 22222, 22222), nullptr, TIssue::Joue, nullptr},
        TMusique{"Tronquee", Wav(44100, 2, 1000000, 1000), nullptr, TIssue::Joue, nullptr},
        TMusique{"EnTeteMenteur", Wav(44100, 2, 0xfffffff0u, 4000, 0xfffffff0u), nullptr, TIssue::Joue, nullptr},
        TMusique{"SansSon", Wav(44100, 2, 0, 0), nullptr, TIssue::Refusee, "aucun son"},
        TMusique{"UnOctet", std::string(1, 'R'), nullptr, TIssue::Refusee, nullptr},
        TMusique{"Fifo", {}, "fifo", TIssue::Refusee, nullptr},
        TMusique{"Dossier", {}, "dossier", TIssue::Refusee, nullptr}),
    [](const ::testing::TestParamInfo<TMusique>& i) { return std::string(i.param.Nom); });

// A long piece of music opens at once and is read as it plays: opening 600 MB of sound takes
// next to no memory.
TEST_F(FenDemoFixture, ALongMusicIsReadAsItPlays) {
    Ouvrir();
    EXIGER_SCENE();
    ResetCommandeMusiqueSource();
    const QString chemin = Racine.filePath(QStringLiteral("longue.wav"));
    constexpr std::uint32_t Octets = 600u << 20;
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string entete = Wav(44100, 2, Octets, 0);
        f.write(entete.data(), static_cast<qint64>(entete.size()));
        // Sparse: the disk holds none of it.
        ASSERT_TRUE(f.resize(static_cast<qint64>(entete.size()) + Octets));
    }
    _FichierMusique = chemin.toStdString();
    const long avant = OctetsResidents();
    App->FermeDemo();
    App->InitDemo(1, 999);
    const long apres = OctetsResidents();
    ASSERT_TRUE(MusiqueEnCours);
    Commande(CM_LECTURE);
    Tick += 20;
    Demo().Go();
    App->FermeDemo();
    EXPECT_LT(apres - avant, 64L << 20);
}

} // namespace

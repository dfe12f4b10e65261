#include <gtest/gtest.h>

#include <sndfile.h>
#include <stdlib.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/mci/AudioClip.h"
#include "platform/mci/Mci.h"
#include "platform/win/TickCount.h"
#include "support/SortieDisque.h"

namespace fs = std::filesystem;

namespace {

constexpr int Rate = 8000;
constexpr int Seconds = 20;
// The player asks for buffers of 128 frames at 8000 Hz: 16 ms each.
constexpr int FramesParTampon = 128;
constexpr uint32 MsParTampon = FramesParTampon * 1000 / Rate;

void EcritMusique(const fs::path& path, int decalage = 0) {
    ASSERT_TRUE(EcritMusiqueNumerotee(path, Rate, Seconds, decalage));
}

// A run of music: from frame Debut to frame Fin (excluded), after SilenceAvant silent frames.
// The player keeps in step with the clock by skipping or repeating single frames: a run goes on
// through those.
struct TPassage {
    std::int64_t Debut;
    std::int64_t Fin;
    std::int64_t SilenceAvant;
};

std::ostream& operator<<(std::ostream& os, const TPassage& p) {
    return os << "{from " << p.Debut << " to " << p.Fin << " after " << p.SilenceAvant << " silent}";
}

// The output goes on writing after a stop: what it wrote while waiting for AttendSortie, less
// its file buffer and the buffer it was playing.
constexpr std::int64_t SilenceApresArret = 2048;

class MciTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string modele = (fs::temp_directory_path() / "voltige-mci-XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(modele.data()));
        Dossier = modele;
        Musique = Dossier / "musique.wav";
        Sortie = Dossier / "sortie.raw";
        EcritMusique(Musique);
        // The disk output writes what is played to a file, at its own pace: a 16 ms buffer, then
        // a sleep of 16 ms. The player keeps the music on the tick count all the same.
        Disque.emplace(Sortie, MsParTampon);
    }
    void TearDown() override {
        mciSendString("close musique", nullptr, 0, nullptr);
        Disque.reset();
        fs::remove_all(Dossier);
    }

    static MCIERROR Envoie(const std::string& commande) {
        return mciSendString(commande.c_str(), nullptr, 0, nullptr);
    }
    std::string Ouvre(const fs::path& p) const { return "open \"" + p.string() + "\" alias musique wait"; }

    // Waits until the output has written that many more bytes: time for it to play, or to be
    // silent, for a while.
    void AttendSortie(std::uintmax_t octets = 16384) const {
        const std::uintmax_t depart = Taille();
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Taille() < depart + octets && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_GE(Taille(), depart + octets) << "the output stopped writing";
    }
    void Avance(uint32 ms) { Disque->Avance(ms); }
    std::uintmax_t Taille() const {
        std::error_code e;
        const std::uintmax_t t = fs::file_size(Sortie, e);
        return e ? 0 : t;
    }

    // The runs of the music in what the output wrote; a frame that is neither silence nor music
    // is a run of its own starting at -1.
    std::vector<TPassage> Passages(bool* finitSilencieux = nullptr) const {
        std::ifstream in(Sortie, std::ios::binary);
        std::vector<TPassage> passages;
        std::int64_t precedent = -2, silencieuses = 0;
        std::int16_t trame[2];
        bool silence = true;
        while (in.read(reinterpret_cast<char*>(trame), sizeof trame)) {
            silence = trame[0] == 0 && trame[1] == 0;
            if (silence) {
                precedent = -2;
                ++silencieuses;
                continue;
            }
            const std::int64_t i =
                trame[0] >= 1 && trame[1] >= 1 ? std::int64_t(trame[1] - 1) * 32000 + (trame[0] - 1) : -1;
            if (i >= 0 && precedent >= 0 && i >= precedent && i <= precedent + 2) {
                passages.back().Fin = i + 1;
            } else {
                passages.push_back({i, i + 1, silencieuses});
                silencieuses = 0;
            }
            precedent = i;
        }
        if (finitSilencieux)
            *finitSilencieux = silence;
        return passages;
    }

    fs::path Dossier, Musique, Sortie;
    std::optional<TSortieDisque> Disque;
};

std::int64_t Position() {
    char texte[32];
    EXPECT_EQ(0u, mciSendString("status musique position", texte, sizeof texte, nullptr));
    return std::stoll(texte);
}

TEST_F(MciTest, PlayFromSeeksAndStopSilences) {
    ASSERT_EQ(0u, Envoie(Ouvre(Musique)));
    EXPECT_TRUE(MciHasAudioOutput("musique"));
    // The disk output writes a buffer as soon as it is filled.
    EXPECT_EQ(0, MciOutputLatencyMs("musique"));

    ASSERT_EQ(0u, Envoie("play musique from 1500"));
    AttendSortie();
    ASSERT_EQ(0u, Envoie("stop musique"));
    const std::int64_t arret = Position();
    AttendSortie();
    ASSERT_EQ(0u, Envoie("play musique from 500"));
    AttendSortie();
    ASSERT_EQ(0u, Envoie("stop musique wait"));
    AttendSortie();
    ASSERT_EQ(0u, Envoie("close musique wait"));

    bool finitSilencieux = false;
    const std::vector<TPassage> passages = Passages(&finitSilencieux);
    ASSERT_EQ(2u, passages.size()) << ::testing::PrintToString(passages);
    EXPECT_EQ(12000, passages[0].Debut);
    EXPECT_EQ(4000, passages[1].Debut);
    EXPECT_GE(passages[1].SilenceAvant, SilenceApresArret);
    EXPECT_TRUE(finitSilencieux);
    // Stopped, the position is the end of what was played.
    EXPECT_NEAR(passages[0].Fin * 1000 / Rate, arret, 1);
}

TEST_F(MciTest, PlayWithoutFromResumesWhereStopLeft) {
    ASSERT_EQ(0u, Envoie(Ouvre(Musique)));
    ASSERT_EQ(0u, Envoie("PLAY Musique FROM 1000"));
    AttendSortie();
    ASSERT_EQ(0u, Envoie("Stop MUSIQUE"));
    AttendSortie();
    ASSERT_EQ(0u, Envoie("play musique"));
    AttendSortie();
    ASSERT_EQ(0u, Envoie("close musique"));

    const std::vector<TPassage> passages = Passages();
    ASSERT_EQ(2u, passages.size()) << ::testing::PrintToString(passages);
    EXPECT_EQ(8000, passages[0].Debut);
    EXPECT_GE(passages[1].SilenceAvant, SilenceApresArret);
    EXPECT_NEAR(passages[0].Fin, passages[1].Debut, 1);
}

TEST_F(MciTest, CloseThenOpenAgain) {
    ASSERT_EQ(0u, Envoie(Ouvre(Musique)));
    ASSERT_EQ(0u, Envoie("close musique wait"));
    EXPECT_EQ(MciErrorUnknownDevice, Envoie("play musique from 0"));
    EXPECT_FALSE(MciHasAudioOutput("musique"));

    ASSERT_EQ(0u, Envoie(Ouvre(Musique)));
    // Before the start: silence first, then the music from its beginning.
    ASSERT_EQ(0u, Envoie("play musique from -250"));
    AttendSortie();
    ASSERT_EQ(0u, Envoie("close musique wait"));
    const std::vector<TPassage> passages = Passages();
    ASSERT_EQ(1u, passages.size()) << ::testing::PrintToString(passages);
    EXPECT_EQ(0, passages[0].Debut);
}

// The music may be any format libsndfile decodes, as WAV is.
TEST_F(MciTest, CompressedMusicOpensAndPlays) {
    for (const auto& [nom, format] : {std::pair{"m.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
                                      std::pair{"m.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
                                      std::pair{"m.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}}) {
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 2;
        info.format = format;
        SNDFILE* f = sf_open((Dossier / nom).c_str(), SFM_WRITE, &info);
        ASSERT_NE(nullptr, f) << nom;
        std::vector<float> data(2 * 44100, 0.25f);
        sf_writef_float(f, data.data(), 44100);
        sf_close(f);
        EXPECT_EQ(0u, Envoie(Ouvre(Dossier / nom))) << nom;
        EXPECT_EQ(0u, Envoie("play musique from 0")) << nom;
        EXPECT_EQ(0u, Envoie("close musique wait")) << nom;
    }
}

TEST_F(MciTest, QuotedPathOpensExactlyThatFile) {
    const fs::path dossier = Dossier / "mes morceaux";
    fs::create_directory(dossier);
    const fs::path piege = dossier / "play";
    EcritMusique(piege);
    const fs::path musique = dossier / "play musique from 0 alias x.wav";
    EcritMusique(musique, 100000);

    // Unquoted, the path ends at the first blank: refused, and nothing is opened.
    EXPECT_NE(0u, Envoie("open " + musique.string() + " alias musique wait"));
    EXPECT_EQ(MciErrorUnknownDevice, Envoie("play musique from 0"));

    ASSERT_EQ(0u, Envoie(Ouvre(musique)));
    ASSERT_EQ(0u, Envoie("play musique from 0"));
    AttendSortie();
    ASSERT_EQ(0u, Envoie("close musique wait"));
    const std::vector<TPassage> passages = Passages();
    ASSERT_EQ(1u, passages.size()) << ::testing::PrintToString(passages);
    EXPECT_EQ(100000, passages[0].Debut);
}

TEST_F(MciTest, FailingCommandsAnswerTheirCode) {
    const fs::path texte = Dossier / "notes.wav";
    std::ofstream(texte) << "Ceci n'est pas de la musique.\n";
    const fs::path vide = Dossier / "vide.wav";
    std::ofstream{vide};
    const struct {
        std::string commande;
        MCIERROR code;
    } cas[] = {
        {"", MciErrorUnrecognizedCommand},
        {"  ", MciErrorUnrecognizedCommand},
        {"rewind musique", MciErrorUnrecognizedCommand},
        {"\"play\" musique", MciErrorUnrecognizedCommand},
        {"play", MciErrorMissingParameter},
        {"play musique", MciErrorUnknownDevice},
        {"stop musique wait", MciErrorUnknownDevice},
        {"close musique wait", MciErrorUnknownDevice},
        {"open \"" + Musique.string() + "\" wait", MciErrorMissingParameter},
        {"open \"" + Musique.string() + "\" alias", MciErrorMissingParameter},
        {"open \"" + Musique.string() + " alias musique wait", MciErrorUnterminatedString},
        {"open \"" + Musique.string() + "\" alias musique type waveaudio", MciErrorUnrecognizedKeyword},
        {Ouvre(Dossier / "absente.wav"), MciErrorFileNotFound},
        {Ouvre(Musique / "absente.wav"), MciErrorFileNotFound},
        {Ouvre(texte), MciErrorInvalidFile},
        {Ouvre(vide), MciErrorInvalidFile},
        {Ouvre(Dossier), MciErrorInvalidFile},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.code, Envoie(c.commande)) << c.commande;
        EXPECT_EQ(MciErrorUnknownDevice, Envoie("close musique")) << "opened by: " << c.commande;
    }
    EXPECT_EQ(MciErrorUnrecognizedCommand, mciSendString(nullptr, nullptr, 0, nullptr));
}

TEST_F(MciTest, BadOptionsLeaveTheDeviceUsable) {
    ASSERT_EQ(0u, Envoie(Ouvre(Musique)));
    const struct {
        std::string commande;
        MCIERROR code;
    } cas[] = {
        {Ouvre(Musique), MciErrorAliasInUse},
        {"play musique from", MciErrorMissingParameter},
        {"play musique from abc", MciErrorBadInteger},
        {"play musique from 12x", MciErrorBadInteger},
        {"play musique to 100", MciErrorUnrecognizedKeyword},
        {"play musique wait", MciErrorUnrecognizedKeyword},
        {"stop musique now", MciErrorUnrecognizedKeyword},
        {"status musique", MciErrorMissingParameter},
        {"status musique position", MciErrorParameterOverflow},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.code, Envoie(c.commande)) << c.commande;
    char petit[1];
    EXPECT_EQ(MciErrorParameterOverflow, mciSendString("status musique position", petit, sizeof petit, nullptr));
    EXPECT_STREQ("", petit);
    EXPECT_EQ(0, Position());
    EXPECT_EQ(0u, Envoie("play musique from 250"));
    AttendSortie();
    EXPECT_EQ(0u, Envoie("close musique"));
    const std::vector<TPassage> passages = Passages();
    ASSERT_EQ(1u, passages.size()) << ::testing::PrintToString(passages);
    EXPECT_EQ(2000, passages[0].Debut);
}

// The output's own pace against a tick count 5 % fast or slow, both driven by the test: the disk
// output writes without delay, and each buffer it asks for moves the tick count on by the length
// of a buffer times the factor. Two seconds of output later the music heard is still where the
// tick count says (it would be 100 ms off if the player followed the output), without a jump, and
// the first frame is still the one asked for.
TEST_F(MciTest, MusicFollowsTheTickCountNotTheOutput) {
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    constexpr int Tampons = 2 * Rate / FramesParTampon;
    for (const double vitesse : {1.05, 0.95}) {
        SCOPED_TRACE(vitesse);
        std::mutex verrou;
        std::condition_variable joues;
        double maintenant = 1000;
        int tampons = 0;
        const std::thread::id essai = std::this_thread::get_id();
        SetTickCountSource([&] {
            std::unique_lock<std::mutex> garde(verrou);
            const auto tick = static_cast<uint32>(maintenant);
            if (std::this_thread::get_id() == essai)
                return tick;
            maintenant += FramesParTampon * 1000.0 / Rate * vitesse;
            if (++tampons == Tampons)
                joues.notify_all();
            // Past the two seconds the output only waits for the stop: it need not fill the disk.
            if (tampons > Tampons) {
                garde.unlock();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return tick;
        });
        ASSERT_EQ(0u, Envoie(Ouvre(Musique)));
        const uint32 jeu = GetTickCount();
        ASSERT_EQ(0u, Envoie("play musique from 1000"));
        {
            std::unique_lock<std::mutex> garde(verrou);
            ASSERT_TRUE(joues.wait_for(garde, std::chrono::seconds(60), [&] { return tampons >= Tampons; }));
        }
        ASSERT_EQ(0u, Envoie("stop musique"));
        const std::int64_t arret = 1000 + GetTickCount() - jeu;
        ASSERT_EQ(0u, Envoie("close musique wait"));
        ResetTickCountSource();

        const std::vector<TPassage> passages = Passages();
        ASSERT_EQ(1u, passages.size()) << ::testing::PrintToString(passages);
        EXPECT_EQ(8000, passages[0].Debut);
        // The last frame of the two seconds, against where the tick count puts it.
        const std::int64_t dernier = Tampons * FramesParTampon - 1;
        std::ifstream in(Sortie, std::ios::binary);
        in.seekg((passages[0].SilenceAvant + dernier) * 2 * std::int64_t(sizeof(std::int16_t)));
        std::int16_t trame[2] = {};
        ASSERT_TRUE(in.read(reinterpret_cast<char*>(trame), sizeof trame));
        const std::int64_t entendue = std::int64_t(trame[1] - 1) * 32000 + (trame[0] - 1);
        EXPECT_NEAR(double(entendue - 8000) * 1000 / Rate, double(dernier) * 1000 / Rate * vitesse, 8);
        // The last buffer, handed out before the stop, reaches up to 16 ms beyond it.
        EXPECT_NEAR(double(arret + 8), double(passages[0].Fin * 1000 / Rate), 14);
        in.close();
        fs::remove(Sortie);
    }
}

// Stereo music of a constant level, so that silence, music and a clip over it can be told apart.
constexpr std::int16_t NiveauMusique = 100;
constexpr std::int16_t NiveauClip = 1000;

void EcritMusiqueConstante(const fs::path& path) {
    ASSERT_TRUE(EcritWav(path, Rate, 2, Rate * Seconds, [](std::int64_t, int) { return NiveauMusique; }));
}

// 100 ms of a clip's level.
AudioClip Clip(std::int64_t ms, int rate = Rate) {
    return {ms, rate, std::make_shared<const std::vector<std::int16_t>>(rate / 10, NiveauClip)};
}

// The frames of the first channel where the music starts after silence and where a clip starts.
struct TDebuts {
    std::vector<std::int64_t> Musique;
    std::vector<std::int64_t> Clips;
};

TDebuts Debuts(const fs::path& sortie, int canaux) {
    std::ifstream in(sortie, std::ios::binary);
    TDebuts d;
    std::vector<std::int16_t> trame(static_cast<std::size_t>(canaux));
    std::int16_t precedent = 0;
    for (std::int64_t i = 0; in.read(reinterpret_cast<char*>(trame.data()), canaux * std::streamsize(sizeof(std::int16_t))); ++i) {
        if (trame[0] == NiveauMusique && precedent == 0)
            d.Musique.push_back(i);
        if (trame[0] >= NiveauClip && precedent < NiveauClip)
            d.Clips.push_back(i);
        precedent = trame[0];
    }
    return d;
}

// A clip is heard at its place in the music, whichever position the music is played from; one
// beyond the end of the music is heard too, after silence.
TEST_F(MciTest, ClipsAreHeardAtTheirPlaceInTheMusic) {
    EcritMusiqueConstante(Musique);
    ASSERT_EQ(0u, Envoie(Ouvre(Musique)));
    EXPECT_EQ(MciErrorUnknownDevice, MciSetClips("autre", {Clip(0)}));
    ASSERT_EQ(0u, MciSetClips("MUSIQUE", {Clip(1500), Clip(Seconds * 1000 + 500)}));
    for (const std::int64_t depuis : {1000, 1400, Seconds * 1000 - 100}) {
        ASSERT_EQ(0u, Envoie("play musique from " + std::to_string(depuis)));
        AttendSortie(3 * Rate);
        ASSERT_EQ(0u, Envoie("stop musique"));
        AttendSortie(8192);
    }
    ASSERT_EQ(0u, Envoie("close musique wait"));

    const TDebuts d = Debuts(Sortie, 2);
    ASSERT_EQ(3u, d.Musique.size()) << ::testing::PrintToString(d.Musique);
    ASSERT_EQ(3u, d.Clips.size()) << ::testing::PrintToString(d.Clips);
    const std::int64_t attendus[] = {500, 100, 600};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(attendus[i] * Rate / 1000, d.Clips[i] - d.Musique[i], 1) << i;
}

// With no music, the clips alone are played, on the same commands, at the rate the output takes.
// The first clip is where the play starts, and shows where that is.
TEST_F(MciTest, ADeviceOfClipsAlonePlaysThemOverSilence) {
    ASSERT_EQ(0u, MciOpenClips("appels"));
    EXPECT_EQ(MciErrorAliasInUse, MciOpenClips("Appels"));
    EXPECT_TRUE(MciHasAudioOutput("appels"));
    ASSERT_EQ(0u, MciSetClips("appels", {Clip(100, 22050), Clip(300, 22050), Clip(900, 22050)}));
    ASSERT_EQ(0u, Envoie("play appels from 100"));
    AttendSortie(2 * 32000);
    ASSERT_EQ(0u, Envoie("close appels wait"));

    // Mono at 32 kHz, buffers of 512 frames (16 ms): the fixture's clock keeps time with them.
    std::ifstream in(Sortie, std::ios::binary);
    std::vector<std::int64_t> debuts;
    std::int16_t s = 0, precedent = 0;
    for (std::int64_t i = 0; in.read(reinterpret_cast<char*>(&s), sizeof s); ++i) {
        if (s >= NiveauClip - 1 && precedent < NiveauClip - 1)
            debuts.push_back(i);
        precedent = s;
    }
    ASSERT_EQ(3u, debuts.size()) << ::testing::PrintToString(debuts);
    EXPECT_NEAR(200 * 32, debuts[1] - debuts[0], 1);
    EXPECT_NEAR(800 * 32, debuts[2] - debuts[0], 1);
}

TEST_F(MciTest, WithoutAudioOutputTheMusicKeepsTimeSilently) {
    setenv("SDL_AUDIODRIVER", "aucune-sortie", 1);
    ASSERT_EQ(0u, Envoie(Ouvre(Musique)));
    EXPECT_FALSE(MciHasAudioOutput("MUSIQUE"));
    EXPECT_EQ(0, MciOutputLatencyMs("musique"));

    ASSERT_EQ(0u, Envoie("play musique from 1500"));
    Avance(100);
    EXPECT_EQ(1600, Position());
    ASSERT_EQ(0u, Envoie("stop musique"));
    EXPECT_EQ(1600, Position());
    Avance(20);
    EXPECT_EQ(1600, Position());
    EXPECT_EQ(0u, Envoie("play musique"));
    Avance(30);
    EXPECT_EQ(1630, Position());
    // The end of the music is where the position stays.
    Avance(Seconds * 1000);
    EXPECT_EQ(Seconds * 1000, Position());
    EXPECT_EQ(0u, Envoie("close musique wait"));
    EXPECT_FALSE(fs::exists(Sortie));
}

} // namespace

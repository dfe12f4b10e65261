#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "demo3d/SceneFixture.h"
#include "export/ExportVideo.h"
#include "export/OutilsVideo.h"
#include "files/TAnnexeRoutine.h"
#include "music/TCarteTempo.h"
#include "platform/rm/IDirect3DRMDevice3.h"

namespace {

// A scene of the demonstration in its 800 × 400 window, and its exports into a folder of their own.
class ExportVideo : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Sortie = QDir(Racine.filePath("sortie"));
        Sortie.mkpath(".");
    }

    TParametresVideo Parametres(const char* nom, int largeur, int hauteur, double debut, double fin) const {
        TParametresVideo p;
        p.Fichier = Sortie.filePath(nom).toStdString();
        p.Largeur = largeur;
        p.Hauteur = hauteur;
        p.Ips = 25;
        p.Debut = debut;
        p.Fin = fin;
        p.Incrustations = {false, false, false, false, false};
        return p;
    }
    // The whole export, as the command line runs it.
    static bool Exporter(TExportVideo& e, const TD3DDemo& demo) { return e.Demarrer(demo) && Finir(e); }
    static bool Finir(TExportVideo& e) {
        while (e.Etape())
            if (e.EnAttente())
                e.Attendre(100);
        return e.Reussi();
    }
    // The window's own picture at time t of the routine.
    QImage Fenetre(uint32 t) {
        pDemo->AllerA(t);
        pDemo->Go();
        return pDemo->pDevice->GrabImage();
    }
    QStringList Fichiers() const { return Sortie.entryList(QDir::Files | QDir::Hidden); }

    QDir Sortie;
};

// Frame N of the file is the window's picture at N / fps: the same pixels but for the encoding's
// loss, the kites in the same places; a frame later in the routine would have them elsewhere.
TEST_F(ExportVideo, FrameNIsTheWindowsPictureAtNOverFps) {
    EXIGER_OPENGL();
    ASSERT_TRUE(Construire(2, 400));
    pDemo->Options = OptionsAucune;
    Cle(0, 0, -60, 30, 0);
    Cle(0, 400, 60, 70, 0);
    Cle(1, 0, 50, 20, 0);
    Cle(1, 400, -50, 80, 0);
    pDemo->Go();
    TExportVideo e(Parametres("v.mp4", 800, 400, 0, 200));
    ASSERT_TRUE(Exporter(e, *pDemo)) << e.Erreur();
    const std::vector<QImage> images = Images(Sortie.filePath("v.mp4"), QDir(Racine.path()));
    ASSERT_EQ(images.size(), 50u);
    for (int n : {0, 13, 37, 49}) {
        const QImage fenetre = Fenetre(uint32(4 * n));
        ASSERT_EQ(fenetre.size(), images[n].size());
        EXPECT_LT(Ecart(images[n], fenetre), 4.0) << n;
        const QPointF a = CentreKites(images[n]), b = CentreKites(fenetre);
        EXPECT_LE(std::hypot(a.x() - b.x(), a.y() - b.y()), 2.0) << n;
        const QPointF c = CentreKites(Fenetre(uint32(4 * n + 20)));
        EXPECT_GT(std::hypot(a.x() - c.x(), a.y() - c.y()), 4.0) << n;
    }
}

// A kite passes its leftmost point on each click of the music: in the file, the frame where it is
// there and the click's onset are less than a frame apart, from a range that starts late.
TEST_F(ExportVideo, TheMusicIsInStepWithThePicture) {
    EXIGER_OPENGL();
    const QString musique = Racine.filePath("clics.wav");
    EcrireClics(musique, 5, {1, 2, 3});
    ASSERT_TRUE(Construire(1, 400));
    pDemo->Options = OptionsAucune;
    for (int k = 0; k <= 4; ++k) {
        Cle(0, 100.0f * k, -40, 50, 0);
        if (k < 4)
            Cle(0, 100.0f * k + 50, 40, 50, 0);
    }
    TParametresVideo p = Parametres("clics.mp4", 480, 240, 50, 350);
    p.Musique = musique.toStdString();
    TExportVideo e(p);
    ASSERT_TRUE(Exporter(e, *pDemo)) << e.Erreur();
    const std::vector<QImage> images = Images(Sortie.filePath("clics.mp4"), QDir(Racine.path()));
    const std::vector<std::int16_t> son = Son(Sortie.filePath("clics.mp4"));
    ASSERT_EQ(images.size(), 75u);
    for (double clic : {0.5, 1.5, 2.5}) {
        // The onset: the first loud sample after a quarter of a second before the click.
        std::size_t n = std::size_t((clic - 0.25) * 48000);
        while (n < son.size() && std::abs(son[n]) < 3000)
            ++n;
        ASSERT_LT(n, son.size()) << clic;
        int gauche = -1;
        for (int i = int((clic - 0.25) * 25); i <= int((clic + 0.25) * 25); ++i)
            if (gauche < 0 || CentreKites(images[i]).x() < CentreKites(images[gauche]).x())
                gauche = i;
        EXPECT_LE(std::fabs(double(n) / 48000 - gauche / 25.0), 1 / 25.0) << clic;
    }
}

// The sound is the music over the range: from its start time, and no longer than the music; the
// picture lasts the range to within a frame.
TEST_F(ExportVideo, TheFileLastsTheRangeAndTheSoundTheMusicOverIt) {
    EXIGER_OPENGL();
    const QString musique = Racine.filePath("court.wav");
    EcrireClics(musique, 2, {});
    ASSERT_TRUE(Construire(1, 400));
    TParametresVideo p = Parametres("court.webm", 320, 160, 50, 337);
    p.Ips = 30;
    p.Musique = musique.toStdString();
    TExportVideo e(p);
    ASSERT_TRUE(Exporter(e, *pDemo)) << e.Erreur();
    const QString f = Sortie.filePath("court.webm");
    auto video = Sonde(f, "v:0"), son = Sonde(f, "a:0");
    EXPECT_EQ(video["codec_name"], "vp9");
    EXPECT_EQ(video["r_frame_rate"], "30/1");
    EXPECT_EQ(std::stoi(video["nb_read_frames"]), 86);
    EXPECT_EQ(son["codec_name"], "opus");
    EXPECT_NEAR(std::stod(Sonde(f, "")["duration"]), 2.87, 1 / 30.0);
    EXPECT_NEAR(double(Son(f).size()) / 48000, 1.5, 0.03);
    EXPECT_EQ(Fichiers(), QStringList{"court.webm"});
}

// The export draws a copy of the scene: keys, camera and options changed once it has started do
// not reach the file, which is the one the scene as it was gives.
TEST_F(ExportVideo, ChangesToTheSceneAfterTheStartDoNotReachTheFile) {
    EXIGER_OPENGL();
    ASSERT_TRUE(Construire(1, 400));
    pDemo->Options = OptionsAucune;
    Cle(0, 0, -60, 30, 0);
    Cle(0, 200, 60, 70, 0);
    pDemo->Go();
    TExportVideo tel(Parametres("tel.mp4", 320, 160, 0, 200));
    ASSERT_TRUE(Exporter(tel, *pDemo)) << tel.Erreur();
    TExportVideo change(Parametres("change.mp4", 320, 160, 0, 200));
    ASSERT_TRUE(change.Demarrer(*pDemo)) << change.Erreur();
    change.Etape();
    Cle(0, 100, 0, 90, 0);
    pDemo->AngleCamera = 1;
    pDemo->Options.bSol = true;
    pDemo->Go();
    ASSERT_TRUE(Finir(change)) << change.Erreur();
    const std::vector<QImage> a = Images(Sortie.filePath("tel.mp4"), QDir(Racine.filePath("a")));
    const std::vector<QImage> b = Images(Sortie.filePath("change.mp4"), QDir(Racine.filePath("b")));
    ASSERT_EQ(a.size(), 50u);
    ASSERT_EQ(b.size(), a.size());
    for (std::size_t n : {0u, 25u, 49u})
        EXPECT_LT(Ecart(a[n], b[n]), 1.0) << n;
}

// Once the routine's tempo map knows a tempo, the bar and beat are written at the top left, over a
// dark band; without one nothing is, and the picture is the scene's.
TEST_F(ExportVideo, TheBarAndBeatAreWrittenOnceATempoIsKnown) {
    EXIGER_OPENGL();
    ASSERT_TRUE(Construire(1, 400));
    pDemo->Options = OptionsAucune;
    TParametresVideo p = Parametres("sans.mp4", 320, 160, 0, 100);
    p.Incrustations.bMesure = true;
    TExportVideo sans(p);
    ASSERT_TRUE(Exporter(sans, *pDemo)) << sans.Erreur();
    TCarteTempo carte;
    carte.Bpm = 120;
    AnnexeRoutine.EcritSection("tempo", carte.VersSection());
    p.Fichier = Sortie.filePath("avec.mp4").toStdString();
    TExportVideo avec(p);
    const bool ok = Exporter(avec, *pDemo);
    AnnexeRoutine.Vide();
    ASSERT_TRUE(ok) << avec.Erreur();
    const QImage a = Images(Sortie.filePath("sans.mp4"), QDir(Racine.filePath("a")))[10];
    const QImage b = Images(Sortie.filePath("avec.mp4"), QDir(Racine.filePath("b")))[10];
    EXPECT_GT(Ecart(a.copy(0, 0, 40, 20), b.copy(0, 0, 40, 20)), 30.0);
    EXPECT_LT(Ecart(a.copy(0, 80, 320, 80), b.copy(0, 80, 320, 80)), 1.0);
}

// With calls, the next one is written with its count-down, then the call itself for half a second
// after its time; after that, with no call left, nothing is.
TEST_F(ExportVideo, TheNextCallAndTheCallJustMadeAreWritten) {
    EXIGER_OPENGL();
    ASSERT_TRUE(Construire(1, 400));
    pDemo->Options = OptionsAucune;
    TParametresVideo p = Parametres("sans.mp4", 320, 160, 0, 200);
    p.Incrustations.bAppel = true;
    TExportVideo sans(p);
    ASSERT_TRUE(Exporter(sans, *pDemo)) << sans.Erreur();
    AnnexeRoutine.EcritSection("appels", QJsonObject{{"liste", QJsonArray{QJsonObject{{"t", 100}, {"texte", "In"}}}}});
    p.Fichier = Sortie.filePath("avec.mp4").toStdString();
    TExportVideo avec(p);
    const bool ok = Exporter(avec, *pDemo);
    AnnexeRoutine.Vide();
    ASSERT_TRUE(ok) << avec.Erreur();
    const std::vector<QImage> a = Images(Sortie.filePath("sans.mp4"), QDir(Racine.filePath("a")));
    const std::vector<QImage> b = Images(Sortie.filePath("avec.mp4"), QDir(Racine.filePath("b")));
    ASSERT_EQ(a.size(), 50u);
    ASSERT_EQ(b.size(), a.size());
    // At 25 frames a second, frame n is at 4n hundredths: 0.6 s before the call, 0.2 s after it, 0.6 s after it.
    for (const auto& [n, ecrit] : {std::pair{10, true}, std::pair{30, true}, std::pair{40, false}}) {
        const double ecart = Ecart(a[n].copy(0, 0, 40, 14), b[n].copy(0, 0, 40, 14));
        EXPECT_EQ(ecart > 30.0, ecrit) << n << " : " << ecart;
        EXPECT_LT(Ecart(a[n].copy(0, 80, 320, 80), b[n].copy(0, 80, 320, 80)), 1.0) << n;
    }
}

// An export cancelled partway, or dropped unfinished, leaves no file, not even its temporary one.
TEST_F(ExportVideo, ACancelledExportLeavesNoFile) {
    EXIGER_OPENGL();
    ASSERT_TRUE(Construire(1, 400));
    {
        TExportVideo e(Parametres("annule.mp4", 320, 160, 0, 400));
        ASSERT_TRUE(e.Demarrer(*pDemo)) << e.Erreur();
        for (int i = 0; i < 10; ++i)
            e.Etape();
        EXPECT_EQ(Fichiers().size(), 1u);
        e.Annuler();
        EXPECT_FALSE(e.Etape());
        EXPECT_FALSE(e.Reussi());
        EXPECT_TRUE(Fichiers().isEmpty()) << Fichiers().join(" ").toStdString();
    }
    {
        TExportVideo e(Parametres("lache.mkv", 320, 160, 0, 400));
        ASSERT_TRUE(e.Demarrer(*pDemo)) << e.Erreur();
        e.Etape();
    }
    EXPECT_TRUE(Fichiers().isEmpty()) << Fichiers().join(" ").toStdString();
}

// What cannot be exported is refused with its reason before anything is written.
TEST_F(ExportVideo, RefusalsSayWhyAndWriteNothing) {
    EXIGER_OPENGL();
    ASSERT_TRUE(Construire(1, 400));
    struct TCas {
        const char* Nom;
        int Largeur, Hauteur, Ips;
        double Fin;
        const char* Musique;
        const char* Raison;
    };
    const TCas cas[] = {
        {"v.avi", 320, 160, 25, 400, "", "n'est pas un fichier .mp4, .webm ou .mkv"},
        {"v.mp4", 321, 160, 25, 400, "", "n'est pas une taille de vidéo"},
        {"v.mp4", 320, 160, 0, 400, "", "n'est pas une fréquence de vidéo"},
        {"v.mp4", 320, 160, 25, 0, "", "la plage à exporter est vide"},
        {"v.mp4", 320, 160, 25, 400, "absente.wav", "le fichier n'existe pas"},
        {"dossier/absent/v.mp4", 320, 160, 25, 400, "", "le dossier n'existe pas"},
    };
    for (const TCas& c : cas) {
        TParametresVideo p = Parametres(c.Nom, c.Largeur, c.Hauteur, 0, c.Fin);
        p.Ips = c.Ips;
        if (*c.Musique)
            p.Musique = Racine.filePath(c.Musique).toStdString();
        TExportVideo e(p);
        EXPECT_FALSE(e.Demarrer(*pDemo)) << c.Nom;
        EXPECT_NE(e.Erreur().find(c.Raison), std::string::npos) << e.Erreur();
        EXPECT_TRUE(Fichiers().isEmpty()) << c.Nom;
    }
}

} // namespace

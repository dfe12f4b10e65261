#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include "demo3d/FenDemoFixture.h"
#include "editor/ExportVideoDemo.h"
#include "editor/TBD_ExportVideo.h"
#include "platform/rm/IDirect3DRMFrame3.h"
#include "platform/rm/IDirect3DRMInterpolator.h"
#include "resources/MenuDemo.h"

namespace {

// "Exporter la vidéo…" of the demonstration window, on a kite flying for four seconds, into the
// fixture's folder with the dialog's remembered choices at their small size.
class ExportVideoFenetre : public FenDemoFixture {
protected:
    void SetUp() override {
        FenDemoFixture::SetUp();
        InstalleExportVideo();
        TChoixVideo choix;
        choix.Taille = TChoixVideo::Vue;
        choix.Ips = 25;
        choix.Ecrire();
    }
    void TearDown() override {
        EXPECT_TRUE(QTest::qWaitFor([] { return !ExportVideoEnCours(); }, 60000));
        TChoixVideo().Ecrire();
        FenDemoFixture::TearDown();
    }
    void Scene() {
        Ouvrir();
        App->InitDemo(1, 400.0f);
        IDirect3DRMFrame3* cles = nullptr;
        _lpD3DRMIFrameInterpolator[0]->QueryInterface(IID_IDirect3DRMFrame3, reinterpret_cast<void**>(&cles));
        for (float t : {0.0f, 400.0f}) {
            _lpD3DRMIFrameInterpolator[0]->SetIndex(t);
            cles->SetPosition(_lpD3DRMF3World, t / 4 - 50, 40, 0);
        }
        cles->Release();
    }
    std::string Fichier(const char* nom) const { return QDir(Racine.path()).filePath(nom).toStdString(); }

    static QPushButton* Annuler() {
        QWidget* f = FenetreProgressionVideo();
        for (QPushButton* b : f ? f->findChildren<QPushButton*>() : QList<QPushButton*>())
            if (b->text() == "Annuler")
                return b;
        return nullptr;
    }
};

// The export runs behind a window of its own while the demonstration plays on; its end is told
// on the status line, the file is there, and the choices are remembered for the next time.
TEST_F(ExportVideoFenetre, ExportsBehindAProgressWindowWhileTheDemonstrationPlays) {
    if (!OpenGL())
        GTEST_SKIP() << "no OpenGL: run under xvfb-run";
    Scene();
    EXIGER_SCENE();
    TInteractionSeam::QueueText(Fichier("demo.mp4"));
    App->EvCommand(CM_EXPORTERVIDEO);
    ASSERT_TRUE(ExportVideoEnCours());
    ASSERT_NE(Annuler(), nullptr);
    EXPECT_TRUE(FenetreProgressionVideo()->isVisible());
    EXPECT_FALSE(FenetreProgressionVideo()->isModal());
    // The demonstration answers meanwhile.
    Commande(CM_LECTURE);
    Tick += 1000;
    Demo().Go();
    EXPECT_EQ(Demo().Mode, ModeAvant);
    ASSERT_TRUE(QTest::qWaitFor([] { return !ExportVideoEnCours(); }, 60000));
    EXPECT_EQ(Message(), "Vidéo exportée : " + Fichier("demo.mp4"));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Fichier("demo.mp4"))));
    EXPECT_EQ(TChoixVideo::Lus().Fichier, Fichier("demo.mp4"));
    ASSERT_FALSE(TInteractionSeam::Records().empty());
    EXPECT_EQ(TInteractionSeam::Records().front().kind, "ExportVideo");
}

// "Annuler" ends the export at once and leaves no file; so does a dialog cancelled, before anything.
TEST_F(ExportVideoFenetre, CancellingLeavesNoFile) {
    if (!OpenGL())
        GTEST_SKIP() << "no OpenGL: run under xvfb-run";
    Scene();
    EXIGER_SCENE();
    App->EvCommand(CM_EXPORTERVIDEO);
    EXPECT_FALSE(ExportVideoEnCours());

    TInteractionSeam::QueueText(Fichier("annule.mp4"));
    App->EvCommand(CM_EXPORTERVIDEO);
    ASSERT_NE(Annuler(), nullptr);
    QTest::mouseClick(Annuler(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return !ExportVideoEnCours(); }, 60000));
    EXPECT_EQ(Message(), "Export de la vidéo annulé");
    EXPECT_EQ(QDir(Racine.path()).entryList({"annule*"}, QDir::Files | QDir::Hidden), QStringList());
}

} // namespace

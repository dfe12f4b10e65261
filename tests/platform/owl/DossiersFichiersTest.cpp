#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/owl/TFileDialog.h"
#include "platform/owl/UserSettings.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"

namespace {

// Each kind of file (its default extension) opens its dialogs in the folder last used for it,
// in this run or the next one; a folder gone since is forgotten.
TEST(DossiersFichiers, EachKindOfFileStartsInTheFolderLastUsedForIt) {
    UserSettings()->remove("dossiers");
    QTemporaryDir routines;
    QTemporaryDir musiques;
    TOpenSaveDialog::TData ouvrir(OFN_FILEMUSTEXIST, "routines | *.rou|", "rou");
    TOpenSaveDialog::TData musique(OFN_FILEMUSTEXIST, "musiques | *.wav", "wav");
    EXPECT_EQ(TFileOpenDialog(nullptr, ouvrir, "Ouvrir").StartFolder(), "");

    TInteractionSeam::QueueText(routines.filePath("a.rou").toStdString());
    ASSERT_EQ(TFileOpenDialog(nullptr, ouvrir, "Ouvrir").Execute(), IDOK);
    TInteractionSeam::QueueText(musiques.filePath("b.wav").toStdString());
    ASSERT_EQ(TFileOpenDialog(nullptr, musique, "Musique").Execute(), IDOK);

    // Another dialog of the same kind, as the next run's first one.
    TOpenSaveDialog::TData enregistrer(OFN_HIDEREADONLY, "routines | *.rou|", "rou");
    EXPECT_EQ(TFileSaveDialog(nullptr, enregistrer, "Enregistrer").StartFolder(), routines.path().toStdString());
    TOpenSaveDialog::TData autreMusique(OFN_FILEMUSTEXIST, "musiques | *.wav", "wav");
    EXPECT_EQ(TFileOpenDialog(nullptr, autreMusique, "Musique").StartFolder(), musiques.path().toStdString());

    const std::string parti = musiques.path().toStdString();
    musiques.remove();
    EXPECT_EQ(TFileOpenDialog(nullptr, autreMusique, "Musique").StartFolder(), "") << parti;
    UserSettings()->remove("dossiers");
}

} // namespace

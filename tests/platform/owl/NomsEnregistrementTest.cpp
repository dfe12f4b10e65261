/*
 * Checks that a file name holding a double quote cannot be saved under, while opening still
 * accepts it. The first test feeds names through the interaction seam and reads back the record of
 * dialogs shown; the second drives the real Qt dialog from a timer. Both expect the refusal
 * message and then a second dialog.
 */
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/owl/TFileDialog.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"

namespace {

const char* const Refus = "Le nom « a\"b.rou » ne peut pas être gardé : il contient un guillemet (\"). Choisissez "
                          "un autre nom.";

// A name to save under that holds a double quote is refused, and the dialog asks again; opening
// takes names as they are.
TEST(NomsEnregistrement, ANameWithADoubleQuoteIsRefusedAndAskedAgain) {
    QTemporaryDir dossier;
    const std::string guillemet = dossier.filePath("a\"b.rou").toStdString();
    TInteractionSeam::Reset();
    TOpenSaveDialog::TData donnees(OFN_HIDEREADONLY, "routines | *.rou|", "rou");
    // Two names are queued because the refusal uses up the first: the record must read save
    // dialog, message, save dialog.
    TInteractionSeam::QueueText(guillemet);
    TInteractionSeam::QueueText(dossier.filePath("ab.rou").toStdString());
    ASSERT_EQ(TFileSaveDialog(nullptr, donnees, "Enregistrer").Execute(), IDOK);
    EXPECT_EQ(donnees.FileName, dossier.filePath("ab.rou").toStdString());
    const std::vector<TInteractionSeam::TRecord>& demandes = TInteractionSeam::Records();
    ASSERT_EQ(demandes.size(), 3u);
    EXPECT_EQ(demandes[0].kind, "SaveFile");
    EXPECT_EQ(demandes[1].kind, "MessageBox");
    EXPECT_EQ(demandes[1].text, Refus);
    EXPECT_EQ(demandes[1].caption, "Enregistrer");
    EXPECT_EQ(demandes[2].kind, "SaveFile");

    TInteractionSeam::Reset();
    TInteractionSeam::QueueText(guillemet);
    // With one name queued, the dialog that follows the refusal finds no answer left and counts as
    // cancelled.
    EXPECT_EQ(TFileSaveDialog(nullptr, donnees, "Enregistrer").Execute(), IDCANCEL);
    TInteractionSeam::QueueText(guillemet);
    ASSERT_EQ(TFileOpenDialog(nullptr, donnees, "Ouvrir").Execute(), IDOK);
    EXPECT_EQ(donnees.FileName, guillemet);
    TInteractionSeam::Reset();
}

// The real dialog reads `a"b.rou` as the list of one name, b.rou: the name as typed is what is
// refused, before anything is chosen.
TEST(NomsEnregistrement, TheRealDialogGivesTheNameAsTyped) {
    QTemporaryDir dossier;
    TOpenSaveDialog::TData donnees(OFN_HIDEREADONLY, "routines | *.rou|", "rou");
    // The starting name also sets the folder: ab.rou, typed without a path, comes out inside
    // dossier.
    donnees.FileName = dossier.filePath("depart.rou").toStdString();
    const std::vector<QString> saisies = {"a\"b.rou", "ab.rou"};
    std::size_t nbDialogues = 0;
    std::vector<std::string> messages;
    QTimer pilote;
    // Execute blocks in the dialog's own event loop, where this timer still fires; each tick acts
    // on whichever modal window is on top, the message box or the file dialog.
    QObject::connect(&pilote, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* boite = qobject_cast<QMessageBox*>(modal)) {
            messages.push_back(boite->text().toStdString());
            boite->accept();
        } else if (auto* dialogue = qobject_cast<QFileDialog*>(modal); dialogue && nbDialogues < saisies.size()) {
            auto* nom = dialogue->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(nom, nullptr);
            nom->clear();
            // The index moves on with each typing, so the dialog that returns after the refusal
            // gets ab.rou.
            QTest::keyClicks(nom, saisies[nbDialogues++]);
            QTest::keyClick(nom, Qt::Key_Return);
        }
    });
    pilote.start(20);
    TInteractionSeam::SetScripted(false);
    const int reponse = TFileSaveDialog(nullptr, donnees, "Enregistrer").Execute();
    // Scripting is restored before the first assertion, because a failed ASSERT leaves the test at
    // once and would leave later tests with real dialogs.
    TInteractionSeam::SetScripted(true);
    ASSERT_EQ(reponse, IDOK);
    EXPECT_EQ(donnees.FileName, dossier.filePath("ab.rou").toStdString());
    EXPECT_EQ(nbDialogues, 2u);
    EXPECT_EQ(messages, std::vector<std::string>{Refus});
}

} // namespace

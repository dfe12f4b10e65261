/*
 * Runs the file commands of a sheet (save, save as, open, music, a range of sheets, a selection)
 * from the command down to the file on disk. Answers are queued before the command: QueueText
 * gives a file dialog its name, QueueAnswer closes a box, QueueScript fills a dialog's controls.
 * The test then reads back the recorded captions and texts, globals such as FichierRoutine and
 * TabLElt, and the written file. With nothing queued, a dialog counts as cancelled. Two tests
 * switch the scripting off and work the real Qt windows from a timer.
 */
#include <QApplication>
#include <QFileDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <string>

#include "editor/TBD_Feuille.h"
#include "model/Routine.h"
#include "platform/owl/TEdit.h"
#include "platform/owl/TFileDialog.h"
#include "platform/owl/TRadioButton.h"
#include "platform/win/Strings.h"
#include "platform/win/WinConst.h"
#include "resources/BD_FEUILLE.h"
#include "resources/Commandes.h"
#include "tests/editor/FichiersFixture.h"

namespace {

class CommandesTest : public FichiersFixture {
protected:
    // Kite 0 from sheet 1 to sheet 4, kite 1 from sheet 2, linked on sheet 2.
    void Routine() {
        // The eight elements are numbered 0 to 7 in this order, kite 0 first, and the expected
        // files below rely on it. The arguments are the kite, the sheet, the position and the
        // time.
        Point(0, 1, 0, 0, 0);
        Segment(0, 1, 10, 10, 100);
        Segment(0, 2, 20, 20, 250);
        Segment(0, 3, 30, 30, 400);
        Segment(0, 4, 40, 40, 500);
        Point(1, 2, 5, 5, 120);
        TSegment* s = Segment(1, 2, 25, 25, 0);
        // Links s to element 2 of kite 0. It was made with time 0 and takes its parent's 250,
        // which the range file below shows as 150 because that range starts at 100.
        TFenDessin::Synchronise(s, 0, TabLElt, 2, Feuille(2));
        Segment(1, 3, 35, 35, 450);
    }

    // The next sheet-range dialog gets these entries and is answered OK.
    static void Plage(const char* de, const char* a, bool tout = false) {
        // The lambda copies the two pointers and not their texts, and it runs later, when the
        // dialog opens. The texts must still exist then, as string literals do.
        TDialog::QueueScript([=](TDialog& d) {
            // Both buttons are set, since the dialog comes up with the choice of its last use.
            static_cast<TRadioButton*>(d.GetControl(IdFeuilleTout))
                ->SetCheck(tout ? BF_CHECKED : BF_UNCHECKED);
            static_cast<TRadioButton*>(d.GetControl(IdFeuilleFeuilles))
                ->SetCheck(tout ? BF_UNCHECKED : BF_CHECKED);
            static_cast<TEdit*>(d.GetControl(IdFeuilleDe))->SetText(de);
            static_cast<TEdit*>(d.GetControl(IdFeuilleA))->SetText(a);
        });
        // The script only fills the controls. Without this answer the dialog would end as
        // cancelled and the entries would be dropped.
        TInteractionSeam::QueueAnswer(IDOK);
    }

    // Gives the latest request of one kind. With none recorded it returns an empty record, so a
    // test fails on its comparison instead of calling back() on an empty vector.
    TInteractionSeam::TRecord Dernier(const std::string& kind) {
        const auto r = Demandes(kind);
        return r.empty() ? TInteractionSeam::TRecord{} : r.back();
    }
};

TEST_F(CommandesTest, SaveOfANeverSavedRoutineAsksForAName) {
    Routine();
    FichierRoutine.clear();
    // The name has no extension: the save adds .rou, and FichierRoutine keeps the completed name.
    TInteractionSeam::QueueText(Chemin("essai"));
    Cadre->EvCommand(CM_ENREGISTRER);
    const auto demande = Dernier("SaveFile");
    EXPECT_EQ(demande.caption, "Enregistrer Fichier Routine");
    EXPECT_EQ(demande.text, "fichiers routine ROU | *.rou|fichiers routine FIG | *.fig|");
    EXPECT_EQ(FichierRoutine, Chemin("essai.rou"));
    EXPECT_EQ(Cadre->GetCaption(), "Dessin Trajectoires : " + Chemin("essai.rou"));
    EXPECT_TRUE(Contenu(Chemin("essai.rou")).starts_with("TEAM   1 \nPOINT   \t0\t"));

    // A dot in a folder's name is no extension.
    std::filesystem::create_directory(Dossier / "v1.2");
    TInteractionSeam::QueueText(Chemin("v1.2/essai"));
    Feuille(1)->EnregistrerSous();
    EXPECT_EQ(FichierRoutine, Chemin("v1.2/essai.rou"));

    // Saved once, it is saved again without a question.
    TInteractionSeam::ClearRecords();
    Cadre->EvCommand(CM_ENREGISTRER);
    EXPECT_TRUE(TInteractionSeam::Records().empty());
}

TEST_F(CommandesTest, LongPathsAreKeptWhole) {
    Routine();
    // Three folder names of 100 characters bring the path past 300 while each stays below the
    // usual limit of 255 for a single name.
    const auto dossier = Dossier / std::string(100, 'a') / std::string(100, 'b') / std::string(100, 'c');
    std::filesystem::create_directories(dossier);
    const std::string chemin = (dossier / "routine.rou").string();
    ASSERT_GT(chemin.size(), 300u);
    _FichierMusique = (dossier / "musique.wav").string();
    TInteractionSeam::QueueText(chemin);
    Feuille(1)->EnregistrerSous();
    Feuille(1)->OuvrirRoutine(chemin);
    EXPECT_EQ(FichierRoutine, chemin);
    EXPECT_EQ(_FichierMusique, (dossier / "musique.wav").string());
    EXPECT_EQ(TabLElt[0].nbNoeud(), 5);
}

TEST_F(CommandesTest, AMusicPathWithBlanksComesBackWhole) {
    Routine();
    const std::string musique = (Dossier / "ma musique" / "final de la routine.wav").string();
    _FichierMusique = musique;
    const std::string chemin = Chemin("blancs.rou");
    TInteractionSeam::QueueText(chemin);
    Feuille(1)->EnregistrerSous();
    EXPECT_NE(Contenu(chemin).find("MUSIQUE   " + musique + " \n"), std::string::npos);
    // Cleared so that the path found afterwards can come from the file alone. The blank that ends
    // the MUSIQUE line is no part of the name and must not come back with it.
    _FichierMusique.clear();
    Feuille(1)->OuvrirRoutine(chemin);
    EXPECT_EQ(_FichierMusique, musique);
}

TEST_F(CommandesTest, FigureNameTakesOneKiteOnly) {
    Routine();
    FichierRoutine = Chemin("deux.fig");
    // The .fig ending of FichierRoutine selects the figure format, and with two kites the save
    // stops at the message before a file is created.
    Feuille(1)->Enregistrer();
    EXPECT_EQ(Dernier("MessageBox").text, "Impossible : une figure ne peut contenir qu'une trajectoire");
    EXPECT_EQ(Dernier("MessageBox").caption, "Enregistrer figure");
    EXPECT_FALSE(std::filesystem::exists(Chemin("deux.fig")));

    TInteractionSeam::QueueText(Chemin("sous.fig"));
    Feuille(1)->EnregistrerSous();
    EXPECT_FALSE(std::filesystem::exists(Chemin("sous.fig")));

    // The list is emptied and the count lowered together, so that both say one kite is left.
    TabLElt[1].Vide();
    nbCV = 1;
    Feuille(1)->Enregistrer();
    EXPECT_TRUE(Contenu(Chemin("deux.fig")).starts_with("TEAM   1 \nPOINT "));
    // Only the extension counts, and only in lower case.
    FichierRoutine = Chemin("figure.FIG");
    nbCV = 2;
    Feuille(1)->Enregistrer();
    EXPECT_TRUE(std::filesystem::exists(Chemin("figure.FIG")));
}

TEST_F(CommandesTest, SaveAsAsksBeforeReplacingAFile) {
    Routine();
    const std::string chemin = Chemin("existe.rou");
    Ecrit(chemin, "ancien");
    // No answer is queued for the question that follows, so it does not count as OK: the old
    // content stays and FichierRoutine does not take the name.
    TInteractionSeam::QueueText(chemin);
    Feuille(1)->EnregistrerSous();
    EXPECT_EQ(Dernier("MessageBox").text, "fichier existe : écraser ? ");
    EXPECT_EQ(Dernier("MessageBox").caption, "Enregistrer routine");
    EXPECT_EQ(Dernier("MessageBox").type, static_cast<unsigned>(MB_OKCANCEL));
    EXPECT_EQ(Contenu(chemin), "ancien");
    EXPECT_EQ(FichierRoutine, "");

    TInteractionSeam::QueueText(chemin);
    TInteractionSeam::QueueAnswer(IDOK);
    Feuille(1)->EnregistrerSous();
    EXPECT_TRUE(Contenu(chemin).starts_with("TEAM"));
    EXPECT_EQ(FichierRoutine, chemin);

    // A folder that does not exist cannot take the file.
    TInteractionSeam::QueueText(Chemin("absent/r.rou"));
    Feuille(1)->EnregistrerSous();
    // The leading blank tells this caption from that of the replace question, whose records are
    // still in the list.
    EXPECT_EQ(Dernier("MessageBox").caption, " Enregistrer routine");
}

TEST_F(CommandesTest, OpenAndMusicGoThroughTheirDialogs) {
    Routine();
    const std::string chemin = Chemin("r.rou");
    FichierRoutine = chemin;
    Feuille(1)->Enregistrer();
    // The routine is reset so that the two kites and the five elements found below come from the
    // file.
    ReinitialiseRoutine();

    TInteractionSeam::QueueText(chemin);
    Cadre->EvCommand(CM_OUVRIR);
    const auto demande = Dernier("OpenFile");
    EXPECT_EQ(demande.caption, "Ouvrir Fichier Routine");
    EXPECT_EQ(demande.text, "fichiers routine ROU | *.rou|fichiers figure  FIG | *.fig|");
    // For a file dialog the record's type holds the option flags, where a message box has its
    // buttons.
    EXPECT_TRUE(demande.type & OFN_FILEMUSTEXIST);
    EXPECT_EQ(nbCV, 2);
    EXPECT_EQ(TabLElt[0].nbNoeud(), 5);

    // Cancelled: nothing changes.
    Feuille(1)->Ouvrir();
    EXPECT_EQ(TabLElt[0].nbNoeud(), 5);

    TInteractionSeam::QueueText("/musiques/vent");
    Cadre->EvCommand(CM_MUSIQUE);
    EXPECT_EQ(Dernier("OpenFile").caption, "Ouvrir Fichier Musique");
    EXPECT_EQ(Dernier("OpenFile").text,
              "fichiers musique | *.wav *.flac *.ogg *.oga *.opus *.mp3|fichiers musique WAV | *.wav|");
    EXPECT_EQ(_FichierMusique, "/musiques/vent.wav");
    // No name is queued, so the dialog is cancelled and the path stays as it was.
    Feuille(1)->OuvrirMusique();
    EXPECT_EQ(_FichierMusique, "/musiques/vent.wav");
}

TEST_F(CommandesTest, OpenDialogShownForRealHasItsTitleFiltersAndFolder) {
    Routine();
    const std::string chemin = Chemin("reel.rou");
    FichierRoutine = chemin;
    Feuille(1)->Enregistrer();
    std::string titre;
    std::vector<std::string> filtres;
    // Ouvrir does not return before the dialog is closed, so the work is left to a timer that
    // fires inside the dialog's own event loop. The locals captured by reference are still alive
    // then.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
                titre = d->windowTitle().toStdString();
                for (const QString& f : d->nameFilters())
                    filtres.push_back(f.toStdString());
                d->selectFile(QString::fromStdString(chemin));
                // QFileDialog::accept is protected, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(d, "accept");
            }
    });
    TInteractionSeam::SetScripted(false);
    Feuille(1)->Ouvrir();
    // Scripting is switched on again before the checks, or a later test would wait in front of a
    // real dialog.
    TInteractionSeam::SetScripted(true);
    EXPECT_EQ(titre, "Ouvrir Fichier Routine");
    // Qt's dialog shows each description with single blanks.
    EXPECT_EQ(filtres,
              (std::vector<std::string>{"fichiers routine ROU (*.rou)", "fichiers figure FIG (*.fig)"}));
    EXPECT_EQ(FichierRoutine, chemin);
    EXPECT_EQ(nbCV, 2);
}

TEST_F(CommandesTest, RangeOfSheetsIsSavedAsARoutineOfItsOwn) {
    Routine();
    // Sheets 2 and 3 become 1 and 2 in the file, and times count from 100, when kite 0 leaves
    // sheet 1: 250 is written as 150, 400 as 300 and 450 as 350.
    Plage("2", "3");
    TInteractionSeam::QueueText(Chemin("plage.rou"));
    Cadre->EvCommand(CM_ENREGISTRERFEUILLES);
    EXPECT_EQ(Dernier("Dialog").caption, "Enregistrer Feuilles");
    EXPECT_EQ(Dernier("SaveFile").caption, "Enregistrer feuilles 2 à 3 ");
    EXPECT_EQ(Dernier("SaveFile").text, "fichiers routine ROU | *.rou|");
    const int n = 8; // the start point written for kite 0 takes the next number
    // Kite 0 is already flying when the range begins, so a start point is written where sheet 1
    // left it, at 10,10 and time 0. Kite 1 has its own, at 120 - 100 = 20. The link ends in 0 and
    // 1 because the parent, element 2 of the routine, comes right after the new start point.
    EXPECT_EQ(Contenu(Chemin("plage.rou")),
              FormatString("POINT   \t0\t%d\t2\t1\t0\t\t10  10\t\t0.4\t\t\n", n) +
                  "SEGMENT \t0\t2\t2\t1\t150\t\t20  20\t\t0.4\t\t\n"
                  "SEGMENT \t0\t3\t2\t2\t300\t\t30  30\t\t0.4\t\t\n"
                  "POINT   \t1\t5\t2\t1\t20\t\t5  5\t\t0.4\t\t\n"
                  "SEGMENT \t1\t6\t2\t1\t150\t\t25  25\t\t0.4\t\t\t0\t1\n"
                  "SEGMENT \t1\t7\t2\t2\t350\t\t35  35\t\t0.4\t\t\n");

    // Afterwards a whole routine names its parents by their real positions again.
    FichierRoutine = Chemin("tout.rou");
    // Saving a range renumbers the parents for its own file. This second save shows the link as 0
    // and 2 again.
    Feuille(1)->Enregistrer();
    EXPECT_NE(Contenu(Chemin("tout.rou")).find("\t25  25\t\t0.4\t\t\t0\t2\n"), std::string::npos);
}

TEST_F(CommandesTest, SheetRangeIsCheckedAgainstTheSheets) {
    Routine();
    // The routine uses four sheets and an empty one follows, so 5 is the highest number accepted
    // below.
    ASSERT_EQ(Cadre->NbFeuilles, 5);
    struct Cas {
        const char* de;
        const char* a;
        const char* message;
    };
    // The rows also fix the order of the checks: 6 to 6 is wrong at both ends and gets the message
    // for the first sheet. A null message marks a range that is accepted.
    const Cas cas[] = {
        {"0", "3", "Première feuille incorrecte !!!"},
        {"6", "6", "Première feuille incorrecte !!!"},
        {"1", "6", "Dernière feuille incorrecte !!!"},
        {"3", "2", "N° dernière feuille < N° première feuille !!!"},
        {"5", "5", nullptr},
    };
    for (const Cas& c : cas) {
        // Without this the accepted row would still find the message boxes of the rows before it.
        TInteractionSeam::Reset();
        Plage(c.de, c.a);
        Feuille(1)->EnregistrerFeuille();
        if (c.message) {
            EXPECT_EQ(Dernier("MessageBox").text, c.message) << c.de << " " << c.a;
            EXPECT_EQ(Dernier("MessageBox").caption, "Pb Enregistrer feuilles");
            EXPECT_TRUE(Demandes("SaveFile").empty());
        } else {
            EXPECT_TRUE(Demandes("MessageBox").empty());
            EXPECT_EQ(Dernier("SaveFile").caption, "Enregistrer feuilles 5 à 5 ");
        }
    }
}

TEST_F(CommandesTest, SheetDialogKeepsItsChoiceAndFocusPicksARange) {
    Routine();
    // "Tout" saves the whole routine.
    Plage("2", "2", true);
    // FichierRoutine is empty, so saving the whole routine asks for a name, and the caption shows
    // which way was taken.
    Feuille(1)->EnregistrerFeuille();
    EXPECT_EQ(Dernier("SaveFile").caption, "Enregistrer Fichier Routine");

    // The choice comes back, and a click in an edit box chooses the range; a word keeps the number.
    TDialog::QueueScript([](TDialog& d) {
        EXPECT_EQ(static_cast<TRadioButton*>(d.GetControl(IdFeuilleTout))->GetCheck(), BF_CHECKED);
        EXPECT_EQ(static_cast<TEdit*>(d.GetControl(IdFeuilleDe))->GetText(), "2");
        auto* a = static_cast<TEdit*>(d.GetControl(IdFeuilleA));
        // The script touches no radio button: the focus event alone has to move the choice from
        // "Tout" to the range.
        QFocusEvent focus(QEvent::FocusIn);
        QApplication::sendEvent(a->GetHandle(), &focus);
        a->SetText("trois");
    });
    TInteractionSeam::QueueAnswer(IDOK);
    Feuille(1)->EnregistrerFeuille();
    // "trois" is no number, so the last sheet keeps the 2 of the first dialog.
    EXPECT_EQ(Dernier("SaveFile").caption, "Enregistrer feuilles 2 à 2 ");

    // Cancel changes nothing.
    TDialog::QueueScript([](TDialog& d) { static_cast<TEdit*>(d.GetControl(IdFeuilleDe))->SetText("4"); });
    // No answer is queued, so the 4 typed here must not be kept; the next dialog has to show 2
    // again.
    Feuille(1)->EnregistrerFeuille();
    TDialog::QueueScript(
        [](TDialog& d) { EXPECT_EQ(static_cast<TEdit*>(d.GetControl(IdFeuilleDe))->GetText(), "2"); });
    Feuille(1)->EnregistrerFeuille();
}

TEST_F(CommandesTest, SheetDialogShownForRealIsBuiltFromItsTemplate) {
    ParamTBDFeuille param;
    param.De = 3;
    param.A = 4;
    TBD_Feuille dialogue(Cadre.get(), "BD_FEUILLE", &param);
    QWidget* fenetre = dialogue.GetHandle();
    std::vector<std::string> textes;
    // The window already exists before Execute and serves as the timer's context, so the call is
    // dropped if the window goes first. Otherwise it runs once Execute waits for events.
    QTimer::singleShot(0, fenetre, [&] {
        for (QRadioButton* b : fenetre->findChildren<QRadioButton*>())
            textes.push_back(b->text().toStdString() + (b->isChecked() ? "*" : ""));
        for (QLineEdit* e : fenetre->findChildren<QLineEdit*>())
            textes.push_back(e->text().toStdString());
        // The first edit box holds the first sheet: De goes from 3 to 2 on OK while A keeps its 4.
        fenetre->findChildren<QLineEdit*>().front()->setText("2");
        for (QPushButton* b : fenetre->findChildren<QPushButton*>())
            if (b->text() == "OK")
                b->click();
        // If OK failed to close the window, Execute would wait for ever. Cancelling turns that
        // into a wrong answer, which the test reports.
        if (fenetre->isVisible())
            dialogue.CmCancel();
    });
    TInteractionSeam::SetScripted(false);
    const int reponse = dialogue.Execute();
    TInteractionSeam::SetScripted(true);
    EXPECT_EQ(reponse, IDOK);
    EXPECT_EQ(dialogue.GetCaption(), "Enregistrer Feuilles");
    EXPECT_EQ(textes, (std::vector<std::string>{"Tout", "Feuilles :*", "3", "4"}));
    EXPECT_EQ(param.De, 2);
    EXPECT_EQ(param.A, 4);
    EXPECT_TRUE(param.Feuilles);
}

TEST_F(CommandesTest, SelectionIsSavedAsAFigure) {
    Routine();
    Feuille(1)->EnregistrerSelection();
    EXPECT_EQ(Statut(), "!!!! Sélection Vide");

    TElt* premier = static_cast<TElt*>(TabLElt[0].GetPt(2));
    // A selection runs from pEltCourant2 to pEltCourant. With both on the same element it counts
    // as empty and is refused before a name is asked for.
    TFenDessin::pEltCourant2 = premier;
    TFenDessin::pEltCourant = premier;
    Feuille(1)->EnregistrerSelection();
    EXPECT_EQ(Statut(), "!!!! Enregistrement de la sélection impossible : vide");
    EXPECT_TRUE(Demandes("SaveFile").empty());

    TFenDessin::pEltCourant = static_cast<TElt*>(TabLElt[0].GetPt(3));
    // The file shows this end as 30  30, cut and not rounded, but the speed uses the true end:
    // 14.855 from 20,20, over a time of 150, gives 0.09904. An end at 30,30 would give 0.09428, as
    // on the line before.
    static_cast<TElt*>(TabLElt[0].GetPt(3))->Setp2Param(TPointf(30.8f, 30.2f));
    TInteractionSeam::QueueText(Chemin("boucle"));
    Feuille(2)->EnregistrerSelection();
    EXPECT_EQ(Dernier("SaveFile").caption, "Enregistrer une Figure");
    EXPECT_EQ(Dernier("SaveFile").text, "fichiers figures FIG | *.fig");
    // The start point is the end of the element before the selection, 10,10 at time 100, written
    // as time 0. The elements get the numbers 8 to 10, after the routine's 0 to 7, and keep their
    // sheets 2 and 3, unlike a saved range of sheets.
    EXPECT_EQ(Contenu(Chemin("boucle.fig")), "POINT   \t0\t10\t2\t2\t0\t\t10  10\t\t0.4\t\t\n"
                                             "SEGMENT \t0\t8\t2\t2\t150\t\t20  20\t\t0.09428\t\t\n"
                                             "SEGMENT \t0\t9\t2\t3\t300\t\t30  30\t\t0.09904\t\t\n");
    // Speeds come from the time update that runs first; the routine's own times are untouched.
    EXPECT_EQ(static_cast<TElt*>(TabLElt[0].GetPt(2))->Gett2Param(), 250.0f);
    // The start point made for the figure must not stay behind in the kite.
    EXPECT_EQ(TabLElt[0].nbNoeud(), 5);
}

} // namespace

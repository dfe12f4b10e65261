#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <typeinfo>
#include <vector>

#include "StructureFixture.h"
#include "editor/TBDElt.h"
#include "elements/T540.h"
#include "elements/TAllerA.h"
#include "elements/TAxel.h"
#include "elements/TFigure.h"
#include "elements/TPose.h"
#include "elements/TRot.h"
#include "elements/TSegRevo.h"
#include "elements/TStop.h"
#include "model/Routine.h"
#include "platform/win/Fichiers.h"
#include "resources/BarresProprietes.h"

// Inserting manoeuvres in place, adding kites and deleting, through the menu commands and the
// keys of the real sheet.

namespace {

class Structure : public StructureFixture {
protected:
    void SetUp() override {
        StructureFixture::SetUp();
        Echap();
    }
    void Supprime() { Touche(Qt::Key_Delete); }
    // The y field of e's property bar; null when e has no bar.
    static QLineEdit* ChampY(TElt* e) {
        auto* barre = dynamic_cast<TBDElt*>(e->pBD);
        return barre ? qobject_cast<QLineEdit*>(barre->GetControl(IdBDY)->GetHandle()) : nullptr;
    }

    // Kite 0 on sheet 1: a start point, a Révo segment turned by 30 degrees, then a segment
    // whose time follows from its speed, then one fixed at 1000.
    void Trajectoire() {
        // Elements 0 to 3 of the list. The second ends at a fractional point, (-40.5, 50.25), so
        // that an insertion which truncated its start would be noticed.
        Point(0, 1, -80, 50);
        Place<TSegRevo>(0, 1, -40.5f, 50.25f, 0.0f)->Set(0, ContrainteTemps, 200, 0.4f, 30);
        Segment(0, 1, -10, 30, 0, ContrainteVConstante);
        Segment(0, 1, 20, 30, 1000);
    }
    // The file of a figure from (0, 20) to (30, 40), lasting 400.
    std::string FichierFigure() {
        // Written to the test's temporary directory. The path is returned so that a test can queue
        // it as the answer to the file dialog.
        const std::string chemin = (std::filesystem::path(::testing::TempDir()) / "voltige_boucle.fig").string();
        EXPECT_TRUE(EcritFichierSur(chemin, [](int fichier) {
            EcritTexte(fichier, "POINT   \t0\t0\t2\t1\t0\t\t0  20\t\t0.4\t\t\n"
                                "SEGMENT \t0\t1\t3\t1\t100\t\t0  50\t\t0.3\t\t\n"
                                "SEGMENT \t0\t2\t3\t1\t200\t\t30  50\t\t0.3\t\t\n"
                                "SEGMENT \t0\t3\t2\t1\t400\t\t30  40\t\t0.3\t\t\n");
        }));
        return chemin;
    }
};

// Tells whether e is of the kind that a command inserts. A null element or a command not listed
// gives false.
bool EstDuType(TElt* e, unsigned commande) {
    switch (commande) {
    case CM_AXEL:
        return dynamic_cast<TAxel*>(e);
    case CM_STOP:
        return dynamic_cast<TStop*>(e);
    case CM_POSE:
        return dynamic_cast<TPose*>(e);
    case CM_540:
        return dynamic_cast<T540*>(e);
    case CM_ROTATIONREVO:
        return dynamic_cast<TRot*>(e);
    case CM_ALLERA:
        return dynamic_cast<TAllerA*>(e);
    default:
        return false;
    }
}

TEST_F(Structure, AManoeuvreInsertedBeforeTheThirdElementStartsWhereTheSecondEnds) {
    for (unsigned commande : {CM_AXEL, CM_STOP, CM_POSE, CM_540, CM_ROTATIONREVO, CM_ALLERA}) {
        const std::string quoi = std::to_string(commande);
        // Each command starts from the same fresh routine, so that what one inserts cannot affect
        // the next.
        Repart();
        Trajectoire();
        ClicSur(Elt(0, 2));
        ASSERT_EQ(TFenDessin::pEltCourant, Elt(0, 2)) << quoi;
        // Kept to show that the insertion leaves the old third element's end where it was.
        const TPointf finTroisieme = Bout(0, 2);

        Commande(commande);
        ASSERT_EQ(TabLElt[0].nbNoeud(), 5) << quoi;
        // The new element takes index 2, the place of the current one, which moves on to index 3.
        TElt* insere = Elt(0, 2);
        EXPECT_TRUE(EstDuType(insere, commande)) << quoi;
        EXPECT_EQ(insere->pFen, Feuille(1)) << quoi;
        EXPECT_EQ(insere->pListeCV, &TabLElt[0]) << quoi;
        EXPECT_NE(insere->pBD, nullptr) << quoi;
        // A landing stands on the ground below; every other manoeuvre at its predecessor's exact
        // end point.
        if (commande == CM_POSE)
            EXPECT_EQ(insere->Getp2Param().x, -40.5f) << quoi;
        else
            EXPECT_EQ(insere->Getp2Param(), TPointf(-40.5f, 50.25f)) << quoi;
        EXPECT_EQ(Bout(0, 3), finTroisieme) << quoi;
        // The turned Révo segment comes just before, so a rotation inserted here must take over
        // its 30 degrees.
        if (auto* rot = dynamic_cast<TRot*>(insere))
            EXPECT_EQ(rot->AngleRevo, 30) << quoi;
        // Undo takes it away again.
        Commande(CM_ANNULER);
        EXPECT_EQ(TabLElt[0].nbNoeud(), 4) << quoi;
    }
}

TEST_F(Structure, AFigureInsertedHasItsBarAndItsRunIsTimedAgain) {
    Trajectoire();
    const std::string fichier = FichierFigure();
    ClicSur(Elt(0, 2));
    // The segment's time before the insertion, to show later that it was worked out again.
    const float avant = Elt(0, 2)->Gett2Param();
    TInteractionSeam::QueueText("");
    Commande(CM_INSERERFIGURE);
    // The first command opens a dialog but must not insert anything; the second, given the file,
    // does.
    EXPECT_EQ(TabLElt[0].nbNoeud(), 4);

    TInteractionSeam::QueueText(fichier);
    Commande(CM_INSERERFIGURE);
    const std::vector<TInteractionSeam::TRecord> dialogues = Demandes("OpenFile");
    ASSERT_EQ(dialogues.size(), 2u);
    EXPECT_EQ(dialogues.back().caption, "Ouvrir Fichier Figure");
    ASSERT_EQ(TabLElt[0].nbNoeud(), 5);
    auto* figure = dynamic_cast<TFigure*>(Elt(0, 2));
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->pListeFigure, nullptr);
    auto* barre = dynamic_cast<TBDElt*>(figure->pBD);
    ASSERT_NE(barre, nullptr);
    EXPECT_TRUE(barre->IsWindowVisible());
    // The segment at constant speed now follows the figure's 400 hundredths within the same run
    // to the fixed 1000: its time was worked out again.
    EXPECT_FLOAT_EQ(figure->Gett2Param(), 600);
    EXPECT_NE(Elt(0, 3)->Gett2Param(), avant);
    // The segment has to end after the figure and before the next element's fixed time.
    EXPECT_GT(Elt(0, 3)->Gett2Param(), 600);
    EXPECT_LT(Elt(0, 3)->Gett2Param(), 1000);
}

// A routine names a figure by its file name in one word: a name with a blank is refused before
// anything changes, since the figure would be lost at the next opening.
TEST_F(Structure, AFigureWhoseNameHoldsABlankIsRefused) {
    Trajectoire();
    const std::string fichier = FichierFigure();
    const std::string avecBlanc = (std::filesystem::path(::testing::TempDir()) / "ma boucle.fig").string();
    std::filesystem::copy_file(fichier, avecBlanc, std::filesystem::copy_options::overwrite_existing);
    ClicSur(Elt(0, 2));
    const std::vector<std::string> avant = Etat();
    TInteractionSeam::QueueText(avecBlanc);
    Commande(CM_INSERERFIGURE);
    EXPECT_EQ(Etat(), avant);
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Le nom d'une figure ne peut pas contenir d'espace");
}

// The command inserts before the current element, and nothing can come before a start point. Each
// command must leave the routine as it was and explain itself in the status bar.
TEST_F(Structure, AnInsertionOnAStartPointDoesNothingAndSaysWhy) {
    Trajectoire();
    const std::vector<std::string> avant = Etat();
    for (unsigned commande : {CM_AXEL, CM_STOP, CM_POSE, CM_540, CM_ROTATIONREVO, CM_ALLERA, CM_INSERERFIGURE}) {
        // Set directly and again for each command, so that every one is tried on the start point.
        TFenDessin::pEltCourant = Elt(0, 0);
        Commande(commande);
        EXPECT_EQ(Statut(), "!!!! insertion impossible : début de trajectoire") << commande;
        EXPECT_EQ(Etat(), avant) << commande;
    }
    // The figure command is refused before it asks for a file.
    EXPECT_TRUE(Demandes("OpenFile").empty());
}

TEST_F(Structure, AKiteAddedAfterTheQuestionGetsItsStartPointFromTheNextClick) {
    Point(0, 1, -80, 50);
    Point(1, 1, -80, 30);
    Point(2, 1, -80, 10);
    // Cancelling leaves the count at three; the same command answered with OK then adds the fourth
    // kite.
    TInteractionSeam::QueueAnswer(IDCANCEL);
    Commande(CM_AJOUTCV);
    EXPECT_EQ(nbCV, 3);

    TInteractionSeam::QueueAnswer(IDOK);
    Commande(CM_AJOUTCV);
    const std::vector<TInteractionSeam::TRecord> questions = Demandes("MessageBox");
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions.back().text, "Créer un élément en zone graphique");
    EXPECT_EQ(questions.back().caption, "Ajout du CV n°4");
    EXPECT_EQ(questions.back().type, static_cast<unsigned>(MB_OKCANCEL));
    EXPECT_EQ(nbCV, 4);
    // Kite indexes start at 0, so the kite announced as number 4 has index 3.
    EXPECT_EQ(TFenDessin::nCV, 3);
    EXPECT_EQ(Statut(), "- Modification -");

    Commande(CM_SEGMENT);
    Clic(0, 40);
    // The drawing tool may also have added an element that follows the mouse, so the test asks for
    // at least one and checks the first.
    ASSERT_GE(TabLElt[3].nbNoeud(), 1);
    EXPECT_EQ(Bout(3, 0), TPointf(0, 40));
}

TEST_F(Structure, AKiteAddedWhileDrawingDropsOnlyTheElementFollowingTheMouse) {
    Point(0, 1, -80, 50);
    Commande(CM_SEGMENT);
    Clic(-80, 50);
    Bouge(-40, 50);
    Clic(-40, 50);
    // This move is not followed by a click, so the element it stretches is still unplaced when the
    // kite is added.
    Bouge(-20, 30);
    const int avant = TabLElt[0].nbNoeud();
    TInteractionSeam::QueueAnswer(IDOK);
    Commande(CM_AJOUTCV);
    // avant counts the element following the mouse as well, so the last one kept is at index avant
    // - 2, ending at the last point clicked.
    EXPECT_EQ(TabLElt[0].nbNoeud(), avant - 1);
    EXPECT_EQ(Bout(0, avant - 2), TPointf(-40, 50));
    EXPECT_EQ(TFenDessin::Fonction, ModeEdition);
    EXPECT_EQ(TFenDessin::pEltCourant, nullptr);
}

TEST_F(Structure, BeyondSixKitesAddingOnlyBeeps) {
    for (int k = 0; k < NbMaxCV; ++k)
        Point(k, 1, -80, 10.0f * k);
    // Only the beep of the command below should be counted.
    TInteractionSeam::ClearRecords();
    Commande(CM_AJOUTCV);
    EXPECT_TRUE(Demandes("MessageBox").empty());
    EXPECT_EQ(TInteractionSeam::CountBeeps(), 1);
    EXPECT_EQ(nbCV, NbMaxCV);
}

TEST_F(Structure, DeletingARangeRemovesItAllAndSelectsNothing) {
    Trajectoire();
    Segment(0, 1, 40, 10, 700);
    // The click makes the last element current and the Shift+click stores the first in
    // pEltCourant2; this order is what the deletion reads as a range.
    Selectionne(Elt(0, 2), Elt(0, 3));
    ASSERT_EQ(TFenDessin::pEltCourant2, Elt(0, 2));
    // The element after the range must be the very same object, moved from index 4 to index 2.
    TElt* dernier = Elt(0, 4);
    Supprime();
    ASSERT_EQ(TabLElt[0].nbNoeud(), 3);
    EXPECT_EQ(Elt(0, 2), dernier);
    EXPECT_EQ(TFenDessin::pEltCourant, nullptr);
    EXPECT_EQ(TFenDessin::pEltCourant2, nullptr);
    Commande(CM_ANNULER);
    // One undo brings back the whole range: 3 + 2 = 5 elements.
    EXPECT_EQ(TabLElt[0].nbNoeud(), 5);
}

// Kite 0 flies at constant speed through an Axel of 110 to its end; kite 1's first segment is
// linked to the segment after the Axel, and its second follows at constant speed.
TEST_F(Structure, AfterADeletionTheTimesAreThoseOfTheWholeUpdate) {
    Point(0, 1, -80, 50);
    Segment(0, 1, -40, 50, 0, ContrainteVConstante);
    TAxel* axel = Place<TAxel>(0, 1, -40, 50);
    TSegment* pere = Segment(0, 1, 0, 50, 0, ContrainteVConstante);
    Segment(0, 1, 40, 50, 0, ContrainteVConstante);
    Point(1, 1, -80, 20);
    TSegment* fils = Segment(1, 1, -40, 20, 0);
    Segment(1, 1, 0, 20, 0, ContrainteVConstante);
    TFenDessin::Synchronise(fils, 0, TabLElt, 3, Feuille(1));
    Commande(CM_CALCULTEMPS);
    ASSERT_FLOAT_EQ(pere->Gett2Param(), 310.0f);
    ASSERT_FLOAT_EQ(Elt(1, 2)->Gett2Param(), 410.0f);

    auto temps = [] {
        std::vector<float> t;
        for (int k = 0; k < nbCV; ++k)
            for (TElt* e = Elt(k, 0); e; e = e->GetEltSuivant())
                t.push_back(e->Gett2Param());
        return t;
    };
    // The Axel lies on the first segment's end: a right click there takes the element after the
    // current one.
    ClicSur(axel);
    ClicDroit(-40, 50);
    ASSERT_EQ(TFenDessin::pEltCourant, axel);
    Supprime();
    const std::vector<float> vus = temps();
    const std::vector<std::string> onglets = Labels();
    EXPECT_FLOAT_EQ(pere->Gett2Param(), 200.0f);
    Commande(CM_CALCULTEMPS);
    EXPECT_EQ(vus, temps());
    EXPECT_EQ(onglets[0], "1 - 300");
    EXPECT_FLOAT_EQ(Elt(1, 2)->Gett2Param(), 300.0f);
    // One step: its undo gives back the Axel and every time it moved.
    Commande(CM_ANNULER);
    EXPECT_FLOAT_EQ(Elt(0, 3)->Gett2Param(), 310.0f);
    EXPECT_FLOAT_EQ(Elt(1, 2)->Gett2Param(), 410.0f);
}

TEST_F(Structure, AStartPointIsNeverDeleted) {
    Trajectoire();
    const std::vector<std::string> avant = Etat();
    ClicSur(Elt(0, 0));
    ASSERT_EQ(TFenDessin::pEltCourant, Elt(0, 0));
    Supprime();
    // Here other elements follow the start point, and the selection stays on it, unlike the lone
    // start point below.
    EXPECT_EQ(Etat(), avant);
    EXPECT_EQ(TFenDessin::pEltCourant, Elt(0, 0));

    // A kite that is only its start point: the selection goes, the point stays.
    Point(1, 1, -80, 10);
    ClicSur(Elt(1, 0));
    ASSERT_EQ(TFenDessin::pEltCourant, Elt(1, 0));
    Supprime();
    EXPECT_EQ(TabLElt[1].nbNoeud(), 1);
    EXPECT_EQ(TFenDessin::pEltCourant, nullptr);
}

TEST_F(Structure, DeletingChildrenFreesTheFathersNumberWithTheLastOne) {
    Point(0, 1, -80, 50);
    // The father is element 1 of kite 0, and its two children lie in different kites, so they can
    // be deleted one at a time.
    TSegment* pere = Segment(0, 1, -40, 50, 300);
    Point(1, 1, -80, 20);
    TSegment* fils1 = Segment(1, 1, -40, 20, 0);
    Point(2, 1, -80, 80);
    TSegment* fils2 = Segment(2, 1, -40, 80, 0);
    TFenDessin::Synchronise(fils1, 0, TabLElt, 1, Feuille(1));
    TFenDessin::Synchronise(fils2, 0, TabLElt, 1, Feuille(1));
    // A father carries a number other than 0; without one the checks below would prove nothing.
    ASSERT_NE(pere->NumSynchro, 0);

    // A father, alone or within a range, is refused.
    ClicSur(pere);
    Supprime();
    EXPECT_EQ(Statut(), "!!!! suppression impossible : synchronisation");
    EXPECT_EQ(TabLElt[0].nbNoeud(), 2);

    ClicSur(fils1);
    Supprime();
    EXPECT_EQ(TabLElt[1].nbNoeud(), 1);
    EXPECT_NE(pere->NumSynchro, 0);
    // The second child keeps its slot when the first is deleted: the list is not closed up.
    EXPECT_EQ(pere->Fils[1], fils2);
    ClicSur(fils2);
    Supprime();
    // With the last child gone the number is given back and no slot still points to a deleted
    // element.
    EXPECT_EQ(pere->NumSynchro, 0);
    for (TElt* f : pere->Fils)
        EXPECT_EQ(f, nullptr);
}

TEST_F(Structure, CopyClickPasteAndUndoTwiceByKeysAndMouse) {
    Trajectoire();
    Point(1, 1, -90, 0);
    Segment(1, 1, -60, 0, 100);
    Selectionne(Elt(0, 1), Elt(0, 3));
    Touche(Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(Tampon->nbNoeud(), 3);
    ClicSur(Elt(1, 1));
    ASSERT_EQ(TFenDessin::pEltCourant, Elt(1, 1));
    // The dialog shown for real: a click on the mode, a time offset typed, a click on OK.
    bool choisi = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialogue = QApplication::activeModalWidget();
        if (!dialogue)
            return;
        for (QRadioButton* b : dialogue->findChildren<QRadioButton*>())
            if (b->text() == "Trajectoires symétriques / x")
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
        QLineEdit* decalage = dialogue->findChildren<QLineEdit*>().front();
        QTest::mouseClick(decalage, Qt::LeftButton);
        QTest::keyClick(decalage, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(decalage, "25");
        for (QPushButton* b : dialogue->findChildren<QPushButton*>())
            if (b->text() == "OK") {
                choisi = true;
                QTest::mouseClick(b, Qt::LeftButton);
            }
    });
    TInteractionSeam::SetScripted(false);
    Touche(Qt::Key_V, Qt::ControlModifier);
    TInteractionSeam::SetScripted(true);
    ASSERT_TRUE(choisi);
    ASSERT_EQ(TabLElt[1].nbNoeud(), 5);
    // The copied stretch mirrored about the horizontal through (-60, 0), its first time later by 25.
    EXPECT_EQ(Bout(1, 2), TPointf(-20.5f, -0.25f));
    EXPECT_EQ(Bout(1, 3), TPointf(10, 20));
    EXPECT_EQ(Bout(1, 4), TPointf(40, 20));
    EXPECT_EQ(Elt(1, 2)->Gett2Param(), 225);
    EXPECT_EQ(TFenDessin::pEltCourant2, Elt(1, 2));
    EXPECT_EQ(TFenDessin::pEltCourant, Elt(1, 4));
    const std::vector<std::string> colle = Etat();

    // The frame has the keyboard back once the dialog is closed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Cadre->GetHandle()));
    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TabLElt[1].nbNoeud(), 2);
    Touche(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Etat(), colle);
    Touche(Qt::Key_Z, Qt::ControlModifier);
    Touche(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Etat(), colle);
}

// After Enter, the field has nothing of its own left to undo: Ctrl+Z in it undoes the last action,
// as the tool bar's button does, and Ctrl+Shift+Z does it again.
TEST_F(Structure, CtrlZInAFieldWithNothingToUndoUndoesTheLastAction) {
    Trajectoire();
    ClicSur(Elt(0, 3));
    Feuille(1)->OpenBD();
    QApplication::processEvents();
    QLineEdit* champ = ChampY(Elt(0, 3));
    ASSERT_NE(champ, nullptr);
    const std::vector<std::string> avant = Etat();
    const std::string texte = champ->text().toStdString();
    champ->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(champ, "12");
    QTest::keyClick(champ, Qt::Key_Return);
    QApplication::processEvents();
    const std::vector<std::string> apres = Etat();
    ASSERT_NE(apres, avant);
    ASSERT_EQ(QApplication::focusWidget(), champ);

    QTest::keyClick(champ, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(Etat(), avant);
    QLineEdit* rechamp = ChampY(Elt(0, 3));
    ASSERT_NE(rechamp, nullptr);
    EXPECT_EQ(rechamp->text().toStdString(), texte);
}

TEST_F(Structure, InABarFieldTheEditKeysWorkOnItsText) {
    Trajectoire();
    ClicSur(Elt(0, 3));
    Feuille(1)->OpenBD();
    QApplication::processEvents();
    QLineEdit* champ = ChampY(Elt(0, 3));
    ASSERT_NE(champ, nullptr);
    champ->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    const std::vector<std::string> avant = Etat();
    const int tampon = Tampon->nbNoeud();
    const std::string statut = Statut();

    QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(champ, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), champ->text());
    QTest::keyClick(champ, Qt::Key_End);
    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(champ->text(), "3030");
    QTest::keyClick(champ, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(champ->text(), "30");
    // Typing inside the text types where the caret is.
    QTest::keyClick(champ, Qt::Key_Home);
    QTest::keyClicks(champ, "12");
    EXPECT_EQ(champ->text(), "1230");
    QTest::keyClick(champ, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(champ->text(), "30");
    // Delete takes a character, not the selected element.
    QTest::keyClick(champ, Qt::Key_Home);
    QTest::keyClick(champ, Qt::Key_Delete);
    EXPECT_EQ(champ->text(), "0");
    // None of the routine's commands ran.
    EXPECT_EQ(Statut(), statut);
    EXPECT_EQ(Etat(), avant);
    EXPECT_EQ(Tampon->nbNoeud(), tampon);
    EXPECT_TRUE(Demandes("Dialog").empty());
}

// What contradicts the links: a child its father does not list, a listed child that names
// another father, a father's number without a child or children without a number.
std::vector<std::string> LiensContredits() {
    // Collects one line per contradiction, so a failing comparison shows which element is wrong.
    // An empty result means that the links agree in both directions.
    std::vector<std::string> fautes;
    for (int k = 0; k < nbCV; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant()) {
            const std::string quoi = FormatString("kite %d n%d", k, e->Num);
            if (e->pPere && std::find(std::begin(e->pPere->Fils), std::end(e->pPere->Fils), e) ==
                                std::end(e->pPere->Fils))
                fautes.push_back(quoi + " not among its father's children");
            bool fils = false;
            for (TElt* f : e->Fils) {
                fils = fils || f;
                if (f && f->pPere != e)
                    fautes.push_back(quoi + " lists a child of another father");
            }
            // An element that has a father is left out of this check. For the others a number and
            // a child go together: number 3 with no child is reported, and so is a child under
            // number 0.
            if (!e->pPere && (e->NumSynchro != 0) != fils)
                fautes.push_back(quoi + " has a father's number and no child, or the reverse");
        }
    return fautes;
}

TEST_F(Structure, PasteDeleteAndUndoOnEveryKindWithLinksKeepTheLinksWhole) {
    const std::vector<std::string> Aucune;
    // Kite 0 flies every kind over two sheets; kite 1's elements are its children.
    Feuille(1)->OuvrirRoutine(std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou");
    Echap();
    ASSERT_EQ(nbCV, 2);
    ASSERT_EQ(LiensContredits(), Aucune);
    for (int feuille : {1, 2}) {
        Onglet(feuille);
        for (int mode : {551, 553}) {
            const std::string quoi = FormatString("sheet %d mode %d", feuille, mode);
            // Undo replaces the elements by copies: they are looked for again each time.
            TElt* premier = nullptr;
            TElt* dernier = nullptr;
            for (TElt* e = Elt(0, 1); e; e = e->GetEltSuivant())
                if (e->pFen == Feuille(feuille)) {
                    premier = premier ? premier : e;
                    dernier = e;
                }
            ASSERT_NE(premier, dernier) << quoi;
            TFenDessin::pEltCourant2 = premier;
            TFenDessin::pEltCourant = dernier;
            Commande(CM_COPIER);
            TElt* cible = nullptr;
            for (TElt* e = Elt(1, 1); e; e = e->GetEltSuivant())
                if (e->pFen == Feuille(feuille))
                    cible = e;
            ASSERT_NE(cible, nullptr) << quoi;
            const int indexCible = TabLElt[1].GetIndex(cible);
            TFenDessin::pEltCourant2 = nullptr;
            TFenDessin::pEltCourant = cible;
            ReponseColler(mode, 10);
            Commande(CM_COLLER);
            const std::vector<std::string> colle = Etat();
            EXPECT_EQ(LiensContredits(), Aucune) << quoi;
            Commande(CM_ANNULER);
            EXPECT_EQ(LiensContredits(), Aucune) << quoi;
            Commande(CM_RETABLIR);
            EXPECT_EQ(Etat(), colle) << quoi;
            EXPECT_EQ(LiensContredits(), Aucune) << quoi;

            // The target, a child, goes with the start of the pasted group.
            TFenDessin::pEltCourant2 = Elt(1, indexCible);
            TFenDessin::pEltCourant = Elt(1, indexCible + 2);
            const int avant = TabLElt[1].nbNoeud();
            Supprime();
            EXPECT_EQ(TabLElt[1].nbNoeud(), avant - 3) << quoi;
            EXPECT_EQ(LiensContredits(), Aucune) << quoi;
            Commande(CM_ANNULER);
            EXPECT_EQ(LiensContredits(), Aucune) << quoi;
            Commande(CM_RETABLIR);
            EXPECT_EQ(LiensContredits(), Aucune) << quoi;
        }
    }
}

} // namespace

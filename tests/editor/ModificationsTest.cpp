/*
 * Drives the editor as a user would, with clicks, drags, typed text and menu commands, then checks
 * the unsaved mark, the questions asked and the undo history. The Modifications fixture builds a
 * small two-kite routine, declares it saved and clears the interaction records, so each test
 * starts from a clean baseline. Dialog answers are queued before the command that uses them, and
 * what was shown is read back from the records afterwards. Actions() supplies one ordered list of
 * edits, used both to check the mark and to check undo and redo. The history tests compare
 * routines by the text they save to disk.
 */
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QUndoStack>
#include <QUndoView>

#include "BarresFixture.h"
#include "editor/THistorique.h"
#include "elements/TAllerA.h"
#include "elements/TArc.h"
#include "elements/TAxel.h"
#include "elements/TFigure.h"
#include "elements/TPose.h"
#include "elements/TRot.h"
#include "elements/TStop.h"
#include "files/EcritureElt.h"
#include "files/FichierTexte.h"
#include "platform/owl/TDialog.h"
#include "platform/owl/TEdit.h"
#include "platform/owl/TRadioButton.h"
#include "platform/owl/TRecentFiles.h"
#include "platform/win/Fichiers.h"
#include "platform/win/Strings.h"
#include "resources/BD_FEUILLE.h"
#include "resources/BD_INSERERFIC.h"

// Unsaved changes: which actions change the routine, the caption's mark, and the question asked
// before the routine is closed or replaced.
namespace {

// An aggregate: an entry that gives just a name and one function keeps the empty choix below, so
// tests can call both functions without checking.
struct TAction {
    // Printed on failure, but also compared in the tests: "segment drawn" and "element deleted"
    // select a check on the element count, and "undo" is skipped by the history test. Renaming one
    // of these entries changes what is tested.
    const char* nom;
    std::function<void()> faire;
    // What is chosen before the edit (a selection, a mode), no edit itself.
    std::function<void()> choix = [] {};
};

class Modifications : public BarresFixture {
protected:
    // The order matters: the routine is built first, then declared saved, then the records are
    // cleared, so a test sees just the changes and dialogs it causes itself.
    void SetUp() override {
        BarresFixture::SetUp();
        // mkdtemp overwrites the X characters in place, so the template has to be a writable array
        // and not a pointer to a literal.
        char modele[] = "/tmp/voltige-modif-XXXXXX";
        Dossier = mkdtemp(modele);
        Routine();
        MarqueRoutineEnregistree();
        TInteractionSeam::Reset();
    }
    void TearDown() override {
        // rfind from position 0 can match only at the start, so this is a prefix test: recent
        // files inside this test's folder are removed and the others stay.
        for (const std::string& f : TRecentFiles::List())
            if (f.rfind(Dossier.string(), 0) == 0)
                TRecentFiles::Remove(f);
        BarresFixture::TearDown();
        std::filesystem::remove_all(Dossier);
    }

    // Kite 0 on sheet 1: from (-80, 50) three segments right, timed 100, 200 and 300; kite 1: from
    // (-80, 20) two segments right.
    void Routine() {
        // The start point takes index 0 in the kite's list, so Elt(0, 1) is the segment ending at
        // time 100 and Elt(0, 3) the one ending at time 300.
        Depart(0, -80, 50);
        Segment(0, -40, 50, ContrainteTemps, 100);
        Segment(0, 0, 50, ContrainteTemps, 200);
        Segment(0, 40, 50, ContrainteTemps, 300);
        Depart(1, -80, 20);
        Segment(1, -40, 20, ContrainteTemps, 150);
        Segment(1, 0, 20, ContrainteTemps, 250);
        // Has to match the kites built above, since Etat, NbElements and SansBarre loop up to
        // nbCV.
        nbCV = 2;
        OuvreBarres();
        Echap();
    }

    std::string Chemin(const std::string& nom) const { return (Dossier / nom).string(); }
    // The result of the read is not looked at, so a file that was never written is no failure
    // here. Tests rely on this when they search the text to show that nothing was saved.
    static std::string Contenu(const std::string& chemin) {
        std::string octets;
        LitFichier(chemin, octets);
        return octets;
    }
    // An ASSERT needs a function returning void, and its failure leaves this helper alone: the
    // calling test goes on.
    static void EcritRoutineSur(const std::string& chemin) {
        ASSERT_TRUE(EcritFichierSur(chemin, EcritRoutine));
    }

    // Reads Qt's own modified flag on the main window. The tests check it beside
    // RoutineModifiee(), because the two could disagree.
    bool Marque() const { return Cadre->GetHandle()->isWindowModified(); }
    // Every element: kite, sheet, end point, time and constraint.
    static std::vector<std::string> Etat() {
        // Nine significant digits tell any two different floats apart, so comparing two of these
        // lists compares float values exactly. The first segment of kite 0 gives "0 f1 (-40, 50)
        // t100" followed by its constraint.
        std::vector<std::string> e;
        for (int k = 0; k < nbCV; ++k)
            for (TElt* x = static_cast<TElt*>(TabLElt[k].Init2()); x; x = x->GetEltSuivant())
                e.push_back(FormatString("%d f%d (%.9g, %.9g) t%.9g c%d", k, x->pFen->NumFeuille,
                                         x->Getp2Param().x, x->Getp2Param().y, x->Gett2Param(),
                                         x->Contrainte));
        return e;
    }
    // Start points count too: the routine built in SetUp gives 4 + 3 = 7.
    static int NbElements() {
        int n = 0;
        for (int k = 0; k < nbCV; ++k)
            n += TabLElt[k].nbNoeud();
        return n;
    }

    // Clicks on the element's end point, with coordinates cut toward zero to whole units. The
    // routine built in SetUp has whole coordinates, so nothing is lost there.
    void ClicSur(TElt* e, Qt::KeyboardModifiers touches = {}) {
        const TPointf p = e->Getp2Param();
        Clic(static_cast<int>(p.x), static_cast<int>(p.y), touches);
    }
    // The range is made backwards: a plain click on its last element, then a Shift click on its
    // first.
    void Selectionne(TElt* premier, TElt* dernier) {
        ClicSur(dernier);
        ClicSur(premier, Qt::ShiftModifier);
    }
    // Presses the mouse on the middle of kite k's element i and drags it by (dx, dy).
    void GlisseMilieu(int k, int i, int dx, int dy) {
        // The middle lies between the end of the previous element and the end of this one, so i
        // must be at least 1. GlisseMilieu(0, 2, 0, 5) on the starting routine takes (-40, 50) and
        // (0, 50), presses at (-20, 50) and releases at (-20, 55). With dx and dy at 0 it is a
        // press and release in place.
        const TPointf a = Bout(k, i - 1);
        const TPointf b = Bout(k, i);
        const int x = static_cast<int>((a.x + b.x) / 2);
        const int y = static_cast<int>((a.y + b.y) / 2);
        Glisse(x, y, x + dx, y + dy);
    }
    void Touche(Qt::Key touche) { QTest::keyClick(Ecran(), touche); }
    static TElt* Dernier(int k) { return static_cast<TElt*>(TabLElt[k].Dernier()); }

    // The save question, when it was asked.
    static std::vector<TInteractionSeam::TRecord> QuestionsEnregistrer() {
        // Recognised by its buttons and icon and not by its wording, so a test can check the text
        // separately and a wrong text still counts as a question asked.
        std::vector<TInteractionSeam::TRecord> q;
        for (const TInteractionSeam::TRecord& r : TInteractionSeam::Records())
            if (r.kind == "MessageBox" && r.type == (MB_YESNOCANCEL | MB_ICONWARNING))
                q.push_back(r);
        return q;
    }
    // The next "Enregistrer Feuilles" dialog chooses sheet 1 alone, whatever it remembers.
    static void ReponseFeuilles() {
        // Both radio buttons are set explicitly, and both ends of the range are filled in, because
        // the dialog may open with other values. The script and the IDOK must be queued before the
        // command that opens the dialog.
        TDialog::QueueScript([](TDialog& d) {
            static_cast<TRadioButton*>(d.GetControl(IdFeuilleTout))->SetCheck(BF_UNCHECKED);
            static_cast<TRadioButton*>(d.GetControl(IdFeuilleFeuilles))->SetCheck(BF_CHECKED);
            static_cast<TEdit*>(d.GetControl(IdFeuilleDe))->SetText("1");
            static_cast<TEdit*>(d.GetControl(IdFeuilleA))->SetText("1");
        });
        TInteractionSeam::QueueAnswer(IDOK);
    }
    // Counts records whose whole text is equal, whatever their kind; a text that merely contains
    // the words does not count.
    static int Demandes(const std::string& texte) {
        int n = 0;
        for (const TInteractionSeam::TRecord& r : TInteractionSeam::Records())
            n += r.text == texte;
        return n;
    }

    // Every kind of edit, each from the state the one before it left.
    std::vector<TAction> Actions();
    std::filesystem::path Dossier;
};

// Besides building the list, this writes the current routine to insere.rou, so call it before the
// first edit. The entries must run in order: the start point, for instance, belongs to the kite
// added just before it.
std::vector<TAction> Modifications::Actions() {
    const std::string insere = Chemin("insere.rou");
    EcritRoutineSur(insere);
    return {
        {"T typed in a bar", [&] { Tape(Elt(0, 1), IdBDT, "120"); }},
        {"x typed in a bar", [&] { Tape(Elt(0, 2), IdBDX, "5"); }},
        {"constraint button", [&] { Presse(Elt(0, 3), IdBDContrainte); }},
        {"element dragged", [&] { GlisseMilieu(0, 2, 0, 5); }},
        {"handle dragged",
         [&] {
             // Pressing on the end point takes the handle, where pressing on the middle would take
             // the element. The position is read when the action runs, since the drag before it
             // may have moved things.
             const TPointf b = Bout(0, 3);
             Glisse(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.x) + 3,
                    static_cast<int>(b.y));
         }},
        {"segment drawn",
         [&] {
             // The stroke starts exactly on the end of element 3, read at this moment because the
             // previous action moved it.
             Commande(CM_SEGMENT);
             const TPointf b = Bout(0, 3);
             Trace({TPoint(static_cast<int>(b.x), static_cast<int>(b.y)), TPoint(60, 60)});
         }},
        {"Axel in place", [&] { Commande(CM_AXEL); }, [&] { ClicSur(Elt(0, 2)); }},
        {"element deleted", [&] { Touche(Qt::Key_Delete); }, [&] { ClicSur(Dernier(0)); }},
        {"range pasted",
         [&] {
             TInteractionSeam::QueueAnswer(IDOK);
             Commande(CM_COLLER);
         },
         [&] {
             // Copying sits in the preparation because it leaves the routine unchanged; the click
             // on the end of kite 1 then chooses where the paste goes.
             Selectionne(Elt(0, 2), Elt(0, 3));
             Commande(CM_COPIER);
             ClicSur(Dernier(1));
         }},
        {"undo", [&] { Commande(CM_ANNULER); }},
        {"link added",
         [&] {
             // The preparation has picked the first element and started the link mode, so this
             // click is what completes the link and makes the edit.
             ClicSur(Elt(1, 1));
             Echap();
         },
         [&] {
             ClicSur(Elt(0, 1));
             Commande(CM_AJOUTSYNCHRO);
         }},
        {"link removed",
         [&] {
             ClicSur(Elt(1, 1));
             Echap();
         },
         [&] { Commande(CM_SUPPRSYNCHRO); }},
        {"music chosen",
         [&] {
             // Nothing here writes a file of this name: choosing the music is the change being
             // tested.
             TInteractionSeam::QueueText(Chemin("musique.wav"));
             Commande(CM_MUSIQUE);
         }},
        {"kite added",
         [&] {
             TInteractionSeam::QueueAnswer(IDOK);
             Commande(CM_AJOUTCV);
         }},
        {"start point of the new kite",
         [&] {
             Commande(CM_SEGMENT);
             Clic(50, 80);
             Echap();
         }},
        {"sheet inserted", [&] { Commande(CM_INSEREFEUILLE); }},
        {"sheet deleted",
         [&] {
             TInteractionSeam::QueueAnswer(IDOK);
             Commande(CM_SUPPRFEUILLE);
         }},
        {"file inserted",
         [this, insere] {
             // insere is captured by copy because the list is run after Actions() has returned.
             // The entries with [&] use members and no local of Actions(), so they stay valid as
             // long as the fixture.
             TInteractionSeam::QueueText(insere);
             // The file's two kites go into the first two; the kite just added takes nothing.
             TDialog::QueueScript([](TDialog& d) {
                 // Six texts are given for NbMaxCV fields. Should NbMaxCV grow, the added entries
                 // would be null pointers, so this list has to grow with it.
                 const char* const corresp[NbMaxCV] = {"1", "2", "0", "0", "0", "0"};
                 // The fields have consecutive ids starting at IdInsererCorresp, one for each
                 // kite.
                 for (int k = 0; k < NbMaxCV; ++k)
                     static_cast<TEdit*>(d.GetControl(IdInsererCorresp + k))->SetText(corresp[k]);
             });
             TInteractionSeam::QueueAnswer(IDOK);
             Commande(CM_INSERERFICHIER);
         }},
    };
}

// Each action in turn, from a routine with nothing unsaved.
TEST_F(Modifications, EveryEditMarksTheRoutineAndTheCaption) {
    // The list is built once, before the loop, so insere.rou holds the starting routine and not an
    // edited one.
    const std::vector<TAction> actions = Actions();
    for (const TAction& a : actions) {
        // Declared saved again on each pass; otherwise the first edit would leave the mark set and
        // the later checks would prove nothing.
        MarqueRoutineEnregistree();
        TInteractionSeam::Reset();
        ASSERT_FALSE(Marque()) << a.nom;
        const int avant = NbElements();
        a.choix();
        a.faire();
        EXPECT_TRUE(RoutineModifiee()) << a.nom;
        EXPECT_TRUE(Marque()) << a.nom;
        // An edit by itself must not bring up the save question, which belongs to closing and to
        // opening another routine.
        EXPECT_TRUE(QuestionsEnregistrer().empty()) << a.nom;
        // Drawing and deleting did what they say.
        if (std::string(a.nom) == "segment drawn")
            EXPECT_EQ(NbElements(), avant + 1);
        if (std::string(a.nom) == "element deleted")
            EXPECT_EQ(NbElements(), avant - 1);
    }
}

// The buttons and fields of the bars of every kind with ones of their own.
TEST_F(Modifications, EveryBarButtonAndFieldMarks) {
    // A generic lambda, so each call gives back a pointer of the element's own type and the Set of
    // that kind, with its own parameters, can be called.
    const auto place = [this](auto* e) { return Ajoute(0, e); };
    auto* axel = place(new TAxel(TPoint(40, 50), Feuille(1), Cadre->pFenListe, &TabLElt[0]));
    axel->Set(0, ContrainteDuree, 0, true, 150);
    auto* pose = place(new TPose(TPoint(40, 50), Feuille(1), Cadre->pFenListe, &TabLElt[0]));
    pose->Set(0, ContrainteVConstante, 0, 100, 1);
    auto* arc = place(new TArc(TPoint(60, 30), Feuille(1), Cadre->pFenListe, &TabLElt[0]));
    // A radius of 20 and an angle of half pi: a quarter turn.
    arc->Set(0, ContrainteVConstante, 0, 0.4f, 20, 1.5707964f);
    auto* stop = place(new TStop(TPoint(60, 30), Feuille(1), Cadre->pFenListe, &TabLElt[0]));
    stop->Set(0, ContrainteDuree, 0, 80);
    auto* rot = place(new TRot(TPoint(60, 30), Feuille(1), Cadre->pFenListe, &TabLElt[0], 0.0f));
    rot->Set(0, ContrainteDuree, 0, 90, 200);
    auto* allerA = place(new TAllerA(TPoint(70, 60), Feuille(1), Cadre->pFenListe, &TabLElt[0]));
    allerA->Set(0, ContrainteTemps, 2500, 100, 0, 0, 1, 0, 1, 0, 5);
    const std::string fichier = Chemin("figure.fig");
    // The figure element below is built from this file's path, so the file is written first. It
    // holds a start point at (0, 20) and one segment to (10, 30).
    ASSERT_TRUE(EcritFichierSur(fichier, [](int f) {
        EcritTexte(f, "POINT   \t0\t0\t2\t1\t0\t\t0  20\t\t0.4\t\t\n"
                      "SEGMENT \t0\t1\t2\t1\t100\t\t10  30\t\t0.3\t\t\n");
    }));
    auto* figure =
        place(new TFigure(TPoint(0, 0), Feuille(1), Cadre->pFenListe, &TabLElt[0], fichier.c_str(), true));
    figure->Set(0, ContrainteDuree, 0, 300, 552);
    Feuille(1)->MiseAJourVTotale();
    // Opened once all the elements are in place, since the loop below looks up the controls of
    // their bars.
    OuvreBarres();

    struct Cas {
        const char* nom;
        TElt* e;
        int id;
        const char* texte; // typed, or null for a button
    };
    // The cases share the same elements and run in order, so the change made by one is still there
    // for the next.
    const Cas cas[] = {
        {"Axel side", axel, IdBDSens, nullptr},
        {"Axel constraint", axel, IdBDContrainte, nullptr},
        {"Axel duration", axel, IdBDDuree, "170"},
        {"landing kind", pose, IdBDTypePose, nullptr},
        {"landing constraint", pose, IdBDContrainte, nullptr},
        {"arc angle", arc, IdBDAngle, "45"},
        {"arc kind", arc, IdBDTypeArc, nullptr},
        {"arc constraint", arc, IdBDContrainte, nullptr},
        {"stop constraint", stop, IdBDContrainte, nullptr},
        {"rotation angle", rot, IdBDAngle, "180"},
        {"go-to height", allerA, IdBDZ, "12"},
        {"figure mirror", figure, IdBDTransformation, nullptr},
        {"figure constraint", figure, IdBDContrainte, nullptr},
    };
    for (const Cas& c : cas) {
        MarqueRoutineEnregistree();
        // An assertion that stops the test, because typing into or pressing a missing control
        // would make no sense.
        ASSERT_NE(Controle(c.e, c.id), nullptr) << c.nom;
        if (c.texte)
            Tape(c.e, c.id, c.texte);
        else
            Presse(c.e, c.id);
        EXPECT_TRUE(RoutineModifiee()) << c.nom;
        EXPECT_TRUE(Marque()) << c.nom;
    }
}

// Two nets are used: the mark is checked after each action, and the full state is compared once at
// the end, which catches an action that changes the routine without marking it.
TEST_F(Modifications, LookingSelectingAndRecomputingLeaveNothingUnsaved) {
    const std::vector<std::string> avant = Etat();
    const TAction actions[] = {
        {"click on an element", [&] { ClicSur(Elt(0, 2)); }},
        {"right click", [&] { ClicDroit(-40, 20); }},
        {"range selected", [&] { Selectionne(Elt(0, 1), Elt(0, 3)); }},
        {"press and release without moving", [&] { GlisseMilieu(0, 2, 0, 0); }},
        {"mouse moved",
         [&] {
             Bouge(10, 10);
             Bouge(20, 30);
         }},
        {"tab changed and back",
         [&] {
             Onglet(2);
             Onglet(1);
         }},
        {"tool chosen then Escape",
         [&] {
             // A segment is begun on the kite's last end point and given up before it gets an end.
             Commande(CM_SEGMENT);
             ClicSur(Dernier(0));
             Echap();
         }},
        {"update options",
         [&] {
             Commande(CM_MAJPERMANENTE);
             Commande(CM_MAJPARTIELLE);
         }},
        {"times computed", [&] { Commande(CM_CALCULTEMPS); }},
        {"demonstration", [&] { Commande(CM_DEMO); }},
        {"copy",
         [&] {
             Selectionne(Elt(0, 1), Elt(0, 2));
             Commande(CM_COPIER);
         }},
        {"same text typed again", [&] { Tape(Elt(0, 1), IdBDT, "100"); }},
        {"text that is no number", [&] { Tape(Elt(0, 1), IdBDT, "abc"); }},
        {"selection saved as a figure",
         [&] {
             Selectionne(Elt(0, 1), Elt(0, 3));
             TInteractionSeam::QueueText(Chemin("figure.fig"));
             Commande(CM_ENREGISTRERSELECTION);
         }},
        {"sheets saved",
         [&] {
             ReponseFeuilles();
             TInteractionSeam::QueueText(Chemin("feuilles.rou"));
             Commande(CM_ENREGISTRERFEUILLES);
         }},
        {"print cancelled", [&] { Commande(CM_IMPRIMER1X1); }},
    };
    // The routine is not declared saved between actions, unlike in the edit tests, so one action
    // that marks it makes the following ones fail too. The first name reported is the one to look
    // at.
    for (const TAction& a : actions) {
        TInteractionSeam::Reset();
        a.faire();
        EXPECT_FALSE(RoutineModifiee()) << a.nom;
        EXPECT_FALSE(Marque()) << a.nom;
    }
    // Shows that the two saving actions really wrote their files, so their leaving no mark is not
    // due to a refused command.
    EXPECT_NE(Contenu(Chemin("figure.fig")).find("SEGMENT"), std::string::npos);
    EXPECT_NE(Contenu(Chemin("feuilles.rou")).find("SEGMENT"), std::string::npos);
    EXPECT_EQ(Etat(), avant);
}

// Only a whole routine written to its file leaves nothing unsaved; a range of sheets does not.
TEST_F(Modifications, SavingTheRoutineClearsTheMarkAndTheQuestionOfThePartsComesBack) {
    // The time goes from 100 to 120, a real change; typing 100 again would mark nothing.
    Tape(Elt(0, 1), IdBDT, "120");
    ASSERT_TRUE(Marque());
    ReponseFeuilles();
    TInteractionSeam::QueueText(Chemin("feuilles.rou"));
    Commande(CM_ENREGISTRERFEUILLES);
    EXPECT_TRUE(Marque());

    // The routine has no file name yet, so the save command asks for one and takes this text.
    TInteractionSeam::QueueText(Chemin("routine.rou"));
    Commande(CM_ENREGISTRER);
    EXPECT_FALSE(RoutineModifiee());
    EXPECT_FALSE(Marque());
    EXPECT_EQ(Cadre->GetCaption(), "Dessin Trajectoires : " + Chemin("routine.rou"));
    EXPECT_EQ(TRecentFiles::List().front(), Chemin("routine.rou"));

    // With the change saved, closing gives a single record, the ordinary confirmation. IDCANCEL
    // refuses it, so Close returns false.
    TInteractionSeam::Reset();
    TInteractionSeam::QueueAnswer(IDCANCEL);
    EXPECT_FALSE(Cadre->Close());
    ASSERT_EQ(TInteractionSeam::Records().size(), 1u);
    EXPECT_EQ(TInteractionSeam::Records()[0].text, "Fermeture Définitive ?");
}

// One row of the closing test: the state of the routine's file, the replies to give, and whether
// the window is expected to close.
struct TCasFermeture {
    const char* nom;
    int reponse;
    // The routine's file: none, a name in the test's folder, or a path in a folder that does not exist.
    enum { SansNom, Nomme, Impossible } fichier;
    // The name answered to the save dialog, empty for Cancel; null when none is expected.
    const char* enregistrerSous;
    // The value expected from Close(). Together with reponse it also decides whether the file
    // should have been written.
    bool ferme;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Failures then show the case's name in place of its raw bytes.
void PrintTo(const TCasFermeture& c, std::ostream* os) {
    *os << c.nom;
}

class FermetureModifiee : public Modifications, public ::testing::WithParamInterface<TCasFermeture> {};

// A change, then closing: the question replaces "Fermeture Définitive ?"; Annuler, and a save that
// is cancelled or fails, keep the routine open as it was.
TEST_P(FermetureModifiee, CloseAsksWhetherToSaveAndKeepsTheRoutineUnlessDone) {
    const TCasFermeture& c = GetParam();
    // With a null or empty enregistrerSous the target is routine.rou in the test's folder; for
    // "EnregistrerSousAnnule" that is a file that must not appear. "EnregistrerSansNom" gives
    // nouvelle.rou, and the impossible case a path whose folder does not exist.
    const std::string cible =
        c.fichier == TCasFermeture::Impossible
            ? "/dossier/absent/routine.rou"
            : Chemin(c.enregistrerSous && *c.enregistrerSous ? c.enregistrerSous : "routine.rou");
    // Left unset for SansNom, so that saving has to ask for a name.
    if (c.fichier != TCasFermeture::SansNom)
        FichierRoutine = cible;
    GlisseMilieu(0, 2, 0, 5);
    ASSERT_TRUE(RoutineModifiee());
    const int nb = NbElements();

    TInteractionSeam::Reset();
    TInteractionSeam::QueueAnswer(c.reponse);
    // Null and empty differ here: null queues nothing, while an empty text is queued and cancels
    // the save dialog.
    if (c.enregistrerSous)
        TInteractionSeam::QueueText(c.enregistrerSous[0] ? cible : "");
    // A save that cannot be written needs one more reply, queued behind the answer to the save
    // question.
    if (c.fichier == TCasFermeture::Impossible)
        TInteractionSeam::QueueAnswer(IDCANCEL);
    EXPECT_EQ(Cadre->Close(), c.ferme);

    const std::vector<TInteractionSeam::TRecord> q = QuestionsEnregistrer();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].caption, "Dessin Trajectoires");
    // The question shows the bare file name, even for the path in the absent folder. It is asked
    // before saving, so an unnamed routine is still "sans nom" when it ends up in nouvelle.rou.
    const std::string nom = c.fichier == TCasFermeture::SansNom ? "sans nom" : "routine.rou";
    EXPECT_EQ(q[0].text,
              "La routine « " + nom + " » a des modifications non enregistrées.\nLes enregistrer ?");
    EXPECT_EQ(Demandes("Fermeture Définitive ?"), 0);
    EXPECT_EQ(TInteractionSeam::Records().front().type, MB_YESNOCANCEL | MB_ICONWARNING);

    // Saved means answered yes and closed. IDNO closes too but writes nothing, so the routine
    // stays marked; IDYES with a cancelled or failed save leaves the window open and the mark set.
    const bool enregistre = c.reponse == IDYES && c.ferme;
    EXPECT_EQ(Cadre->IsWindowVisible(), !c.ferme);
    EXPECT_EQ(RoutineModifiee(), !enregistre);
    EXPECT_EQ(Marque(), !enregistre);
    EXPECT_EQ(NbElements(), nb);
    if (c.fichier != TCasFermeture::Impossible)
        EXPECT_EQ(Contenu(cible).find("SEGMENT") != std::string::npos, enregistre);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Reponses, FermetureModifiee,
    ::testing::Values(
        TCasFermeture{"Annuler", IDCANCEL, TCasFermeture::Nomme, nullptr, false},
        TCasFermeture{"NePasEnregistrer", IDNO, TCasFermeture::Nomme, nullptr, true},
        TCasFermeture{"Enregistrer", IDYES, TCasFermeture::Nomme, nullptr, true},
        TCasFermeture{"EnregistrerSansNom", IDYES, TCasFermeture::SansNom, "nouvelle.rou", true},
        TCasFermeture{"EnregistrerSousAnnule", IDYES, TCasFermeture::SansNom, "", false},
        TCasFermeture{"EnregistrementImpossible", IDYES, TCasFermeture::Impossible, nullptr, false}),
    [](const ::testing::TestParamInfo<TCasFermeture>& info) { return std::string(info.param.nom); });

// One row of the opening test: recente picks the recent routines over the file dialog, and ouverte
// says whether the other routine should replace the current one.
struct TCasOuverture {
    const char* nom;
    bool recente;
    int reponse;
    bool ouverte;
};

void PrintTo(const TCasOuverture& c, std::ostream* os) {
    *os << c.nom;
}

class OuvertureModifiee : public Modifications, public ::testing::WithParamInterface<TCasOuverture> {};

// A change, then another routine opened from the menu or the recent routines: the same question
// first; Annuler keeps the routine, without even a file dialog.
TEST_P(OuvertureModifiee, OpeningAnotherRoutineAsksFirst) {
    const TCasOuverture& c = GetParam();
    const std::string autre = Chemin("autre.rou");
    const std::string courante = Chemin("courante.rou");
    // Written before the edit, so autre.rou holds the time 100 while the routine on screen will
    // hold 120.
    EcritRoutineSur(autre);
    TRecentFiles::Add(autre);
    // This file is named but not created, so finding the typed time in it later proves that the
    // answer was to save.
    FichierRoutine = courante;
    Tape(Elt(0, 1), IdBDT, "120");
    Echap();
    ASSERT_TRUE(RoutineModifiee());
    const int nb = NbElements();

    TInteractionSeam::Reset();
    TInteractionSeam::QueueAnswer(c.reponse);
    if (c.recente) {
        Cadre->EvCommand(CM_ROUTINERECENTE);
    } else {
        // Queued even when the reply is Annuler; the check on "OpenFile" below shows that the
        // dialog was then not reached.
        TInteractionSeam::QueueText(autre);
        Commande(CM_OUVRIR);
    }

    ASSERT_FALSE(TInteractionSeam::Records().empty());
    EXPECT_EQ(TInteractionSeam::Records()[0].type, MB_YESNOCANCEL | MB_ICONWARNING);
    EXPECT_EQ(QuestionsEnregistrer().size(), 1u);
    bool dialogue = false;
    for (const TInteractionSeam::TRecord& r : TInteractionSeam::Records())
        dialogue = dialogue || r.kind == "OpenFile";
    // The file dialog is expected only from the menu and only once the question has let the
    // opening go on; a recent routine already has its path.
    EXPECT_EQ(dialogue, c.ouverte && !c.recente);
    EXPECT_EQ(FichierRoutine, c.ouverte ? autre : courante);
    EXPECT_EQ(RoutineModifiee(), !c.ouverte);
    EXPECT_EQ(Marque(), !c.ouverte);
    // The same number either way: the other routine is a copy of the starting one, and typing a
    // time adds no element.
    EXPECT_EQ(NbElements(), nb);
    // Only Enregistrer writes the routine being replaced.
    EXPECT_EQ(Contenu(courante).find("\t120\t") != std::string::npos, c.reponse == IDYES);
    EXPECT_EQ(Elt(0, 1)->Gett2Param(), c.ouverte ? 100.0f : 120.0f);
}

// The three possible replies, each tried through the menu and through the recent routines.
INSTANTIATE_TEST_SUITE_P(Reponses, OuvertureModifiee,
                         ::testing::Values(TCasOuverture{"Annuler", false, IDCANCEL, false},
                                           TCasOuverture{"NePasEnregistrer", false, IDNO, true},
                                           TCasOuverture{"Enregistrer", false, IDYES, true},
                                           TCasOuverture{"RecenteAnnuler", true, IDCANCEL, false},
                                           TCasOuverture{"RecenteNePasEnregistrer", true, IDNO, true},
                                           TCasOuverture{"RecenteEnregistrer", true, IDYES, true}),
                         [](const ::testing::TestParamInfo<TCasOuverture>& info) {
                             return std::string(info.param.nom);
                         });

// With nothing unsaved, opening shows the file dialog at once, and closing asks only
// "Fermeture Définitive ?", whatever was looked at in between.
TEST_F(Modifications, NothingChangedNothingAsked) {
    const std::string autre = Chemin("autre.rou");
    EcritRoutineSur(autre);
    TInteractionSeam::QueueText(autre);
    Commande(CM_OUVRIR);
    ASSERT_FALSE(TInteractionSeam::Records().empty());
    EXPECT_EQ(TInteractionSeam::Records()[0].kind, "OpenFile");
    EXPECT_TRUE(QuestionsEnregistrer().empty());
    EXPECT_EQ(FichierRoutine, autre);
    EXPECT_FALSE(RoutineModifiee());
    EXPECT_FALSE(Marque());

    // Selecting and changing tabs must not count as changes, or the closing below would ask the
    // save question.
    ClicSur(Elt(0, 2));
    Onglet(2);
    Onglet(1);
    TInteractionSeam::Reset();
    TInteractionSeam::QueueAnswer(IDOK);
    EXPECT_TRUE(Cadre->Close());
    ASSERT_EQ(TInteractionSeam::Records().size(), 1u);
    EXPECT_EQ(TInteractionSeam::Records()[0].text, "Fermeture Définitive ?");
}

} // namespace

namespace {

// Uses the saved text as the measure of equality, so anything the file holds is compared, beyond
// the fields that Etat lists.
class Historique : public Modifications {
protected:
    // The routine as the save command writes it.
    std::string Sauve() {
        // The same file is rewritten at each call; the returned text is what the tests keep. It
        // does not go through the save command, so the routine keeps its own file name.
        const std::string chemin = Chemin("sauve.rou");
        EcritRoutineSur(chemin);
        return Contenu(chemin);
    }
    QUndoStack& Pile() { return Cadre->Historique->Pile(); }
    // The elements of the active sheet without their property bar.
    int SansBarre() const {
        // Expected to be 0 after an undo or a redo: elements put back on the active sheet must
        // have their bars again.
        int n = 0;
        for (int k = 0; k < nbCV; ++k)
            for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
                n += e->pFen == Cadre->pFenDesActive && !e->pBD;
        return n;
    }
    // The labels change with the step they name, so the action is found by how its label begins.
    // For CM_RETABLIR an unrelated item passes the first test, as false equals false, and the
    // second test rejects it. Nothing found gives an empty text.
    std::string TexteMenu(unsigned id) const {
        for (QAction* a : Cadre->GetHandle()->findChildren<QAction*>())
            if (a->text().startsWith("&Annuler") == (id == CM_ANNULER) &&
                (a->text().startsWith("&Annuler") || a->text().startsWith("&Rétablir")))
                return a->text().toStdString() + (a->isEnabled() ? "" : " (grisé)");
        return {};
    }
};

// Each kind of edit: one step; undone, the routine saves as before it; redone, as after it.
TEST_F(Historique, EveryKindOfEditIsOneStepUndoneAndRedoneToTheByte) {
    for (const TAction& a : Actions()) {
        // Undo moves back along the stack where the other entries add a step, so it cannot meet
        // the checks below.
        if (std::string(a.nom) == "undo")
            continue;
        TInteractionSeam::Reset();
        a.choix();
        // Taken after the preparation, so that selecting or copying is not mistaken for part of
        // the edit.
        const std::string avant = Sauve();
        const int index = Pile().index();
        a.faire();
        const std::string apres = Sauve();
        // Exactly one step, even when the action takes several clicks or commands.
        EXPECT_EQ(Pile().index(), index + 1) << a.nom;
        Commande(CM_ANNULER);
        EXPECT_EQ(Sauve(), avant) << a.nom;
        EXPECT_EQ(SansBarre(), 0) << a.nom;
        // Besides being checked, the redo leaves the edit in place, which the next action of the
        // list starts from.
        Commande(CM_RETABLIR);
        EXPECT_EQ(Sauve(), apres) << a.nom;
        EXPECT_EQ(SansBarre(), 0) << a.nom;
    }
}

TEST_F(Historique, ThirtyEditsOnTheSampleUndoneAndRedone) {
    Feuille(1)->OuvrirRoutine(std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou");
    Echap();
    const std::string ouvert = Sauve();
    // The sample must come back unchanged before any edit, or the comparison after the undos would
    // mean nothing.
    EXPECT_EQ(ouvert, Contenu(std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou"));
    for (int i = 0; i < 30; ++i) {
        // k alternates between the two kites and n runs over 1 to 4, changing every second pass.
        // At i = 7, k is 1, n is 1 + 3 = 4 and 7 % 5 is 2, so element 5 of kite 1 is deleted.
        const int k = i % 2;
        const int n = 1 + (i / 2) % 4;
        switch (i % 5) {
        case 0:
        case 3: {
            const TPointf b = Bout(k, n);
            Glisse(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.x) + 2,
                   static_cast<int>(b.y) - 1);
            break;
        }
        case 1:
            ClicSur(Elt(k, n));
            Commande(CM_STOP);
            break;
        case 2:
            // n + 1 is at least 2, so neither the start point nor the first element after it is
            // chosen.
            ClicSur(Elt(k, n + 1));
            Touche(Qt::Key_Delete);
            break;
        default:
            // The number differs on each pass, so the typed text is unlikely to repeat the current
            // time, which would add no step.
            Tape(Elt(k, n), IdBDT, std::to_string(100 + i).c_str());
            break;
        }
    }
    // A Stop on a start point and the deletion of a father are refused.
    const int nbEtapes = Pile().index();
    ASSERT_GE(nbEtapes, 20);
    const std::string fin = Sauve();
    ASSERT_NE(fin, ouvert);
    for (int i = 0; i < nbEtapes; ++i)
        Commande(CM_ANNULER);
    EXPECT_EQ(Sauve(), ouvert);
    for (int i = 0; i < nbEtapes; ++i)
        Commande(CM_RETABLIR);
    EXPECT_EQ(Sauve(), fin);
}

// The save is made after the first drag. The second drag leaves that state and one undo returns to
// it, so the mark goes; another undo passes before it and the mark comes back; a redo reaches it
// again.
TEST_F(Historique, TheUnsavedMarkIsTheSavedStateOfTheStack) {
    FichierRoutine = Chemin("routine.rou");
    GlisseMilieu(0, 2, 0, 5);
    Commande(CM_ENREGISTRER);
    ASSERT_FALSE(Marque());
    GlisseMilieu(0, 3, 0, 5);
    EXPECT_TRUE(Marque());
    Commande(CM_ANNULER);
    EXPECT_FALSE(Marque());
    EXPECT_FALSE(RoutineModifiee());
    Commande(CM_ANNULER);
    EXPECT_TRUE(Marque());
    EXPECT_TRUE(RoutineModifiee());
    Commande(CM_RETABLIR);
    EXPECT_FALSE(Marque());
}

TEST_F(Historique, TheMenusNameTheStepAndTheHistoryGoesToAChosenOne) {
    EXPECT_EQ(TexteMenu(CM_ANNULER), "&Annuler dernière action (grisé)");
    EXPECT_EQ(TexteMenu(CM_RETABLIR), "&Rétablir (grisé)");
    const std::string debut = Sauve();
    GlisseMilieu(0, 2, 0, 5);
    EXPECT_EQ(TexteMenu(CM_ANNULER), "&Annuler : déplacement");
    const std::string apresGlisse = Sauve();
    ClicSur(Dernier(0));
    Touche(Qt::Key_Delete);
    ClicSur(Elt(0, 2));
    Commande(CM_AXEL);
    EXPECT_EQ(TexteMenu(CM_ANNULER), "&Annuler : insertion Axel");
    // The undone Axel moves to the redo label, and the undo label falls back to the deletion
    // before it.
    Commande(CM_ANNULER);
    EXPECT_EQ(TexteMenu(CM_RETABLIR), "&Rétablir : insertion Axel");
    EXPECT_EQ(TexteMenu(CM_ANNULER), "&Annuler : suppression");

    Commande(CM_HISTORIQUE);
    QUndoView* vue = nullptr;
    // The history is a window of its own, so it is looked for among the application's top-level
    // widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<QUndoView*>(w))
            vue = v;
    ASSERT_NE(vue, nullptr);
    ASSERT_TRUE(vue->isVisible());
    // Three edits and a first row for the state before them; the undone Axel step keeps its row.
    // Row 1 is therefore the state after the drag and row 0 the start.
    ASSERT_EQ(vue->model()->rowCount(), 4);
    // The line after the drag, then the state the routine started from.
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(vue->model()->index(1, 0)).center());
    EXPECT_EQ(Sauve(), apresGlisse);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(vue->model()->index(0, 0)).center());
    EXPECT_EQ(Sauve(), debut);
    vue->close();
}

} // namespace

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>

#include <tuple>
#include <vector>

#include "BarresFixture.h"
#include "editor/TStaticCoul.h"
#include "model/Routine.h"
#include "platform/owl/TClientDC.h"
#include "platform/owl/TScroller.h"
#include "platform/owl/TStatusBar.h"

namespace {

class Barres : public BarresFixture {
protected:
    // Kite 0: a start point at (0, 0) at time 0, a constant-speed segment to (10, 0), a segment
    // to (20, 0) at the fixed time 100, then a Révo segment and a skid at constant speed; times
    // computed.
    void Chaine() {
        Depart(0, 0, 0, 0);
        A = Segment(0, 10, 0, ContrainteVConstante, 0);
        // This fixed time closes the first run: 20 units in 100 give a speed of 0.2, which puts A,
        // 10 units along, at time 50.
        B = Segment(0, 20, 0, ContrainteTemps, 100);
        R = Ajoute(0, new TSegRevo(TPoint(20, 30), Feuille(1), Cadre->pFenListe, &TabLElt[0], 190.0f));
        R->Set(0, ContrainteVConstante, 0, 0.4f, 190.0f);
        D = Ajoute(0, new TDerapage(TPoint(20, 60), Feuille(1), Cadre->pFenListe, &TabLElt[0]));
        // The fixed time 300 closes the second run, which holds R: 30 + 30 units between times 100
        // and 300.
        D->Set(0, ContrainteTemps, 300, 0.4f);
        Feuille(1)->MiseAJourVTotale();
        OuvreBarres();
    }

    TSegment* A = nullptr;
    TSegment* B = nullptr;
    TSegRevo* R = nullptr;
    TDerapage* D = nullptr;
};

// Dialog units of the bars' font, from the 36 units of the name label.
double UniteX(TBDElt* barre) {
    // A label 72 pixels wide would give 2.0 pixels per unit. Measuring it keeps the layout checks
    // independent of the font in use.
    return barre->GetDlgItemRect(IdBDNom).Width() / 36.0;
}

TEST_F(Barres, TemplatesPlaceTheirControlsInOneLineWithCaptionsThatFitAndTheirTabOrder) {
    struct Controle {
        int id;
        const char* texte;
        int x;
        int largeur;
    };
    struct Cas {
        const char* modele;
        std::vector<Controle> propres;
        std::vector<int> arrets;
        std::vector<std::string> libelles; // after "x :", "y :" and "t : ", left to right
    };
    const std::vector<Controle> communs{{IdBDNom, "Nom :", 0, 36}, {IdBDX, "", 112, 25}, {IdBDY, "", 152, 25},
                                        {IdBDT, "", 192, 48}};
    const std::vector<Cas> cas{
        {"BD_PT", {}, {502, 503, 504}, {}},
        {"BD_SEGMENT", {{501, "Contrainte", 44, 50}, {505, "", 260, 25}}, {502, 503, 504}, {"vit : "}},
        {"BD_SEGREVO", {{501, "Contrainte", 44, 50}, {505, "", 272, 25}, {510, "", 324, 32}, {521, "", 360, 32}},
         {510, 502, 503, 504},
         {"vit : ", "angle :"}},
        {"BD_AXEL", {{509, "", 272, 48}, {508, "DroiteGauche", 324, 50}}, {504, 509}, {"duree : "}},
        {"BD_ROT", {{509, "", 272, 24}, {510, "", 324, 32}, {521, "", 360, 32}}, {510, 502, 503, 504, 509}, {"duree : ", "angle :"}},
        {"BD_ARC", {{505, "", 260, 24}, {511, "TypeArc", 288, 50}, {509, "", 364, 25}, {510, "", 416, 25}},
         {504, 509, 510},
         {"vit : ", "rayon : ", "angle : "}},
        {"BD_ARCREVO",
         {{505, "", 272, 24},
          {522, "", 324, 32},
          {521, "", 360, 32},
          {511, "TypeArc", 396, 44},
          {509, "", 468, 25},
          {510, "", 520, 25}},
         {522, 509, 510, 504},
         {"vit : ", "angle :", "rayon : ", "angle : "}},
        {"BD_STOP", {{509, "", 272, 48}}, {504, 509}, {"duree : "}},
        {"BD_POSE2", {{505, "", 260, 25}, {509, "", 312, 40}, {512, "TypePosé", 356, 50}}, {502, 504, 509}, {"vit : ", "duree : "}},
        {"BD_ALLERA",
         {{509, "", 272, 48},
          {514, "", 360, 25},
          {515, "", 384, 25},
          {516, "", 408, 25},
          {517, "", 472, 25},
          {518, "", 496, 25},
          {519, "", 520, 25},
          {513, "", 560, 25}},
         {502, 503, 504, 509, 514, 515, 516, 517, 518, 519, 513},
         {"duree : ", "vecteurZ :", "vecteurY :", "z :"}},
        {"BD_FIGURE", {{509, "", 272, 48}, {520, "Transformation", 328, 50}}, {504}, {"duree : "}},
    };
    Depart(0, 0, 0);
    TElt* pt = static_cast<TElt*>(TabLElt[0].GetPt(0));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.modele);
        TBDElt barre(&Liste(), c.modele, pt);
        barre.Construit();
        const double u = UniteX(&barre);
        ASSERT_GT(u, 1.0);
        std::vector<Controle> controles = communs;
        controles.insert(controles.end(), c.propres.begin(), c.propres.end());
        const int hauteur = barre.GetHandle()->height();
        for (const Controle& k : controles) {
            SCOPED_TRACE(k.id);
            const TRect r = barre.GetDlgItemRect(k.id);
            // One pixel of border, then the template's units, truncated.
            EXPECT_NEAR(r.left, 1 + k.x * u, 1.0);
            EXPECT_NEAR(r.Width(), k.largeur * u, 1.0);
            EXPECT_EQ(r.top, 1);
            EXPECT_EQ(r.bottom, hauteur - 1);
            // The edits show the element's values; the name label is the element's.
            if (*k.texte && k.id != IdBDNom)
                EXPECT_EQ(barre.GetDlgItemText(k.id), k.texte);
        }
        EXPECT_EQ(barre.GetDlgItemRect(IdBDContrainte).IsEmpty(), std::string(c.modele) == "BD_PT");
        EXPECT_EQ(barre.GetTabStops(), c.arrets);
        // The labels before the fields, left to right.
        std::vector<std::pair<int, std::string>> libelles;
        for (QLabel* l : barre.GetHandle()->findChildren<QLabel*>())
            if (l != barre.GetControl(IdBDNom)->GetHandle())
                libelles.emplace_back(l->x(), l->text().toStdString());
        std::sort(libelles.begin(), libelles.end());
        std::vector<std::string> attendus{"x :", "y :", "t : "};
        attendus.insert(attendus.end(), c.libelles.begin(), c.libelles.end());
        std::vector<std::string> lus;
        for (const auto& l : libelles)
            lus.push_back(l.second);
        EXPECT_EQ(lus, attendus);
        // Every caption, label or button, is readable whole in its place, and nothing overlaps the
        // next control by more than the template's own one unit.
        std::vector<std::tuple<int, int, QString>> places;
        for (QWidget* w : barre.GetHandle()->findChildren<QWidget*>()) {
            QString texte;
            if (auto* l = qobject_cast<QLabel*>(w))
                texte = l->text();
            else if (auto* b = qobject_cast<QPushButton*>(w))
                texte = b->text();
            if (!texte.isEmpty())
                EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(texte), w->width() + 2)
                    << texte.toStdString();
            places.emplace_back(w->x(), w->x() + w->width(), texte);
        }
        std::sort(places.begin(), places.end());
        for (std::size_t i = 1; i < places.size(); ++i)
            EXPECT_LE(std::get<1>(places[i - 1]), std::get<0>(places[i]) + u + 1)
                << std::get<2>(places[i - 1]).toStdString() << " / " << std::get<2>(places[i]).toStdString();
    }
}

TEST_F(Barres, EachBarShowsItsElementWithTheFieldsItsConstraintLeavesEditable) {
    Chaine();
    struct Cas {
        TElt* e;
        std::string nom;
        std::string contrainte;
        std::vector<int> lectureSeule;
        std::vector<std::pair<int, std::string>> valeurs;
    };
    TElt* pt = static_cast<TElt*>(TabLElt[0].GetPt(0));
    const std::vector<Cas> cas{
        {pt, "Pt 0", "?", {}, {{502, "0"}, {503, "0"}, {504, "0"}}},
        // The speed's ten digits, 0.200000003, do not fit its field: as many as fit.
        {A, "Seg 1", "v.constante", {504, 505}, {{502, "10"}, {503, "0"}, {504, "50"}, {505, "0.2"}}},
        {B, "Seg 2", "temps", {505}, {{502, "20"}, {504, "100"}}},
        {R, "SegRev 3", "v.constante", {504, 505, 521}, {{502, "20"}, {503, "30"}, {510, "190"}, {521, "-170"}}},
        {D, "Derap 4", "temps", {505}, {{503, "60"}, {504, "300"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_NE(Barre(c.e), nullptr);
        EXPECT_EQ(Texte(c.e, IdBDNom), c.nom);
        if (c.contrainte != "?")
            EXPECT_EQ(Texte(c.e, IdBDContrainte), c.contrainte);
        for (int id : {502, 503, 504, 505, 510, 521}) {
            if (!Champ(c.e, id))
                continue;
            const bool attendu = std::find(c.lectureSeule.begin(), c.lectureSeule.end(), id) != c.lectureSeule.end();
            EXPECT_EQ(Champ(c.e, id)->isReadOnly(), attendu) << id;
        }
        for (const auto& [id, texte] : c.valeurs)
            EXPECT_EQ(Texte(c.e, id), texte) << id;
        // The name label is in the kite's colour, grey for the black kite.
        EXPECT_EQ(Barre(c.e)->pNom->GetColor(), TColor::Gray);
    }
}

TEST_F(Barres, TypingAPointMovesTheElementAndThePermanentUpdateRetimesItsRun) {
    Chaine();
    ASSERT_FLOAT_EQ(A->Gett2Param(), 50.0f);
    Tape(A, IdBDX, "15");
    EXPECT_EQ(A->Getp2Param(), TPointf(15.0f, 0.0f));
    // Without the permanent update the times wait for the next update.
    EXPECT_FLOAT_EQ(A->Gett2Param(), 50.0f);

    // The flag is static, so it holds for the next edits whichever sheet or bar they come from.
    TFenDessin::MAJPermanente = true;
    Tape(A, IdBDY, "-4.5", Qt::Key_Return);
    EXPECT_EQ(A->Getp2Param(), TPointf(15.0f, -4.5f));
    // The element keeps -4.5 while the bar shows the part before the decimal point, cut towards
    // zero.
    EXPECT_EQ(Texte(A, IdBDY), "-4");
    // The run start - A - B now covers 15.66 + 6.73 units, 22 whole ones, in the same 100.
    const float l1 = std::hypot(15.0f, 4.5f);
    const float l2 = std::hypot(5.0f, 4.5f);
    // The run's length is cut to a whole number before the speed is worked out, so the test cuts
    // it the same way: 22.39 becomes 22.
    const float distance = static_cast<float>(static_cast<int>(l1 + l2));
    // With a speed of 22 / 100 = 0.22, A is reached after 15.66 / 0.22, about 71.2.
    EXPECT_NEAR(A->Gett2Param(), l1 / (distance / 100.0f), 0.01);
    EXPECT_EQ(Texte(A, IdBDT), std::to_string(static_cast<int>(A->Gett2Param())));

    // A new time for B changes the speed of the run that ends with it and of the next one.
    Tape(B, IdBDT, "200");
    EXPECT_FLOAT_EQ(B->Gett2Param(), 200.0f);
    // The same 22 units now take 200, so the speed falls to 0.11.
    EXPECT_NEAR(A->GetV(), distance / 200.0f, 1e-5);
    // The next run still ends at D's fixed time of 300, so its 60 units have 100 left and the
    // speed rises to 0.6.
    EXPECT_NEAR(R->GetV(), (30.0f + 30.0f) / 100.0f, 1e-5);
}

TEST_F(Barres, TabAfterANewXRedrawsTheElementAndItsNeighboursAndRetimesAtOnce) {
    Chaine();
    TFenDessin::MAJPermanente = true;
    // The sheet's repainted region from here on.
    struct TFiltre : QObject {
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                Region += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
        QRegion Region;
    } filtre;
    QApplication::processEvents();
    Ecran()->installEventFilter(&filtre);
    const float tA = A->Gett2Param();
    const float tR = R->Gett2Param();
    Tape(B, IdBDX, "40");
    Ecran()->removeEventFilter(&filtre);
    EXPECT_EQ(B->Getp2Param(), TPointf(40.0f, 0.0f));
    // B's line and the next one, where they were and where they are.
    for (TPoint p : {TPoint(15, 0), TPoint(30, 0), TPoint(20, 15), TPoint(30, 15)})
        EXPECT_TRUE(filtre.Region.contains(Pixel(p.x, p.y))) << p.x << " " << p.y;
    // The runs on both sides of B are timed again at once, as a whole update would time them.
    EXPECT_NE(A->Gett2Param(), tA);
    EXPECT_NE(R->Gett2Param(), tR);
    const float a = A->Gett2Param();
    const float r = R->Gett2Param();
    Commande(CM_CALCULTEMPS);
    EXPECT_FLOAT_EQ(A->Gett2Param(), a);
    EXPECT_FLOAT_EQ(R->Gett2Param(), r);
    EXPECT_EQ(Texte(R, IdBDT), std::to_string(static_cast<int>(r)));
}

TEST_F(Barres, ATimeTypedBeforeThePreviousOnesIsTakenAndWarnedOf) {
    Chaine();
    Presse(A, IdBDContrainte);
    ASSERT_FLOAT_EQ(A->Gett2Param(), 50.0f);
    Tape(B, IdBDT, "30");
    EXPECT_FLOAT_EQ(B->Gett2Param(), 30.0f);
    EXPECT_EQ(Statut(), "!!!! Erreur possible élément N°2 : t2<t1");
}

TEST_F(Barres, AFieldHoldsTenCharactersAndSelectsItsTextUnlessAFileIsLoading) {
    Chaine();
    QLineEdit* x = Champ(B, IdBDX);
    QLineEdit* y = Champ(B, IdBDY);
    EXPECT_EQ(x->maxLength(), 10);
    // Reached by a click or by Tab, the whole text is selected.
    QTest::mouseClick(x, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(x->hasFocus());
    EXPECT_EQ(x->selectedText(), x->text());
    QTest::keyClick(x, Qt::Key_Tab);
    EXPECT_TRUE(y->hasFocus());
    EXPECT_EQ(y->selectedText(), "0");
    QTest::keyClicks(y, "-12345678901234");
    EXPECT_EQ(y->text(), "-123456789");
    // What the element writes is selected, to be typed over.
    B->Setpp2(TPointf(20.0f, 35.5f));
    EXPECT_EQ(y->text(), "35");
    EXPECT_EQ(y->selectedText(), "35");

    ChargementFichierEnCours = true;
    B->Setpp2(TPointf(20.0f, 44.0f));
    EXPECT_EQ(y->text(), "44");
    EXPECT_EQ(y->selectedText(), "");
    QTest::mouseClick(x, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(x->selectedText(), "");
    ChargementFichierEnCours = false;
}

TEST_F(Barres, AFieldLeftAsItWasWrittenChangesNothing) {
    Chaine();
    // A fraction that the bar cannot show: the field reads 10, and writing that text back would
    // move the element by 0.7.
    A->Setpp2(TPointf(10.7f, 0.0f));
    Feuille(1)->MiseAJourVTotale();
    const float t = A->Gett2Param();
    // The time is visited as well, since taking its text as an edit could turn A's computed time
    // into a fixed one.
    for (int id : {IdBDX, IdBDY, IdBDT}) {
        Champ(A, id)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Champ(A, id), Qt::Key_Tab);
    }
    EXPECT_EQ(A->Getp2Param(), TPointf(10.7f, 0.0f));
    EXPECT_EQ(A->Contrainte, ContrainteVConstante);
    EXPECT_FLOAT_EQ(A->Gett2Param(), t);
}

TEST_F(Barres, TextThatIsNoNumberKeepsTheValueShowsItAgainAndSaysWhy) {
    Chaine();
    struct Champ {
        TElt* e;
        int id;
    };
    for (const Champ& c : {Champ{B, IdBDX}, Champ{B, IdBDY}, Champ{B, IdBDT}, Champ{R, IdBDAngle}}) {
        // The time reads a whole number: "1e999" is 1 to it.
        const bool entier = c.id == IdBDT;
        for (const char* saisie : {"abc", "", "-", "nan", "inf", " x12", entier ? "+" : "1e999"}) {
            SCOPED_TRACE(std::to_string(c.id) + " '" + saisie + "'");
            const std::string avant = Texte(c.e, c.id);
            const TPointf p = c.e->Getp2Param();
            const float t = c.e->Gett2Param();
            const float angle = R->AngleRevo;
            TInteractionSeam::ClearRecords();
            Tape(c.e, c.id, saisie);
            EXPECT_EQ(c.e->Getp2Param(), p);
            EXPECT_FLOAT_EQ(c.e->Gett2Param(), t);
            EXPECT_FLOAT_EQ(R->AngleRevo, angle);
            EXPECT_EQ(Texte(c.e, c.id), avant);
            EXPECT_EQ(Statut(), std::string("!!!! Valeur non numérique : \"") + saisie + "\"");
            EXPECT_EQ(TInteractionSeam::CountBeeps(), 1);
        }
    }
    // A field reads its whole text: a number followed by anything is no number, nor is a decimal
    // number in the time's whole-number field.
    const std::pair<int, const char*> saisies[] = {{IdBDAngle, "-20deg"}, {IdBDX, "1,5,2"}, {IdBDT, "1,5"}, {IdBDT, "1e308"}};
    for (const auto& [id, saisie] : saisies) {
        TElt* e = id == IdBDAngle ? static_cast<TElt*>(R) : B;
        TInteractionSeam::ClearRecords();
        const float angle = R->AngleRevo;
        const float t = B->Gett2Param();
        Tape(e, id, saisie);
        EXPECT_FLOAT_EQ(R->AngleRevo, angle);
        EXPECT_FLOAT_EQ(B->Gett2Param(), t);
        EXPECT_EQ(Statut(), std::string("!!!! Valeur non numérique : \"") + saisie + "\"");
    }
}

// A value whose geometry could not be drawn (past a million units or degrees), or a time past
// 10^9 hundredths, is refused and the element kept; a decimal comma reads as the point.
TEST_F(Barres, ValuesPastTheFieldsBoundsAreRefusedAndADecimalCommaIsAPoint) {
    Chaine();
    struct TCas {
        TElt* e;
        int id;
        const char* saisie;
        const char* message;
    };
    const TCas refus[] = {
        {B, IdBDX, "9999999999", "!!!! Valeur hors limites : \"9999999999\" (de -1000000 à 1000000)"},
        {B, IdBDY, "-1000001", "!!!! Valeur hors limites : \"-1000001\" (de -1000000 à 1000000)"},
        {R, IdBDAngle, "1e7", "!!!! Valeur hors limites : \"1e7\" (de -1000000 à 1000000)"},
        {B, IdBDT, "9999999999", "!!!! Valeur hors limites : \"9999999999\" (de -1000000000 à 1000000000)"},
    };
    for (const TCas& c : refus) {
        SCOPED_TRACE(c.saisie);
        const std::string avant = Texte(c.e, c.id);
        const TPointf p = c.e->Getp2Param();
        const float t = c.e->Gett2Param();
        const float angle = R->AngleRevo;
        Tape(c.e, c.id, c.saisie);
        EXPECT_EQ(c.e->Getp2Param(), p);
        EXPECT_FLOAT_EQ(c.e->Gett2Param(), t);
        EXPECT_FLOAT_EQ(R->AngleRevo, angle);
        EXPECT_EQ(Texte(c.e, c.id), avant);
        EXPECT_EQ(Statut(), c.message);
    }
    Tape(B, IdBDX, " 12,5 ");
    EXPECT_FLOAT_EQ(B->Getp2Param().x, 12.5f);
    Tape(R, IdBDAngle, "-20,25");
    EXPECT_FLOAT_EQ(R->AngleRevo, -20.25f);
    Tape(B, IdBDX, "1000000");
    EXPECT_FLOAT_EQ(B->Getp2Param().x, 1e6f);
}

TEST_F(Barres, TheConstraintButtonSwitchesTheTimeBetweenComputedAndFixed) {
    Chaine();
    Presse(A, IdBDContrainte);
    // The time shown, 50, is now fixed.
    EXPECT_EQ(A->Contrainte, ContrainteTemps);
    EXPECT_EQ(Texte(A, IdBDContrainte), "temps");
    EXPECT_FALSE(Champ(A, IdBDT)->isReadOnly());
    EXPECT_FLOAT_EQ(A->Gett2Param(), 50.0f);
    EXPECT_EQ(TInteractionSeam::CountBeeps(), 1);

    Tape(A, IdBDT, "80");
    // The runs on both sides of A now have their own speeds.
    EXPECT_NEAR(A->GetV(), 10.0f / 80.0f, 1e-6);
    EXPECT_NEAR(B->GetV(), 10.0f / 20.0f, 1e-6);

    Presse(A, IdBDContrainte);
    EXPECT_EQ(A->Contrainte, ContrainteVConstante);
    EXPECT_EQ(Texte(A, IdBDContrainte), "v.constante");
    EXPECT_TRUE(Champ(A, IdBDT)->isReadOnly());
    // With A's time computed again the two halves are one run, 20 units in 100, and the 80 typed
    // is gone.
    EXPECT_NEAR(A->GetV(), 20.0f / 100.0f, 1e-6);
}

TEST_F(Barres, ASynchronisedChildShowsSynchroOnADisabledButtonAndItsFathersTime) {
    nbCV = 2;
    Chaine();
    Depart(1, 0, 50, 0);
    TSegment* fils = Segment(1, 10, 50, ContrainteVConstante, 0);
    OuvreBarres();
    ASSERT_TRUE(fils->Sett2(B, 3));
    EXPECT_EQ(Texte(fils, IdBDContrainte), "synchro");
    EXPECT_FALSE(Controle(fils, IdBDContrainte)->isEnabled());
    EXPECT_TRUE(Champ(fils, IdBDT)->isReadOnly());
    EXPECT_EQ(Texte(fils, IdBDT), "100- 3");
    // Its kite is light red.
    EXPECT_EQ(Barre(fils)->pNom->GetColor(), TColor::LtRed);
    // A time typed for the father reaches the child and its bar.
    Tape(B, IdBDT, "150");
    EXPECT_FLOAT_EQ(fils->Gett2Param(), 150.0f);
    EXPECT_EQ(Texte(fils, IdBDT), "150- 3");
    EXPECT_EQ(Texte(fils, IdBDContrainte), "synchro");
}

TEST_F(Barres, EnterInTheCurrentBarOfADrawingToolDrawsOnJustBelowTheGround) {
    Chaine();
    Commande(CM_SEGMENT);
    // D has to be the current element, because drawing on starts from the current bar. The
    // temporary device context lives until the end of this statement.
    ASSERT_TRUE(Feuille(1)->ModifieSelection(*std::make_unique<TClientDC>(*Feuille(1)), 0, D));
    // The count before Enter is also the index the new element will have.
    const int n = TabLElt[0].nbNoeud();
    Tape(D, IdBDX, "25", Qt::Key_Return);
    ASSERT_EQ(TabLElt[0].nbNoeud(), n + 1);
    TElt* nouveau = static_cast<TElt*>(TabLElt[0].GetPt(n));
    EXPECT_NE(dynamic_cast<TSegment*>(nouveau), nullptr);
    // The new element takes the x just typed but not D's height of 60: it starts at y = -5, below
    // the ground at 0.
    EXPECT_EQ(nouveau->Getp2Param(), TPointf(25.0f, -5.0f));
    EXPECT_EQ(D->Getp2Param(), TPointf(25.0f, 60.0f));
    EXPECT_EQ(TFenDessin::pEltCourant, nouveau);
    ASSERT_NE(Barre(nouveau), nullptr);
    EXPECT_EQ(Texte(nouveau, IdBDY), "-5");

    // In the editing mode Enter only applies the field.
    Echap();
    Commande(CM_SEGMENT);
    Echap();
    // Counted again after the escapes, because leaving a drawing tool can remove the element in
    // progress.
    const int m = TabLElt[0].nbNoeud();
    ASSERT_TRUE(Feuille(1)->ModifieSelection(*std::make_unique<TClientDC>(*Feuille(1)), 0, B));
    Tape(B, IdBDY, "3", Qt::Key_Return);
    EXPECT_EQ(TabLElt[0].nbNoeud(), m);
    EXPECT_EQ(B->Getp2Param(), TPointf(20.0f, 3.0f));
}

TEST_F(Barres, EscapeInABarLeavesTheToolAsOnTheSheet) {
    Chaine();
    Commande(CM_SEGMENT);
    ASSERT_NE(TFenDessin::Fonction, ModeEdition);
    // The key goes to a field of B's bar and not to the sheet, so the bar itself has to pass
    // Escape on.
    Champ(B, IdBDX)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Champ(B, IdBDX), Qt::Key_Escape);
    EXPECT_EQ(TFenDessin::Fonction, ModeEdition);
    EXPECT_EQ(Statut(), "- Modification -");
}

TEST_F(Barres, EscapeInTheBarOfTheElementFollowingTheMouseDeletesItAndItsBar) {
    Commande(CM_SEGMENT);
    Clic(0, 0);
    Bouge(10, 10);
    Clic(10, 10);
    Bouge(30, 20);
    // After the second click and the move, the current element is the one still following the
    // mouse.
    TElt* suit = TFenDessin::pEltCourant;
    ASSERT_NE(suit, nullptr);
    ASSERT_NE(Barre(suit), nullptr);
    // This count includes the element that Escape will remove.
    const int n = TabLElt[0].nbNoeud();
    Champ(suit, IdBDX)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Champ(suit, IdBDX), Qt::Key_Escape);
    // Lets the events queued by the key be handled before the list is counted.
    QApplication::processEvents();
    EXPECT_EQ(TabLElt[0].nbNoeud(), n - 1);
    EXPECT_EQ(TFenDessin::Fonction, ModeEdition);
}

TEST_F(Barres, BarsTakeTheColoursOfTheCurrentElementAndOfTheRangeBeforeIt) {
    Depart(0, 0, 0);
    TSegment* s[4];
    for (int i = 0; i < 4; ++i)
        s[i] = Segment(0, 10 * (i + 1), 0, ContrainteVConstante, 0);
    // Created hidden and light blue, before any placement.
    s[0]->OpenBD();
    EXPECT_EQ(Barre(s[0])->GetCouleurFond(), TColor::LtBlue);
    EXPECT_FALSE(Barre(s[0])->GetHandle()->isVisible());
    // Closed again so that OuvreBarres() starts without a bar already open.
    s[0]->CloseBD();

    OuvreBarres();
    // The range runs from the second current element to the current one, here s[1] to s[3], which
    // leaves s[0] outside it.
    TFenDessin::pEltCourant2 = s[1];
    TFenDessin::pEltCourant = s[3];
    Liste().RetraceBD();
    QApplication::processEvents();
    // Plain grey outside the range, a pale tint for its earlier elements and a stronger one for
    // the current element.
    const TColor attendues[] = {TColor::LtGray, TColor(250, 250, 220), TColor(250, 250, 220), TColor(250, 250, 180)};
    // The whole pane is drawn into an image, so the colour is checked as painted and not only as
    // stored.
    const QImage image = Liste().GetHandle()->grab().toImage();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        TBDElt* barre = Barre(s[i]);
        EXPECT_EQ(barre->GetCouleurFond(), attendues[i]);
        // A pixel of the bar between the name label and the button.
        const QPoint p = barre->GetHandle()->geometry().topLeft() +
                         QPoint(barre->GetDlgItemRect(IdBDNom).right + 3, barre->GetHandle()->height() / 2);
        // The bar's position in the pane is added to a point inside the bar, 3 pixels past the
        // label, where no control covers the background.
        const QColor c = image.pixelColor(p);
        EXPECT_EQ(TColor(c.red(), c.green(), c.blue()), attendues[i]);
    }
}

TEST_F(Barres, ClickingABarSelectsItsElementAndScrollsItToTheMiddle) {
    Depart(0, 0, 0);
    std::vector<TSegment*> s;
    for (int i = 0; i < 40; ++i)
        s.push_back(Segment(0, i - 20, 10, ContrainteVConstante, 0));
    OuvreBarres();
    ASSERT_GT(Liste().GetClientRect().Height(), 0);
    // Selecting on the sheet scrolls the pane to the bar.
    ASSERT_TRUE(Feuille(1)->ModifieSelection(*std::make_unique<TClientDC>(*Feuille(1)), 0, s[30]));
    QApplication::processEvents();
    const int milieu = Liste().GetClientRect().Height() / 2;
    EXPECT_NEAR(Barre(s[30])->GetHandle()->geometry().bottom(), milieu, 17);

    // A click on a visible bar's surface makes its element current, its first field gets the focus.
    TBDElt* barre = Barre(s[28]);
    ASSERT_TRUE(barre->GetHandle()->isVisible());
    const TRect nom = barre->GetDlgItemRect(IdBDNom);
    QTest::mouseClick(barre->GetHandle(), Qt::LeftButton, {}, QPoint(nom.left + 5, nom.top + 5));
    QApplication::processEvents();
    EXPECT_EQ(TFenDessin::pEltCourant, s[28]);
    EXPECT_TRUE(Champ(s[28], IdBDX)->hasFocus());
    EXPECT_EQ(barre->GetCouleurFond(), TColor(250, 250, 180));
    // Shift extends the range from it.
    QTest::mouseClick(Barre(s[30])->GetHandle(), Qt::LeftButton, Qt::ShiftModifier, QPoint(nom.left + 5, nom.top + 5));
    EXPECT_EQ(TFenDessin::pEltCourant2, s[28]);
    EXPECT_EQ(TFenDessin::pEltCourant, s[30]);
    // The right button selects as well.
    QTest::mouseClick(Barre(s[29])->GetHandle(), Qt::RightButton, {}, QPoint(nom.left + 5, nom.top + 5));
    QApplication::processEvents();
    EXPECT_EQ(TFenDessin::pEltCourant2, nullptr);
    EXPECT_EQ(TFenDessin::pEltCourant, s[29]);
    EXPECT_TRUE(Champ(s[29], IdBDX)->hasFocus());
}

TEST_F(Barres, ChangingTabsClosesTheBarsOfEverySheetAndOpensTheNewOnes) {
    Chaine();
    Cadre->InsereFeuille();
    // The inserted sheet is active; the pane still shows sheet 1's bars.
    EXPECT_NE(Barre(A), nullptr);
    // Kite 1 starts on sheet 3, so that sheet has a bar to open when its tab is chosen.
    auto* pt3 = Ajoute(1, new TPt(TPoint(0, 0), Feuille(3), Cadre->pFenListe, &TabLElt[1]));
    nbCV = 2;
    Onglet(3);
    EXPECT_EQ(Cadre->pFenDesActive, Feuille(3));
    // A closed bar leaves a null pBD in its element, which would otherwise keep pointing at a bar
    // that is gone.
    for (TElt* e : {static_cast<TElt*>(A), static_cast<TElt*>(B), static_cast<TElt*>(R), static_cast<TElt*>(D)})
        EXPECT_EQ(e->pBD, nullptr);
    ASSERT_NE(Barre(pt3), nullptr);
    EXPECT_TRUE(Barre(pt3)->GetHandle()->isVisible());
    EXPECT_EQ(Barre(pt3)->GetHandle()->geometry().topLeft(), QPoint(0, 1 + 5));

    // A pending edit is applied before its bar goes.
    Onglet(1);
    // Going back to sheet 1 has opened B's bar again, which this field needs.
    Champ(B, IdBDY)->setFocus(Qt::MouseFocusReason);
    // Selects the old text so that the 7 replaces it instead of being added to it.
    QTest::keyClick(Champ(B, IdBDY), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Champ(B, IdBDY), "7");
    // Neither Enter nor Tab was pressed: the change of tab alone has to apply the 7.
    Onglet(2);
    EXPECT_EQ(B->Getp2Param(), TPointf(20.0f, 7.0f));
    EXPECT_EQ(B->pBD, nullptr);
    EXPECT_EQ(pt3->pBD, nullptr);
}

TEST_F(Barres, OnlyTheBarsInViewAreBuiltTheOthersAsTheyComeIntoView) {
    Depart(0, 0, 0);
    std::vector<TSegment*> s;
    for (int i = 0; i < 200; ++i)
        s.push_back(Segment(0, i % 100 - 50, 10, ContrainteVConstante, 0));
    OuvreBarres();
    const int hauteur = Liste().GetClientRect().Height();
    ASSERT_GT(hauteur, 0);
    auto construite = [](TElt* e) { return dynamic_cast<TBDElt*>(e->pBD)->IsConstruit(); };
    EXPECT_TRUE(construite(s[0]));
    EXPECT_FALSE(construite(s[199]));
    // Every bar takes its room, built or not.
    const int pas = Barre(s[0])->GetHauteur() - 1;
    EXPECT_EQ(Liste().Scroller->YRange, (1 + 201 * pas + 5) / 17 - 1);
    // Scrolling with the scroll bar builds those that come into view, showing the element's
    // values of now.
    s[190]->Setpp2(TPointf(33.0f, 44.0f));
    QScrollBar* barre = nullptr;
    for (QScrollBar* b : Liste().GetHandle()->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Vertical)
            barre = b;
    ASSERT_NE(barre, nullptr);
    // s[190]'s bar, below the start point's and 190 others, two units below the top.
    barre->setValue((1 + 191 * pas) / 17 - 2);
    QApplication::processEvents();
    ASSERT_TRUE(construite(s[190]));
    EXPECT_FALSE(construite(s[100]));
    EXPECT_TRUE(Barre(s[190])->GetHandle()->isVisible());
    EXPECT_EQ(Texte(s[190], IdBDX), "33");
    EXPECT_GT(Barre(s[190])->GetHandle()->y(), 0);
    EXPECT_LT(Barre(s[190])->GetHandle()->y(), hauteur);

    // Scrolling to an element builds its bar in the middle of the pane.
    ASSERT_FALSE(construite(s[120]));
    Liste().ScrollBD(s[120]);
    ASSERT_TRUE(construite(s[120]));
    EXPECT_TRUE(Barre(s[120])->GetHandle()->isVisible());
    EXPECT_NEAR(Barre(s[120])->GetHandle()->y(), hauteur / 2, 2 * pas);
}

TEST_F(Barres, ABarGoesWithItsElementAndAPaneDestroyedFirstLeavesNoBarBehind) {
    Depart(0, 0, 0);
    TSegment* a = Segment(0, 10, 10, ContrainteVConstante, 0);
    TSegment* b = Segment(0, 20, 10, ContrainteVConstante, 0);
    OuvreBarres();
    const std::size_t barres = Liste().GetChildren().size();
    // Destroyed by its list, as when a kite is emptied, not through TElt::Supprime.
    TabLElt[0].Supprime(b);
    EXPECT_EQ(Liste().GetChildren().size(), barres - 1);

    Cadre.reset();
    EXPECT_EQ(a->pBD, nullptr);
}

TEST_F(Barres, TheHorizontalScrollStaysThroughLayoutsAndVerticalScrolls) {
    Depart(0, 0, 0);
    std::vector<TSegment*> s;
    for (int i = 0; i < 60; ++i)
        s.push_back(Segment(0, i - 30, 10, ContrainteVConstante, 0));
    Redimensionne(700, 700);
    OuvreBarres();
    ASSERT_TRUE(Liste().Scroller->IsScrollBarVisible(TScroller::Horizontal));
    Liste().Scroller->ScrollTo(3, 0);
    EXPECT_EQ(Barre(s[0])->GetHandle()->x(), -60);
    Liste().Scroller->ScrollTo(3, 40);
    Liste().RetraceBD();
    QApplication::processEvents();
    for (TElt* e : {static_cast<TElt*>(s[0]), static_cast<TElt*>(s[59])})
        EXPECT_EQ(Barre(e)->GetHandle()->x(), -60) << e->Num;
}

} // namespace

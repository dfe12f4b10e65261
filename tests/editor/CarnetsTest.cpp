#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "editor/TBDElt.h"
#include "editor/TEditTBD.h"
#include "editor/TImpression.h"
#include "editor/TImprimante.h"
#include "elements/Troncature.h"
#include "files/TAnnexeRoutine.h"
#include "model/Routine.h"
#include "music/TAppels.h"
#include "music/TCarteTempo.h"
#include "platform/win/Strings.h"
#include "resources/Commandes.h"
#include "tests/editor/FichiersFixture.h"
#include "tests/music/SonsEssai.h"
#include "tests/support/Poppler.h"

// The pilots' flight books exported through the file menu, read back with poppler's tools: the
// texts of their pages, and a sheet's page rendered against the printed sheet.

namespace {

std::string Minutage(int cs) {
    return FormatString("%d:%02d.%02d", cs / 6000, cs / 100 % 60, cs % 100);
}

// Lines of a page's text, blanks squeezed and trimmed.
std::vector<std::string> Lignes(const std::string& page) {
    std::vector<std::string> lignes;
    std::istringstream texte(page);
    for (std::string l; std::getline(texte, l);) {
        l = SansBlancsDoubles(l);
        while (!l.empty() && l.front() == ' ')
            l.erase(0, 1);
        while (!l.empty() && l.back() == ' ')
            l.pop_back();
        if (!l.empty())
            lignes.push_back(l);
    }
    return lignes;
}

class CarnetsTest : public FichiersFixture {
protected:
    void SetUp() override {
        // The first sheet window of the frame makes the printer anew, with its settings.
        TFenDessin::Printer.reset();
        FichiersFixture::SetUp();
        TFenDessin::Printer->SetPaperChosen(true);
        Pdf = Chemin("carnets.pdf");
    }

    void TearDown() override {
        AnnexeRoutine.Vide();
        FichiersFixture::TearDown();
        TFenDessin::Imp = TImpression("Impression de trajectoire CV");
    }

    void OuvreExemple(double bpm) {
        Feuille(1)->OuvrirRoutine(std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou");
        Tempo.Bpm = bpm;
        AnnexeRoutine.EcritSection("tempo", Tempo.VersSection());
    }

    // The books exported to chemin, the progress dialog answered reponse.
    void Exporte(const std::string& chemin, int reponse = IDOK) {
        TInteractionSeam::QueueText(chemin);
        TInteractionSeam::QueueAnswer(reponse);
        Cadre->EvCommand(CM_EXPORTERCARNETS);
    }

    // The text of every page, in order.
    std::vector<std::string> Pages() const {
        std::vector<std::string> pages;
        std::string texte = Sortie("pdftotext -layout '" + Pdf + "' -");
        for (std::size_t debut = 0, fin; (fin = texte.find('\f', debut)) != std::string::npos; debut = fin + 1)
            pages.push_back(texte.substr(debut, fin - debut));
        return pages;
    }

    // Page (from 1) of the file at 300 dots per inch, one pixel per device unit, without smoothing.
    QImage Image(const std::string& pdf, int page) const {
        const std::string prefixe = Chemin("page");
        Sortie(FormatString("pdftoppm -r 300 -aa no -aaVector no -png -singlefile -f %d -l %d '%s' '%s'", page, page,
                            pdf.c_str(), prefixe.c_str()));
        return QImage(QString::fromStdString(prefixe + ".png"));
    }

    std::string Pdf;
    TCarteTempo Tempo;
};

// Each kite's table pages list every element with its start as the bars show it (the end of the
// element before, in the bar's time field when the pane built it), its bar.beat and its calls; a
// sheet's margin has the kite's calls of the sheet's times; the caller's script has a line for
// every call and every time two kites start an element together, in time order.
TEST_F(CarnetsTest, EachKitesBookListsEveryElementsStartAsTheBarsShowItAndItsCalls) {
    OuvreExemple(120);
    // In time order: a call to all within the first arcs, one at the time both kites start an
    // element, one to the second kite only on sheet 1.
    const struct {
        int Temps;
        const char* Texte;
        int CV; // 0: all
    } appelsEssai[] = {{300, "In", 0}, {476, "Turn", 0}, {1200, "Break", 2}};
    for (const auto& a : appelsEssai)
        AppelsRoutine.Ajoute(a.CV ? TAppel{a.Temps, a.Texte, {a.CV}} : TAppel{a.Temps, a.Texte});
    Exporte(Pdf);
    ASSERT_TRUE(Demandes("MessageBox").empty()) << Demandes("MessageBox")[0].text;
    const std::vector<std::string> pages = Pages();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(Sortie("pdfinfo '" + Pdf + "' | grep '^Page size:'").find("A4") != std::string::npos, true);

    int barresLues = 0;
    std::map<int, std::set<int>> departs; // start -> kites starting an element there
    for (int k = 0; k < nbCV; ++k) {
        SCOPED_TRACE("CV " + std::to_string(k + 1));
        std::vector<std::string> table;
        bool couverture = false;
        for (const std::string& page : pages) {
            if (page.find("carnet de CV " + std::to_string(k + 1)) == std::string::npos)
                continue;
            couverture = couverture || page.find("Carnet de vol") != std::string::npos;
            if (page.find("éléments dans l'ordre du temps") != std::string::npos)
                for (const std::string& l : Lignes(page))
                    table.push_back(l);
        }
        EXPECT_TRUE(couverture);
        for (const std::string& page : pages)
            if (page.find("CV " + std::to_string(k + 1) + " — feuille 1") != std::string::npos) {
                EXPECT_NE(page.find("0:03.00 (2.3) In"), std::string::npos) << page;
                EXPECT_EQ(page.find("Break") != std::string::npos, k == 1) << page;
            }
        int finPrecedente = -1;
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant()) {
            const int fin = Tronque(e->Gett2Param());
            if (auto* barre = dynamic_cast<TBDElt*>(e->pBD); barre && barre->IsConstruit()) {
                EXPECT_EQ(std::atoi(barre->pEditT->GetText().c_str()), fin);
                ++barresLues;
            }
            const int debut = finPrecedente < 0 ? fin : finPrecedente;
            const std::string attendu = Minutage(debut) + " (" + Tempo.TexteMesure(debut).toStdString() + ") " +
                                        Minutage(fin) + " (" + Tempo.TexteMesure(fin).toStdString() + ")";
            std::string appels;
            for (const auto& a : appelsEssai)
                if (debut <= a.Temps && a.Temps < fin && (a.CV == 0 || a.CV == k + 1))
                    appels += (appels.empty() ? "" : " / ") + std::string(a.Texte);
            const std::string* ligne = nullptr;
            for (const std::string& l : table)
                if (l.rfind(std::to_string(e->Num) + " ", 0) == 0 && l.find(attendu) != std::string::npos)
                    ligne = &l;
            ASSERT_NE(ligne, nullptr) << "element " << e->Num << ": " << attendu;
            if (!appels.empty())
                EXPECT_EQ(ligne->substr(ligne->size() - appels.size()), appels) << *ligne;
            if (finPrecedente >= 0)
                departs[debut].insert(k + 1);
            finPrecedente = fin;
        }
    }
    EXPECT_GT(barresLues, 0);

    std::vector<std::string> script;
    for (const std::string& page : pages)
        if (page.find("Script de l'appelant") != std::string::npos)
            for (const std::string& l : Lignes(page))
                if (l.find(" — ") != std::string::npos && l.find("page") == std::string::npos)
                    script.push_back(l);
    // The calls first at a time, then the starts together.
    std::vector<std::tuple<int, int, std::string>> moments;
    for (const auto& a : appelsEssai)
        moments.emplace_back(a.Temps, 0, std::string(a.Texte) + (a.CV ? " — CV" + std::to_string(a.CV) : " — CV1, CV2"));
    for (const auto& [debut, cvs] : departs)
        if (cvs.size() >= 2)
            moments.emplace_back(debut, 1, "départ ensemble");
    std::sort(moments.begin(), moments.end());
    std::vector<std::string> attendu;
    for (const auto& [t, ordre, texte] : moments)
        attendu.push_back(Minutage(t) + " (" + Tempo.TexteMesure(t).toStdString() + ") — " + texte);
    ASSERT_EQ(script.size(), attendu.size());
    ASSERT_GT(attendu.size(), 3u);
    for (std::size_t i = 0; i < script.size(); ++i)
        EXPECT_EQ(script[i].rfind(attendu[i], 0), 0u) << script[i];
}

// The book's page of a sheet draws what its print draws, brought to the same size: kite 2's path
// in its red where the print has it, kite 1's light grey where the print has it black, the frame
// and axes black; the start and the end marked on the page.
TEST_F(CarnetsTest, ASheetsPageDrawsThePrintedSheetWithItsKiteInColourAndTheOthersGrey) {
    OuvreExemple(0);
    TFenDessin::Printer->GetData().OutputFileName = Chemin("impression.pdf");
    TInteractionSeam::QueueAnswer(IDOK);
    Feuille(1)->Trt_Menu(CM_IMPRIMER1X1);
    Exporte(Pdf);
    const std::vector<std::string> pages = Pages();
    int page = 0;
    for (std::size_t i = 0; i < pages.size() && !page; ++i)
        if (pages[i].find("CV 2 — feuille 1") != std::string::npos)
            page = static_cast<int>(i) + 1;
    ASSERT_GT(page, 0);
    EXPECT_NE(pages[page - 1].find("début"), std::string::npos);
    EXPECT_NE(pages[page - 1].find("fin"), std::string::npos);

    const QImage imprime = Image(Chemin("impression.pdf"), 1);
    const QImage carnet = Image(Pdf, page);
    ASSERT_FALSE(imprime.isNull());
    ASSERT_FALSE(carnet.isNull());

    enum Encre { Blanc, Noir, Rouge, Gris, Autre };
    const auto encre = [](QRgb c) {
        const int r = qRed(c), g = qGreen(c), b = qBlue(c);
        if (r > 235 && g > 235 && b > 235)
            return Blanc;
        if (r + g + b < 150)
            return Noir;
        if (r > 200 && g < 80 && b < 80)
            return Rouge;
        if (std::abs(r - 192) < 20 && std::abs(g - 192) < 20 && std::abs(b - 192) < 20)
            return Gris;
        return Autre;
    };
    // The sheet's frame: the rows and columns where black runs longest.
    const auto cadre = [&](const QImage& im) {
        std::vector<int> lignes(im.height()), colonnes(im.width());
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if (encre(im.pixel(x, y)) == Noir) {
                    ++lignes[y];
                    ++colonnes[x];
                }
        const auto bornes = [](const std::vector<int>& n) {
            const int max = *std::max_element(n.begin(), n.end());
            int premier = -1, dernier = -1;
            for (int i = 0; i < static_cast<int>(n.size()); ++i)
                if (n[i] > max * 9 / 10) {
                    premier = premier < 0 ? i : premier;
                    dernier = i;
                }
            return std::pair(premier, dernier);
        };
        const auto [haut, bas] = bornes(lignes);
        const auto [gauche, droite] = bornes(colonnes);
        return QRect(QPoint(gauche, haut), QPoint(droite, bas));
    };
    // The inks of the sheet on a grid of 200 x 100 cells.
    constexpr int L = 200, H = 100;
    const auto grille = [&](const QImage& im) {
        const QRect c = cadre(im);
        std::vector<std::set<Encre>> g(L * H);
        for (int y = c.top(); y <= c.bottom(); ++y)
            for (int x = c.left(); x <= c.right(); ++x)
                if (const Encre e = encre(im.pixel(x, y)); e != Blanc)
                    g[std::min(H - 1, (y - c.top()) * H / c.height()) * L + std::min(L - 1, (x - c.left()) * L / c.width())]
                        .insert(e);
        return g;
    };
    const auto p = grille(imprime);
    const auto b = grille(carnet);
    const auto pres = [&](const std::vector<std::set<Encre>>& g, int i, Encre e) {
        const int x = i % L, y = i / L;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (x + dx >= 0 && x + dx < L && y + dy >= 0 && y + dy < H && g[(y + dy) * L + x + dx].count(e))
                    return true;
        return false;
    };
    int rouges = 0, rougesTrouves = 0, noirs = 0, noirsTrouves = 0, gris = 0, grisDuNoir = 0;
    for (int i = 0; i < L * H; ++i) {
        if (p[i].count(Rouge)) {
            ++rouges;
            rougesTrouves += pres(b, i, Rouge);
        }
        if (p[i].count(Noir)) {
            ++noirs;
            noirsTrouves += pres(b, i, Noir) || pres(b, i, Gris);
        }
        if (b[i].count(Gris)) {
            ++gris;
            grisDuNoir += pres(p, i, Noir);
        }
    }
    EXPECT_GT(rouges, 50);
    EXPECT_GT(gris, 50);
    EXPECT_GE(rougesTrouves, rouges * 97 / 100) << rougesTrouves << " of " << rouges;
    EXPECT_GE(noirsTrouves, noirs * 97 / 100) << noirsTrouves << " of " << noirs;
    EXPECT_GE(grisDuNoir, gris * 97 / 100) << grisDuNoir << " of " << gris;
}

// Each kite's cover names the routine, the music with its length as the file's header gives it,
// the kite's number and its colour.
TEST_F(CarnetsTest, EachCoverNamesTheRoutineTheMusicAndItsLengthTheKiteAndItsColour) {
    OuvreExemple(0);
    ASSERT_TRUE(EcritWav(Chemin("valse.wav"), 3.5, 8000, 1, [](double) { return 0.0; }));
    _FichierMusique = Chemin("valse.wav");
    Exporte(Pdf);
    std::vector<std::string> couvertures;
    for (const std::string& page : Pages())
        if (page.find("Carnet de vol") != std::string::npos)
            couvertures.push_back(SansBlancsDoubles(page));
    ASSERT_EQ(couvertures.size(), 2u);
    const char* couleurs[] = {"couleur : noir", "couleur : rouge"};
    for (int k = 0; k < 2; ++k)
        for (const std::string attendu : {std::string("Exemple"), std::string("Musique : valse.wav (0:03.50)"),
                                          "CV " + std::to_string(k + 1), std::string(couleurs[k])})
            EXPECT_NE(couvertures[k].find(attendu), std::string::npos) << attendu << "\n" << couvertures[k];
}

// A cancelled export and a failed one leave the previous file whole and write nothing else; the
// failure says why.
TEST_F(CarnetsTest, ACancelledOrFailedExportLeavesNoFileWritten) {
    OuvreExemple(0);
    Ecrit(Pdf, "ancien");
    Exporte(Pdf, IDCANCEL);
    EXPECT_EQ(Contenu(Pdf), "ancien");
    EXPECT_EQ(Statut(), "- Export des carnets annulé -");
    EXPECT_TRUE(Demandes("MessageBox").empty());

    Ecrit(Chemin("fichier"), "x");
    Exporte(Chemin("fichier/carnets.pdf"));
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_NE(Demandes("MessageBox")[0].text.find("Les carnets n'ont pas été exportés : le dossier"), std::string::npos)
        << Demandes("MessageBox")[0].text;
    std::vector<std::string> fichiers;
    for (const auto& f : std::filesystem::directory_iterator(Chemin("")))
        fichiers.push_back(f.path().filename().string());
    std::sort(fichiers.begin(), fichiers.end());
    EXPECT_EQ(fichiers, (std::vector<std::string>{"carnets.pdf", "fichier"}));
}

} // namespace

/*
 * Composes a PDF holding one flight book per kite, followed by the caller's script. The
 * constructor reads the routine's data, groups the element rows by kite and queues a drawing
 * function for each page. Etape then draws one page per call, and Ecrit runs the remaining steps,
 * closes the document and passes its bytes on for writing. The queued functions refer to the rows
 * and books held in TDonnees, so those vectors must not change once the pages are prepared. The
 * document grows in memory until Ecrit hands it over.
 */
#include "export/CarnetsPdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "elements/Elt.h"
#include "elements/TFeuille.h"
#include "export/EcritureExport.h"
#include "export/ScriptAppelant.h"
#include "export/TableElements.h"
#include "files/TAnnexeRoutine.h"
#include "model/Routine.h"
#include "music/TAppels.h"
#include "music/TCarteTempo.h"
#include "platform/mci/SoundFile.h"

namespace {

// The pages are laid out in device pixels at the printer's resolution, so that the sheets keep
// the pens and marks they print with.
constexpr int Resolution = 300;
// Half an inch at 300 pixels per inch.
constexpr int Marge = 150;
// The table's first row starts at y 326, so 64 rows of 46 pixels end at 3270, above the footer
// that begins about y 3388 on an upright A4 page.
constexpr int LignesParPageTable = 64;
constexpr int HauteurLigneTable = 46;
constexpr int LignesParPageScript = 54;
constexpr int HauteurLigneScript = 58;

QString Q(const std::string& texte) {
    return QString::fromStdString(texte);
}

QColor Couleur(const TColor& c) {
    return QColor(c.Red(), c.Green(), c.Blue());
}

std::string SansDossier(const std::string& chemin) {
    // Both separators are accepted, and a name without either is returned whole.
    const auto barre = chemin.find_last_of("/\\");
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

std::string NomRoutine() {
    std::string nom = SansDossier(FichierRoutine);
    // The length test leaves a file called just \".rou\" as it is. \"demo.rou\" becomes \"demo\";
    // the comparison is case-sensitive.
    if (nom.size() > 4 && nom.compare(nom.size() - 4, 4, ".rou") == 0)
        nom.resize(nom.size() - 4);
    return nom.empty() ? "Routine sans nom" : nom;
}

// "Exemple.wav (3:58.20)", as the music's header gives its length.
std::string TexteMusique() {
    if (_FichierMusique.empty())
        return "aucune musique";
    SoundFile son;
    // The rate is tested here because the length below divides by it.
    if (son.Open(_FichierMusique) != 0 || son.Rate() <= 0)
        return SansDossier(_FichierMusique) + " (illisible)";
    // Frames to hundredths of a second, rounded down: 10504620 frames at 44100 per second give
    // 23820, the 3:58.20 of the example.
    const auto centiemes = static_cast<int>(son.Frames() * 100 / son.Rate());
    return SansDossier(_FichierMusique) + " (" + TexteMinutage(centiemes) + ")";
}

const char* NomCouleur(const TColor& c) {
    // The names follow the order of CouleursCV, so a change to that palette must be made here too.
    // A colour outside it gets an empty name.
    static const char* const noms[NbMaxCV] = {"noir", "rouge", "bleu", "vert", "magenta", "cyan"};
    for (int k = 0; k < NbMaxCV; ++k)
        if (CouleursCV[k] == c)
            return noms[k];
    return "";
}

QFont Police(int pixels, bool gras = false) {
    QFont f(QStringLiteral("Arial"));
    // Sizes are in pixels, like the rest of the layout, so text and fixed row heights keep their
    // proportions.
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

// One kite's part of the books.
struct TCarnet {
    int CV = 0; // index
    // Points into TDonnees::Lignes and owns nothing.
    std::vector<const TLigneElement*> Lignes;
    std::vector<int> Feuilles;
};

// A page waiting to be drawn: its orientation, and the function that Etape calls with the painter
// and the page size in pixels.
struct TPage {
    bool Paysage = false;
    std::function<void(QPainter&, const QSize&)> Dessine;
};

} // namespace

struct TCarnetsPdf::TDonnees {
    // Held by reference, so the caller's object must outlive this one.
    TDessinFeuille& Dessin;
    TCarteTempo Tempo;
    std::vector<TAppel> Appels; // in time order
    std::vector<TLigneElement> Lignes;
    std::vector<TCarnet> Carnets;
    std::map<int, std::pair<int, int>> TempsFeuilles; // sheet -> first start, last end
    std::vector<std::string> Script;
    std::string Routine;
    std::string Musique;
    std::vector<TPage> Pages;
    // Index of the next page to draw. It stays on the current page until that page is finished,
    // which the footer relies on.
    std::size_t Suivante = 0;
    QByteArray Octets;
    // Writes into Octets, which must therefore be declared before it.
    QBuffer Tampon{&Octets};
    std::unique_ptr<QPdfWriter> Pdf;
    // Declared after Pdf so that it is destroyed first: a painter must not outlive the device it
    // paints on.
    QPainter Peintre;
    // Set when the painter cannot start; from then on Etape does nothing.
    bool Echec = false;

    explicit TDonnees(TDessinFeuille& dessin) : Dessin(dessin) {}

    void Pied(QPainter& p, const QSize& page, const std::string& texte) {
        p.setFont(Police(28));
        p.setPen(Qt::darkGray);
        // Suivante still designates the page being drawn, so adding 1 gives its printed number.
        // The total is right from the first page because the whole queue is built before any
        // drawing.
        p.drawText(QRect(Marge, page.height() - 120, page.width() - 2 * Marge, 60), Qt::AlignCenter,
                   Q(texte + " — page " + std::to_string(Suivante + 1) + "/" +
                     std::to_string(Pages.size())));
        p.setPen(Qt::black);
    }

    std::string Titre(const TCarnet& c) const {
        return Routine + " — carnet de CV " + std::to_string(c.CV + 1);
    }

    void Couverture(QPainter& p, const QSize& page, const TCarnet& c) {
        const TColor couleur = TabLElt[c.CV].Couleur;
        const int l = page.width() - 2 * Marge;
        p.setPen(Qt::black);
        p.setFont(Police(70));
        p.drawText(QRect(Marge, 500, l, 100), Qt::AlignHCenter, QStringLiteral("Carnet de vol"));
        p.setFont(Police(150, true));
        p.drawText(QRect(Marge, 680, l, 220), Qt::AlignHCenter, Q(Routine));
        p.setFont(Police(60));
        p.drawText(QRect(Marge, 960, l, 100), Qt::AlignHCenter, Q("Musique : " + Musique));
        p.fillRect(QRect(page.width() / 2 - 450, 1300, 900, 450), Couleur(couleur));
        p.drawRect(QRect(page.width() / 2 - 450, 1300, 900, 450));
        p.setFont(Police(200, true));
        p.drawText(QRect(Marge, 1850, l, 260), Qt::AlignHCenter, Q("CV " + std::to_string(c.CV + 1)));
        p.setFont(Police(60));
        p.drawText(QRect(Marge, 2130, l, 100), Qt::AlignHCenter, Q(std::string("couleur : ") + NomCouleur(couleur)));
        std::string feuilles;
        for (int f : c.Feuilles)
            feuilles += (feuilles.empty() ? "" : ", ") + std::to_string(f);
        // A book is created only when a row is about to be added to it, so front and back exist.
        // They stand for the kite's start and end, which requires the rows to be in time order.
        const TLigneElement& premier = *c.Lignes.front();
        const TLigneElement& dernier = *c.Lignes.back();
        p.drawText(QRect(Marge, 2400, l, 100), Qt::AlignHCenter,
                   Q(std::to_string(c.Lignes.size()) + " éléments, " +
                     (c.Feuilles.size() > 1 ? "feuilles " : "feuille ") + feuilles));
        p.drawText(QRect(Marge, 2500, l, 100), Qt::AlignHCenter,
                   Q("de " + TexteMoment(premier.DebutCs, premier.Mesure) + " à " +
                     TexteMoment(dernier.FinCs, dernier.MesureFin)));
        Pied(p, page, Titre(c));
    }

    // The kite's start and end on the sheet, where the printed paths lie (moved apart per kite).
    void Reperes(QPainter& p, const TCarnet& c, int feuille) {
        const TLigneElement* premier = nullptr;
        const TLigneElement* dernier = nullptr;
        for (const TLigneElement* l : c.Lignes)
            if (l->Feuille == feuille) {
                // Keeps the first match and overwrites the last. On a sheet the kite leaves and
                // comes back to, the marks therefore span all its visits.
                premier = premier ? premier : l;
                dernier = l;
            }
        if (!premier || !premier->Elt->pFen)
            return;
        TElt* avant = premier->Elt->GetEltPrecedent();
        // An element starts where its predecessor ends; without one, its own end point serves as
        // the start.
        const TPointf debut = avant ? avant->Getp2Param() : premier->Elt->Getp2Param();
        const auto point = [&](const TPointf& lp) {
            const TPoint d = premier->Elt->pFen->LPtoDP(lp);
            // Two pixels right and down per kite index, so the third kite's marks shift by 4.
            return QPoint(d.x + 2 * c.CV, d.y + 2 * c.CV);
        };
        const QColor couleur = Couleur(TabLElt[c.CV].Couleur);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(couleur, 10));
        p.setBrush(Qt::white);
        const QPoint d = point(debut);
        p.drawEllipse(d, 32, 32);
        const QPoint f = point(dernier->Elt->Getp2Param());
        p.setBrush(couleur);
        // A square of 52 pixels centred on the end point, filled to tell it from the hollow circle
        // at the start.
        p.drawRect(QRect(f.x() - 26, f.y() - 26, 52, 52));
        p.setBrush(Qt::NoBrush);
        p.setFont(Police(40, true));
        p.setPen(couleur);
        p.drawText(d + QPoint(44, -20), QStringLiteral("début"));
        p.drawText(f + QPoint(44, 40), QStringLiteral("fin"));
        p.setRenderHint(QPainter::Antialiasing, false);
    }

    void Feuille(QPainter& p, const QSize& page, const TCarnet& c, int feuille) {
        // These times cover the elements of every kite on the sheet, not just this one's.
        const auto [debut, fin] = TempsFeuilles[feuille];
        p.setPen(Qt::black);
        p.setFont(Police(60, true));
        p.drawText(QPoint(Marge, 150), Q("CV " + std::to_string(c.CV + 1) + " — feuille " + std::to_string(feuille)));
        p.setFont(Police(40));
        p.drawText(QPoint(Marge, 230), Q("de " + TexteMoment(debut, Tempo.TexteMesure(debut).toStdString()) + " à " +
                                         TexteMoment(fin, Tempo.TexteMesure(fin).toStdString())));
        const QRect cellule(Marge, 300, 2600, 1300);
        // The save and restore pair keeps the sheet's painter settings from leaking into the marks
        // and text drawn afterwards.
        p.save();
        Dessin.PeintFeuille(p, feuille, cellule, c.CV);
        p.restore();
        // Drawn after the sheet so that the marks lie on top of the paths.
        Reperes(p, c, feuille);
        // The margin: the calls of the sheet's times.
        const int x = cellule.right() + 100;
        p.setPen(Qt::black);
        p.setFont(Police(44, true));
        p.drawText(QPoint(x, 340), QStringLiteral("Appels"));
        p.drawLine(x, 360, page.width() - Marge, 360);
        p.setFont(Police(38));
        // Measured for the painter's own device, so that the shortened text fits at the PDF's
        // resolution.
        const QFontMetrics mesure(p.font(), p.device());
        const int largeur = page.width() - Marge - x;
        // The sheet's end is within its times: a call on the last element's end is on the sheet.
        std::vector<TAppel> appels;
        for (const TAppel& a : Appels)
            if (a.Pour(c.CV + 1) && a.Temps >= debut && a.Temps <= fin)
                appels.push_back(a);
        // Rows that fit between the heading and the footer: a landscape A4 page is about 2479
        // pixels high, and (2479 - 260 - 420) / 58 gives 31.
        const int place = (page.height() - 260 - 420) / HauteurLigneScript;
        int y = 420;
        if (appels.empty())
            p.drawText(QPoint(x, y), QStringLiteral("aucun"));
        for (std::size_t i = 0; i < appels.size(); ++i, y += HauteurLigneScript) {
            const TAppel& a = appels[i];
            // When calls are left over, the last row gives their count instead of a call. With 40
            // calls and 31 rows, row index 30 reads \"… et 10 appels\", counting the one it
            // replaces. Exactly 31 calls are all shown.
            const bool dernier = static_cast<int>(i) == place - 1 && appels.size() > i + 1;
            const QString texte = dernier ? QString::fromStdString("… et " + std::to_string(appels.size() - i) + " appels")
                                          : QString::fromStdString(TexteMoment(a.Temps, Tempo.TexteMesure(a.Temps).toStdString()) +
                                                                   "  ") + a.Texte;
            p.drawText(QPoint(x, y), mesure.elidedText(texte, Qt::ElideRight, largeur));
            if (dernier)
                break;
        }
        Pied(p, page, Titre(c));
    }

    void Table(QPainter& p, const QSize& page, const TCarnet& c, std::size_t premiere) {
        struct TColonne {
            const char* Titre;
            int X;
            int Largeur;
        };
        // X is measured from the left margin, and each column starts 10 pixels after the previous
        // one ends.
        static const TColonne colonnes[] = {{"N°", 0, 120},       {"Genre", 130, 280},  {"Début", 420, 400},
                                            {"Fin", 830, 400},    {"Durée", 1240, 200}, {"Réglage", 1450, 480},
                                            {"Appels", 1940, 240}};
        p.setPen(Qt::black);
        p.setFont(Police(56, true));
        p.drawText(QPoint(Marge, 200), Q("CV " + std::to_string(c.CV + 1) + " — éléments dans l'ordre du temps"));
        const QFont gras = Police(34, true);
        const QFont normal = Police(34);
        const QFontMetrics mesure(normal, p.device());
        int y = 280;
        p.setFont(gras);
        for (const TColonne& col : colonnes)
            p.drawText(QRect(Marge + col.X, y, col.Largeur, HauteurLigneTable), Qt::AlignVCenter, QString::fromUtf8(col.Titre));
        y += HauteurLigneTable;
        p.drawLine(Marge, y, page.width() - Marge, y);
        p.setFont(normal);
        // The last page may be short: with 150 rows, the page starting at 128 draws rows 128 to
        // 149.
        const std::size_t fin = std::min(c.Lignes.size(), premiere + LignesParPageTable);
        for (std::size_t i = premiere; i < fin; ++i, y += HauteurLigneTable) {
            const TLigneElement& l = *c.Lignes[i];
            // Counted from the top of the page, so each page opens with an unshaded row. The fill
            // comes before the text, which it would otherwise cover.
            if ((i - premiere) % 2)
                p.fillRect(QRect(Marge, y, page.width() - 2 * Marge, HauteurLigneTable), QColor(238, 238, 238));
            // One cell per entry of colonnes, in the same order; the loop below indexes both with
            // k, so a new column needs an addition in each.
            const std::string cellules[] = {std::to_string(l.Numero),
                                            l.Genre,
                                            TexteMoment(l.DebutCs, l.Mesure),
                                            TexteMoment(l.FinCs, l.MesureFin),
                                            TexteMinutage(l.DureeCs()),
                                            l.Reglage,
                                            TexteAppels(l.Appels)};
            for (std::size_t k = 0; k < std::size(colonnes); ++k) {
                const QRect r(Marge + colonnes[k].X, y, colonnes[k].Largeur, HauteurLigneTable);
                p.drawText(r, Qt::AlignVCenter, mesure.elidedText(Q(cellules[k]), Qt::ElideRight, r.width()));
            }
        }
        Pied(p, page, Titre(c));
    }

    void PageScript(QPainter& p, const QSize& page, std::size_t premiere) {
        p.setPen(Qt::black);
        p.setFont(Police(56, true));
        p.drawText(QPoint(Marge, 200), QStringLiteral("Script de l'appelant"));
        p.setFont(Police(38));
        const QFontMetrics mesure(p.font(), p.device());
        const int largeur = page.width() - 2 * Marge;
        int y = 300;
        const std::size_t fin = std::min(Script.size(), premiere + LignesParPageScript);
        for (std::size_t i = premiere; i < fin; ++i, y += HauteurLigneScript)
            p.drawText(QRect(Marge, y, largeur, HauteurLigneScript), Qt::AlignVCenter,
                       mesure.elidedText(Q(Script[i]), Qt::ElideRight, largeur));
        // An empty script still gets its page, with this sentence in place of the lines.
        if (Script.empty())
            p.drawText(QRect(Marge, y, largeur, HauteurLigneScript), Qt::AlignVCenter,
                       QStringLiteral("Aucun appel ni départ ensemble."));
        Pied(p, page, Routine + " — script de l'appelant");
    }

    void PreparePages() {
        for (const TCarnet& c : Carnets) {
            // The book is captured by reference and must stay where it is in Carnets; the sheet
            // number and the row index are captured by value because they change with each turn of
            // their loops.
            Pages.push_back({false, [this, &c](QPainter& p, const QSize& s) { Couverture(p, s, c); }});
            for (int f : c.Feuilles)
                Pages.push_back({true, [this, &c, f](QPainter& p, const QSize& s) { Feuille(p, s, c, f); }});
            for (std::size_t i = 0; i < c.Lignes.size(); i += LignesParPageTable)
                Pages.push_back({false, [this, &c, i](QPainter& p, const QSize& s) { Table(p, s, c, i); }});
        }
        // The test for i == 0 yields one page even for an empty script. After that, 54 lines make
        // one page and 55 make two.
        for (std::size_t i = 0; i == 0 || i < Script.size(); i += LignesParPageScript)
            Pages.push_back({false, [this, i](QPainter& p, const QSize& s) { PageScript(p, s, i); }});
    }

    static QPageLayout Disposition(bool paysage) {
        // With zero margins the painter's origin is the corner of the paper, so the drawing
        // functions apply Marge themselves.
        return QPageLayout(QPageSize(QPageSize::A4), paysage ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0));
    }
};

TCarnetsPdf::TCarnetsPdf(TDessinFeuille& dessin) : D(std::make_unique<TDonnees>(dessin)) {
    D->Tempo = TCarteTempo::DepuisSection(AnnexeRoutine.Section("tempo"));
    D->Appels = TAppels::DepuisSection(AnnexeRoutine.Section("appels"));
    // The rows are built from the tempo and the calls, so both must be loaded first.
    D->Lignes = TableElements(D->Tempo, D->Appels);
    D->Routine = NomRoutine();
    D->Musique = TexteMusique();
    for (const TLigneElement& l : D->Lignes) {
        // A book begins wherever the kite number differs from the previous row's, so the rows of
        // one kite must be adjacent. Row numbers count from 1, book indexes from 0.
        if (D->Carnets.empty() || D->Carnets.back().CV != l.CV - 1)
            D->Carnets.push_back({l.CV - 1, {}, {}});
        TCarnet& c = D->Carnets.back();
        // The address stays valid only as long as D->Lignes is neither resized nor reassigned.
        c.Lignes.push_back(&l);
        if (std::find(c.Feuilles.begin(), c.Feuilles.end(), l.Feuille) == c.Feuilles.end())
            c.Feuilles.push_back(l.Feuille);
        auto [place, nouvelle] = D->TempsFeuilles.try_emplace(l.Feuille, l.DebutCs, l.FinCs);
        // Widens the sheet's interval over the kites sharing it: rows running from 100 to 900 and
        // from 50 to 800 give 50 to 900.
        if (!nouvelle)
            place->second = {std::min(place->second.first, l.DebutCs), std::max(place->second.second, l.FinCs)};
    }
    // A kite flies forwards through its sheets; a sheet it comes back to is shown once, in order.
    for (TCarnet& c : D->Carnets)
        std::sort(c.Feuilles.begin(), c.Feuilles.end());
    D->Script = ScriptAppelant(D->Lignes, D->Appels, D->Tempo, nbCV);
    // Comes last, because the page count depends on the sorted sheets, the rows and the script,
    // and the pages keep references to the books.
    D->PreparePages();
}

TCarnetsPdf::~TCarnetsPdf() {
    // An export given up midway leaves the painter active; it is ended here while its writer still
    // exists.
    if (D->Peintre.isActive())
        D->Peintre.end();
}

// Draws the next page and returns whether more remain, so three pages give true, true, false. A
// false also means failure, which Ecrit tells apart through Echec.
bool TCarnetsPdf::Etape() {
    if (D->Echec || D->Suivante >= D->Pages.size())
        return false;
    const TPage& page = D->Pages[D->Suivante];
    if (D->Suivante == 0) {
        D->Tampon.open(QIODevice::WriteOnly);
        D->Pdf = std::make_unique<QPdfWriter>(&D->Tampon);
        D->Pdf->setResolution(Resolution);
        D->Pdf->setTitle(QString::fromStdString("Carnets des pilotes — " + D->Routine));
        D->Pdf->setCreator(QStringLiteral("Voltige"));
        // The layout is set before the painter begins, because beginning opens the first page.
        D->Pdf->setPageLayout(TDonnees::Disposition(page.Paysage));
        if (!D->Peintre.begin(D->Pdf.get())) {
            D->Echec = true;
            return false;
        }
    } else {
        // The orientation must be set before newPage, since it applies to the page about to open.
        D->Pdf->setPageLayout(TDonnees::Disposition(page.Paysage));
        D->Pdf->newPage();
    }
    const QSize taille = TDonnees::Disposition(page.Paysage).fullRectPixels(Resolution).size();
    page.Dessine(D->Peintre, taille);
    // Advanced only after drawing, because the footer reads it as the current page's index.
    ++D->Suivante;
    return D->Suivante < D->Pages.size();
}

int TCarnetsPdf::Progression() const {
    // Rounded down, so 5 pages out of 12 give 41; an empty queue counts as complete.
    return D->Pages.empty() ? 100 : static_cast<int>(100 * D->Suivante / D->Pages.size());
}

int TCarnetsPdf::NbPages() const {
    return static_cast<int>(D->Pages.size());
}

std::string TCarnetsPdf::Ecrit(const std::string& chemin) {
    if (D->Lignes.empty())
        return "la routine n'a aucun élément";
    // Carries on from wherever earlier calls to Etape stopped.
    while (Etape()) {
    }
    // Ending the painter completes the PDF, so it must happen before Octets is read. It also means
    // the document can be handed over only once: a second call finds the painter inactive and
    // returns this message.
    if (D->Echec || !D->Peintre.isActive() || !D->Peintre.end())
        return "le document PDF n'a pu être composé";
    return EcritExport(chemin, D->Octets.toStdString());
}

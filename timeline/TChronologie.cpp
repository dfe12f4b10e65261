/*
 * Builds the timeline pane and keeps it in step with the routine, the music file and the
 * demonstration's clock, mostly by timers. A check reads the routine into a spare set of blocks,
 * compares it with the one shown, swaps the two on a change and repaints the zones that differ, or
 * everything when the rows or sheets changed. The tempo map comes from the sidecar, the analysis
 * or the user, whose fields and taps share one correcting function. View changes pass between the
 * drawing and the scroll bar, whose signals are held back while it is being set.
 */
#include "timeline/TChronologie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "elements/Troncature.h"
#include "model/Routine.h"
#include "timeline/TEditionChronologie.h"
#include "timeline/TToileChronologie.h"

namespace {

// The routine is looked at this often besides the changes it is told of (a music chosen, a list
// emptied), and the clock this often while it runs.
constexpr int PeriodeSurveillance = 250;
constexpr int PeriodeLecture = 33;
constexpr int PeriodeImage = 16;

// The file name alone identifies a music, so a tempo map still fits after the file moves:
// "a/b/c.wav" gives "c.wav", and a path without a slash is kept whole.
QString NomMusique(const std::string& chemin) {
    const auto barre = chemin.find_last_of('/');
    return QString::fromStdString(barre == std::string::npos ? chemin : chemin.substr(barre + 1));
}

} // namespace

TChronologie::TChronologie(TEditionChronologie& edition, QWidget* parent) : QWidget(parent), Ed(edition) {
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    auto* barre = new QHBoxLayout;
    barre->setContentsMargins(4, 2, 4, 2);
    barre->setSpacing(6);

    barre->addWidget(new QLabel(QCoreApplication::translate("Chronologie", "Tempo"), this));
    ChampTempo = new QDoubleSpinBox(this);
    ChampTempo->setRange(0, 400);
    ChampTempo->setDecimals(1);
    // The lowest value, 0, shows as "?": MontreTempo puts it there when no tempo is known.
    ChampTempo->setSpecialValueText("?");
    ChampTempo->setSuffix(" BPM");
    // Without this, typing 120 would correct the tempo to 1, then 12, then 120, and store each.
    ChampTempo->setKeyboardTracking(false);
    barre->addWidget(ChampTempo);
    ChoixMesure = new QComboBox(this);
    for (const int n : TCarteTempo::SignaturesPermises)
        ChoixMesure->addItem(QCoreApplication::translate("Chronologie", "%1 temps").arg(n), n);
    barre->addWidget(ChoixMesure);
    barre->addWidget(new QLabel(QCoreApplication::translate("Chronologie", "1er temps"), this));
    ChampPremier = new QSpinBox(this);
    ChampPremier->setRange(-100000, 1000000);
    ChampPremier->setKeyboardTracking(false);
    barre->addWidget(ChampPremier);
    BoutonTaper = new QPushButton(QCoreApplication::translate("Chronologie", "Taper le tempo"), this);
    BoutonTaper->setToolTip(QCoreApplication::translate(
        "Chronologie", "Tapez sur ce bouton (ou sur Espace) à chaque temps de la musique"));
    barre->addWidget(BoutonTaper);
    CaseAimanter = new QCheckBox(QCoreApplication::translate("Chronologie", "Aimanter aux temps"), this);
    CaseAimanter->setChecked(true);
    CaseAimanter->setToolTip(QCoreApplication::translate("Chronologie", "Maj enfoncée : pas d'aimantation"));
    barre->addWidget(CaseAimanter);
    BoutonToutVoir = new QPushButton(QCoreApplication::translate("Chronologie", "Tout voir"), this);
    barre->addWidget(BoutonToutVoir);
    Lecture = new QLabel(this);
    Lecture->setMinimumWidth(Lecture->fontMetrics().horizontalAdvance("T = 0000000 (0000.0)"));
    barre->addWidget(Lecture);
    barre->addStretch(1);
    colonne->addLayout(barre);

    Toile = new TToileChronologie(*this, this);
    colonne->addWidget(Toile, 1);
    Defilement = new QScrollBar(Qt::Horizontal, this);
    colonne->addWidget(Defilement);

    // The fields edit a copy of the map and hand it to CorrigeTempo. The guard matters because
    // MontreTempo sets these same fields: their signals would otherwise come back as corrections
    // by the user.
    auto corrige = [this](auto&& change) {
        if (MajChamps)
            return;
        TCarteTempo c = Carte;
        change(c);
        CorrigeTempo(c);
    };
    connect(ChampTempo, &QDoubleSpinBox::valueChanged, this,
            [corrige](double v) { corrige([v](TCarteTempo& c) { c.Bpm = v; }); });
    connect(ChoixMesure, &QComboBox::currentIndexChanged, this, [this, corrige](int i) {
        const int n = ChoixMesure->itemData(i).toInt();
        corrige([n](TCarteTempo& c) { c.TempsParMesure = n; });
    });
    connect(ChampPremier, &QSpinBox::valueChanged, this,
            [corrige](int v) { corrige([v](TCarteTempo& c) { c.PremierTemps = v; }); });
    // The taps need only the differences between times, so the clock started below serves without
    // any relation to the music.
    connect(BoutonTaper, &QPushButton::clicked, this, [this] { Tape(static_cast<double>(HorlogeTaps.elapsed())); });
    connect(CaseAimanter, &QCheckBox::toggled, this, [this] { Toile->update(); });
    connect(BoutonToutVoir, &QPushButton::clicked, this, [this] { Toile->ToutVoir(); });
    connect(Defilement, &QScrollBar::valueChanged, this, [this](int v) { Defile(v); });

    HorlogeTaps.start();
    Analyse.QuandPrete([this] { AnalysePrete(); });
    Surveillance.setInterval(PeriodeSurveillance);
    connect(&Surveillance, &QTimer::timeout, this, [this] { Verifie(); });
    Surveillance.start();
    Lecteur.setInterval(PeriodeLecture);
    connect(&Lecteur, &QTimer::timeout, this, [this] { SuitHorloge(); });
    Lecteur.start();
    // A first reading, so that the first check has something to compare with.
    Blocs.Lit();
    MontreTempo();
    MontreTemps(0);
}

TChronologie::~TChronologie() = default;

void TChronologie::RoutineTouchee() {
    ChangementAnnonce = true;
    if (VerificationPrevue)
        return;
    VerificationPrevue = true;
    // At most once a frame: the changes of a drag's steps between two frames are seen together.
    QTimer::singleShot(PeriodeImage, Qt::PreciseTimer, this, [this] { Verifie(); });
}

// A paint that follows an announced change is taken as its result and only clears the flag. A
// second paint with no new announcement finds the flag down and asks for a check.
void TChronologie::FeuillePeinte() {
    if (!ChangementAnnonce)
        RoutineTouchee();
    ChangementAnnonce = false;
}

void TChronologie::Verifie() {
    // Cleared first, so that a change announced from here on can plan a new check. A direct call
    // does not cancel the planned one, which then just finds nothing new.
    VerificationPrevue = false;
    // The music is followed even while the pane is hidden; the blocks are read only when it shows.
    SuitMusique();
    if (!isVisible())
        return;
    // Read into the reading before last, whose room is kept.
    Lus.Lit();
    std::vector<TBlocsChronologie::TZone> zones;
    bool tout = false;
    const bool change = Lus.Compare(Blocs, zones, tout);
    // From here Blocs is the new reading, and the rectangles below are worked out with it; Lus
    // holds the old one until the next check overwrites it.
    if (change)
        std::swap(Blocs, Lus);
    if (tout) {
        Toile->update();
    } else {
        for (const TBlocsChronologie::TZone& z : zones)
            Toile->update(Toile->Rect(z.T0, z.T1, z.CV0, z.CV1));
    }
    // The current element is drawn marked: the old one and the new one again.
    TElt* courant = Ed.EltCourant();
    // CourantPeint may name an element deleted since: it is compared and searched for by address,
    // never read.
    if (courant != CourantPeint) {
        for (TElt* e : {CourantPeint, courant}) {
            int k = 0, i = 0;
            if (Blocs.Cherche(e, k, i)) {
                const auto& b = Blocs.DuCV(k)[static_cast<std::size_t>(i)];
                Toile->update(Toile->Rect(b.Debut, b.Fin, k, k));
            }
        }
        CourantPeint = courant;
    }
    // The scroll bar's range depends on where the blocks start and end.
    if (change)
        VueChangee(false);
}

void TChronologie::SuitMusique() {
    if (_FichierMusique == Musique)
        return;
    Musique = _FichierMusique;
    // Each music may report its error once.
    ErreurDite = false;
    Analyse.Analyse(Musique);
    // A tempo set for another music is no longer this one's.
    if (MusiqueCarte != NomMusique(Musique)) {
        Carte = {};
        MusiqueCarte.clear();
        MontreTempo();
    }
    Toile->update();
    if (QuandMusique)
        QuandMusique();
}

void TChronologie::AnalysePrete() {
    const auto resultat = Analyse.GetResultat();
    if (!resultat)
        return;
    if (!resultat->Erreur.empty() && !ErreurDite) {
        ErreurDite = true;
        Ed.Message(resultat->Erreur);
    }
    // The analysis does not override a tempo the user corrected, and where it does set one, the
    // beats per bar already chosen are kept.
    if (!Carte.Corrigee && resultat->Tempo.Connue()) {
        const int parMesure = Carte.TempsParMesure;
        Carte = resultat->Tempo;
        Carte.TempsParMesure = parMesure;
        GardeTempo();
        MontreTempo();
    }
    VueChangee(false);
    Toile->update();
}

void TChronologie::LitSections(const QJsonObject& tempo, const QJsonObject& vue) {
    // The chosen music has to be known before the stored map can be matched with its name.
    SuitMusique();
    const TCarteTempo lue = TCarteTempo::DepuisSection(tempo);
    const QString musique = tempo.value("musique").toString();
    if (lue.Connue() && musique == NomMusique(Musique)) {
        Carte = lue;
        MusiqueCarte = musique;
    } else {
        Carte = {};
        MusiqueCarte.clear();
        // The analysis may have ended before the sidecar was read; if it is still running,
        // AnalysePrete fills the map in later.
        if (const auto r = Analyse.GetResultat(); r && r->Tempo.Connue()) {
            Carte = r->Tempo;
            MusiqueCarte = NomMusique(Musique);
        }
    }
    MontreTempo();
    Verifie();
    const double echelle = vue.value("echelle").toDouble(0);
    // A stored scale outside the limits is not used, and the whole routine is shown instead.
    // Either way false keeps this from being written back as the user's choice.
    if (echelle >= TToileChronologie::EchelleMin && echelle <= TToileChronologie::EchelleMax)
        Toile->SetVue(vue.value("gauche").toDouble(0), echelle, false);
    else
        Toile->ToutVoir(false);
    Toile->update();
}

void TChronologie::CorrigeTempo(const TCarteTempo& carte) {
    // The map goes through its stored form and back, so what is used now is what reopening the
    // routine will read.
    TCarteTempo c = TCarteTempo::DepuisSection(carte.VersSection());
    c.Corrigee = true;
    // With the tempo set to 0 the whole map returns to its defaults, except for the beats per bar.
    if (!carte.Connue()) {
        c = {};
        c.TempsParMesure = carte.TempsParMesure;
    }
    // An unchanged map must not mark the routine as modified.
    if (c == Carte)
        return;
    Carte = c;
    GardeTempo();
    MarqueModification();
    MontreTempo();
    Toile->update();
}

void TChronologie::GardeTempo() {
    // The name is set even when nobody listens for sections: SuitMusique compares it to know whose
    // tempo this is.
    MusiqueCarte = NomMusique(Musique);
    if (!EcritSection)
        return;
    QJsonObject section = Carte.VersSection();
    section.insert("musique", MusiqueCarte);
    EcritSection("tempo", section);
}

void TChronologie::Tape(double ms) {
    const double bpm = Taps.Tape(ms);
    if (bpm <= 0)
        return;
    TCarteTempo c = Carte;
    // Rounded to a tenth, which is what the field can show: taps at 0, 500 and 1010 ms give
    // 118.81, kept as 118.8.
    c.Bpm = std::round(bpm * 10) / 10;
    CorrigeTempo(c);
}

void TChronologie::MontreTempo() {
    // Raised around the whole update, since setValue and setCurrentIndex emit the signals that the
    // constructor tied to CorrigeTempo.
    MajChamps = true;
    ChampTempo->setValue(Carte.Connue() ? Carte.Bpm : 0);
    // findData answers -1 for a number of beats that is not in the list; the first entry is then
    // shown.
    ChoixMesure->setCurrentIndex(std::max(0, ChoixMesure->findData(Carte.TempsParMesure)));
    ChampPremier->setValue(static_cast<int>(std::lround(Carte.PremierTemps)));
    ChoixMesure->setEnabled(Carte.Connue());
    ChampPremier->setEnabled(Carte.Connue());
    CaseAimanter->setEnabled(Carte.Connue());
    MajChamps = false;
}

QString TChronologie::TexteT(int t) const {
    const QString mesure = Carte.TexteMesure(t);
    return mesure.isEmpty() ? QStringLiteral("T = %1").arg(t) : QStringLiteral("T = %1 (%2)").arg(t).arg(mesure);
}

void TChronologie::MontreTemps(int t) {
    Lecture->setText(TexteT(t));
}

bool TChronologie::Aimante() const {
    return Carte.Connue() && CaseAimanter->isChecked();
}

// The music's length is in seconds and the timeline in hundredths: a routine ending at 18000 with
// a music of 200.5 s reaches 20050. At least one second remains for an empty routine, so the view
// has something to scale to.
double TChronologie::Etendue() const {
    double fin = Blocs.Fin();
    if (const auto r = Analyse.GetResultat(); r && r->Resume)
        fin = std::max(fin, r->Resume->Duree() * 100);
    return std::max(fin, 100.0);
}

// The bar lets the view go half its width past both ends, as SetVue does. With 1000 pixels at a
// scale of 0.1 the view spans 10000; a routine from 0 to 18000 then gives a range of -5000 to
// 13000.
void TChronologie::VueChangee(bool parUtilisateur) {
    const double largeur = Toile->width() / Toile->GetEchelle();
    const double marge = largeur / 2;
    // Without this, setting the rounded value would come back through Defile and move the view to
    // a whole hundredth.
    QSignalBlocker bloque(Defilement);
    // A damaged routine's times may run past any range: the bar stops at the ends of its own.
    Defilement->setRange(Tronque(std::floor(std::min(0.0, double(Blocs.Debut())) - marge)),
                         Tronque(std::ceil(std::max(0.0, Etendue() - largeur + marge))));
    Defilement->setPageStep(std::max(1, Tronque(largeur)));
    Defilement->setSingleStep(std::max(1, Tronque(largeur / 20)));
    Defilement->setValue(Tronque(std::round(Toile->GetGauche())));
    if (parUtilisateur && EcritSection)
        EcritSection("vue", {{"gauche", Toile->GetGauche()}, {"echelle", Toile->GetEchelle()}});
}

void TChronologie::Defile(int valeur) {
    Toile->SetVue(valeur, Toile->GetEchelle());
}

void TChronologie::SuitHorloge() {
    int t = -1;
    bool enLecture = false;
    // -1 stands for no demonstration, here and for the drawing, which then shows no playhead.
    if (!Ed.Horloge(t, enLecture))
        t = -1;
    if (t == TempsHorloge)
        return;
    const int avant = TempsHorloge;
    TempsHorloge = t;
    // While the demonstration plays, the view turns its page when the playhead leaves it.
    const double x = Toile->XDe(t);
    // The new page starts a tenth of the width before the playhead: at 1000 pixels and a scale of
    // 0.1, a time of 20000 puts the left edge at 19000.
    if (enLecture && t >= 0 && (x < 0 || x > Toile->width() - 10)) {
        Toile->SetVue(t - Toile->width() / 10.0 / Toile->GetEchelle(), Toile->GetEchelle(), false);
        return;
    }
    // Only two strips are repainted, the old place to erase the line and the new one to draw it.
    // Five pixels from px - 2 leave room around a line one pixel wide.
    for (const int x : {avant, t})
        if (x >= 0) {
            const int px = static_cast<int>(std::floor(Toile->XDe(x)));
            Toile->update(px - 2, 0, 5, Toile->height());
        }
}

void TChronologie::MontreAlertes(std::vector<TAlerte> alertes) {
    ListeAlertes = std::move(alertes);
    Toile->update();
}

#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "music/TAnalyseMusique.h"
#include "music/TCarteTempo.h"
#include "timeline/TBlocsChronologie.h"
#include "timeline/TTapeTempo.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QSpinBox;
class TEditionChronologie;
class TToileChronologie;

// The timeline pane: a row of tempo controls over the drawing (TToileChronologie) and its scroll
// bar. It follows the routine and the chosen music by itself (RoutineTouchee when something may have
// changed), analyses the music in a worker, and keeps its tempo and view in two sections of the
// routine's sidecar, which the editor reads in (LitSections) and writes out (EcritSection).
class TChronologie : public QWidget {
public:
    explicit TChronologie(TEditionChronologie& edition, QWidget* parent = nullptr);
    ~TChronologie() override;

    // Something in the routine may have changed: it is looked at within a frame, and the blocks
    // concerned drawn again.
    void RoutineTouchee();
    // A sheet was painted: a paint that no change announced (an undo, a sheet shown) may show one.
    void FeuillePeinte();
    // Looks at once.
    void Verifie();

    // The sidecar's sections "tempo" and "vue" of a routine just opened (empty ones for none).
    void LitSections(const QJsonObject& tempo, const QJsonObject& vue);
    std::function<void(const QString& section, const QJsonObject& valeurs)> EcritSection;
    // Told when the chosen music changes.
    std::function<void()> QuandMusique;

    const TCarteTempo& Tempo() const { return Carte; }
    // The user corrects the tempo map (the fields do this).
    void CorrigeTempo(const TCarteTempo& carte);
    void Tape(double ms);
    // "T = 1234 (13.3)": the time, with its bar and beat once a tempo is known.
    QString TexteT(int t) const;
    // The readout under the controls follows the mouse or the end being dragged.
    void MontreTemps(int t);

    bool Aimante() const;
    // The findings of the routine check: a red tick at each one's time (hundredths) on the ruler
    // and on its kite's row (-1 for none).
    struct TAlerte {
        float Temps;
        int CV;
    };
    void MontreAlertes(std::vector<TAlerte> alertes);
    const std::vector<TAlerte>& Alertes() const { return ListeAlertes; }
    TEditionChronologie& Edition() { return Ed; }
    const TBlocsChronologie& GetBlocs() const { return Blocs; }
    const TAnalyseMusique& GetAnalyse() const { return Analyse; }
    // The view changed: the scroll bar follows, and the sidecar keeps it when the user changed it.
    void VueChangee(bool parUtilisateur);
    // The time the view may reach: the routine's end and the music's.
    double Etendue() const;
    int Horloge() const { return TempsHorloge; }

    TToileChronologie* Toile;
    QDoubleSpinBox* ChampTempo;
    QComboBox* ChoixMesure;
    QSpinBox* ChampPremier;
    QPushButton* BoutonTaper;
    QCheckBox* CaseAimanter;
    QPushButton* BoutonToutVoir;
    QLabel* Lecture;
    QScrollBar* Defilement;

private:
    void SuitMusique();
    void AnalysePrete();
    void MontreTempo();
    // The tempo map is now the one of the music chosen: into the sidecar with its name.
    void GardeTempo();
    void SuitHorloge();
    void Defile(int valeur);

    TEditionChronologie& Ed;
    TBlocsChronologie Blocs;
    TBlocsChronologie Lus;
    TAnalyseMusique Analyse;
    TCarteTempo Carte;
    std::vector<TAlerte> ListeAlertes;
    // The music the tempo map was set for (its file name).
    QString MusiqueCarte;
    std::string Musique;
    TTapeTempo Taps;
    QElapsedTimer HorlogeTaps;
    QTimer Surveillance;
    QTimer Lecteur;
    bool VerificationPrevue = false;
    bool ChangementAnnonce = false;
    bool MajChamps = false;
    bool ErreurDite = false;
    TElt* CourantPeint = nullptr;
    int TempsHorloge = -1;
};

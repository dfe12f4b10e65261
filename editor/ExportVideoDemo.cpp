/*
 * Exports the demonstration to a video in small steps driven by a timer. Exporter refuses a second
 * export or a missing demonstration, asks for the settings and for leave to overwrite, then puts a
 * TExportEnCours into EnCours and starts it. Demarrer opens the progress window and arms the
 * timer; Etape then does one step per tick and arms it again until the export has no more to do.
 * The last step, the cancel button and closing the window all end in Finir, which reports the
 * outcome and queues the release of EnCours.
 */
#include "editor/ExportVideoDemo.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TFenApp.h"
#include "demo3d/TFenCadre.h"
#include "editor/TBD_ExportVideo.h"
#include "export/ExportVideo.h"
#include "platform/owl/TStatusBar.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

namespace {

constexpr const char* Titre = "Exporter la vidéo";

// One export at a time: its frames are drawn between the program's events, a step at each turn
// of the loop, so that the windows answer all along.
class TExportEnCours {
public:
    TExportEnCours(TFenApp& fenetre, TParametresVideo p)
        : Fenetre(fenetre), NomFichier(p.Fichier), Export(std::move(p)) {}

    // The export starts first, so a failure returns before any window or running timer exists, and
    // the bar's range is read from a started export.
    bool Demarrer(const TD3DDemo& demo) {
        if (!Export.Demarrer(demo))
            return false;
        Progression = std::make_unique<QDialog>(TInteractionSeam::OwnerWidget(&Fenetre));
        Progression->setWindowTitle(QCoreApplication::translate("Dialogue", "Export de la vidéo"));
        Progression->setModal(false);
        auto* colonne = new QVBoxLayout(Progression.get());
        Texte = new QLabel;
        Barre = new QProgressBar;
        Barre->setRange(0, Export.NbImages());
        auto* annuler = new QPushButton(QCoreApplication::translate("Dialogue", "Annuler"));
        colonne->addWidget(new QLabel(QFileInfo(QString::fromStdString(NomFichier)).fileName()));
        colonne->addWidget(Texte);
        colonne->addWidget(Barre);
        colonne->addWidget(annuler, 0, Qt::AlignRight);
        QObject::connect(annuler, &QPushButton::clicked, Progression.get(), [this] { Finir(true); });
        // Closing the window cancels too.
        QObject::connect(Progression.get(), &QDialog::rejected, Progression.get(), [this] { Finir(true); });
        Montrer();
        Progression->show();
        // Single shot: Etape starts it again after each step, so the chain ends as soon as a step
        // does not.
        Minuterie.setSingleShot(true);
        QObject::connect(&Minuterie, &QTimer::timeout, &Minuterie, [this] { Etape(); });
        Minuterie.start(0);
        return true;
    }
    const std::string& Erreur() const { return Export.Erreur(); }
    QWidget* Fenetre_() const { return Progression.get(); }

private:
    void Etape() {
        if (Export.Etape()) {
            Montrer();
            // An encoder behind is waited for without holding the loop.
            Minuterie.start(Export.EnAttente() ? 5 : 0);
            return;
        }
        Finir(false);
    }
    void Montrer() {
        const double reste = Export.SecondesRestantes();
        // A negative estimate shows as an ellipsis; 125.7 s shows as 2:05.
        const std::string temps =
            reste < 0 ? std::string("…") : FormatString("%d:%02d", int(reste) / 60, int(reste) % 60);
        Texte->setText(
            QString::fromStdString(FormatString(Traduit("Message", "Image %d sur %d — reste %s").c_str(),
                                                Export.NbFaites(), Export.NbImages(), temps.c_str())));
        Barre->setValue(Export.NbFaites());
    }
    void Finir(bool annule);

    TFenApp& Fenetre;
    // Declared before Export because members are initialised in this order: the name must be
    // copied from p before p is moved from.
    std::string NomFichier;
    TExportVideo Export;
    bool bFini = false;
    std::unique_ptr<QDialog> Progression;
    QLabel* Texte = nullptr;
    QProgressBar* Barre = nullptr;
    QTimer Minuterie;
};

// Null when no export runs; otherwise owns the single one. It stays set until the turn of the loop
// after Finir, so a new export is refused until then.
std::unique_ptr<TExportEnCours> EnCours;

void TExportEnCours::Finir(bool annule) {
    // The cancel button, the closed window and the last step can all lead here; only the first
    // call counts, so one export gets one closing message.
    if (bFini)
        return;
    bFini = true;
    Minuterie.stop();
    if (annule)
        Export.Annuler();
    // These locals outlive this object: the reset queued below can delete it while a message box
    // runs its own event loop.
    TFenApp& fenetre = Fenetre;
    const bool reussi = Export.Reussi();
    const std::string nom = NomFichier;
    const std::string raison = Export.Erreur();
    // The window and the export go at the next turn of the loop, out of their own signals.
    if (Progression) {
        Progression->hide();
        // Ownership passes to deleteLater, so the destructor of this object does not delete the
        // dialog a second time.
        Progression.release()->deleteLater();
    }
    QTimer::singleShot(0, [] { EnCours.reset(); });
    if (reussi)
        fenetre.pFenCadre->pBarreEtat->SetText(
            FormatString(Traduit("Message", "Vidéo exportée : %s").c_str(), nom.c_str()).c_str());
    else if (annule)
        fenetre.pFenCadre->pBarreEtat->SetText(Traduit("Message", "Export de la vidéo annulé").c_str());
    else
        MessageBox(
            &fenetre,
            FormatString(Traduit("Message", "L'export de la vidéo a échoué : %s.").c_str(), raison.c_str())
                .c_str(),
            Titre, MB_OK | MB_ICONEXCLAMATION);
}

void Exporter(TFenApp& fenetre) {
    if (EnCours) {
        MessageBox(&fenetre, Traduit("Message", "Une vidéo est déjà en cours d'export.").c_str(), Titre,
                   MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!Globals.bInitialized || !Globals.pDemo) {
        MessageBox(&fenetre,
                   Traduit("Message",
                           "Aucune démonstration à exporter : lancez d'abord la démonstration de la routine.")
                       .c_str(),
                   Titre, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const TD3DDemo& demo = *Globals.pDemo;
    TChoixVideo choix = TChoixVideo::Lus();
    if (!DemanderExportVideo(&fenetre, demo, fenetre.TempsDebut, choix))
        return;
    if (QFileInfo::exists(QString::fromStdString(choix.Fichier)) &&
        MessageBox(&fenetre,
                   FormatString(Traduit("Message", "« %s » existe déjà.\nLe remplacer ?").c_str(),
                                choix.Fichier.c_str())
                       .c_str(),
                   Titre, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    auto exportation = std::make_unique<TExportEnCours>(fenetre, ParametresVideo(choix, demo, fenetre.TempsDebut));
    // Kept because exportation is empty after the move; EnCours owns the object from here on.
    TExportEnCours* e = exportation.get();
    EnCours = std::move(exportation);
    if (!e->Demarrer(demo)) {
        // Copied before the reset, since Erreur returns a reference into the export that is about
        // to be destroyed.
        const std::string raison = e->Erreur();
        EnCours.reset();
        MessageBox(
            &fenetre,
            FormatString(Traduit("Message", "L'export de la vidéo a échoué : %s.").c_str(), raison.c_str())
                .c_str(),
            Titre, MB_OK | MB_ICONEXCLAMATION);
    }
}

} // namespace

void InstalleExportVideo() {
    // Exporter has internal linkage, so this hook is its sole way in.
    TFenApp::ExporterVideo = Exporter;
    // An export still running when the program ends goes before the windows and OpenGL.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { EnCours.reset(); });
}

bool ExportVideoEnCours() {
    return EnCours != nullptr;
}

QWidget* FenetreProgressionVideo() {
    return EnCours ? EnCours->Fenetre_() : nullptr;
}

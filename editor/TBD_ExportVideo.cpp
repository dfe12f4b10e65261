/*
 * Asks for the settings of a video export, remembers them and turns them into export parameters.
 * Lus restores the last choices, DemanderExportVideo lets the user change them and saves them on
 * acceptance, and ParametresVideo then combines them with the scene's size, its end time and the
 * music. The lists of formats, sizes and rates are tied to their meaning by position or item data,
 * so an entry must be changed everywhere its index is used. Times are whole hundredths of a
 * second.
 */
#include "editor/TBD_ExportVideo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "demo3d/TD3DDemo.h"
#include "model/Routine.h"
#include "platform/owl/TFileDialog.h"
#include "platform/owl/UserSettings.h"
#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

namespace {

constexpr const char* Groupe = "ExportVideo";
// These fill the rate list and also decide which stored rates Lus accepts.
constexpr int Frequences[] = {25, 30, 50, 60};

// The window's own size, made even for the encoders.
QSize TailleVue(const TD3DDemo& demo) {
    // Without a device the view counts as 1280 × 720. Clearing the lowest bit rounds an odd size
    // down, so 1023 becomes 1022, and the floor of 16 covers a window reduced to almost nothing.
    const int w = demo.pDevice ? demo.pDevice->GetWidth() : 1280;
    const int h = demo.pDevice ? demo.pDevice->GetHeight() : 720;
    return {std::max(16, w & ~1), std::max(16, h & ~1)};
}

// The file name with the extension of format i of the dialog's list.
QString AvecExtension(const QString& fichier, int i) {
    static const char* const extensions[] = {"mp4", "webm", "mkv"};
    const QFileInfo f(fichier);
    // Only the last suffix is replaced: "demo.v2.mp4" with format 1 gives "demo.v2.webm". A name
    // without a dot is kept whole, so "demo" gives "demo.webm".
    const QString base = f.completeSuffix().isEmpty() ? fichier : fichier.left(fichier.size() - f.suffix().size() - 1);
    return base + "." + extensions[std::clamp(i, 0, 2)];
}

int IndexFormat(const QString& fichier) {
    const QString ext = QFileInfo(fichier).suffix().toLower();
    // An unknown or absent extension counts as MP4, index 0.
    return ext == "webm" ? 1 : ext == "mkv" ? 2 : 0;
}

// Builds the dialog from choix and runs it. Returns the file name with choix updated, or an empty
// string on cancel with choix untouched.
std::string Reel(QWidget* parent, const TD3DDemo& demo, int tempsDebut, TChoixVideo& choix) {
    QDialog d(parent);
    d.setWindowTitle(QCoreApplication::translate("Dialogue", "Exporter la vidéo"));
    auto* formulaire = new QFormLayout;

    auto* fichier = new QLineEdit(QString::fromStdString(choix.Fichier));
    fichier->setMinimumWidth(320);
    auto* parcourir = new QPushButton(QCoreApplication::translate("Dialogue", "Parcourir…"));
    auto* ligneFichier = new QHBoxLayout;
    ligneFichier->addWidget(fichier);
    ligneFichier->addWidget(parcourir);
    formulaire->addRow(QCoreApplication::translate("Dialogue", "Fichier :"), ligneFichier);

    auto* format = new QComboBox;
    // The order must match the extensions in AvecExtension, the indexes of IndexFormat and the
    // filters of the file dialog.
    format->addItems({QStringLiteral("MP4 (H.264 + AAC)"), QStringLiteral("WebM (VP9 + Opus)"),
                      QStringLiteral("MKV (H.264 + AAC)")});
    // Set before the handler below is connected, so that opening the dialog does not rewrite the
    // remembered name.
    format->setCurrentIndex(IndexFormat(fichier->text()));
    formulaire->addRow(QCoreApplication::translate("Dialogue", "Format :"), format);
    QObject::connect(format, &QComboBox::currentIndexChanged, &d, [fichier](int i) {
        if (!fichier->text().isEmpty())
            fichier->setText(AvecExtension(fichier->text(), i));
    });
    // Typing "x.mkv" selects MKV, which in turn runs the handler above and yields the same name.
    // It stops there, because setText does not emit editingFinished.
    QObject::connect(fichier, &QLineEdit::editingFinished, &d,
                     [fichier, format] { format->setCurrentIndex(IndexFormat(fichier->text())); });
    QObject::connect(parcourir, &QPushButton::clicked, &d, [&] {
        // Being static, this data lasts from one opening to the next, so the name and the filter
        // are set again from the dialog each time.
        static TOpenSaveDialog::TData donnees(
            OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
            A_TRADUIRE("Dialogue", "Vidéo MP4 | *.mp4|Vidéo WebM | *.webm|Vidéo MKV | *.mkv|"), "mp4");
        donnees.FileName = fichier->text().toStdString();
        // Filter numbers start at 1 while the combo's indexes start at 0.
        donnees.FilterIndex = format->currentIndex() + 1;
        if (TOpenSaveDialog(nullptr, donnees, Traduit("Message", "Exporter la vidéo").c_str(), true)
                .Execute() == IDOK) {
            fichier->setText(QString::fromStdString(donnees.FileName));
            format->setCurrentIndex(IndexFormat(fichier->text()));
        }
    });

    const QSize vue = TailleVue(demo);
    auto* taille = new QComboBox;
    // The order follows TTaille, since the index itself is stored in choix.Taille.
    taille->addItems({QStringLiteral("1280 × 720"), QStringLiteral("1920 × 1080"),
                      QCoreApplication::translate("Dialogue", "Taille de la vue (%1 × %2)")
                          .arg(vue.width())
                          .arg(vue.height())});
    taille->setCurrentIndex(std::clamp(choix.Taille, 0, 2));
    formulaire->addRow(QCoreApplication::translate("Dialogue", "Taille :"), taille);

    auto* ips = new QComboBox;
    for (int f : Frequences)
        ips->addItem(QString::number(f), f);
    // findData returns -1 for a rate that is not in the list, and the first entry, 25, is then
    // selected.
    ips->setCurrentIndex(std::max(0, ips->findData(choix.Ips)));
    formulaire->addRow(QCoreApplication::translate("Dialogue", "Images par seconde :"), ips);

    const int fin = int(demo.TempsFin);
    // Both radio buttons end up as children of the same dialog, which is what makes them exclusive
    // in Qt.
    auto* tout = new QRadioButton(QCoreApplication::translate("Dialogue", "Toute la routine"));
    auto* plage = new QRadioButton(
        QCoreApplication::translate("Dialogue", "Du temps de début (%1) à :").arg(tempsDebut));
    auto* finPlage = new QSpinBox;
    // The end lies at least 1/100 s after the start. With a start of 500 and a routine ending at
    // 6000 the range is 501 to 6000; if the routine ends at 300 it shrinks to 501 alone instead of
    // being inverted.
    finPlage->setRange(std::max(0, tempsDebut) + 1, std::max(fin, std::max(0, tempsDebut) + 1));
    finPlage->setSuffix(QStringLiteral(" (1/100 s)"));
    // A Fin of 0 means that no end was chosen yet, so the routine's end is proposed. The spin box
    // brings a value outside its range back to the nearest bound.
    finPlage->setValue(choix.Fin > 0 ? choix.Fin : fin);
    (choix.bPlage ? plage : tout)->setChecked(true);
    auto* lignePlage = new QHBoxLayout;
    lignePlage->addWidget(plage);
    lignePlage->addWidget(finPlage);
    auto* colonnePlage = new QVBoxLayout;
    colonnePlage->addWidget(tout);
    colonnePlage->addLayout(lignePlage);
    formulaire->addRow(QCoreApplication::translate("Dialogue", "Plage :"), colonnePlage);

    auto* camera = new QComboBox;
    camera->addItems({QCoreApplication::translate("Dialogue", "La vue telle qu'elle est"),
                      QCoreApplication::translate("Dialogue", "Vue des pilotes")});
    camera->setCurrentIndex(choix.Camera == TCameraVideo::Pilotes ? 1 : 0);
    formulaire->addRow(QCoreApplication::translate("Dialogue", "Caméra :"), camera);

    auto* temps = new QCheckBox(QCoreApplication::translate("Dialogue", "Temps (mm:ss.cc)"));
    auto* mesure =
        new QCheckBox(QCoreApplication::translate("Dialogue", "Mesure.temps (quand le tempo est connu)"));
    auto* numeros = new QCheckBox(QCoreApplication::translate("Dialogue", "Numéros des cerfs-volants"));
    auto* traces = new QCheckBox(QCoreApplication::translate("Dialogue", "Traces"));
    auto* appel =
        new QCheckBox(QCoreApplication::translate("Dialogue", "Prochain appel (quand il y a des appels)"));
    temps->setChecked(choix.Incrustations.bTemps);
    mesure->setChecked(choix.Incrustations.bMesure);
    numeros->setChecked(choix.Incrustations.bNumeros);
    traces->setChecked(choix.Incrustations.bTraces);
    appel->setChecked(choix.Incrustations.bAppel);
    auto* incrustations = new QVBoxLayout;
    for (QCheckBox* c : {temps, mesure, numeros, traces, appel})
        incrustations->addWidget(c);
    formulaire->addRow(QCoreApplication::translate("Dialogue", "Incrustations :"), incrustations);

    auto* boutons = new QDialogButtonBox;
    QPushButton* exporter =
        boutons->addButton(QCoreApplication::translate("Dialogue", "Exporter"), QDialogButtonBox::AcceptRole);
    boutons->addButton(QCoreApplication::translate("Dialogue", "Annuler"), QDialogButtonBox::RejectRole);
    exporter->setDefault(true);
    QObject::connect(boutons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // A blank name disables the export button, so an accepted dialog has a name and the empty
    // string can stand for cancel.
    const auto rempli = [&] { exporter->setEnabled(!fichier->text().trimmed().isEmpty()); };
    QObject::connect(fichier, &QLineEdit::textChanged, &d, rempli);
    // Called once by hand because textChanged has not been emitted for the initial text.
    rempli();

    // Installing the layout on d gives the widgets created above their parent, so they are
    // destroyed with the dialog.
    auto* tout_ = new QVBoxLayout(&d);
    tout_->addLayout(formulaire);
    tout_->addWidget(boutons);
    if (d.exec() != QDialog::Accepted)
        return {};
    QString nom = fichier->text().trimmed();
    // A name without extension takes the format's.
    if (QFileInfo(nom).suffix().isEmpty())
        nom = AvecExtension(nom, format->currentIndex());
    // choix is written from here on only, after acceptance.
    choix.Fichier = nom.toStdString();
    choix.Taille = taille->currentIndex();
    choix.Ips = ips->currentData().toInt();
    choix.bPlage = plage->isChecked();
    choix.Fin = finPlage->value();
    choix.Camera = camera->currentIndex() == 1 ? TCameraVideo::Pilotes : TCameraVideo::Vue;
    choix.Incrustations.bTemps = temps->isChecked();
    choix.Incrustations.bMesure = mesure->isChecked();
    choix.Incrustations.bNumeros = numeros->isChecked();
    choix.Incrustations.bTraces = traces->isChecked();
    choix.Incrustations.bAppel = appel->isChecked();
    return choix.Fichier;
}

} // namespace

// A missing key takes the default of a new TChoixVideo, and stored values that the dialog could
// not show are replaced by usable ones.
TChoixVideo TChoixVideo::Lus() {
    const auto s = UserSettings();
    s->beginGroup(Groupe);
    TChoixVideo c;
    c.Fichier = s->value("fichier").toString().toStdString();
    c.Taille = std::clamp(s->value("taille", c.Taille).toInt(), 0, 2);
    c.Ips = s->value("ips", c.Ips).toInt();
    // A rate that is not offered, such as 24, becomes 30.
    if (std::find(std::begin(Frequences), std::end(Frequences), c.Ips) == std::end(Frequences))
        c.Ips = 30;
    c.bPlage = s->value("plage", c.bPlage).toBool();
    // A negative end becomes 0, which is read as no end chosen.
    c.Fin = std::max(0, s->value("fin", c.Fin).toInt());
    // Any text other than "pilotes", or none, selects the view as it is.
    c.Camera = s->value("camera").toString() == "pilotes" ? TCameraVideo::Pilotes : TCameraVideo::Vue;
    c.Incrustations.bTemps = s->value("temps", c.Incrustations.bTemps).toBool();
    c.Incrustations.bMesure = s->value("mesure", c.Incrustations.bMesure).toBool();
    c.Incrustations.bNumeros = s->value("numeros", c.Incrustations.bNumeros).toBool();
    c.Incrustations.bTraces = s->value("traces", c.Incrustations.bTraces).toBool();
    c.Incrustations.bAppel = s->value("appel", c.Incrustations.bAppel).toBool();
    return c;
}

// The group, the keys and the camera words must stay the same as in Lus, or the choice falls back
// to its default at the next reading.
void TChoixVideo::Ecrire() const {
    const auto s = UserSettings();
    s->beginGroup(Groupe);
    s->setValue("fichier", QString::fromStdString(Fichier));
    s->setValue("taille", Taille);
    s->setValue("ips", Ips);
    s->setValue("plage", bPlage);
    s->setValue("fin", Fin);
    s->setValue("camera", Camera == TCameraVideo::Pilotes ? "pilotes" : "vue");
    s->setValue("temps", Incrustations.bTemps);
    s->setValue("mesure", Incrustations.bMesure);
    s->setValue("numeros", Incrustations.bNumeros);
    s->setValue("traces", Incrustations.bTraces);
    s->setValue("appel", Incrustations.bAppel);
}

TParametresVideo ParametresVideo(const TChoixVideo& choix, const TD3DDemo& demo, int tempsDebut) {
    TParametresVideo p;
    p.Fichier = choix.Fichier;
    const QSize vue = TailleVue(demo);
    // A size that is neither FullHd nor Vue gives 1280 × 720. Vue is measured now, so it follows
    // the window's present size and not the one at the time of the choice.
    p.Largeur = choix.Taille == TChoixVideo::FullHd ? 1920 : choix.Taille == TChoixVideo::Vue ? vue.width() : 1280;
    p.Hauteur = choix.Taille == TChoixVideo::FullHd ? 1080 : choix.Taille == TChoixVideo::Vue ? vue.height() : 720;
    p.Ips = choix.Ips;
    // The whole routine is the starting case; the range below only narrows it.
    p.Fin = demo.TempsFin;
    if (choix.bPlage) {
        p.Debut = std::max(0, tempsDebut);
        // A remembered end may come from a longer routine: 9000 is cut to 6000 when this one ends
        // at 6000. With 0 the routine's end stays.
        if (choix.Fin > 0)
            p.Fin = std::min<double>(choix.Fin, demo.TempsFin);
    }
    p.Camera = choix.Camera;
    p.Incrustations = choix.Incrustations;
    p.Musique = _FichierMusique;
    return p;
}

bool DemanderExportVideo(TWindow* parent, const TD3DDemo& demo, int tempsDebut, TChoixVideo& choix) {
    const TInteractionSeam::TRecord demande{"ExportVideo", choix.Fichier, "Exporter la vidéo", 0};
    const std::string fichier = TInteractionSeam::AskText(
        demande, [&] { return Reel(TInteractionSeam::OwnerWidget(parent), demo, tempsDebut, choix); });
    // On cancel nothing is saved, so the settings of the last accepted export remain.
    if (fichier.empty())
        return false;
    // The dialog has already stored this name, but a scripted answer does not run it, so its text
    // enters choix here before the save.
    choix.Fichier = fichier;
    choix.Ecrire();
    return true;
}

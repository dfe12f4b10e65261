/*
 * Asks for the text, the kites and the time of a call, and remembers the texts that users make up.
 * DemandeAppel puts the question through TInteractionSeam, answered by a script or by the Qt
 * dialog in Reel. Both answers have the same tab-separated form, so one parser serves them, and
 * the caller's call changes only after the whole answer is read. Texts stored by Retiens in the
 * user settings return through AppelsProposes as choices in the next dialog.
 */
#include "editor/TBD_Appel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include "music/TAppels.h"
#include "platform/owl/UserSettings.h"
#include "platform/win/Interaction.h"
#include "platform/win/Traduction.h"

namespace {

const QString CleAppels = QStringLiteral("Appels/Personnels");
// The user's own calls remembered, beyond which the oldest is forgotten.
constexpr int NbPersonnelsMax = 30;

QStringList Personnels() {
    return UserSettings()->value(CleAppels).toStringList();
}

void Retiens(const QString& texte) {
    if (TAppels::Usuels.contains(texte, Qt::CaseInsensitive))
        return;
    QStringList liste = Personnels();
    // Removing the text before putting it in front moves a repeated call to the head of the list
    // instead of storing it twice.
    liste.removeAll(texte);
    liste.prepend(texte);
    while (liste.size() > NbPersonnelsMax)
        liste.removeLast();
    UserSettings()->setValue(CleAppels, liste);
}

// A std::set is walked in ascending order, so kites 3 and 1 give "1,3".
QString CVsEnTexte(const std::set<int>& cvs) {
    QStringList t;
    for (const int cv : cvs)
        t << QString::number(cv);
    return t.join(',');
}

// The dialog's answer in the scripted answer's form.
std::string Reel(QWidget* parent, const char* titre, const TAppel& appel) {
    QDialog d(parent);
    d.setWindowTitle(QString::fromUtf8(titre));
    auto* formulaire = new QFormLayout;

    auto* texte = new QComboBox;
    texte->setEditable(true);
    // Keeps Enter from adding the typed text to the list; remembering it is left to Retiens, once
    // the dialog has been accepted.
    texte->setInsertPolicy(QComboBox::NoInsert);
    texte->addItems(AppelsProposes());
    texte->lineEdit()->setMaxLength(TAppel::LongueurMax);
    texte->setCurrentText(appel.Texte);
    texte->lineEdit()->selectAll();
    formulaire->addRow(QCoreApplication::translate("Dialogue", "Appel :"), texte);

    auto* grille = new QGridLayout;
    QCheckBox* cases[TAppel::NbCVMax];
    for (int cv = 1; cv <= TAppel::NbCVMax; ++cv) {
        cases[cv - 1] = new QCheckBox(QCoreApplication::translate("Dialogue", "CV%1").arg(cv));
        cases[cv - 1]->setChecked(appel.Pour(cv));
        // Three boxes to a row: CV5 goes to row 1, column 1, counting from 0.
        grille->addWidget(cases[cv - 1], (cv - 1) / 3, (cv - 1) % 3);
    }
    formulaire->addRow(QCoreApplication::translate("Dialogue", "Pour :"), grille);

    auto* temps = new QSpinBox;
    temps->setRange(0, TAppels::TempsMax);
    temps->setSuffix(QStringLiteral(" (1/100 s)"));
    temps->setValue(appel.Temps);
    formulaire->addRow(QCoreApplication::translate("Dialogue", "Temps :"), temps);

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    boutons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("Dialogue", "Annuler"));
    QObject::connect(boutons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // A call says something, to some kite.
    auto valide = [&] {
        bool unCV = false;
        for (QCheckBox* c : cases)
            unCV = unCV || c->isChecked();
        boutons->button(QDialogButtonBox::Ok)->setEnabled(unCV && !texte->currentText().trimmed().isEmpty());
    };
    QObject::connect(texte, &QComboBox::currentTextChanged, &d, valide);
    for (QCheckBox* c : cases)
        QObject::connect(c, &QCheckBox::toggled, &d, valide);
    // Run once by hand, because the connections only react to later changes and the call may
    // arrive without a text or a kite.
    valide();
    formulaire->addRow(boutons);
    // The dialog becomes the parent of the widgets created above and deletes them when it goes out
    // of scope.
    d.setLayout(formulaire);
    // Cancelling gives an empty string, which DemandeAppel reads as a call without text and
    // answers with false.
    if (d.exec() != QDialog::Accepted)
        return {};
    std::set<int> cvs;
    for (int cv = 1; cv <= TAppel::NbCVMax; ++cv)
        if (cases[cv - 1]->isChecked())
            cvs.insert(cv);
    // The text "Go" for kites 1 and 3 at time 250 gives "Go", "1,3" and "250", separated by tabs.
    return QStringLiteral("%1\t%2\t%3").arg(texte->currentText(), CVsEnTexte(cvs)).arg(temps->value()).toStdString();
}

} // namespace

QStringList AppelsProposes() {
    QStringList liste = TAppels::Usuels;
    for (const QString& p : Personnels())
        if (!liste.contains(p))
            liste << p;
    return liste;
}

bool DemandeAppel(TWindow* parent, const char* titre, TAppel& appel) {
    const TInteractionSeam::TRecord demande{"Appel", appel.Texte.toStdString(), titre, 0};
    const std::string reponse = TInteractionSeam::AskText(demande, [&] {
        return Reel(TInteractionSeam::OwnerWidget(parent), Traduit("Dialogue", titre).c_str(), appel);
    });
    // Splitting an empty answer still gives one empty part, so parties[0] exists even after a
    // cancel.
    const QStringList parties = QString::fromStdString(reponse).split('\t');
    // Works on a copy, so the early return leaves appel untouched.
    TAppel lu = appel;
    lu.Texte = parties[0].simplified();
    if (lu.Texte.isEmpty())
        return false;
    if (parties.size() > 1 && !parties[1].trimmed().isEmpty()) {
        lu.CVs.clear();
        for (const QString& cv : parties[1].split(','))
            lu.CVs.insert(cv.trimmed().toInt());
    }
    if (parties.size() > 2 && !parties[2].trimmed().isEmpty())
        lu.Temps = parties[2].trimmed().toInt();
    appel = lu;
    Retiens(appel.Texte.left(TAppel::LongueurMax));
    return true;
}

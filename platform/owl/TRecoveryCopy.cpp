/*
 * Saves unsaved work as a routine file, a folder of the files it uses and three settings that
 * describe its origin. Write clears the old folder, fills it, writes the routine and then the
 * settings; the readers take each setting back separately, and Discard removes everything.
 */
#include "platform/owl/TRecoveryCopy.h"

#include "platform/owl/UserSettings.h"
#include "platform/win/Fichiers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// The three keys share the group "Recuperation", which Discard removes as a whole; a key placed
// outside it would survive.
const QString KeyOriginal = QStringLiteral("Recuperation/Routine");
const QString KeyFingerprint = QStringLiteral("Recuperation/Empreinte");
const QString KeyWritten = QStringLiteral("Recuperation/Date");

bool WriteJoints(const std::vector<TRecoveryCopy::TJoint>& joints) {
    const QString folder = QString::fromStdString(TRecoveryCopy::Folder());
    for (const TRecoveryCopy::TJoint& j : joints) {
        const QString path = folder + QLatin1Char('/') + QString::fromStdString(j.Chemin);
        // Chemin may contain subfolders, so the parent is created first; mkpath also succeeds when
        // it already exists.
        if (!QDir().mkpath(QFileInfo(path).path()))
            return false;
        if (!EcritFichierPrive(path.toStdString(), [&j](int f) { EcritTexte(f, j.Octets); }))
            return false;
    }
    return true;
}

} // namespace

std::string TRecoveryCopy::Path() {
    return UserDataFolder() + "/recuperation.rou";
}

std::string TRecoveryCopy::Folder() {
    return UserDataFolder() + "/recuperation-fichiers";
}

bool TRecoveryCopy::Write(const std::string& original, const std::function<void(int)>& write,
                          const std::vector<TJoint>& joints, const std::string& empreinte) {
    // Files left by an earlier copy would otherwise stay beside the new ones.
    QDir(QString::fromStdString(Folder())).removeRecursively();
    // It holds the user's work: readable by the user alone, as the settings are. The routine
    // last: a copy that exists has all its files.
    if (!WriteJoints(joints) || !EcritFichierPrive(Path(), write))
        return false;
    // Reached only when all the files are written, so a failed attempt does not change the
    // recorded origin or date.
    const std::unique_ptr<QSettings> settings = UserSettings();
    settings->setValue(KeyOriginal, QString::fromStdString(original));
    settings->setValue(KeyFingerprint, QString::fromStdString(empreinte));
    settings->setValue(KeyWritten, QDateTime::currentDateTime());
    settings->sync();
    return true;
}

bool TRecoveryCopy::Exists() {
    return QFileInfo(QString::fromStdString(Path())).isFile();
}

std::string TRecoveryCopy::Original() {
    return UserSettings()->value(KeyOriginal).toString().toStdString();
}

std::string TRecoveryCopy::OriginalFingerprint() {
    return UserSettings()->value(KeyFingerprint).toString().toStdString();
}

// Without a recorded date the value converts to an invalid QDateTime, and the result is an empty
// string.
std::string TRecoveryCopy::WrittenAt() {
    return UserSettings()->value(KeyWritten).toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")).toStdString();
}

void TRecoveryCopy::Discard() {
    // The routine goes first: Exists looks at this file alone.
    QFile::remove(QString::fromStdString(Path()));
    QDir(QString::fromStdString(Folder())).removeRecursively();
    const std::unique_ptr<QSettings> settings = UserSettings();
    settings->remove(QStringLiteral("Recuperation"));
    settings->sync();
}

#include "platform/owl/TRecoveryCopy.h"

#include "platform/owl/UserSettings.h"
#include "platform/win/Fichiers.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString KeyOriginal = QStringLiteral("Recuperation/Routine");
const QString KeyWritten = QStringLiteral("Recuperation/Date");

} // namespace

std::string TRecoveryCopy::Path() {
    return UserDataFolder() + "/recuperation.rou";
}

bool TRecoveryCopy::Write(const std::string& original, const std::function<void(int)>& write) {
    // It holds the user's work: readable by the user alone, as the settings are.
    if (!EcritFichierPrive(Path(), write))
        return false;
    const std::unique_ptr<QSettings> settings = UserSettings();
    settings->setValue(KeyOriginal, QString::fromStdString(original));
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

std::string TRecoveryCopy::WrittenAt() {
    return UserSettings()->value(KeyWritten).toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")).toStdString();
}

void TRecoveryCopy::Discard() {
    QFile::remove(QString::fromStdString(Path()));
    const std::unique_ptr<QSettings> settings = UserSettings();
    settings->remove(QStringLiteral("Recuperation"));
    settings->sync();
}

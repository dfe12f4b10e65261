/*
 * Opens the per-user settings afresh on each call, reads positive counts from them, and finds the
 * folder for the program's data files.
 */
#include "platform/owl/UserSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

std::unique_ptr<QSettings> UserSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("voltige"),
                                       QStringLiteral("voltige"));
}

long long UserSettingCount(const std::string& key, long long defaut) {
    bool ok = false;
    // A missing key or text that is no number leaves ok false: "250" gives 250, while "0", "-3"
    // and "abc" give defaut.
    const long long n = UserSettings()->value(QString::fromStdString(key)).toLongLong(&ok);
    return ok && n > 0 ? n : defaut;
}

// Named here rather than after the application object, which has no name of its own.
std::string UserDataFolder() {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/voltige");
    QDir().mkpath(folder);
    return folder.toStdString();
}

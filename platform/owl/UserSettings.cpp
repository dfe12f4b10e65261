#include "platform/owl/UserSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

std::unique_ptr<QSettings> UserSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("voltige"),
                                       QStringLiteral("voltige"));
}

// Named here rather than after the application object, which has no name of its own.
std::string UserDataFolder() {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/voltige");
    QDir().mkpath(folder);
    return folder.toStdString();
}

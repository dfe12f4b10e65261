#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

// A benchmark's settings, recent routines and recovery copies go to a folder beside its program,
// never to the user's own. Called before the application is made.
inline void DossiersUtilisateurBanc(const char* programme) {
    const QByteArray dossier =
        QFileInfo(QString::fromLocal8Bit(programme)).absoluteFilePath().toLocal8Bit() + ".utilisateur";
    qputenv("XDG_CONFIG_HOME", dossier + "/config");
    qputenv("XDG_DATA_HOME", dossier + "/data");
}

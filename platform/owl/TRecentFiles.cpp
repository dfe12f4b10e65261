/*
 * Keeps a short list of file paths under one settings key, read afresh on each call, so no copy in
 * memory can go stale. Add and Remove both pass the path through Absolute, since entries are
 * matched as plain text.
 */
#include "platform/owl/TRecentFiles.h"

#include "platform/owl/UserSettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

const QString Key = QStringLiteral("FichiersRecents");

QString Absolute(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath();
}

// sync writes the change out now instead of leaving it to Qt's own time.
void Store(QSettings& settings, const QStringList& files) {
    settings.setValue(Key, files);
    settings.sync();
}

} // namespace

std::vector<std::string> TRecentFiles::List() {
    std::vector<std::string> list;
    for (const QString& file : UserSettings()->value(Key).toStringList())
        list.push_back(file.toStdString());
    return list;
}

bool TRecentFiles::Add(const std::string& path) {
    const std::unique_ptr<QSettings> settings = UserSettings();
    QStringList files = settings->value(Key).toStringList();
    const QString file = Absolute(path);
    // Each save and each undo back to the saved state comes here: the settings file is written
    // only when the list changes.
    if (!files.isEmpty() && files.front() == file && files.count(file) == 1 && files.size() <= Max)
        return false;
    // Removing before prepending moves a known file to the front: A, B, C with C added becomes C,
    // A, B.
    files.removeAll(file);
    files.prepend(file);
    while (files.size() > Max)
        files.removeLast();
    Store(*settings, files);
    return true;
}

void TRecentFiles::Remove(const std::string& path) {
    const std::unique_ptr<QSettings> settings = UserSettings();
    QStringList files = settings->value(Key).toStringList();
    files.removeAll(Absolute(path));
    Store(*settings, files);
}

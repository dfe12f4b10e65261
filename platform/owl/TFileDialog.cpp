#include "platform/owl/TFileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QStringList>

#include "platform/owl/UserSettings.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"

namespace {

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// "desc|*.a|desc 2|*.b|" as Qt's name filters "desc (*.a)".
QStringList NameFilters(const std::string& filter) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start < filter.size()) {
        const auto bar = filter.find('|', start);
        const auto end = bar == std::string::npos ? filter.size() : bar;
        parts.push_back(Trimmed(filter.substr(start, end - start)));
        // Without a closing bar, end is the filter's size and the loop stops here; a bar at the
        // very end adds no empty part.
        start = end + 1;
    }
    QStringList filters;
    // Parts are taken in pairs and a last one without a partner is dropped: "Text|*.txt|All" gives
    // the single filter "Text (*.txt)".
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        filters << QString::fromUtf8(parts[i] + " (" + parts[i + 1] + ")");
    return filters;
}

// The window system adds the default extension only to a name typed without one.
std::string WithDefaultExtension(const std::string& path, const std::string& defExt) {
    if (defExt.empty())
        return path;
    // Only the last path component is searched for a dot: with "txt", "/a.b/name" becomes
    // "/a.b/name.txt", while "name." stays as it is.
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.find('.') != std::string::npos)
        return path;
    return path + "." + defExt;
}

QString FolderKey(const std::string& defExt) {
    return QStringLiteral("dossiers/%1").arg(defExt.empty() ? QStringLiteral("fichiers") : QString::fromStdString(defExt));
}

// Why a name chosen to save under cannot be kept, or empty. The dialog reads double quotes as a
// list of names ("a" "b"): a name holding one would be saved as another file.
std::string NameRefusal(const std::string& path) {
    const std::string name = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
    if (name.find('"') == std::string::npos)
        return {};
    return "Le nom « " + name + " » ne peut pas être gardé : il contient un guillemet (\"). Choisissez un autre nom.";
}

} // namespace

TOpenSaveDialog::TData::TData(uint32 flags, const char* filter, const char* defExt)
    : Flags(flags), Filter(filter ? filter : ""), DefExt(defExt ? defExt : "") {}

TOpenSaveDialog::TOpenSaveDialog(TWindow* parent, TData& data, const char* title, bool save)
    : Parent(parent), Data(data), Title(title ? title : ""), Save(save) {}

int TOpenSaveDialog::Execute() {
    const TInteractionSeam::TRecord request{Save ? "SaveFile" : "OpenFile", Data.Filter, Title, Data.Flags};
    std::string answer;
    for (;;) {
        answer = TInteractionSeam::AskText(request, [this] { return ShowReal(); });
        if (answer.empty())
            return IDCANCEL;
        const std::string refusal = Save ? NameRefusal(answer) : std::string();
        if (refusal.empty())
            break;
        // Nothing is written: the dialog comes back for another name.
        MessageBox(Parent, refusal.c_str(), Title.c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
    Data.FileName = WithDefaultExtension(answer, Data.DefExt);
    UserSettings()->setValue(FolderKey(Data.DefExt), QFileInfo(QString::fromStdString(Data.FileName)).absolutePath());
    return IDOK;
}

std::string TOpenSaveDialog::StartFolder() const {
    if (!Data.FileName.empty())
        return QFileInfo(QString::fromStdString(Data.FileName)).absolutePath().toStdString();
    const QString folder = UserSettings()->value(FolderKey(Data.DefExt)).toString();
    return !folder.isEmpty() && QDir(folder).exists() ? folder.toStdString() : std::string();
}

std::string TOpenSaveDialog::ShowReal() {
    QFileDialog dialog(TInteractionSeam::OwnerWidget(Parent), QString::fromUtf8(Title));
    dialog.setAcceptMode(Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(Data.Flags & OFN_FILEMUSTEXIST ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The commands ask their own overwrite question.
    if (!(Data.Flags & OFN_OVERWRITEPROMPT))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The filter's text is the French source of its translation under "Dialogue".
    const QStringList filters =
        NameFilters(QCoreApplication::translate("Dialogue", Data.Filter.c_str()).toStdString());
    dialog.setNameFilters(filters);
    if (Data.FilterIndex >= 1 && Data.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[Data.FilterIndex - 1]);
    dialog.setDefaultSuffix(QString::fromUtf8(Data.DefExt));
    if (!Data.FileName.empty()) {
        const QFileInfo last(QString::fromUtf8(Data.FileName));
        dialog.setDirectory(last.absolutePath());
        dialog.selectFile(last.fileName());
    } else if (const std::string folder = StartFolder(); !folder.empty()) {
        dialog.setDirectory(QString::fromStdString(folder));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    Data.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    // The name as typed, when the dialog has read its quotes as a list of other names.
    if (const auto* typed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        Save && typed && typed->text().contains(u'"'))
        return dialog.directory().filePath(typed->text()).toStdString();
    return dialog.selectedFiles().front().toStdString();
}

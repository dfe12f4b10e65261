#pragma once

#include <string>

#include "platform/win/WinTypes.h"

class TWindow;

// Flags of the common open and save dialogs.
inline constexpr uint32 OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr uint32 OFN_HIDEREADONLY = 0x00000004;
inline constexpr uint32 OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr uint32 OFN_FILEMUSTEXIST = 0x00001000;

// The common open and save dialogs. A TData outlives its dialogs: it keeps the chosen path and
// filter for the next time. Every dialog goes through the interaction seam, recorded as
// "OpenFile" or "SaveFile" with the title as caption, the filter as text and the flags as type.
class TOpenSaveDialog {
public:
    struct TData {
        // filter: pairs of description and pattern, each part ended by "|".
        TData(uint32 flags, const char* filter, const char* defExt);
        uint32 Flags;
        std::string Filter;
        std::string DefExt;
        // The chosen path, UTF-8; where the next dialog starts.
        std::string FileName;
        // 1-based, as the window system counts filters.
        int FilterIndex = 1;
    };

    TOpenSaveDialog(TWindow* parent, TData& data, const char* title, bool save);
    // IDOK with data.FileName set (the default extension added to a name without one), or IDCANCEL.
    // A name to save under that holds a double quote is refused with a message (recorded as a
    // "MessageBox" with the title as caption) and the dialog comes back.
    // The chosen file's folder is kept in the user's settings for its kind of file (its default
    // extension).
    int Execute();
    // Where the dialog opens: the folder of the path chosen last with these data, or else the
    // folder last used for this kind of file, in this run or an earlier one; empty for none.
    std::string StartFolder() const;

private:
    std::string ShowReal();

    TWindow* Parent;
    TData& Data;
    std::string Title;
    bool Save;
};

class TFileOpenDialog : public TOpenSaveDialog {
public:
    TFileOpenDialog(TWindow* parent, TData& data, const char* title)
        : TOpenSaveDialog(parent, data, title, false) {}
};

class TFileSaveDialog : public TOpenSaveDialog {
public:
    TFileSaveDialog(TWindow* parent, TData& data, const char* title)
        : TOpenSaveDialog(parent, data, title, true) {}
};

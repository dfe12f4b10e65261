#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;
class TWindow;

// The one way to every modal interaction and beep. When scripted (always in tests) nothing is
// shown or sounded: each modal takes the next queued answer, or its default, and everything
// asked is recorded.
class TInteractionSeam {
public:
    struct TRecord {
        std::string kind; // "MessageBox", "Beep", ...
        std::string text;
        std::string caption;
        unsigned type = 0;
    };

    static void SetScripted(bool on);
    static bool IsScripted();
    // The next message box (or other modal answering a number) answers this.
    static void QueueAnswer(int answer);
    // The next modal answering a text (file name, input) answers this; empty means cancelled.
    static void QueueText(std::string answer);
    static const std::vector<TRecord>& Records();
    static void ClearRecords();
    static int CountBeeps();
    // Clears the records and every queued answer.
    static void Reset();

    // For the layer: when scripted, records the request and answers the next queued number (or
    // scriptedDefault); else runs showReal.
    static int AskNumber(const TRecord& request, int scriptedDefault, const std::function<int()>& showReal);
    // Same for modals answering a text; the scripted default is "" (cancelled).
    static std::string AskText(const TRecord& request, const std::function<std::string()>& showReal);
    // Sounds a beep, or records it when scripted.
    static void Beep(unsigned type);

    // The window library tells how to find the widget of a window, the parent of its modals.
    static void SetOwnerResolver(std::function<QWidget*(TWindow*)> resolver);
    static QWidget* OwnerWidget(TWindow* owner);
};

// A message box; answers IDOK, IDCANCEL, IDYES or IDNO. owner may be null.
int MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type);
// A message box shown once the event loop is back, with no owner: for a message found while a
// window is being built or shown, where the box's own event loop would run inside the window's
// construction and reach widgets half made. Its answer is not waited for.
void MessageBoxLater(const char* text, const char* caption, unsigned type);
// The question whether to save unsaved changes, with the buttons "Enregistrer", "Ne pas
// enregistrer" and "Annuler"; answers IDYES, IDNO or IDCANCEL (also Escape's answer). Recorded
// as a message box of the type MB_YESNOCANCEL | MB_ICONWARNING.
int MessageBoxEnregistrer(TWindow* owner, const char* text, const char* caption);
// A beep of the given kind (MB_OK, an icon value, or -1 for the simple beep).
void MessageBeep(unsigned type);

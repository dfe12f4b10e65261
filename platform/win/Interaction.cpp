/*
 * Sends each message box, text prompt and beep either to Qt or, when scripted, to one shared state
 * of queued answers and records. A box packs its request into a record and hands AskNumber a
 * callback that shows the real dialog; the callback runs only when nothing is scripted. Otherwise
 * the request is recorded and the oldest queued answer taken, so answers must be queued before the
 * code that asks runs, in the order it asks.
 */
#include "platform/win/Interaction.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <deque>

#include "platform/win/WinConst.h"

namespace {

struct TSeamState {
    bool Scripted = false;
    std::deque<int> Answers;
    std::deque<std::string> Texts;
    std::vector<TInteractionSeam::TRecord> Records;
    std::function<QWidget*(TWindow*)> OwnerResolver;
};

// Built on first use, so that a call made during another file's static initialisation finds it
// ready.
TSeamState& State() {
    static TSeamState state;
    return state;
}

// The answer a box gives when closed without a choice: the one Escape would give.
int DefaultAnswer(unsigned type) {
    // Only the button bits count: MB_YESNOCANCEL | MB_ICONWARNING gives IDCANCEL. The answer must
    // be among those ButtonsOf lists for the same type, or ShowMessageBox sets no escape button.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

QMessageBox::Icon IconOf(unsigned type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

struct TButton {
    const char* label;
    int answer;
};

// The buttons are added in this order and the first becomes the default button, so no list may be
// empty.
std::vector<TButton> ButtonsOf(unsigned type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{"OK", IDOK}, {"Annuler", IDCANCEL}};
    case MB_YESNOCANCEL:
        return {{"Oui", IDYES}, {"Non", IDNO}, {"Annuler", IDCANCEL}};
    case MB_YESNO:
        return {{"Oui", IDYES}, {"Non", IDNO}};
    default:
        return {{"OK", IDOK}};
    }
}

// buttons: their labels in place of the type's own.
int ShowMessageBox(QWidget* parent, const char* text, const char* caption, unsigned type,
                   const std::vector<TButton>& buttons) {
    QMessageBox box(IconOf(type), QString::fromUtf8(caption ? caption : ""), QString::fromUtf8(text ? text : ""),
                    QMessageBox::NoButton, parent);
    // Taken from type even when the labels are the caller's own, so buttons must hold the answers
    // of that type.
    const int escapeAnswer = DefaultAnswer(type);
    std::vector<std::pair<QAbstractButton*, int>> made;
    for (const TButton& b : buttons) {
        const auto role = b.answer == IDOK || b.answer == IDYES ? QMessageBox::AcceptRole
                          : b.answer == IDNO                    ? QMessageBox::NoRole
                                                                : QMessageBox::RejectRole;
        QPushButton* button = box.addButton(QString::fromUtf8(b.label), role);
        made.emplace_back(button, b.answer);
        if (b.answer == escapeAnswer)
            box.setEscapeButton(button);
    }
    box.setDefaultButton(static_cast<QPushButton*>(made.front().first));
    box.exec();
    // The value of exec says nothing usable for buttons added by hand, so the clicked one is found
    // by its pointer; none clicked counts as Escape.
    for (const auto& [button, answer] : made)
        if (box.clickedButton() == button)
            return answer;
    return escapeAnswer;
}

} // namespace

void TInteractionSeam::SetScripted(bool on) { State().Scripted = on; }

bool TInteractionSeam::IsScripted() { return State().Scripted; }

void TInteractionSeam::QueueAnswer(int answer) { State().Answers.push_back(answer); }

void TInteractionSeam::QueueText(std::string answer) { State().Texts.push_back(std::move(answer)); }

const std::vector<TInteractionSeam::TRecord>& TInteractionSeam::Records() { return State().Records; }

void TInteractionSeam::ClearRecords() { State().Records.clear(); }

int TInteractionSeam::CountBeeps() {
    int count = 0;
    for (const TRecord& record : State().Records)
        count += record.kind == "Beep";
    return count;
}

// Scripted and OwnerResolver stay as they are: a scripted run is still scripted afterwards.
void TInteractionSeam::Reset() {
    State().Answers.clear();
    State().Texts.clear();
    State().Records.clear();
}

int TInteractionSeam::AskNumber(const TRecord& request, int scriptedDefault, const std::function<int()>& showReal) {
    TSeamState& state = State();
    if (!state.Scripted)
        return showReal();
    // Recorded before the queue is looked at, so a request answered by default is in the records
    // too. With only IDYES queued, a first box answers IDYES and a second scriptedDefault.
    state.Records.push_back(request);
    if (state.Answers.empty())
        return scriptedDefault;
    const int answer = state.Answers.front();
    state.Answers.pop_front();
    return answer;
}

std::string TInteractionSeam::AskText(const TRecord& request, const std::function<std::string()>& showReal) {
    TSeamState& state = State();
    if (!state.Scripted)
        return showReal();
    // Texts have their own queue, so a number queued for a message box is never taken here.
    state.Records.push_back(request);
    if (state.Texts.empty())
        return {};
    std::string answer = std::move(state.Texts.front());
    state.Texts.pop_front();
    return answer;
}

void TInteractionSeam::Beep(unsigned type) {
    if (State().Scripted)
        State().Records.push_back({"Beep", {}, {}, type});
    else
        QApplication::beep();
}

void TInteractionSeam::SetOwnerResolver(std::function<QWidget*(TWindow*)> resolver) {
    State().OwnerResolver = std::move(resolver);
}

QWidget* TInteractionSeam::OwnerWidget(TWindow* owner) {
    if (!owner || !State().OwnerResolver)
        return nullptr;
    return State().OwnerResolver(owner);
}

int MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type) {
    const TInteractionSeam::TRecord request{"MessageBox", text ? text : "", caption ? caption : "", type};
    return TInteractionSeam::AskNumber(request, DefaultAnswer(type), [&] {
        return ShowMessageBox(TInteractionSeam::OwnerWidget(owner), text, caption, type, ButtonsOf(type));
    });
}

void MessageBoxLater(const char* text, const char* caption, unsigned type) {
    // Copied because a posted box is shown after the caller's pointers may have gone. When
    // scripted, a posted box is likewise recorded, and its queued answer taken, only once the
    // event loop runs the call.
    std::string t = text ? text : "", c = caption ? caption : "";
    if (!QCoreApplication::instance()) {
        MessageBox(nullptr, t.c_str(), c.c_str(), type);
        return;
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [t = std::move(t), c = std::move(c), type] { MessageBox(nullptr, t.c_str(), c.c_str(), type); },
        Qt::QueuedConnection);
}

int MessageBoxEnregistrer(TWindow* owner, const char* text, const char* caption) {
    const unsigned type = MB_YESNOCANCEL | MB_ICONWARNING;
    const TInteractionSeam::TRecord request{"MessageBox", text ? text : "", caption ? caption : "", type};
    // IDCANCEL is also what DefaultAnswer gives for this type, so scripted and real boxes fall
    // back alike.
    return TInteractionSeam::AskNumber(request, IDCANCEL, [&] {
        return ShowMessageBox(TInteractionSeam::OwnerWidget(owner), text, caption, type,
                              {{"Enregistrer", IDYES}, {"Ne pas enregistrer", IDNO}, {"Annuler", IDCANCEL}});
    });
}

void MessageBeep(unsigned type) { TInteractionSeam::Beep(type); }

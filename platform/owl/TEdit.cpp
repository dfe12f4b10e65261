#include "platform/owl/TEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>

namespace {

class TFocusWatcher : public QObject {
public:
    TFocusWatcher(QObject* parent, std::function<void()>& gained, std::function<void()>& lost)
        : QObject(parent), Gained(gained), Lost(lost) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Undo and redo are the box's own while it has typing to undo or redo; otherwise the key
        // goes on to the window's command (the routine's undo).
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const auto* edit = static_cast<QLineEdit*>(watched);
            if ((key->matches(QKeySequence::Undo) && !edit->isUndoAvailable()) ||
                (key->matches(QKeySequence::Redo) && !edit->isRedoAvailable())) {
                event->ignore();
                return true;
            }
            return false;
        }
        if (event->type() == QEvent::FocusIn && Gained) {
            // A click that gives the focus then puts the caret where it was made: the handler
            // comes after it, so that what it selects stays selected.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, this, [this] {
                    if (Gained)
                        Gained();
                });
            else
                Gained();
        }
        else if (event->type() == QEvent::FocusOut && Lost &&
                 static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            Lost();
        return false;
    }

private:
    std::function<void()>& Gained;
    std::function<void()>& Lost;
};

} // namespace

TEdit::TEdit(TWindow* parent, int resId, unsigned textLimit)
    : TWindow(parent, nullptr, new QLineEdit), Limit(static_cast<int>(textLimit)) {
    Attr.Id = resId;
    auto* edit = static_cast<QLineEdit*>(GetHandle());
    // The window system's text limit holds back typing only: a text set by the program may be
    // longer, and the user can still shorten it, down to the limit.
    if (Limit > 0)
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this, edit](const QString& text) {
            // A new limit sets the text again, which puts the caret at the end and forgets what
            // can be undone: only when the limit changes, with the caret put back.
            const int limite = std::max(Limit, static_cast<int>(text.size()));
            if (edit->maxLength() != limite) {
                const int curseur = edit->cursorPosition();
                edit->setMaxLength(limite);
                edit->setCursorPosition(curseur);
            }
        });
    ApplyLimit(0);
    Watcher = new TFocusWatcher(edit, FocusHandler, KillFocusHandler);
    edit->installEventFilter(Watcher);
}

// The handlers go before the widget, whose destruction may still move the focus.
TEdit::~TEdit() {
    delete Watcher;
}

std::string TEdit::GetText() const {
    return static_cast<const QLineEdit*>(GetHandle())->text().toStdString();
}

void TEdit::SetText(const char* text) {
    auto* edit = static_cast<QLineEdit*>(GetHandle());
    const QString value = QString::fromUtf8(text ? text : "");
    ApplyLimit(static_cast<int>(value.size()));
    edit->setText(value);
    // The box shows the start of its text, as the window system's does.
    edit->setCursorPosition(0);
}

void TEdit::ApplyLimit(int length) {
    auto* edit = static_cast<QLineEdit*>(GetHandle());
    edit->setMaxLength(Limit > 0 ? std::max(Limit, length) : 32767);
}

void TEdit::SetSelection(int start, int end) {
    auto* edit = static_cast<QLineEdit*>(GetHandle());
    const int length = edit->text().size();
    const int last = end < 0 || end > length ? length : end;
    edit->setSelection(std::min(start, last), last - std::min(start, last));
}

bool TEdit::TextFits(const char* text) const {
    const auto* edit = static_cast<const QLineEdit*>(GetHandle());
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QMargins marges = edit->textMargins();
    // The box keeps a margin of 2 pixels on either side of its text.
    const int largeur = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
                        marges.left() - marges.right() - 2 * 2;
    return QFontMetrics(edit->font()).horizontalAdvance(QString::fromUtf8(text ? text : "")) <= largeur;
}

void TEdit::SetReadOnly(bool readOnly) {
    auto* edit = static_cast<QLineEdit*>(GetHandle());
    edit->setReadOnly(readOnly);
    // Only the field's own background is set: the rest still comes from the bar.
    QPalette colours;
    if (readOnly) {
        const QPalette normal = QApplication::palette(edit);
        for (const QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            colours.setColor(groupe, QPalette::Base, normal.color(groupe, QPalette::Window));
    }
    edit->setPalette(colours);
}

void TEdit::SetTip(const std::string& tip) {
    GetHandle()->setToolTip(QString::fromStdString(tip));
}

bool TEdit::IsReadOnly() const {
    return static_cast<const QLineEdit*>(GetHandle())->isReadOnly();
}

void TEdit::SetFocusHandler(std::function<void()> handler) {
    FocusHandler = std::move(handler);
}

void TEdit::SetKillFocusHandler(std::function<void()> handler) {
    KillFocusHandler = std::move(handler);
}

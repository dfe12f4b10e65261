#include "platform/owl/TEdit.h"

#include <QEvent>
#include <QLineEdit>

namespace {

class TFocusWatcher : public QObject {
public:
    TFocusWatcher(QObject* parent, std::function<void()>& handler) : QObject(parent), Handler(handler) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && Handler)
            Handler();
        return false;
    }

private:
    std::function<void()>& Handler;
};

} // namespace

TEdit::TEdit(TWindow* parent, int resId, unsigned textLimit) : TWindow(parent, nullptr, new QLineEdit) {
    Attr.Id = resId;
    auto* edit = static_cast<QLineEdit*>(GetHandle());
    if (textLimit > 0)
        edit->setMaxLength(static_cast<int>(textLimit));
    edit->installEventFilter(new TFocusWatcher(edit, FocusHandler));
}

std::string TEdit::GetText() const {
    return static_cast<const QLineEdit*>(GetHandle())->text().toStdString();
}

void TEdit::SetText(const char* text) {
    static_cast<QLineEdit*>(GetHandle())->setText(QString::fromUtf8(text ? text : ""));
}

void TEdit::SetFocusHandler(std::function<void()> handler) {
    FocusHandler = std::move(handler);
}

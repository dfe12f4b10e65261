#include "platform/owl/TDialog.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <deque>

#include "platform/owl/DialogResource.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"

namespace {

// Escape, Enter and the close box end the dialog through its handlers, as its buttons do.
class TDialogWidget : public QDialog {
public:
    TDialogWidget(TDialog* owner, QWidget* parent) : QDialog(parent), Owner(owner) {}
    void accept() override { Owner->CmOk(); }
    void reject() override { Owner->CmCancel(); }
    void Done(int result) { QDialog::done(result); }

private:
    TDialog* Owner;
};

std::deque<std::function<void(TDialog&)>>& Scripts() {
    static std::deque<std::function<void(TDialog&)>> scripts;
    return scripts;
}

// Dialog units to pixels, from the application font as the window system does from the dialog's.
QRect Pixels(int x, int y, int w, int h) {
    const QFontMetrics metrics(QApplication::font());
    const int ux = metrics.averageCharWidth();
    const int uy = metrics.height();
    return QRect(x * ux / 4, y * uy / 8, w * ux / 4, h * uy / 8);
}

} // namespace

TDialog::TDialog(TWindow* parent, const char* resourceName)
    : TWindow(nullptr, nullptr, new TDialogWidget(this, TInteractionSeam::OwnerWidget(parent))),
      ResourceName(resourceName ? resourceName : ""), Owner(parent) {
    static_cast<QDialog*>(GetHandle())->setModal(true);
}

TDialog::~TDialog() = default;

void TDialog::QueueScript(std::function<void(TDialog&)> script) {
    Scripts().push_back(std::move(script));
}

TWindow* TDialog::GetControl(int id) const {
    for (TWindow* child : GetChildren())
        if (child->GetId() == id)
            return child;
    return nullptr;
}

void TDialog::BuildControls() {
    const TDialogResource* resource = FindDialogResource(ResourceName.c_str());
    if (!resource)
        return;
    QWidget* dialog = GetHandle();
    SetCaption(resource->caption.c_str());
    dialog->setFixedSize(Pixels(0, 0, resource->w, resource->h).size());
    for (const TDialogControlResource& control : resource->controls) {
        const QRect place = Pixels(control.x, control.y, control.w, control.h);
        const QString text = QString::fromUtf8(control.text);
        if (TWindow* alias = GetControl(control.id)) {
            alias->Attr.X = place.x();
            alias->Attr.Y = place.y();
            alias->Attr.W = place.width();
            alias->Attr.H = place.height();
            if (auto* button = dynamic_cast<QAbstractButton*>(alias->GetHandle()))
                button->setText(text);
            continue;
        }
        QWidget* widget = nullptr;
        if (control.kind == TDialogControlResource::PushButton) {
            auto* button = new QPushButton(text, dialog);
            const int id = control.id;
            button->setDefault(id == IDOK);
            QObject::connect(button, &QPushButton::clicked, button, [this, id] {
                if (id == IDOK)
                    CmOk();
                else if (id == IDCANCEL)
                    CmCancel();
            });
            widget = button;
        } else {
            widget = new QLabel(text, dialog);
        }
        widget->setGeometry(place);
    }
}

int TDialog::Execute() {
    const TDialogResource* resource = FindDialogResource(ResourceName.c_str());
    if (!resource)
        return IDCANCEL;
    BuildControls();
    Create();
    Result = IDCANCEL;
    if (TInteractionSeam::IsScripted() && !Scripts().empty()) {
        const auto script = std::move(Scripts().front());
        Scripts().pop_front();
        script(*this);
    }
    const TInteractionSeam::TRecord request{"Dialog", ResourceName, resource->caption, 0};
    const int answer = TInteractionSeam::AskNumber(request, IDCANCEL, [this] {
        static_cast<QDialog*>(GetHandle())->exec();
        return Result;
    });
    if (TInteractionSeam::IsScripted()) {
        if (answer == IDOK)
            CmOk();
        else
            CmCancel();
    }
    return Result;
}

void TDialog::CmOk() {
    CloseWindow(IDOK);
}

void TDialog::CmCancel() {
    CloseWindow(IDCANCEL);
}

void TDialog::CloseWindow(int result) {
    Result = result;
    auto* dialog = static_cast<TDialogWidget*>(GetHandle());
    if (dialog->isVisible())
        dialog->Done(result);
}

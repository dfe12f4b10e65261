/*
 * Turns a registered template into a Qt dialog. The template's style decides in the constructor
 * between a modal widget and a child one; SetupWindow then makes or adopts a widget for each
 * control and fills TabStops and Items, which serve the focus moves and the lookups by id. Control
 * objects must therefore exist before set-up. Execute runs a modal dialog and returns Result,
 * which CloseWindow stores; the OK and Cancel buttons made here, the keys and the close box all
 * pass through the virtual CmOk and CmCancel on the way there.
 */
#include "platform/owl/TDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <deque>

#include "platform/owl/DialogResource.h"
#include "platform/owl/TWindowWidget.h"
#include "platform/win/Interaction.h"
#include "platform/win/QtFont.h"
#include "platform/win/WinConst.h"

namespace {

// A template's text is the French source of its translation under "Dialogue".
QString TexteModele(const char* texte) {
    return texte && *texte ? QCoreApplication::translate("Dialogue", texte) : QString();
}

// Escape, Enter and the close box end the dialog through its handlers, as its buttons do.
class TDialogWidget : public QDialog {
public:
    TDialogWidget(TDialog* owner, QWidget* parent) : QDialog(parent), Owner(owner) {}
    void accept() override { Owner->CmOk(); }
    void reject() override { Owner->CmCancel(); }
    // Reaches QDialog's own ending directly: accept and reject lead back to CmOk and CmCancel, so
    // calling them from CloseWindow would recurse.
    void Done(int result) { QDialog::done(result); }

private:
    TDialog* Owner;
};

// A modeless dialog inside its parent: its own tab stops, and the frame of WS_BORDER.
class TChildDialogWidget : public TWindowWidget {
public:
    TChildDialogWidget(TDialog* owner, bool border) : TWindowWidget(owner, nullptr), Border(border) {}

protected:
    // Qt hands a Tab from a child widget up through its parents; answering it here keeps the focus
    // among the dialog's own stops.
    bool focusNextPrevChild(bool next) override {
        return Owner && static_cast<TDialog*>(Owner)->FocusNextTabStop(next);
    }
    void paintEvent(QPaintEvent* event) override {
        TWindowWidget::paintEvent(event);
        if (!Border)
            return;
        QPainter painter(this);
        painter.setPen(Qt::black);
        // An outline drawn with this pen reaches one pixel past the rectangle's width and height,
        // hence the -1: a widget 100 wide gets its right edge at x = 99.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    bool Border;
};

// First in, first out: each script serves one Execute.
std::deque<std::function<void(TDialog&)>>& Scripts() {
    static std::deque<std::function<void(TDialog&)>> scripts;
    return scripts;
}

// An unknown template counts as modal, and Execute then returns IDCANCEL for it.
bool IsChildTemplate(const char* name) {
    const TDialogResource* resource = FindDialogResource(name);
    return resource && (resource->style & WS_CHILD);
}

// Called while the base class's arguments are evaluated, so dialog is not constructed yet: its
// pointer may be stored here but not used.
QWidget* DialogWidget(TDialog* dialog, TWindow* parent, const char* name) {
    if (IsChildTemplate(name))
        return new TChildDialogWidget(dialog, (FindDialogResource(name)->style & WS_BORDER) != 0);
    auto* widget = new TDialogWidget(dialog, TInteractionSeam::OwnerWidget(parent));
    widget->setModal(true);
    return widget;
}

// 8 points give (768 + 36) / 72 = 11 pixels, the nearest to 10.67. A template that names no face
// takes the application's font, and its point size is then ignored.
QFont DialogFont(const TDialogResource& resource) {
    if (resource.fontFace.empty())
        return QApplication::font();
    // Points to pixels at 96 pixels per inch, rounded as the window system does.
    const int pixels = (resource.fontPoints * 96 + 36) / 72;
    return ToQFont(TFont(resource.fontFace.c_str()), -pixels);
}

// Dialog units to pixels: a quarter of the average width of the letters across, an eighth of
// the font's height down, as the window system measures a dialog's font.
class TDialogUnits {
public:
    // Measured once a font: every property bar of a kind is made from the same template, and
    // the routine's bars are made again at each opening, undo and change of sheet.
    explicit TDialogUnits(const QFont& font) {
        static QHash<QString, std::pair<int, int>> mesures;
        const QString cle = font.key();
        auto mesure = mesures.constFind(cle);
        if (mesure == mesures.constEnd()) {
            const QFontMetrics metrics(font);
            const int letters = metrics.horizontalAdvance(
                QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
            // Halves the width of a letter pair, rounding up: 338 pixels for the 52 letters give
            // 13 a pair, then (13 + 1) / 2 = 7. The minimum of 1 keeps controls from shrinking to
            // nothing.
            mesure = mesures.insert(cle, {std::max(1, (letters / 26 + 1) / 2), std::max(1, metrics.height())});
        }
        Ux = mesure->first;
        Uy = mesure->second;
    }
    // Divisions drop the fraction: with Ux 6 and Uy 13, a control 50 by 14 units becomes 75 by 22
    // pixels. The offset moves the place and leaves the size alone.
    QRect Pixels(int x, int y, int w, int h, int offset = 0) const {
        return QRect(x * Ux / 4 + offset, y * Uy / 8 + offset, w * Ux / 4, h * Uy / 8);
    }

private:
    int Ux;
    int Uy;
};

} // namespace

// Only a child dialog gets parent as its parent window; a modal one just has it as owner. The base
// class is initialised before the members, so its arguments must use resourceName, not
// ResourceName.
TDialog::TDialog(TWindow* parent, const char* resourceName)
    : TWindow(IsChildTemplate(resourceName) ? parent : nullptr, nullptr, DialogWidget(this, parent, resourceName)),
      ResourceName(resourceName ? resourceName : ""), Owner(parent), Modeless(IsChildTemplate(resourceName)) {
    if (Modeless)
        Attr.Style = FindDialogResource(resourceName)->style;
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

std::vector<int> TDialog::GetTabStops() const {
    std::vector<int> ids;
    for (const auto& [id, widget] : TabStops)
        ids.push_back(id);
    return ids;
}

bool TDialog::FocusFirstTabStop() {
    for (const auto& [id, widget] : TabStops)
        if (widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return true;
        }
    return false;
}

bool TDialog::FocusNextTabStop(bool next) {
    const int n = static_cast<int>(TabStops.size());
    if (n == 0)
        return false;
    const QWidget* focus = GetHandle()->focusWidget();
    // Without a focused stop the search starts just outside the list: of 4 stops, Tab goes to -1 +
    // 1 = 0 and Shift+Tab to 4 - 1 = 3.
    int from = next ? -1 : n;
    for (int i = 0; i < n; ++i)
        if (TabStops[i].second == focus)
            from = i;
    // Disabled stops are passed over. The last of the n steps comes back to the focused stop, so a
    // sole enabled one keeps the focus.
    for (int step = 1; step <= n; ++step) {
        // The added n keeps the index positive when going back: from 0 of 4, (-1 % 4 + 4) % 4 = 3.
        const int i = ((from + (next ? step : -step)) % n + n) % n;
        QWidget* widget = TabStops[i].second;
        if (widget->isEnabled()) {
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

TRect TDialog::GetDlgItemRect(int id) const {
    for (const auto& [itemId, widget] : Items)
        if (itemId == id) {
            const QRect g = widget->geometry();
            // The right and bottom edges are exclusive, whereas QRect::right() is one less: left
            // 10 and width 50 give 60.
            return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
        }
    return {};
}

std::string TDialog::GetDlgItemText(int id) const {
    for (const auto& [itemId, widget] : Items) {
        if (itemId != id)
            continue;
        if (auto* button = dynamic_cast<const QAbstractButton*>(widget))
            return button->text().toStdString();
        if (auto* label = dynamic_cast<const QLabel*>(widget))
            return label->text().toStdString();
        if (auto* edit = dynamic_cast<const QLineEdit*>(widget))
            return edit->text().toStdString();
    }
    return {};
}

TSize TDialog::GetTemplateSize(const char* resourceName) {
    const TDialogResource* resource = FindDialogResource(resourceName);
    if (!resource)
        return {};
    // Must match the border that BuildControls adds to each place: a framed child of 200 by 100
    // measures 202 by 102 outside.
    const int border = (resource->style & WS_CHILD) && (resource->style & WS_BORDER) ? 1 : 0;
    const QSize client = TDialogUnits(DialogFont(*resource)).Pixels(0, 0, resource->w, resource->h).size();
    return {client.width() + 2 * border, client.height() + 2 * border};
}

void TDialog::SetupWindow() {
    // Comes first so that the control objects hold their template places and texts before the base
    // class's set-up runs.
    BuildControls();
    TWindow::SetupWindow();
}

void TDialog::BuildControls() {
    const TDialogResource* resource = FindDialogResource(ResourceName.c_str());
    if (!resource)
        return;
    QWidget* dialog = GetHandle();
    const QFont font = DialogFont(*resource);
    dialog->setFont(font);
    const TDialogUnits units(font);
    // The frame of WS_BORDER lies outside the client area, where the controls are placed.
    const int border = Modeless && (resource->style & WS_BORDER) ? 1 : 0;
    SetCaption(TexteModele(resource->caption.c_str()).toUtf8().constData());
    const TSize size = GetTemplateSize(ResourceName.c_str());
    dialog->setFixedSize(size.cx, size.cy);
    TabStops.clear();
    Items.clear();
    for (const TDialogControlResource& control : resource->controls) {
        const QRect place = units.Pixels(control.x, control.y, control.w, control.h, border);
        const QString text = TexteModele(control.text);
        QWidget* widget = nullptr;
        // An existing control object keeps its own widget and only receives its place, through
        // Attr, and its text. The branches below make plain widgets for controls that have no
        // object.
        if (TWindow* alias = GetControl(control.id)) {
            alias->Attr.X = place.x();
            alias->Attr.Y = place.y();
            alias->Attr.W = place.width();
            alias->Attr.H = place.height();
            widget = alias->GetHandle();
            if (auto* button = dynamic_cast<QAbstractButton*>(widget))
                button->setText(text);
            else if (auto* label = dynamic_cast<QLabel*>(widget))
                label->setText(text);
        } else if (control.kind == TDialogControlResource::PushButton) {
            auto* button = new QPushButton(text, dialog);
            const int id = control.id;
            button->setDefault(id == IDOK);
            // The button is also the context object, so the connection ends with it. Ids other
            // than IDOK and IDCANCEL do nothing here; a control that needs more must have its own
            // control object.
            QObject::connect(button, &QPushButton::clicked, button, [this, id] {
                if (id == IDOK)
                    CmOk();
                else if (id == IDCANCEL)
                    CmCancel();
            });
            widget = button;
            widget->setGeometry(place);
        } else if (control.kind == TDialogControlResource::Edit) {
            widget = new QLineEdit(dialog);
            widget->setGeometry(place);
        } else {
            widget = new QLabel(text, dialog);
            widget->setGeometry(place);
        }
        // An id of -1 marks a control that cannot be looked up, and several may share it.
        if (control.id != -1)
            Items.emplace_back(control.id, widget);
        if (control.kind == TDialogControlResource::Static) {
            // Clicks on a static fall through to the dialog, as the window system's do.
            widget->setFocusPolicy(Qt::NoFocus);
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        } else if (control.tabStop) {
            // The order of the template becomes the order in which FocusNextTabStop goes round.
            widget->setFocusPolicy(Qt::StrongFocus);
            TabStops.emplace_back(control.id, widget);
        } else {
            widget->setFocusPolicy(Qt::ClickFocus);
        }
    }
}

int TDialog::Execute() {
    const TDialogResource* resource = FindDialogResource(ResourceName.c_str());
    if (!resource || Modeless)
        return IDCANCEL;
    Create();
    // Stands until CloseWindow replaces it: if an override of CmOk refuses to close, a scripted
    // run ends as cancelled.
    Result = IDCANCEL;
    if (TInteractionSeam::IsScripted() && !Scripts().empty()) {
        // Taken off the queue before it runs, so that a dialog opened by the script gets the next
        // script and not this one again.
        const auto script = std::move(Scripts().front());
        Scripts().pop_front();
        script(*this);
    }
    const TInteractionSeam::TRecord request{"Dialog", ResourceName, resource->caption, 0};
    const int answer = TInteractionSeam::AskNumber(request, IDCANCEL, [this] {
        auto* dialog = static_cast<QDialog*>(GetHandle());
        // Blocks until the dialog ends. Its return value is not needed, since CloseWindow has
        // stored Result by then.
        dialog->exec();
        // The window the dialog belonged to takes the keyboard back, as the window system gives
        // it back to a modal dialog's owner.
        if (QWidget* proprietaire = dialog->parentWidget(); proprietaire && proprietaire->window()->isVisible())
            proprietaire->window()->activateWindow();
        return Result;
    });
    // The scripted answer goes through the handlers, so that overrides do their checks and
    // transfers as for a pressed button. Any answer but IDOK cancels.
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
    if (Modeless) {
        // The window is hidden, not destroyed, so its controls keep their contents.
        Show(SW_HIDE);
        return;
    }
    // The cast holds because DialogWidget makes a TDialogWidget for every dialog that is not
    // modeless. One that is not on screen has no event loop to end, and the stored Result is
    // enough.
    auto* dialog = static_cast<TDialogWidget*>(GetHandle());
    if (dialog->isVisible())
        dialog->Done(result);
}

bool TDialog::EvCommand(unsigned id) {
    if (id == IDOK) {
        CmOk();
        return true;
    }
    if (id == IDCANCEL) {
        CmCancel();
        return true;
    }
    return TWindow::EvCommand(id);
}

// Goes through the virtual EvCommand, so an override sees Enter and Escape as commands. Other keys
// stop here and do not reach the base class.
void TDialog::EvKeyDown(unsigned key, unsigned, unsigned) {
    if (key == VK_RETURN)
        EvCommand(IDOK);
    else if (key == VK_ESCAPE)
        EvCommand(IDCANCEL);
}

/*
 * A tool bar button that keeps its own state and mirrors it into a Qt tool button. The setters
 * store the value first and then pass it to the widget; without a widget they only store it, and
 * CreateWidget applies it later. A click goes through Clicked, which settles the new state,
 * releases the neighbours of an exclusive button, and then sends the command to the gadget window.
 */
#include "platform/owl/TButtonGadget.h"

#include "platform/owl/TGadgetWindow.h"

#include <QPixmap>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

TButtonGadget::TButtonGadget(int glyphResId, unsigned commandId, TType type, bool enabled, TState state,
                             bool repeat)
    : TGadget(static_cast<int>(commandId), None), Glyph(glyphResId), CommandId(commandId), Type(type),
      State(state), Enabled(enabled), Repeat(repeat) {}

namespace {

// A tool button as large as its own glyph: a plain one on a tool bar takes the bar's icon size,
// and a glyph wider than that (the demonstration's play button) would shrink to a speck.
class TGlyphButton : public QToolButton {
public:
    using QToolButton::QToolButton;

    QSize sizeHint() const override {
        QStyleOptionToolButton option = Option();
        return style()->sizeFromContents(QStyle::CT_ToolButton, &option, option.iconSize, this);
    }
    // With the minimum equal to the hint, a layout does not squeeze the button below its glyph.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        const QStyleOptionToolButton option = Option();
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }

private:
    // Measuring and painting both start from this option, so the room reserved and the glyph drawn
    // agree.
    QStyleOptionToolButton Option() const {
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.iconSize = iconSize();
        return option;
    }
};

} // namespace

QWidget* TButtonGadget::CreateWidget(QWidget* bar) {
    auto* button = new TGlyphButton(bar);
    const QString path = QStringLiteral(":/glyphs/%1.png").arg(Glyph);
    QPixmap glyph(path);
    if (glyph.isNull()) {
        // A null pixmap measures 0 x 0, which would leave the icon without a size.
        glyph = QPixmap(20, 18);
        glyph.fill(Qt::transparent);
        button->setIcon(QIcon(glyph));
    } else {
        // Built from the name, the icon also finds the glyph's "@2x" version for dense screens.
        button->setIcon(QIcon(path));
    }
    button->setIconSize(glyph.size());
    button->setCheckable(Type != Command);
    button->setAutoRepeat(Repeat);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    // Connected to clicked and not to toggled: the setChecked in ShowState emits only the latter,
    // so a state set from code sends no command. With Repeat, Qt emits clicked again while the
    // button is held, and the command repeats with it.
    QObject::connect(button, &QToolButton::clicked, button, [this] { Clicked(); });
    // Must come before the next two calls, which reach the widget through Handle and would
    // otherwise leave it untouched.
    Handle = button;
    ShowState();
    SetTip(Tip);
    return button;
}

void TButtonGadget::SetTip(const std::string& tip) {
    Tip = tip;
    if (auto* button = static_cast<QToolButton*>(Handle)) {
        button->setToolTip(QString::fromStdString(Tip));
        button->setStatusTip(QString::fromStdString(Tip));
    }
}

void TButtonGadget::SetButtonState(TState state) {
    State = state;
    if (Type == Exclusive && State == Down && Window) {
        // The group is the run of adjacent exclusive buttons around this one.
        const std::vector<TGadget*>& gadgets = Window->GetGadgets();
        const auto isExclusive = [](TGadget* g) {
            auto* b = dynamic_cast<TButtonGadget*>(g);
            return b && b->Type == Exclusive;
        };
        auto self = std::find(gadgets.begin(), gadgets.end(), this);
        if (self != gadgets.end()) {
            // Walks back to the start of the run, then forward to its end. With exclusive A and B,
            // a separator, then exclusive C, pressing B goes back to A, releases it and stops at
            // the separator; C keeps its state.
            auto first = self;
            while (first != gadgets.begin() && isExclusive(*(first - 1)))
                --first;
            for (auto it = first; it != gadgets.end() && isExclusive(*it); ++it)
                if (*it != this) {
                    // The cast holds because isExclusive has just checked the type.
                    auto* other = static_cast<TButtonGadget*>(*it);
                    other->State = Up;
                    other->ShowState();
                }
        }
    }
    ShowState();
}

void TButtonGadget::SetEnabled(bool enabled) {
    Enabled = enabled;
    ShowState();
}

// Qt has already flipped a checkable button when this runs, but State decides and ShowState puts
// the check mark back in line. A second click on an exclusive button that is down therefore leaves
// it down, and still sends the command.
void TButtonGadget::Clicked() {
    if (Type == Exclusive)
        SetButtonState(Down);
    else if (Type == NonExclusive)
        SetButtonState(State == Down ? Up : Down);
    // Sent last, so that whoever handles the command reads the new state.
    if (Window)
        Window->EvCommand(CommandId);
}

void TButtonGadget::ShowState() {
    auto* button = static_cast<QToolButton*>(Handle);
    if (!button)
        return;
    button->setEnabled(Enabled);
    // Indeterminate shows as unchecked, like Up; a click on a non-exclusive button in that state
    // makes it Down.
    if (button->isCheckable())
        button->setChecked(State == Down);
}

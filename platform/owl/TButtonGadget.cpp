#include "platform/owl/TButtonGadget.h"

#include "platform/owl/TGadgetWindow.h"

#include <QPixmap>
#include <QToolButton>

TButtonGadget::TButtonGadget(int glyphResId, unsigned commandId, TType type, bool enabled, TState state,
                             bool repeat)
    : TGadget(static_cast<int>(commandId), None), Glyph(glyphResId), CommandId(commandId), Type(type),
      State(state), Enabled(enabled), Repeat(repeat) {}

QWidget* TButtonGadget::CreateWidget(QWidget* bar) {
    auto* button = new QToolButton(bar);
    QPixmap glyph(QStringLiteral(":/glyphs/%1.png").arg(Glyph));
    if (glyph.isNull()) {
        glyph = QPixmap(20, 18);
        glyph.fill(Qt::transparent);
    }
    button->setIcon(QIcon(glyph));
    button->setIconSize(glyph.size());
    button->setCheckable(Type != Command);
    button->setAutoRepeat(Repeat);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    QObject::connect(button, &QToolButton::clicked, button, [this] { Clicked(); });
    Handle = button;
    ShowState();
    return button;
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
            auto first = self;
            while (first != gadgets.begin() && isExclusive(*(first - 1)))
                --first;
            for (auto it = first; it != gadgets.end() && isExclusive(*it); ++it)
                if (*it != this) {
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

void TButtonGadget::Clicked() {
    if (Type == Exclusive)
        SetButtonState(Down);
    else if (Type == NonExclusive)
        SetButtonState(State == Down ? Up : Down);
    if (Window)
        Window->EvCommand(CommandId);
}

void TButtonGadget::ShowState() {
    auto* button = static_cast<QToolButton*>(Handle);
    if (!button)
        return;
    button->setEnabled(Enabled);
    if (button->isCheckable())
        button->setChecked(State == Down);
}

/*
 * Keeps a range and a position in plain fields and mirrors them in a Qt slider once it exists.
 * Changes from code go from the fields to the slider through Show; changes by the user come back
 * through Moved, which sends the command. The Showing flag keeps the two directions apart.
 */
#include "platform/owl/TSliderGadget.h"

#include "platform/owl/TGadgetWindow.h"

#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

// A click on the groove puts the handle there at once and the drag goes on from it.
class TJumpSlider : public QSlider {
public:
    using QSlider::QSlider;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            QStyleOptionSlider option;
            initStyleOption(&option);
            const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
            if (!handle.contains(event->position().toPoint())) {
                const QRect groove =
                    style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
                // Centres the handle on the click. With a groove at 0 of width 110 and a handle of
                // 10, a click at 60 gives x 55 out of a span of 100, which is 110 on a range of 0
                // to 200.
                const int x = int(event->position().x()) - groove.x() - handle.width() / 2;
                const int span = groove.width() - handle.width();
                setSliderPosition(
                    QStyle::sliderValueFromPosition(minimum(), maximum(), std::clamp(x, 0, span), span));
            }
        }
        // The handle now lies under the pointer, so the base class takes the press as the start of
        // a drag.
        QSlider::mousePressEvent(event);
    }
};

} // namespace

TSliderGadget::TSliderGadget(unsigned commandId, int minimum, int maximum, int minimumWidth)
    : TGadget(static_cast<int>(commandId), None), CommandId(commandId), Minimum(minimum),
      Maximum(std::max(minimum, maximum)), Position(minimum), MinimumWidth(minimumWidth) {}

QWidget* TSliderGadget::CreateWidget(QWidget* bar) {
    auto* slider = new TJumpSlider(Qt::Horizontal, bar);
    slider->setFocusPolicy(Qt::ClickFocus);
    slider->setMinimumWidth(MinimumWidth);
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    slider->setTracking(true);
    QObject::connect(slider, &QSlider::valueChanged, slider, [this](int value) {
        if (!Showing)
            Moved(value);
    });
    Handle = slider;
    // Applies the range and position set before the widget existed.
    Show();
    return slider;
}

void TSliderGadget::SetRange(int minimum, int maximum) {
    Minimum = minimum;
    Maximum = std::max(minimum, maximum);
    Position = std::clamp(Position, Minimum, Maximum);
    Show();
}

void TSliderGadget::SetPosition(int position) {
    Position = std::clamp(position, Minimum, Maximum);
    Show();
}

bool TSliderGadget::IsDragging() const {
    const auto* slider = static_cast<const QSlider*>(Handle);
    return slider && slider->isSliderDown();
}

void TSliderGadget::Moved(int position) {
    // Stored before the command goes out, so that its handler reads the new value from
    // GetPosition.
    Position = position;
    if (Window)
        Window->EvCommand(CommandId);
}

void TSliderGadget::Show() {
    auto* slider = static_cast<QSlider*>(Handle);
    if (!slider)
        return;
    // Raised before setRange, which can itself change the value and emit valueChanged.
    Showing = true;
    slider->setRange(Minimum, Maximum);
    slider->setValue(Position);
    // A page is a tenth of the range, a key step a hundredth.
    slider->setPageStep(std::max(1, (Maximum - Minimum) / 10));
    slider->setSingleStep(std::max(1, (Maximum - Minimum) / 100));
    Showing = false;
}

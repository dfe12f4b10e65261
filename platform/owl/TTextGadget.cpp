#include "platform/owl/TTextGadget.h"

#include "platform/owl/GadgetFrame.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The field's label, calling the gadget's handler on a click.
class TLabelCliquable : public QLabel {
public:
    TLabelCliquable(const QString& text, QWidget* parent, const std::function<void()>& click)
        : QLabel(text, parent), Click(click) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && Click && rect().contains(event->position().toPoint()))
            Click();
        QLabel::mouseReleaseEvent(event);
    }

    // A field that may give way asks for its whole width, as the fixed ones have it: it narrows
    // only when the bar lacks room.
    QSize sizeHint() const override {
        QSize hint = QLabel::sizeHint();
        if (maximumWidth() < QWIDGETSIZE_MAX)
            hint.setWidth(maximumWidth());
        return hint;
    }

    // A text wider than the field is cut with "…" rather than clipped mid-letter.
    void paintEvent(QPaintEvent* event) override {
        const QRect room = contentsRect().adjusted(margin() + 2, 0, -margin() - 2, 0);
        if (fontMetrics().horizontalAdvance(text()) <= room.width()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        painter.drawText(room, alignment(),
                         fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }

private:
    const std::function<void()>& Click;
};

} // namespace

TTextGadget::TTextGadget(int id, TBorderStyle border, TAlign align, int numChars, const char* text)
    : TGadget(id, border), Align(align), NumChars(numChars), Text(text ? text : "") {}

void TTextGadget::SetText(const char* text) {
    Text = text ? text : "";
    if (auto* label = static_cast<QLabel*>(Handle)) {
        label->setText(QString::fromStdString(Text));
        FontChanged();
    }
}

void TTextGadget::SetClickHandler(std::function<void()> clic) {
    Click = std::move(clic);
    if (Handle)
        Handle->setCursor(Click ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TTextGadget::SetShrinkable(int minChars) {
    MinChars = std::max(1, minChars);
    FontChanged();
}

void TTextGadget::SetLongestText(const char* text) {
    LongestText = text ? text : "";
    FontChanged();
}

QWidget* TTextGadget::CreateWidget(QWidget* bar) {
    auto* label = new TLabelCliquable(QString::fromStdString(Text), bar, Click);
    if (Click)
        label->setCursor(Qt::PointingHandCursor);
    SetGadgetFrame(label, GetBorderStyle());
    const Qt::Alignment horizontal =
        Align == Left ? Qt::AlignLeft : Align == Right ? Qt::AlignRight : Qt::AlignHCenter;
    label->setAlignment(horizontal | Qt::AlignVCenter);
    Handle = label;
    FontChanged();
    return label;
}

void TTextGadget::FontChanged() {
    auto* label = static_cast<QLabel*>(Handle);
    if (!label)
        return;
    // numChars average characters, widened to the widest text shown so far: a text is never cut,
    // and the bar does not shift back and forth as shorter ones come.
    const QFontMetrics metrics(label->font());
    const int textWidth = std::max({NumChars * metrics.averageCharWidth(),
                                    metrics.horizontalAdvance(QString::fromStdString(Text)),
                                    metrics.horizontalAdvance(QString::fromStdString(LongestText))});
    if (MinChars > 0) {
        const int frame = 2 * label->frameWidth() + 4;
        label->setMinimumWidth(std::min(textWidth, MinChars * metrics.averageCharWidth()) + frame);
        label->setMaximumWidth(textWidth + frame);
        label->setToolTip(QString::fromStdString(Text));
        return;
    }
    const int width = std::max(label->minimumWidth(), textWidth + 2 * label->frameWidth() + 4);
    label->setFixedWidth(width);
}

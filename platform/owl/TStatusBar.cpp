/*
 * Shows a message that can act as a link, next to gadgets and passing tips. SetText stores the
 * message and asks ShowsLink whether to give it the hand cursor and tip; a click asks again before
 * calling Follow. Until SetMessageLink supplies both functions, messages are plain text.
 */
#include "platform/owl/TStatusBar.h"

#include "platform/owl/GadgetFrame.h"

#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>

namespace {

// The message area, which reports a left click.
class MessageLabel : public QLabel {
public:
    std::function<void()> Clicked;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && Clicked)
            Clicked();
        QLabel::mousePressEvent(event);
    }
};

QStatusBar* NewStatusBar() {
    auto* bar = new QStatusBar;
    bar->setSizeGripEnabled(false);
    return bar;
}

} // namespace

TStatusBar::TStatusBar(TWindow* parent, TGadget::TBorderStyle border, unsigned)
    : TGadgetWindow(parent, NewStatusBar()), Message(new MessageLabel) {
    SetGadgetFrame(Message, border);
    // The stretch of 1 gives the message the width that the gadgets leave free.
    static_cast<QStatusBar*>(GetHandle())->addWidget(Message, 1);
    static_cast<MessageLabel*>(Message)->Clicked = [this] {
        // The text is copied: following it may show another message.
        if (ShowsLink())
            Follow(std::string(Text));
    };
}

void TStatusBar::SetText(const char* text) {
    Text = text ? text : "";
    Message->setText(QString::fromStdString(Text));
    const bool link = ShowsLink();
    Message->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Message->setToolTip(link ? QString::fromStdString(LinkTip) : QString());
}

void TStatusBar::SetMessageLink(std::function<bool(const std::string&)> leads,
                                std::function<void(const std::string&)> follow, const std::string& tip) {
    Leads = std::move(leads);
    Follow = std::move(follow);
    LinkTip = tip;
    // SetText assigns to Text, so it is given a copy and not Text's own buffer. The call refreshes
    // the cursor and tip of the message already shown.
    const std::string text = Text;
    SetText(text.c_str());
}

bool TStatusBar::ShowsLink() {
    return Leads && Follow && Leads(Text);
}

// Qt shows a tip in place of the message label and brings the label back when it is cleared, so
// Text is not touched.
void TStatusBar::ShowTip(const std::string& tip) {
    auto* bar = static_cast<QStatusBar*>(GetHandle());
    if (tip.empty())
        bar->clearMessage();
    else
        bar->showMessage(QString::fromStdString(tip));
}

void TStatusBar::AddGadgetWidget(QWidget* widget) {
    // Permanent widgets stay visible while a tip is shown.
    static_cast<QStatusBar*>(GetHandle())->addPermanentWidget(widget);
}

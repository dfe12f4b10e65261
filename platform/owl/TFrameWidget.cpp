#include "platform/owl/TFrameWidget.h"

#include "platform/owl/TFrameWindow.h"

#include <QCloseEvent>
#include <QStatusTipEvent>

TFrameWidget::TFrameWidget(TFrameWindow* owner) : Owner(owner) {}

void TFrameWidget::closeEvent(QCloseEvent* event) {
    if (!Owner || Owner->CloseRequested())
        event->accept();
    else
        event->ignore();
}

void TFrameWidget::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (Owner && event->type() == QEvent::WindowStateChange) {
        const TRect client = Owner->GetClientRect();
        Owner->EvSize(Owner->SizeType(), client.Size());
    }
}

// The frame's own status bar shows the tips of the buttons and menu items under the mouse.
bool TFrameWidget::event(QEvent* event) {
    if (Owner && event->type() == QEvent::StatusTip) {
        Owner->ShowStatusTip(static_cast<QStatusTipEvent*>(event)->tip().toStdString());
        return true;
    }
    return QMainWindow::event(event);
}

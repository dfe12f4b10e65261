/*
 * Passes the main window's close requests and state changes to the frame that owns it; once the
 * frame's destructor has cleared Owner, a close is accepted without asking.
 */
#include "platform/owl/TFrameWidget.h"

#include "platform/owl/TFrameWindow.h"

#include <QCloseEvent>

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

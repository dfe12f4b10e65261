#pragma once

#include <QMainWindow>

class TFrameWindow;

// The main window of a frame: closing asks the frame, state changes reach its EvSize.
class TFrameWidget : public QMainWindow {
public:
    explicit TFrameWidget(TFrameWindow* owner);

    TFrameWindow* Owner;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
};

#pragma once

#include <QWidget>

class TWindow;

// The widget of a TWindow: hands Qt's events to the window's handlers. The window clears
// Owner when it goes, so late events fall on nothing. Qt fills the window's background
// colour before each paint; Paint's erase flag tells whether an erase was asked for.
class TWindowWidget : public QWidget {
public:
    TWindowWidget(TWindow* owner, QWidget* parent);

    TWindow* Owner;

    // Qt key code to the window system's virtual key (0 when it has none).
    static unsigned VirtualKey(int qtKey);
    // Events being handled by windows: a window destroyed by a handler leaves its widget to be
    // deleted once the event is over, as the window system allows a window to destroy itself.
    static int Dispatching;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab reaches the handlers as any key, as in a plain window.
    bool focusNextPrevChild(bool next) override;
};

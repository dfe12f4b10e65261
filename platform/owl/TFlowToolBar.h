#pragma once

#include <QWidget>

class TFlowLayout;

// A tool bar whose gadgets go on as many rows as its width needs, so that none is ever hidden:
// on a narrow window (a small screen, a scale factor of 2) the bar grows downwards.
class TFlowToolBar : public QWidget {
public:
    TFlowToolBar();

    void AddWidget(QWidget* widget);
    // The height the gadgets take at width w.
    int HeightForWidth(int w) const;
    // The width of the gadgets on a single row.
    int SingleRowWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TFlowLayout* Flow;
};

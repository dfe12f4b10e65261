/*
 * Wraps a bar's widgets over several rows and paints the result as a horizontal tool bar panel.
 * One routine, Place, serves both measuring and positioning, so the height announced for a width
 * matches the rows later laid out at that width. The widget asks the layout for its sizes, and Qt
 * calls the layout's setGeometry when the bar is resized. Sizes come from each item's sizeHint,
 * margins and spacing from the current style.
 */
#include "platform/owl/TFlowToolBar.h"

#include <QLayout>
#include <QStyleOptionToolBar>
#include <QStylePainter>

#include <algorithm>
#include <vector>

// Lays its items left to right, breaking to a new row where the next would pass the right edge;
// every row is as high as the tallest item, each item centred in it.
class TFlowLayout : public QLayout {
public:
    explicit TFlowLayout(QWidget* parent) : QLayout(parent) {}
    // The layout owns its items, not their widgets; takeAt answers null once the list is empty,
    // which ends the loop.
    ~TFlowLayout() override {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem* item) override { Items.push_back(item); }
    int count() const override { return static_cast<int>(Items.size()); }
    QLayoutItem* itemAt(int i) const override { return i >= 0 && i < count() ? Items[i] : nullptr; }
    // Ownership of the item passes to the caller. An index out of range must give null, as Qt
    // walks layouts until it gets one.
    QLayoutItem* takeAt(int i) override {
        if (i < 0 || i >= count())
            return nullptr;
        QLayoutItem* item = Items[i];
        Items.erase(Items.begin() + i);
        return item;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return Place(QRect(0, 0, w, 0), false); }
    QSize sizeHint() const override { return {SingleRow(), heightForWidth(SingleRow())}; }
    // Wide enough for the widest item alone, and as high as the rows that width leads to.
    QSize minimumSize() const override {
        int largeur = 0;
        for (const QLayoutItem* item : Items)
            largeur = std::max(largeur, item->sizeHint().width());
        const QMargins m = contentsMargins();
        return {largeur + m.left() + m.right(), heightForWidth(largeur + m.left() + m.right())};
    }
    void setGeometry(const QRect& r) override {
        QLayout::setGeometry(r);
        Place(r, true);
    }

    // Counts a spacing after the last item too: with margins of 2, spacing 4 and items of 30 and
    // 40 it gives 82, while Place already fits them on one row at 78.
    int SingleRow() const {
        const QMargins m = contentsMargins();
        int largeur = m.left() + m.right();
        for (const QLayoutItem* item : Items)
            largeur += item->sizeHint().width() + spacing();
        return largeur;
    }

private:
    int RowHeight() const {
        int h = 0;
        for (const QLayoutItem* item : Items)
            h = std::max(h, item->sizeHint().height());
        return h;
    }
    // Answers the height used; places the items when asked to. What a row leaves over goes to
    // its items that grow sideways (a slider spans its bar, as on a tool bar).
    int Place(const QRect& r, bool placer) const {
        const QMargins m = contentsMargins();
        const QRect zone = r.marginsRemoved(m);
        const int hauteurRangee = RowHeight();
        std::vector<std::vector<QLayoutItem*>> rangees(1);
        int x = zone.x();
        for (QLayoutItem* item : Items) {
            const int largeur = item->sizeHint().width();
            // The first item of a row stays there even when it is too wide, so no row is left
            // empty. QRect's right() is x + width - 1, hence the + 1: in a zone of 100, an item
            // ending exactly at 100 still fits.
            if (x > zone.x() && x + largeur > zone.right() + 1) {
                rangees.emplace_back();
                x = zone.x();
            }
            rangees.back().push_back(item);
            x += largeur + spacing();
        }
        int y = zone.y();
        for (const std::vector<QLayoutItem*>& rangee : rangees) {
            if (placer)
                PlaceRangee(rangee, zone, y, hauteurRangee);
            if (&rangee != &rangees.back())
                y += hauteurRangee + spacing();
        }
        // y is the top of the last row here. Two rows of 20 with spacing 4 and margins of 2 give
        // 26 + 20 + 2 = 48; without items only the margins and a row of height 0 remain.
        return y + hauteurRangee - r.y() + m.bottom();
    }
    void PlaceRangee(const std::vector<QLayoutItem*>& rangee, const QRect& zone, int y, int hauteurRangee) const {
        int utilise = 0;
        int extensibles = 0;
        for (QLayoutItem* item : rangee) {
            utilise += item->sizeHint().width() + spacing();
            extensibles += (item->expandingDirections() & Qt::Horizontal) ? 1 : 0;
        }
        // The sum holds one spacing too many, so one is added back. Zone 100, spacing 4, items 30
        // and 40: 104 - 78 = 26, and if only the second grows it becomes 66 wide and ends at 100.
        const int reste = std::max(0, zone.width() + spacing() - utilise);
        int x = zone.x();
        for (QLayoutItem* item : rangee) {
            QSize taille = item->sizeHint();
            if (extensibles > 0 && (item->expandingDirections() & Qt::Horizontal))
                taille.setWidth(taille.width() + reste / extensibles);
            item->setGeometry(QRect(QPoint(x, y + (hauteurRangee - taille.height()) / 2), taille));
            x += taille.width() + spacing();
        }
    }

    std::vector<QLayoutItem*> Items;
};

// Giving the layout this widget as parent installs it, and Qt then deletes it with the widget.
TFlowToolBar::TFlowToolBar() : Flow(new TFlowLayout(this)) {
    // A tool bar's own margins and spacing, so that a bar on one row looks like one.
    const int marge = style()->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, this) +
                      style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this);
    Flow->setContentsMargins(marge, marge, marge, marge);
    Flow->setSpacing(style()->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, this));
    // The fixed vertical policy makes sizeHint's height binding, so it has to include all the
    // rows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TFlowToolBar::AddWidget(QWidget* widget) {
    Flow->addWidget(widget);
}

int TFlowToolBar::HeightForWidth(int w) const {
    return Flow->heightForWidth(w);
}

int TFlowToolBar::SingleRowWidth() const {
    return Flow->SingleRow();
}

// As high as the gadgets need at the width of the area the bar spans.
QSize TFlowToolBar::sizeHint() const {
    // The parent's width counts, since the bar's own may not have followed a resize yet; a width
    // of 0 falls back to a single row.
    const int largeur = parentWidget() ? parentWidget()->width() : width();
    return {SingleRowWidth(), HeightForWidth(largeur > 0 ? largeur : SingleRowWidth())};
}

QSize TFlowToolBar::minimumSizeHint() const {
    return Flow->minimumSize();
}

void TFlowToolBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolBar option;
    option.initFrom(this);
    option.state |= QStyle::State_Horizontal;
    option.toolBarArea = Qt::TopToolBarArea;
    option.features = QStyleOptionToolBar::None;
    painter.drawPrimitive(QStyle::PE_PanelToolBar, option);
}

/*
 * Keeps a selection of its own beside the bar's, because a QTabBar picks another current tab when
 * its current one is removed, while here the selection is then lost. Sel is the selected index and
 * LostSel the place of a deleted selected tab, each -1 when there is none. Code that changes the
 * bar turns Notify off, so that currentChanged neither alters these two nor calls the handler;
 * ShowSel then brings the bar in line with Sel.
 */
#include "platform/owl/TTabControl.h"

#include "platform/owl/TTabItem.h"

#include <QTabBar>

#include <algorithm>

TTabControl::TTabControl(TWindow* parent, int id, int x, int y, int w, int h)
    : TWindow(parent, nullptr, new QTabBar), Bar(static_cast<QTabBar*>(GetHandle())) {
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
    if (w > 0 || h > 0)
        Bar->setGeometry(x, y, w, h);
    Bar->setExpanding(false);
    Bar->setDrawBase(true);
    Bar->setFocusPolicy(Qt::NoFocus);
    QObject::connect(Bar, &QTabBar::currentChanged, Bar, [this](int index) {
        if (!Notify)
            return;
        // Set before the handler runs, so that GetSel already answers the new tab there.
        Sel = index;
        LostSel = -1;
        if (SelChange)
            SelChange();
    });
}

int TTabControl::Add(const TTabItem& item) {
    return Insert(item, GetCount());
}

int TTabControl::Insert(const TTabItem& item, int index) {
    index = std::clamp(index, 0, GetCount());
    // The first tab is selected at once, and a tab put back at the lost place takes the selection
    // again. Otherwise a selection at or after index moves up with its tab: with Sel at 2,
    // inserting at 1 makes it 3.
    if (GetCount() == 0)
        Sel = 0;
    else if (Sel < 0 && LostSel == index)
        Sel = index;
    else if (Sel >= index)
        ++Sel;
    // A lost place after index moves up too; it is forgotten once the new tab is the selected one.
    if (LostSel > index)
        ++LostSel;
    else if (Sel == index)
        LostSel = -1;
    Notify = false;
    Bar->insertTab(index, QString::fromUtf8(item.GetLabel()));
    Notify = true;
    ShowSel();
    return index;
}

bool TTabControl::Delete(int index) {
    if (index < 0 || index >= GetCount())
        return false;
    // With four tabs and Sel at 2, deleting 2 gives Sel -1 and LostSel 2; deleting 0 next brings
    // LostSel down to 1.
    if (index == Sel) {
        Sel = -1;
        LostSel = index;
    } else if (index < Sel) {
        --Sel;
    } else if (index < LostSel) {
        --LostSel;
    }
    Notify = false;
    Bar->removeTab(index);
    Notify = true;
    ShowSel();
    return true;
}

void TTabControl::DeleteAll() {
    Notify = false;
    while (Bar->count() > 0)
        Bar->removeTab(0);
    Notify = true;
    Sel = -1;
    LostSel = -1;
}

int TTabControl::GetCount() const {
    return Bar->count();
}

int TTabControl::GetSel() const {
    return Sel;
}

void TTabControl::SetSel(int index) {
    if (index < 0 || index >= GetCount())
        return;
    Sel = index;
    LostSel = -1;
    ShowSel();
}

std::string TTabControl::GetItemText(int index) const {
    return Bar->tabText(index).toStdString();
}

void TTabControl::SetItem(int index, const TTabItem& item) {
    if (index < 0 || index >= GetCount())
        return;
    const QString label = QString::fromUtf8(item.GetLabel());
    if (Bar->tabText(index) != label)
        Bar->setTabText(index, label);
}

void TTabControl::SetItems(int first, const std::vector<const TTabItem*>& items) {
    std::vector<std::pair<int, QString>> changes;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const int index = first + i;
        // Items that fall outside the bar are skipped; the others keep their own places.
        if (index < 0 || index >= GetCount())
            continue;
        const QString label = QString::fromUtf8(items[static_cast<std::size_t>(i)]->GetLabel());
        if (Bar->tabText(index) != label)
            changes.emplace_back(index, label);
    }
    // A hidden bar only marks its layout out of date, and lays itself out when shown again;
    // nothing is painted in between.
    const bool suspended = changes.size() > 1 && Bar->isVisible();
    if (suspended) {
        Bar->setUpdatesEnabled(false);
        Bar->hide();
    }
    for (const auto& [index, label] : changes)
        Bar->setTabText(index, label);
    if (suspended) {
        Bar->show();
        Bar->setUpdatesEnabled(true);
    }
}

void TTabControl::SetFont(const char* face, int height, int weight) {
    QFont font(QString::fromUtf8(face ? face : ""));
    // Both signs give a pixel size, so -12 and 12 both mean 12; 0 leaves the default size.
    if (height != 0)
        font.setPixelSize(height < 0 ? -height : height);
    if (weight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    Bar->setFont(font);
}

void TTabControl::SetSelChangeHandler(std::function<void()> handler) {
    SelChange = std::move(handler);
}

void TTabControl::ShowSel() {
    // Without a selection the bar goes on showing the tab that Qt chose.
    if (Sel < 0 || Sel == Bar->currentIndex())
        return;
    Notify = false;
    Bar->setCurrentIndex(Sel);
    Notify = true;
}

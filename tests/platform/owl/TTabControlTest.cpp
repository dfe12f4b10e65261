/*
 * Checks the tab control against the QTabBar that shows it: labels, selection, notifications and
 * repainting. The fixture's handler appends the selected index to a list, which has to stay empty
 * while the program changes the tabs and to grow when a click changes the selection. Tests change
 * tabs through the control, then compare its answers with the expected labels and, in places, with
 * the bar's own state.
 */
#include "platform/owl/TTabControl.h"
#include "platform/owl/TTabItem.h"
#include "platform/win/WinConst.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TabControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Parent.MoveWindow(0, 0, 600, 100);
        Tabs = new TTabControl(&Parent, 1000, -2, 0, 604, 31);
        Tabs->SetSelChangeHandler([this] { Notified.push_back(Tabs->GetSel()); });
        Parent.Create();
        Parent.Show(SW_SHOW);
    }

    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (int i = 0; i < Tabs->GetCount(); ++i)
            labels.push_back(Tabs->GetItemText(i));
        return labels;
    }

    // Sends a mouse click to the middle of the tab, so the selection changes by the user's path
    // and not through SetSel.
    void ClickTab(int index) {
        auto* bar = static_cast<QTabBar*>(Tabs->GetHandle());
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }

    TWindow Parent{nullptr};
    TTabControl* Tabs = nullptr;
    std::vector<int> Notified;
};

TEST_F(TabControlTest, AddInsertDeleteKeepLabelsInPlaceWithoutNotifying) {
    // An empty control has selection -1, and the first tab added becomes the selected one without
    // a notification.
    EXPECT_EQ(Tabs->GetSel(), -1);
    EXPECT_EQ(Tabs->Add(TTabItem("1 - ")), 0);
    EXPECT_EQ(Tabs->GetSel(), 0);
    Tabs->Add(TTabItem("2 - "));
    EXPECT_EQ(Tabs->Insert(TTabItem("new"), 1), 1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1 - ", "new", "2 - "}));
    Tabs->SetSel(2);
    // Inserting before the selected tab moves its index from 2 to 3; the selection follows the
    // tab, not the number.
    Tabs->Insert(TTabItem("0"), 0);
    EXPECT_EQ(Tabs->GetSel(), 3);
    // The list is now "0", "1 - ", "new", "2 - ". Removing index 1 moves the selected tab back
    // from 3 to 2, and the missing index 7 is refused.
    EXPECT_TRUE(Tabs->Delete(1));
    EXPECT_FALSE(Tabs->Delete(7));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"0", "new", "2 - "}));
    EXPECT_EQ(Tabs->GetSel(), 2);
    EXPECT_TRUE(Notified.empty());
}

TEST_F(TabControlTest, RelabellingTheSelectedTabByDeleteAndInsertKeepsItSelected) {
    for (const char* label : {"1 - ", "2 - ", "3 - "})
        Tabs->Add(TTabItem(label));
    Tabs->SetSel(1);
    Tabs->Delete(1);
    // Deleting the selected tab leaves no selection, even though other tabs remain. The insertion
    // at the same index then has to select the new tab again.
    EXPECT_EQ(Tabs->GetSel(), -1);
    Tabs->Insert(TTabItem("2 - 1234"), 1);
    EXPECT_EQ(Tabs->GetSel(), 1);
    EXPECT_EQ(static_cast<QTabBar*>(Tabs->GetHandle())->currentIndex(), 1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1 - ", "2 - 1234", "3 - "}));
    EXPECT_TRUE(Notified.empty());
}

TEST_F(TabControlTest, AClickSelectsAndNotifiesOnce) {
    for (const char* label : {"1 - ", "2 - ", "3 - "})
        Tabs->Add(TTabItem(label));
    ClickTab(2);
    EXPECT_EQ(Notified, std::vector<int>{2});
    // A second click on the tab already selected adds no notification.
    ClickTab(2);
    EXPECT_EQ(Notified, std::vector<int>{2});
    ClickTab(0);
    EXPECT_EQ(Notified, (std::vector<int>{2, 0}));
}

// Each label set lays the whole bar out again and repaints it.
TEST_F(TabControlTest, RelabellingManyTabsSetsOnlyTheChangedLabelsAndKeepsTheBarAsItWas) {
    for (const char* label : {"1 - ", "2 - ", "3 - ", "4 - "})
        Tabs->Add(TTabItem(label));
    Tabs->SetSel(1);
    auto* bar = static_cast<QTabBar*>(Tabs->GetHandle());
    // The window must be on screen and its first paints handled before counting starts, or they
    // would be counted as caused by SetItems.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Parent.GetHandle()));
    QApplication::processEvents();
    // Counts paint events and returns false, so that the bar still receives each event and paints
    // as usual.
    struct TPeintures : QObject {
        int Nombre = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            Nombre += e->type() == QEvent::Paint;
            return false;
        }
    } peintures;
    bar->installEventFilter(&peintures);

    // These are the labels tabs 1 to 3 already carry, so setting them must cause no paint at all.
    const TTabItem memes[] = {TTabItem("2 - "), TTabItem("3 - "), TTabItem("4 - ")};
    Tabs->SetItems(1, {&memes[0], &memes[1], &memes[2]});
    Tabs->SetItem(0, TTabItem("1 - "));
    QApplication::processEvents();
    EXPECT_EQ(peintures.Nombre, 0);

    // The last item has no tab: it is left out.
    const TTabItem nouveaux[] = {TTabItem("2 - 10"), TTabItem("3 - "), TTabItem("4 - 30"), TTabItem("5 - ")};
    // Starting at tab 1, the four items aim at tabs 1 to 4, but the last tab is 3.
    Tabs->SetItems(1, {&nouveaux[0], &nouveaux[1], &nouveaux[2], &nouveaux[3]});
    QApplication::processEvents();
    EXPECT_GT(peintures.Nombre, 0);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1 - ", "2 - 10", "3 - ", "4 - 30"}));
    EXPECT_TRUE(bar->isVisible());
    // Updates may not be left switched off after the change, or the bar would stop repainting.
    EXPECT_TRUE(bar->updatesEnabled());
    EXPECT_EQ(Tabs->GetSel(), 1);
    EXPECT_EQ(bar->currentIndex(), 1);
    EXPECT_TRUE(Notified.empty());
    bar->removeEventFilter(&peintures);
}

TEST(TabItemTest, KeepsTenCharactersOfItsLabel) {
    TTabItem item("12 - 123456789");
    EXPECT_STREQ(item.GetLabel(), "12 - 12345");
    // The limit counts characters and not bytes: four for "é - " and six more é make ten, which
    // take 17 bytes in UTF-8.
    item.SetLabel("é - éééééééé");
    EXPECT_STREQ(item.GetLabel(), "é - éééééé");
    // A null label is taken as an empty one.
    item.SetLabel(nullptr);
    EXPECT_STREQ(item.GetLabel(), "");
}

} // namespace

/*
 * Builds a real frame with a control bar and two buttons, then asks the Qt buttons for the icon
 * size they ended up with.
 */
#include <QSize>
#include <QToolButton>
#include <gtest/gtest.h>

#include "platform/owl/TButtonGadget.h"
#include "platform/owl/TControlBar.h"
#include "platform/owl/TDecoratedFrame.h"
#include "platform/owl/TWindow.h"
#include "resources/Glyphes.h"
#include "resources/RegisterResources.h"

// A tool-bar button shows a glyph of the resources at the glyph's own size.
TEST(Glyphes, AButtonShowsItsGlyphAtItsOwnSize) {
    // The glyphs come from the resources, so these are registered before the first button is made.
    RegisterResources();
    TDecoratedFrame frame(nullptr, "Essai", new TWindow(nullptr));
    auto* bar = new TControlBar(&frame);
    auto* large = new TButtonGadget(GlyphLecture, 200);
    auto* normal = new TButtonGadget(GlyphEnregistrer, 250);
    bar->Insert(large);
    bar->Insert(normal);
    // The two widths differ on purpose: one icon size imposed on the whole bar could not satisfy
    // both checks.
    EXPECT_EQ(static_cast<QToolButton*>(large->GetHandle())->iconSize(), QSize(68, 18));
    EXPECT_EQ(static_cast<QToolButton*>(normal->GetHandle())->iconSize(), QSize(20, 18));
}

/*
 * Builds the editor window on a reset routine, maps each action's label to its shortcut, and
 * checks the keys for open, save and save as. The inner block destroys the application before
 * Globals is replaced.
 */
#include <QAction>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/Globals.h"
#include "app/TApp.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "model/Routine.h"

namespace {

TEST(Raccourcis, FileCommandsShowTheKeysUsersExpect) {
    ReinitialiseRoutine();
    TFenDessin::ReinitialiseEdition();
    {
        TApp app;
        app.InitMainWindow();
        std::map<std::string, std::string> raccourcis;
        for (QAction* a : app.pFenCadreEditeur->GetHandle()->findChildren<QAction*>())
            if (!a->shortcut().isEmpty())
                raccourcis[a->text().toStdString()] = a->shortcut().toString().toStdString();
        // A label that is not in the map gives an empty string, so a missing shortcut fails the
        // comparison.
        EXPECT_EQ(raccourcis["&Ouvrir"], "Ctrl+O");
        EXPECT_EQ(raccourcis["E&nregistrer"], "Ctrl+S");
        EXPECT_EQ(raccourcis["&Enregistrer sous..."], "Ctrl+Shift+S");
    }
    Globals = TGlobals();
}

} // namespace

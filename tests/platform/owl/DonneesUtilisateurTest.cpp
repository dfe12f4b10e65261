/*
 * Checks the list of recently used files and the recovery copy of a routine, both kept in the
 * user's own folders. Each test empties the state it uses before it starts, since that state
 * outlives a single test.
 */
#include "platform/owl/TRecentFiles.h"
#include "platform/owl/TRecoveryCopy.h"
#include "platform/win/Fichiers.h"

#include <QDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// The test programs run with XDG_CONFIG_HOME and XDG_DATA_HOME of their own (tests/CMakeLists.txt).
namespace {

void VideRecents() {
    for (const std::string& f : TRecentFiles::List())
        TRecentFiles::Remove(f);
}

TEST(FichiersRecents, MostRecentFirstOnceEachAbsoluteAndAtMostEight) {
    VideRecents();
    const std::string ici = QDir::currentPath().toStdString();
    EXPECT_TRUE(TRecentFiles::Add("/a/un.rou"));
    // Already first: nothing to write (each save and each undo back to the saved state asks).
    EXPECT_FALSE(TRecentFiles::Add("/a/un.rou"));
    EXPECT_TRUE(TRecentFiles::Add("relatif.rou"));
    EXPECT_TRUE(TRecentFiles::Add("/a/un.rou"));
    // The relative name comes back completed with the current folder, and the second adding of
    // /a/un.rou moved it to the front instead of listing it twice.
    EXPECT_EQ(TRecentFiles::List(), (std::vector<std::string>{"/a/un.rou", ici + "/relatif.rou"}));
    for (int i = 0; i < 10; ++i)
        TRecentFiles::Add("/b/" + std::to_string(i) + ".rou");
    const std::vector<std::string> liste = TRecentFiles::List();
    ASSERT_EQ(liste.size(), 8u);
    EXPECT_EQ(liste.front(), "/b/9.rou");
    // Files 0 to 9 are added after two older ones; keeping eight leaves 9 down to 2.
    EXPECT_EQ(liste.back(), "/b/2.rou");
    TRecentFiles::Remove("/b/9.rou");
    EXPECT_EQ(TRecentFiles::List().front(), "/b/8.rou");
    VideRecents();
    EXPECT_TRUE(TRecentFiles::List().empty());
}

TEST(CopieRecuperation, WrittenInTheUsersDataWithItsOriginAndDiscarded) {
    TRecoveryCopy::Discard();
    EXPECT_FALSE(TRecoveryCopy::Exists());
    EXPECT_EQ(TRecoveryCopy::Path(), qEnvironmentVariable("XDG_DATA_HOME").toStdString() + "/voltige/recuperation.rou");

    // The callback receives an open descriptor and writes the contents itself; the origin is kept
    // apart, as the bytes read back below show.
    ASSERT_TRUE(TRecoveryCopy::Write("/routines/exemple.rou", [](int f) { EcritTexte(f, "TEAM   1 \n"); }));
    EXPECT_TRUE(TRecoveryCopy::Exists());
    EXPECT_EQ(TRecoveryCopy::Original(), "/routines/exemple.rou");
    // The time changes with each run, so just the length is compared: 16 characters.
    EXPECT_EQ(TRecoveryCopy::WrittenAt().size(), std::string("18/12/2026 21:40").size());
    std::string octets;
    ASSERT_TRUE(LitFichier(TRecoveryCopy::Path(), octets));
    EXPECT_EQ(octets, "TEAM   1 \n");

    TRecoveryCopy::Discard();
    EXPECT_FALSE(TRecoveryCopy::Exists());
    EXPECT_EQ(TRecoveryCopy::Original(), "");
}

} // namespace

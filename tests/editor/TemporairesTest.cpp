#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "model/Routine.h"
#include "tests/editor/FichiersFixture.h"

// A process killed between the creation of a save's temporary file and its rename leaves the
// temporary file beside the routine: the next save of that routine removes it, and only what a
// save of its own pattern left before this process began.
namespace {

class Temporaires : public FichiersFixture {
protected:
    void Date(const std::string& chemin, std::time_t quand) {
        const timespec t[2] = {{quand, 0}, {quand, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, chemin.c_str(), t, 0), 0);
    }
};

TEST_F(Temporaires, TheNextSaveRemovesWhatAKilledSaveLeft) {
    const std::string routine = Chemin("Banc.rou");
    Ecrit(routine, "POINT 0 0 2 1 0 0 0 0.4\nSEGMENT 0 1 2 1 100 10 0 0.4\n");
    Feuille(1)->OuvrirRoutine(routine);
    const std::time_t avant = std::time(nullptr) - 3600;
    // Left by a save killed an hour ago; being written by a save of another process now; not
    // a temporary file of this routine.
    const std::string tue = Chemin("Banc.rou.a1B2c3"), enCours = Chemin("Banc.rou.Zz9Yy8");
    const std::string autres[] = {Chemin("Banc.rou.notes"), Chemin("Autre.rou.a1B2c3"), Chemin("Banc.rou.a1B2c")};
    Ecrit(tue, "POINT 0 0 2 1 0 0 0 0.4\n");
    Date(tue, avant);
    Ecrit(enCours, "POINT 0 0 2 1 0 0 0 0.4\n");
    Date(enCours, std::time(nullptr) + 60);
    for (const std::string& a : autres) {
        Ecrit(a, "x");
        Date(a, avant);
    }

    MarqueModification();
    FichierRoutine = routine;
    Feuille(1)->Enregistrer();
    EXPECT_FALSE(RoutineModifiee());
    EXPECT_FALSE(std::filesystem::exists(tue));
    EXPECT_TRUE(std::filesystem::exists(enCours));
    for (const std::string& a : autres)
        EXPECT_TRUE(std::filesystem::exists(a)) << a;
    EXPECT_TRUE(Demandes("MessageBox").empty());
}

} // namespace

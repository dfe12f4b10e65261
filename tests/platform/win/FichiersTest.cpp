#include "platform/win/Fichiers.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The names in a folder, by their bytes.
std::set<std::string> Noms(const std::string& dossier) {
    std::set<std::string> noms;
    if (DIR* d = ::opendir(dossier.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                noms.insert(e->d_name);
        ::closedir(d);
    }
    return noms;
}

bool Ecrit(const std::string& chemin, const std::string& texte) {
    return EcritFichierSur(chemin, [&](int f) { EcritTexte(f, texte); });
}

// A name is written and replaced by its own bytes, whatever encoding they are in, keeping the
// file's mode and leaving nothing beside it.
TEST(Fichiers, AFileIsWrittenAndReplacedUnderItsOwnBytes) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const std::string base = dossier.path().toStdString();
    for (const std::string nom : {std::string("caf\xe9.rou"), std::string("caf\xc3\xa9.rou"), std::string("a b.rou")}) {
        const std::string chemin = base + "/" + nom;
        ASSERT_TRUE(Ecrit(chemin, "TEAM\t1\n")) << nom;
        ASSERT_EQ(::chmod(chemin.c_str(), 0640), 0);
        ASSERT_TRUE(Ecrit(chemin, "TEAM\t2\n")) << nom;
        std::string lu;
        ASSERT_TRUE(LitFichier(chemin, lu)) << nom;
        EXPECT_EQ(lu, "TEAM\t2\n") << nom;
        struct stat etat;
        ASSERT_EQ(::stat(chemin.c_str(), &etat), 0);
        EXPECT_EQ(etat.st_mode & 07777, 0640u) << nom;
    }
    EXPECT_EQ(Noms(base), (std::set<std::string>{"caf\xe9.rou", "caf\xc3\xa9.rou", "a b.rou"}));
}

} // namespace

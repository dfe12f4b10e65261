/*
 * Reads the include lines of each layer's sources and reports those that break the table of
 * permitted folders, or that bring Qt into a layer meant to do without it. Collecting the lines is
 * kept apart from judging them, so the second test can feed the judgement with made-up lines and
 * needs no files. The layer is passed by the caller and never deduced from the path of a file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Which folders the sources of each layer may include; kept the same as the architecture page.
const std::map<std::string, std::set<std::string>> Permises = {
    {"app", {"app", "editor", "export", "timeline", "music", "demo3d", "files", "elements", "model", "resources", "platform"}},
    {"editor", {"editor", "export", "timeline", "music", "demo3d", "files", "elements", "model", "resources", "platform"}},
    {"export", {"export", "demo3d", "files", "elements", "model", "music", "resources", "platform"}},
    {"demo3d", {"demo3d", "elements", "model", "resources", "platform"}},
    {"files", {"files", "elements", "model", "platform"}},
    {"elements", {"elements", "model", "platform"}},
    {"model", {"model", "platform"}},
    {"music", {"music", "platform"}},
    {"timeline", {"timeline", "music", "elements", "model", "platform"}},
    {"resources", {"resources", "platform"}},
    {"platform", {"platform"}},
};

// The layers that know no Qt type but through the platform layer, and the files among them that are
// written on Qt itself: the routine's sidecar is JSON through Qt Core.
const std::set<std::string> SansQt = {"model", "elements", "files"};
// Written relative to the source folder, the form InclusionsDe gives, because the comparison is on
// the whole text.
const std::set<std::string> QtPermis = {"files/TAnnexeRoutine.h", "files/TAnnexeRoutine.cpp"};

// The environment variable wins over the path fixed at build time, so the same test binary can
// check another source tree.
fs::path Source() {
    const char* dir = std::getenv("VOLTIGE_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path(VOLTIGE_SOURCE_DIR_DEFAUT);
}

struct TInclusion {
    std::string Fichier;
    int Ligne;
    std::string Texte;
};

// Every include of the layer's sources that the table does not allow, as "file:line: text".
std::vector<std::string> Interdites(const std::string& couche, const std::vector<TInclusion>& inclusions) {
    // Captures the first folder of a quoted include: "editor/TFenDessin.h" gives editor. A quoted
    // name with no folder doesn't match and so is not held against the table.
    static const std::regex projet(R"(^\s*#\s*include\s*"([a-z0-9]+)/)");
    static const std::regex qt(R"(^\s*#\s*include\s*<Q)");
    std::vector<std::string> fautes;
    for (const TInclusion& i : inclusions) {
        std::smatch m;
        // A project include is judged by the table alone; the other lines are judged by the Qt
        // rule. The layer must be a key of Permises, or at() throws.
        const bool faute = std::regex_search(i.Texte, m, projet) ? !Permises.at(couche).contains(m[1].str())
                                                                   : SansQt.contains(couche) &&
                                                                         !QtPermis.contains(i.Fichier) &&
                                                                         std::regex_search(i.Texte, qt);
        if (faute)
            fautes.push_back(i.Fichier + ":" + std::to_string(i.Ligne) + ": " + i.Texte);
    }
    return fautes;
}

std::vector<TInclusion> InclusionsDe(const fs::path& dossier) {
    std::vector<TInclusion> inclusions;
    // Throws if the folder doesn't exist, so a layer that is renamed or removed must change in
    // Permises too.
    for (const auto& entree : fs::recursive_directory_iterator(dossier)) {
        const std::string ext = entree.path().extension().string();
        if (!entree.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        std::ifstream fichier(entree.path());
        std::string ligne;
        // Counts every line from 1, kept or not, so that the number reported is the one an editor
        // shows. The search for the two words is only a coarse sieve: a comment holding both gets
        // through, and the expressions in Interdites settle it.
        for (int n = 1; std::getline(fichier, ligne); ++n)
            if (ligne.find("#") != std::string::npos && ligne.find("include") != std::string::npos)
                inclusions.push_back({fs::relative(entree.path(), Source()).string(), n, ligne});
    }
    return inclusions;
}

TEST(Couches, NoSourceIncludesAHigherLayerOrAForbiddenSibling) {
    ASSERT_TRUE(fs::is_directory(Source() / "elements")) << Source();
    int fichiers = 0;
    for (const auto& [couche, permises] : Permises) {
        const std::vector<TInclusion> inclusions = InclusionsDe(Source() / couche);
        // Adds up include lines, not files.
        fichiers += static_cast<int>(inclusions.size());
        for (const std::string& faute : Interdites(couche, inclusions))
            ADD_FAILURE() << faute;
    }
    // A floor against a hollow success: if the scan found next to nothing, there would be no fault
    // to report and the test would pass.
    EXPECT_GT(fichiers, 100);
}

// The check itself: an include up the layers, to a sibling, or of Qt in the model is caught.
TEST(Couches, TheCheckCatchesEachKindOfFault) {
    const std::vector<TInclusion> inclusions = {
        {"elements/Elt.cpp", 9, "#include \"editor/TFenDessin.h\""},
        {"files/X.cpp", 3, "  #  include \"demo3d/CV.h\""},
        {"model/Routine.h", 5, "#include <QString>"},
        {"elements/Elt.cpp", 10, "#include \"model/TListeCV.h\""},
        {"elements/Elt.cpp", 11, "#include <string>"},
    };
    // The order counts as well: faults come out in the order of the includes given, with the
    // line's own spaces kept.
    EXPECT_EQ(Interdites("elements", inclusions),
              (std::vector<std::string>{"elements/Elt.cpp:9: #include \"editor/TFenDessin.h\"",
                                        "files/X.cpp:3:   #  include \"demo3d/CV.h\"",
                                        "model/Routine.h:5: #include <QString>"}));
    // The same three lines are faults for model: editor and demo3d are not in its set, and it may
    // not include Qt, while its own folder and <string> pass.
    EXPECT_EQ(Interdites("model", inclusions).size(), 3u);
    // The app layer may include editor, demo3d and model, and is not in SansQt, so nothing is left
    // to report.
    EXPECT_TRUE(Interdites("app", inclusions).empty());
    const std::vector<TInclusion> json = {{"files/TAnnexeRoutine.cpp", 3, "#include <QJsonDocument>"},
                                          {"files/LectureElt.cpp", 3, "#include <QJsonDocument>"}};
    // The same Qt include passes in one file and fails in the other: the exemption belongs to the
    // file, not to its layer.
    EXPECT_EQ(Interdites("files", json), (std::vector<std::string>{"files/LectureElt.cpp:3: #include <QJsonDocument>"}));
}

} // namespace

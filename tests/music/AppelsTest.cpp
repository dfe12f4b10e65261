#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "music/TAppels.h"

namespace {

TAppel Appel(int t, const QString& texte, std::set<int> cvs = {1, 2, 3, 4, 5, 6}) {
    return {t, texte, std::move(cvs)};
}

std::vector<QString> Textes(const TAppels& appels) {
    std::vector<QString> textes;
    for (const TAppel& a : appels.Liste())
        textes.push_back(a.Texte);
    return textes;
}

// The list stays in time order through every edit, a call given at a time already called going after
// the one there; each change is told once, and an edit that changes nothing is not told.
TEST(Appels, EditsKeepTheTimeOrderAndAreToldOnce) {
    TAppels appels;
    int changes = 0;
    QObject::connect(&appels, &TAppels::Change, [&] { ++changes; });

    EXPECT_EQ(appels.Ajoute(Appel(500, "Out")), 0);
    EXPECT_EQ(appels.Ajoute(Appel(100, "In")), 0);
    EXPECT_EQ(appels.Ajoute(Appel(500, "Break")), 2);
    EXPECT_EQ(appels.Ajoute(Appel(300, "Turn")), 1);
    EXPECT_EQ(Textes(appels), (std::vector<QString>{"In", "Turn", "Out", "Break"}));
    EXPECT_EQ(changes, 4);

    // "In" moved past "Out": it goes after the calls at its new time.
    EXPECT_EQ(appels.Modifie(0, Appel(500, "In")), 3);
    EXPECT_EQ(Textes(appels), (std::vector<QString>{"Turn", "Out", "Break", "In"}));
    EXPECT_EQ(appels.Modifie(3, appels[3]), 3);
    EXPECT_EQ(appels.Modifie(3, Appel(0, "  ")), -1);
    EXPECT_EQ(appels.Modifie(4, Appel(0, "Go")), -1);
    EXPECT_EQ(changes, 5);

    appels.Supprime(1);
    appels.Supprime(7);
    EXPECT_EQ(Textes(appels), (std::vector<QString>{"Turn", "Break", "In"}));
    EXPECT_EQ(changes, 6);

    const std::vector<TAppel> avant = appels.Liste();
    appels.Remplace({Appel(900, "Land"), Appel(20, "Up"), Appel(40, "")});
    EXPECT_EQ(Textes(appels), (std::vector<QString>{"Up", "Land"}));
    appels.Remplace({Appel(20, "Up"), Appel(900, "Land")});
    EXPECT_EQ(changes, 7);
    appels.Remplace(avant);
    EXPECT_EQ(appels.Liste(), avant);
    EXPECT_EQ(changes, 8);
}

// What a call holds is made valid as it is given: text trimmed and cut, time within the routine's,
// kites within 1 to 6, all of them when none is left.
TEST(Appels, ACallIsMadeValidAsItIsGiven) {
    struct Cas {
        TAppel donne;
        TAppel garde;
    } cas[] = {
        {Appel(120, "  Break \n now "), Appel(120, "Break now")},
        {Appel(-5, "In"), Appel(0, "In")},
        {Appel(2000000000, "In"), Appel(TAppels::TempsMax, "In")},
        {Appel(10, "In", {0, 2, 7, 3}), Appel(10, "In", {2, 3})},
        {Appel(10, "In", {}), Appel(10, "In")},
        {Appel(10, "In", {9}), Appel(10, "In")},
        {Appel(10, QString(60, 'x')), Appel(10, QString(TAppel::LongueurMax, 'x'))},
    };
    for (const Cas& c : cas) {
        TAppels appels;
        ASSERT_EQ(appels.Ajoute(c.donne), 0) << c.donne.Texte.toStdString();
        EXPECT_EQ(appels[0], c.garde) << c.donne.Texte.toStdString();
    }
    TAppels appels;
    EXPECT_EQ(appels.Ajoute(Appel(10, " \t")), -1);
    EXPECT_TRUE(appels.Vide());
}

// The calls a kite hears within a span of time, and the next one from a time.
TEST(Appels, CallsWithinATimeSpanForAKite) {
    TAppels appels;
    appels.Remplace({Appel(100, "In"), Appel(200, "Turn", {2}), Appel(200, "Up", {1, 3}), Appel(300, "Out")});
    const auto textes = [](const std::vector<TAppel>& liste) {
        std::vector<QString> t;
        for (const TAppel& a : liste)
            t.push_back(a.Texte);
        return t;
    };
    EXPECT_EQ(textes(appels.Entre(100, 300)), (std::vector<QString>{"In", "Turn", "Up"}));
    EXPECT_EQ(textes(appels.Entre(100, 301, 2)), (std::vector<QString>{"In", "Turn", "Out"}));
    EXPECT_EQ(textes(appels.Entre(150, 250, 3)), (std::vector<QString>{"Up"}));
    EXPECT_TRUE(appels.Entre(301, 1000).empty());
    EXPECT_EQ(appels.Suivant(0), 0);
    EXPECT_EQ(appels.Suivant(100), 0);
    EXPECT_EQ(appels.Suivant(100.5), 1);
    EXPECT_EQ(appels.Suivant(301), 4);
    EXPECT_EQ(appels[1].TexteCVs(), "CV2");
    EXPECT_EQ(appels[2].TexteCVs(), "CV1, CV3");
    EXPECT_EQ(appels[0].TexteCVs(), "");
}

// The section round-trips; entries a hand or another version spoiled are left out, the rest kept.
TEST(Appels, SectionOfTheSidecar) {
    TAppels appels;
    appels.Remplace({Appel(1240, "In", {1, 2, 3}), Appel(15, "Go"), Appel(1240, "Éclate")});
    const std::vector<TAppel> relus = TAppels::DepuisSection(appels.VersSection());
    EXPECT_EQ(relus, appels.Liste());

    const QJsonObject abimee = QJsonDocument::fromJson(R"({"liste": [
        {"t": 300, "texte": "Out"}, 7, {"t": "12", "texte": "x"}, {"t": -1, "texte": "x"},
        {"t": 1e12, "texte": "x"}, {"t": 50, "texte": 3}, {"t": 60, "texte": " "},
        {"t": 100.4, "texte": "In", "cv": [2, "3", 9]}, {"t": 200, "texte": "Up", "cv": "tous"}]})")
                                   .object();
    EXPECT_EQ(TAppels::DepuisSection(abimee),
              (std::vector<TAppel>{Appel(100, "In", {2}), Appel(200, "Up"), Appel(300, "Out")}));
    EXPECT_TRUE(TAppels::DepuisSection(QJsonObject{{"liste", 3}}).empty());
    EXPECT_TRUE(TAppels::DepuisSection({}).empty());
}

} // namespace

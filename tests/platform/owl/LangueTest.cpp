/*
 * Checks how the interface language is chosen, kept and applied. The choice goes from the command
 * line to the kept setting and then to the system's languages, and applying it changes what
 * QCoreApplication::translate returns. The kept choice is shared state, so the test that writes it
 * clears it at both ends.
 */
#include "platform/owl/Langue.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Langue, TheSystemsFirstLanguageGivesFrenchForFrenchOrNoneAndEnglishForAnyOther) {
    struct Cas {
        std::vector<std::string> preferees;
        std::string langue;
    };
    // Only the first preference counts: German before French gives English. An empty list, C and
    // POSIX name no language and give French.
    for (const Cas& c : std::vector<Cas>{{{}, "fr"},
                                         {{"C"}, "fr"},
                                         {{"POSIX"}, "fr"},
                                         {{"fr"}, "fr"},
                                         {{"fr-FR", "en-US"}, "fr"},
                                         {{"fr-CA"}, "fr"},
                                         {{"en-GB"}, "en"},
                                         {{"de-DE", "fr-FR"}, "en"},
                                         {{"nl"}, "en"}})
        EXPECT_EQ(LangueSysteme(c.preferees), c.langue) << (c.preferees.empty() ? "" : c.preferees.front());
}

TEST(Langue, TheCommandLineWinsOverTheKeptChoiceWhichWinsOverTheSystem) {
    // Keeping an empty string clears the choice, so the next start falls back to the system.
    GardeLangue("");
    EXPECT_EQ(LangueGardee(), "");
    EXPECT_EQ(LangueDeDemarrage(""), LangueSysteme());
    GardeLangue("en");
    EXPECT_EQ(LangueGardee(), "en");
    EXPECT_EQ(LangueDeDemarrage(""), "en");
    EXPECT_EQ(LangueDeDemarrage("fr"), "fr");
    // The command line's language is accepted in capitals and comes out in lower case.
    EXPECT_EQ(LangueDeDemarrage("EN"), "en");
    GardeLangue("klingon");
    EXPECT_EQ(LangueGardee(), "en") << "an unknown language keeps the choice";
    GardeLangue("");
    EXPECT_EQ(LangueGardee(), "");
}

// The program's texts and Qt's own change together, and back.
TEST(Langue, EnglishTranslatesTheProgramsTextsAndQtsOwnAndFrenchComesBack) {
    // The button box is built anew at each call, so its text is asked for in the language then in
    // force.
    const auto annuler = [] {
        QDialogButtonBox boutons(QDialogButtonBox::Cancel);
        return boutons.button(QDialogButtonBox::Cancel)->text();
    };
    ChoisitLangueInterface("en");
    EXPECT_EQ(LangueInterface(), "en");
    EXPECT_EQ(QCoreApplication::translate("Menu", "&Fichier"), "&File");
    EXPECT_EQ(QCoreApplication::translate("Menu", "&Dérapage"), "&Slide");
    EXPECT_EQ(annuler(), "Cancel");
    ChoisitLangueInterface("fr");
    EXPECT_EQ(LangueInterface(), "fr");
    EXPECT_EQ(QCoreApplication::translate("Menu", "&Fichier"), "&Fichier");
    EXPECT_EQ(annuler(), "Annuler");
    ChoisitLangueInterface("xx");
    EXPECT_EQ(LangueInterface(), "fr") << "a language without texts is French";
}

} // namespace

/*
 * Loads Qt's translations, then builds a button box and a file dialog and reads their texts back
 * to check that they are French. The load comes first, so the widgets are created with the
 * translations in place.
 */
#include "platform/owl/QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Qt's own widgets speak French, as the program does, whatever the system's language.
TEST(TraductionsQt, QtsOwnDialogsSpeakFrench) {
    ASSERT_TRUE(LoadQtTranslations());
    EXPECT_TRUE(LoadQtTranslations()) << "a second load keeps the first";

    QDialogButtonBox boutons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(boutons.button(QDialogButtonBox::Cancel)->text(), "Annuler");

    QFileDialog dialogue(nullptr, "Ouvrir Fichier Routine");
    // Only the dialog drawn by Qt has child labels and buttons to search.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    QStringList textes;
    for (const QLabel* l : dialogue.findChildren<QLabel*>())
        textes << l->text();
    for (const QPushButton* b : dialogue.findChildren<QPushButton*>())
        textes << b->text();
    const QString tout = textes.join('|');
    for (const char* anglais : {"Look in:", "File name:", "Files of type:", "Cancel"})
        EXPECT_FALSE(tout.contains(anglais)) << anglais << " in " << tout.toStdString();
    // Keeps the loop above honest: an empty list of texts would contain no English either.
    EXPECT_TRUE(tout.contains("Annuler")) << tout.toStdString();
}

} // namespace

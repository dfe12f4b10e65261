#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "editor/GadgetMusique.h"
#include "editor/TFenDessin.h"
#include "model/Routine.h"
#include "platform/owl/TTextGadget.h"
#include "resources/Commandes.h"
#include "tests/editor/FichiersFixture.h"
#include "tests/music/SonsEssai.h"

// The music's name in the status bar follows the routine: chosen, undone, redone, opened, new.

namespace {

class MusiqueAffichee : public FichiersFixture {
protected:
    std::string Texte() const { return Cadre->GadgetMusique->GetText(); }
    // The field as the user sees it.
    std::string Vu() const {
        return static_cast<QLabel*>(Cadre->GadgetMusique->GetHandle())->text().toStdString();
    }
};

TEST_F(MusiqueAffichee, TheStatusBarNamesTheMusicTheRoutineHasNow) {
    EXPECT_EQ(Vu(), "Pas de musique");
    Point(0, 1, -90, 10, 0);

    TInteractionSeam::QueueText(Chemin("valse.wav"));
    Cadre->EvCommand(CM_MUSIQUE);
    EXPECT_EQ(Vu(), "Musique : valse.wav");
    Cadre->EvCommand(CM_ANNULER);
    EXPECT_EQ(Vu(), "Pas de musique");
    Cadre->EvCommand(CM_RETABLIR);
    EXPECT_EQ(Vu(), "Musique : valse.wav");

    // A click on the field chooses the music, as the command does.
    TInteractionSeam::QueueText(Chemin("une musique au nom bien trop long pour tenir.ogg"));
    QTest::mouseClick(Cadre->GadgetMusique->GetHandle(), Qt::LeftButton);
    EXPECT_EQ(Vu(), "Musique : une musique au nom bien trop lon…");
    EXPECT_EQ(_FichierMusique, Chemin("une musique au nom bien trop long pour tenir.ogg"));

    const std::string routine = Chemin("bolero.rou");
    Ecrit(routine, "MUSIQUE   /musiques/boléro.flac \nTEAM   1 \nPOINT   \t0\t0\t2\t1\t0\t\t-80  10\t\t0.4\t\t\n");
    Feuille(1)->OuvrirRoutine(routine);
    EXPECT_EQ(Vu(), "Musique : boléro.flac");

    Feuille(1)->Nouveau();
    EXPECT_EQ(Vu(), "Pas de musique");
    EXPECT_EQ(Texte(), Vu());
}

// On a window as narrow as the first start makes it at twice the density, a long music name gives
// way to the status line's message; the fields stay side by side within the bar; with no message
// the name shows whole, and a shorter one narrows its field.
TEST_F(MusiqueAffichee, ALongNameGivesWayToTheStatusLine) {
    const std::string message = "!!!! Erreur possible élément N°60 : t2<t1";
    // Musics that exist: the timeline reads a chosen music in a worker, and a music it cannot read
    // would put its own long message on the status line whenever the worker is done.
    const std::string longue = Chemin("Valse des cerfs-volants en été version longue.wav");
    const std::string courte = Chemin("valse.wav");
    for (const std::string& m : {longue, courte})
        ASSERT_TRUE(EcritWav(m, 0.5, 8000, 1, [](double) { return 0.0; }));
    _FichierMusique = longue;
    MontreMusique(*Cadre);
    Cadre->StatusBar->SetText(message.c_str());
    auto* musique = static_cast<QLabel*>(Cadre->GadgetMusique->GetHandle());
    QWidget* barre = Cadre->StatusBar->GetHandle();
    const auto largeurTexte = [](QLabel* l) { return QFontMetrics(l->font()).horizontalAdvance(l->text()); };

    Redimensionne(488, 560);
    std::vector<QLabel*> champs;
    for (QLabel* l : barre->findChildren<QLabel*>())
        if (l->isVisible())
            champs.push_back(l);
    std::sort(champs.begin(), champs.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    ASSERT_GE(champs.size(), 3u);
    ASSERT_EQ(champs.front()->text().toStdString(), message);
    for (std::size_t i = 0; i + 1 < champs.size(); ++i)
        EXPECT_LE(champs[i]->geometry().right(), champs[i + 1]->x()) << champs[i]->text().toStdString();
    EXPECT_LE(champs.back()->geometry().right(), barre->width());
    const QFontMetrics metrique(champs.front()->font());
    EXPECT_GE(champs.front()->width(), metrique.horizontalAdvance("!!!! Erreur possible élément N°60"));
    EXPECT_EQ(musique->toolTip().toStdString(), "Musique : Valse des cerfs-volants en été v…");

    // With no message the name has the room it needs.
    Cadre->StatusBar->SetText("");
    QApplication::processEvents();
    EXPECT_GE(musique->width(), largeurTexte(musique));
    const int large = musique->width();
    _FichierMusique = courte;
    MontreMusique(*Cadre);
    QApplication::processEvents();
    EXPECT_LT(musique->width(), large);
    EXPECT_GE(musique->width(), largeurTexte(musique));
}

} // namespace

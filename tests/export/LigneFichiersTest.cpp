#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/LectureCsv.h"
#include "tests/support/Poppler.h"

namespace {

// The program run as a script runs it: no display, Qt's offscreen platform, no XDG_RUNTIME_DIR
// (Qt would note it on standard error).
class LigneFichiers : public ::testing::Test {
protected:
    int Lancer(const QStringList& arguments) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("XDG_RUNTIME_DIR");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(Dossier.path());
        p.start(VOLTIGE_PROGRAMME, arguments);
        p.waitForFinished(120000);
        Erreurs = QString::fromLocal8Bit(p.readAllStandardError()).toStdString();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    QStringList Fichiers() const { return QDir(Dossier.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir Dossier;
    std::string Erreurs;
    const QString Exemple = QString(VOLTIGE_DATA_DIR) + "/Exemple.rou";
};

// The sample routine's sheet: every element, the times the editor shows after opening it (the
// rows the editor's own export writes are checked against its bars in the editor's tests).
TEST_F(LigneFichiers, WritesTheSampleRoutinesSheetWithoutADisplay) {
    const QString csv = Dossier.filePath("minutage.csv");
    ASSERT_EQ(Lancer({"--exporter-minutage", csv, Exemple}), 0) << Erreurs;
    EXPECT_EQ(Erreurs, "");
    const auto lignes = LitCsvPython(csv.toStdString());
    ASSERT_EQ(lignes.size(), 27u);
    EXPECT_EQ(lignes[0][0], "cv");
    EXPECT_EQ(lignes[0][11], "appels");
    // The first kite's start point, its first segment, a fixed time; the second kite's first row.
    EXPECT_EQ(lignes[1], (std::vector<std::string>{"1", "0", "Pt", "1", "0", "0", "0", "0:00.00", "0:00.00", "", "fixe", ""}));
    EXPECT_EQ(lignes[2][5], "211");
    EXPECT_EQ(lignes[2][10], "vitesse constante");
    EXPECT_EQ(lignes[4][8], "0:06.00");
    EXPECT_EQ(lignes[17][0], "2");
    EXPECT_EQ(Fichiers(), QStringList{"minutage.csv"});
}

// Named relatively to the working folder, the routine is read with its sidecar: its calls fill the
// column of calls.
TEST_F(LigneFichiers, ARoutineNamedRelativelyIsReadWithItsCalls) {
    ASSERT_TRUE(QFile::copy(Exemple, Dossier.filePath("r.rou")));
    ASSERT_TRUE(QFile::copy(QString(VOLTIGE_DATA_DIR) + "/Carre.fig", Dossier.filePath("Carre.fig")));
    QFile annexe(Dossier.filePath("r.rou.voltige"));
    ASSERT_TRUE(annexe.open(QIODevice::WriteOnly));
    annexe.write(R"({"format": 1, "appels": {"liste": [{"t": 300, "texte": "In"}, {"t": 400, "texte": "Up", "cv": [2]}]}})");
    annexe.close();
    ASSERT_EQ(Lancer({"--exporter-minutage", "m.csv", "r.rou"}), 0) << Erreurs;
    EXPECT_EQ(Erreurs, "");
    const auto lignes = LitCsvPython(Dossier.filePath("m.csv").toStdString());
    ASSERT_EQ(lignes.size(), 27u);
    std::vector<std::string> appels;
    for (const auto& l : lignes)
        if (!l[11].empty() && l[11] != "appels")
            appels.push_back(l[0] + ":" + l[11]);
    EXPECT_EQ(appels, (std::vector<std::string>{"1:In", "2:In / Up"}));
}

// The sample routine's flight books, the routine named from the working folder with a sidecar of
// tempo and calls: a PDF of A4 pages whose fonts are embedded, each kite's book, the calls, and
// the caller's script (their contents are checked in the editor's tests).
TEST_F(LigneFichiers, WritesTheSampleRoutinesBooksWithoutADisplay) {
    for (const char* nom : {"Exemple.rou", "Carre.fig"})
        ASSERT_TRUE(QFile::copy(QString(VOLTIGE_DATA_DIR) + "/" + nom, Dossier.filePath(nom)));
    QFile annexe(Dossier.filePath("Exemple.rou.voltige"));
    ASSERT_TRUE(annexe.open(QIODevice::WriteOnly));
    annexe.write(R"({"format": 1, "tempo": {"bpm": 120}, "appels": {"liste": [{"t": 300, "texte": "In"}]}})");
    annexe.close();
    ASSERT_EQ(Lancer({"--exporter-carnets", "carnets.pdf", "Exemple.rou"}), 0) << Erreurs;
    EXPECT_EQ(Erreurs, "");
    EXPECT_EQ(Fichiers(), (QStringList{"carnets.pdf", "Carre.fig", "Exemple.rou", "Exemple.rou.voltige"}));
    const std::string pdf = Dossier.filePath("carnets.pdf").toStdString();
    const std::string info = Sortie("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    // Every font line of pdffonts says "yes" in its "emb" column.
    const std::string polices = Sortie("pdffonts '" + pdf + "' | tail -n +3");
    EXPECT_FALSE(polices.empty());
    std::istringstream lignes(polices);
    for (std::string l; std::getline(lignes, l);)
        EXPECT_NE(l.find(" yes "), std::string::npos) << l;
    const std::string texte = Sortie("pdftotext '" + pdf + "' -");
    for (const char* attendu : {"carnet de CV 1", "carnet de CV 2", "Script de l'appelant", "0:03.00 (2.3) — In — CV1, CV2"})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu;
    // The first sheet's page has its axis numbers, as the books the editor writes.
    const std::string feuille = Sortie("pdftotext -f 2 -l 2 '" + pdf + "' -");
    for (const char* axe : {"-100", "-50", "50", "100"})
        EXPECT_NE(feuille.find(axe), std::string::npos) << axe << "\n" << feuille;
}

// Each failure of either command: its reason in French on standard error, a non-zero code, and no
// file written.
TEST_F(LigneFichiers, FailsWithItsReasonAndNoFile) {
    ASSERT_TRUE(QFile(Dossier.filePath("fichier")).open(QIODevice::WriteOnly));
    const struct {
        QStringList Arguments;
        const char* Raison;
    } cas[] = {
        {{"--exporter-minutage", "m.csv", "absente.rou"}, "impossible d'ouvrir « absente.rou »"},
        {{"--exporter-minutage", "fichier/m.csv", Exemple}, "le dossier « fichier » ne peut pas être écrit"},
        {{"--exporter-minutage", "m.csv"}, "Usage : voltige --exporter-minutage"},
        {{"--exporter-minutage", "m.csv", "--autre", Exemple}, "argument incorrect « --autre »"},
        {{"--exporter-carnets", "c.pdf", "absente.rou"}, "impossible d'ouvrir « absente.rou » : ce fichier n'existe pas, aucun carnet écrit"},
        {{"--exporter-carnets", "fichier/c.pdf", Exemple}, "carnets non écrits : le dossier « fichier » ne peut pas être écrit"},
        {{"--exporter-carnets", "c.pdf"}, "Usage : voltige --exporter-carnets CARNETS.pdf ROUTINE.rou"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        EXPECT_EQ(Lancer(c.Arguments), 1);
        EXPECT_NE(Erreurs.find(c.Raison), std::string::npos) << Erreurs;
        EXPECT_EQ(Fichiers(), QStringList{"fichier"});
    }
}

} // namespace

#pragma once

#include <QTemporaryDir>

#include <fstream>
#include <sstream>
#include <string>

#include "StructureFixture.h"

// Elements that follow the one before them, on the shown frame with no tool chosen, and the
// routine saved through the real command into a folder of the test's own.
class SuiviFixture : public StructureFixture {
protected:
    void SetUp() override {
        StructureFixture::SetUp();
        Echap();
    }
    static std::string Contenu(const std::string& chemin) {
        std::ifstream f(chemin, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Saves the routine as nom in the test's folder; answers the file's bytes.
    std::string Enregistre(const std::string& nom) {
        FichierRoutine = Dossier.filePath(QString::fromStdString(nom)).toStdString();
        Feuille(1)->Enregistrer();
        return Contenu(FichierRoutine);
    }
    QTemporaryDir Dossier;
};

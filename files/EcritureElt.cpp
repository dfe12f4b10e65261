/*
 * Writes a routine as text to an already open file, kite by kite in list order, each element
 * writing itself.
 */
#include "files/EcritureElt.h"

#include "elements/Elt.h"
#include "files/CheminMusique.h"
#include "model/Routine.h"
#include "platform/win/Fichiers.h"
#include "platform/win/Strings.h"

void EcritRoutine(int fichier) {
    EcritTexte(fichier, FormatString("TEAM   %d \n", Team));
    // The music name is judged against FichierRoutine, whichever file is being written.
    if (!_FichierMusique.empty())
        EcritTexte(fichier, FormatString("MUSIQUE   %s \n", TexteMusique(_FichierMusique, FichierRoutine).c_str()));
    for (int k = 0; k < nbCV; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            e->Enregistrer(fichier, 0, 0.0f);
}

bool EstNomFigureEcrivable(const std::string& chemin) {
    const auto separateur = chemin.find_last_of('/');
    const std::string nom = separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
    // Only the last component counts: "/mes figures/rond" passes, "/figures/mon rond" does not.
    return nom.find_first_of(" \t\r\n\v\f") == std::string::npos;
}

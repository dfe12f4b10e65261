#include "files/EcritureElt.h"

#include "elements/Elt.h"
#include "files/FichierTexte.h"
#include "files/TTypeElt.h"
#include "model/Routine.h"
#include "platform/win/Strings.h"

void EcritElement(TElt& e, int fichier, int decalFeuille, float decalTemps) {
    const TTypeElt* type = TrouveType(e);
    if (!type)
        return;
    EcritTexte(fichier, type->Litteral);
    e.TElt::Enregistrer(fichier, decalFeuille, decalTemps);
    EcritTexte(fichier, type->ChampsEcrits(e));
    e.Enregistrer2(fichier);
}

void EcritRoutine(int fichier) {
    EcritTexte(fichier, FormatString("TEAM   %d \n", Team));
    if (!_FichierMusique.empty())
        EcritTexte(fichier, FormatString("MUSIQUE   %s \n", _FichierMusique.c_str()));
    for (int k = 0; k < nbCV; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            EcritElement(*e, fichier, 0, 0.0f);
}

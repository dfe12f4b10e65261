#include "app/RoutineSansFenetre.h"

#include <ostream>

#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "editor/TVerificationContinue.h"
#include "elements/Elt.h"
#include "files/TAnnexeRoutine.h"
#include "model/Routine.h"
#include "platform/owl/TStatusBar.h"
#include "platform/win/Fichiers.h"
#include "platform/win/Interaction.h"
#include "resources/RegisterResources.h"

namespace {

// The frame's elements close their bars and go before the frame.
void VideRoutine() {
    for (int k = 0; k < NbMaxCV; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            e->CloseBD();
    ReinitialiseRoutine();
}

} // namespace

int AvecRoutineSansFenetre(const std::string& chemin, std::ostream& err, const char* prefixe, int echec,
                           const std::function<int(TFenDessin&)>& travail) {
    const bool scripte = TInteractionSeam::IsScripted();
    TInteractionSeam::SetScripted(true);
    TInteractionSeam::ClearRecords();
    RegisterResources();
    ReinitialiseRoutine();
    AnnexeRoutine.Vide();
    int resultat = echec;
    {
        TFenCadre2 cadre(nullptr);
        cadre.AssignMenu("mnu2");
        cadre.Create();
        // Laid out as an editor window of a usual size, as it is never shown: its sheets are then
        // drawn as they print from the editor, with their axis numbers and dots.
        cadre.EvSize(0, TSize(1000, 800));
        // Nobody sees the live check's count here: its worker would only compete with the work.
        cadre.pVerification->SetActive(false);
        cadre.pFenDesActive->OuvrirRoutine(chemin);
        bool dit = false;
        for (const TInteractionSeam::TRecord& r : TInteractionSeam::Records())
            if (r.kind == "MessageBox") {
                err << prefixe << r.text << '\n';
                dit = true;
            }
        if (const std::string& statut = cadre.StatusBar->GetText(); statut.rfind("!!!!", 0) == 0) {
            err << prefixe << statut << '\n';
            dit = true;
        }
        // The routine opened is kept by its whole path, whatever name it was given by.
        if (FichierRoutine == CheminAbsolu(chemin))
            resultat = travail(*cadre.pFenDesActive);
        else if (!dit)
            err << prefixe << "la routine « " << chemin << " » n'a pu être ouverte\n";
        VideRoutine();
    }
    AnnexeRoutine.Vide();
    TInteractionSeam::SetScripted(scripte);
    return resultat;
}

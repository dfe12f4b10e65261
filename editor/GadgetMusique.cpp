#include "editor/GadgetMusique.h"

#include <string>

#include "editor/TFenCadre2.h"
#include "model/Routine.h"
#include "platform/owl/TTextGadget.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "resources/Commandes.h"

namespace {

// Beyond it the name is cut, so that the field leaves the status line its room.
constexpr std::size_t LongueurMaxNom = 32;

std::string TexteMusique() {
    if (_FichierMusique.empty())
        return Traduit("Message", "Pas de musique");
    const std::size_t dossier = _FichierMusique.find_last_of('/');
    const std::string nom = dossier == std::string::npos ? _FichierMusique : _FichierMusique.substr(dossier + 1);
    const std::string court = CoupeUtf8(nom.c_str(), LongueurMaxNom);
    return Traduit("Message", "Musique : ") + court + (court.size() < nom.size() ? "…" : "");
}

} // namespace

TTextGadget* NouveauGadgetMusique(TFenCadre2& cadre) {
    auto* gadget = new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 16, TexteMusique().c_str());
    gadget->SetClickHandler([&cadre] { cadre.EvCommand(CM_MUSIQUE); });
    // The status line's messages come first: on a narrow window the name gives way.
    gadget->SetShrinkable(16);
    return gadget;
}

void MontreMusique(TFenCadre2& cadre) {
    if (cadre.GadgetMusique)
        cadre.GadgetMusique->SetText(TexteMusique().c_str());
}

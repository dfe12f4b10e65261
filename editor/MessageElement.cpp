#include "editor/MessageElement.h"

#include <cstdlib>

#include "editor/TFenCadre2.h"
#include "editor/TFenDessinVerification.h"
#include "elements/Elt.h"
#include "model/Routine.h"
#include "platform/owl/TStatusBar.h"
#include "platform/win/Traduction.h"

TElt* EltDuMessage(const std::string& message) {
    // The mark of an element's number in the messages, as the language writes it.
    const std::string marque = Traduit("Message", "N°");
    const std::size_t debut = message.find(marque);
    if (debut == std::string::npos)
        return nullptr;
    const char* chiffres = message.c_str() + debut + marque.size();
    if (*chiffres < '0' || *chiffres > '9')
        return nullptr;
    const long num = std::strtol(chiffres, nullptr, 10);
    // The element a message names is most often the one just read, made or emitted, near an end
    // of its kite: the kites are walked from both their ends at once (numbers are the elements'
    // own).
    struct TBouts {
        TNoeud* Debut;
        TNoeud* Fin;
    } bouts[NbMaxCV];
    bool reste = false;
    for (int k = 0; k < NbMaxCV; ++k) {
        bouts[k] = {TabLElt[k].Premier(), TabLElt[k].Dernier()};
        reste = reste || bouts[k].Debut;
    }
    while (reste) {
        reste = false;
        for (TBouts& b : bouts) {
            if (!b.Debut)
                continue;
            for (TNoeud* n : {b.Debut, b.Fin})
                if (static_cast<TElt*>(n)->Num == num)
                    return static_cast<TElt*>(n);
            // The two ends have met.
            if (b.Debut == b.Fin || b.Debut->GetSuivant() == b.Fin) {
                b.Debut = nullptr;
                continue;
            }
            b.Debut = b.Debut->GetSuivant();
            b.Fin = b.Fin->GetPrecedent();
            reste = true;
        }
    }
    return nullptr;
}

void SuitMessagesElements(TFenCadre2& cadre) {
    cadre.StatusBar->SetMessageLink(
        [](const std::string& message) { return EltDuMessage(message) != nullptr; },
        [&cadre](const std::string& message) { MontreElement(cadre, EltDuMessage(message)); },
        Traduit("Message", "Cliquez pour aller à l'élément"));
}

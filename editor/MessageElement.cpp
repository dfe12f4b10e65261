#include "editor/MessageElement.h"

#include <cstdlib>

#include "editor/TFenCadre2.h"
#include "editor/TFenDessinVerification.h"
#include "elements/Elt.h"
#include "model/Routine.h"
#include "platform/owl/TStatusBar.h"

TElt* EltDuMessage(const std::string& message) {
    static const std::string marque = "N°";
    const std::size_t debut = message.find(marque);
    if (debut == std::string::npos)
        return nullptr;
    const char* chiffres = message.c_str() + debut + marque.size();
    if (*chiffres < '0' || *chiffres > '9')
        return nullptr;
    const long num = std::strtol(chiffres, nullptr, 10);
    for (int k = 0; k < NbMaxCV; ++k)
        for (TNoeud* n = TabLElt[k].Premier(); n; n = n->GetSuivant())
            if (static_cast<TElt*>(n)->Num == num)
                return static_cast<TElt*>(n);
    return nullptr;
}

void SuitMessagesElements(TFenCadre2& cadre) {
    cadre.StatusBar->SetMessageLink([](const std::string& message) { return EltDuMessage(message) != nullptr; },
                                    [&cadre](const std::string& message) {
                                        MontreElement(cadre, EltDuMessage(message));
                                    },
                                    "Cliquez pour aller à l'élément");
}

#include "export/ScriptAppelant.h"

#include <map>
#include <set>

#include "elements/Elt.h"

std::string TexteMoment(int centiemes, const std::string& mesure) {
    return mesure.empty() ? TexteMinutage(centiemes) : TexteMinutage(centiemes) + " (" + mesure + ")";
}

std::vector<std::string> ScriptAppelant(const std::vector<TLigneElement>& lignes) {
    std::map<int, std::vector<const TLigneElement*>> departs;
    for (const TLigneElement& l : lignes)
        if (l.Elt && l.Elt->GetEltPrecedent())
            departs[l.DebutCs].push_back(&l);
    std::vector<std::string> script;
    for (const auto& [temps, elements] : departs) {
        std::set<int> cvs;
        for (const TLigneElement* l : elements)
            cvs.insert(l->CV);
        if (cvs.size() < 2)
            continue;
        std::string ligne = TexteMoment(temps, elements.front()->Mesure) + " — départ ensemble — ";
        for (std::size_t i = 0; i < elements.size(); ++i)
            ligne += (i ? ", CV" : "CV") + std::to_string(elements[i]->CV) + " élément " +
                     std::to_string(elements[i]->Numero);
        script.push_back(std::move(ligne));
    }
    return script;
}

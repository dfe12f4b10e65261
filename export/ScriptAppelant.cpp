/*
 * Builds the script by merging two sources in a multimap keyed by time: the calls, then the joint
 * departures grouped from the element rows. The calls must go in first, since the order of
 * insertion settles which line comes first at equal times.
 */
#include "export/ScriptAppelant.h"

#include <map>
#include <set>

#include "elements/Elt.h"
#include "music/TAppels.h"
#include "music/TCarteTempo.h"

namespace {

std::string TexteCVs(const TAppel& appel, int nbCV) {
    // A call to all is spelled out from nbCV: 3 gives "CV1, CV2, CV3".
    if (!appel.PourTous())
        return appel.TexteCVs().toStdString();
    std::string texte;
    for (int cv = 1; cv <= nbCV; ++cv)
        texte += (cv > 1 ? ", CV" : "CV") + std::to_string(cv);
    return texte;
}

} // namespace

std::string TexteMoment(int centiemes, const std::string& mesure) {
    return mesure.empty() ? TexteMinutage(centiemes) : TexteMinutage(centiemes) + " (" + mesure + ")";
}

std::vector<std::string> ScriptAppelant(const std::vector<TLigneElement>& lignes, const std::vector<TAppel>& appels,
                                        const TCarteTempo& tempo, int nbCV) {
    // Lines at one time keep the order they are put in.
    std::multimap<int, std::string> script;
    for (const TAppel& a : appels)
        script.emplace(a.Temps, TexteMoment(a.Temps, tempo.TexteMesure(a.Temps).toStdString()) + " — " +
                                    a.Texte.toStdString() + " — " + TexteCVs(a, nbCV));
    std::map<int, std::vector<const TLigneElement*>> departs;
    for (const TLigneElement& l : lignes)
        if (l.Elt && l.Elt->GetEltPrecedent())
            departs[l.DebutCs].push_back(&l);
    for (const auto& [temps, elements] : departs) {
        // Kites are counted, not rows: one kite can have two rows at the same hundredth when an
        // element is very short.
        std::set<int> cvs;
        for (const TLigneElement* l : elements)
            cvs.insert(l->CV);
        if (cvs.size() < 2)
            continue;
        // The first row's bar.beat stands for the whole group.
        std::string ligne = TexteMoment(temps, elements.front()->Mesure) + " — départ ensemble — ";
        for (std::size_t i = 0; i < elements.size(); ++i)
            ligne += (i ? ", CV" : "CV") + std::to_string(elements[i]->CV) + " élément " +
                     std::to_string(elements[i]->Numero);
        script.emplace(temps, std::move(ligne));
    }
    std::vector<std::string> lignesScript;
    for (auto& [temps, ligne] : script)
        lignesScript.push_back(std::move(ligne));
    return lignesScript;
}

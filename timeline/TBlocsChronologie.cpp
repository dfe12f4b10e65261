/*
 * Reads the kites' element chains into plain blocks and compares two such readings. Each block
 * starts where the one before it ended, and on the way the reading gathers a running maximum of
 * the ends, the synchronisation links and the earliest start of each sheet. The search for the
 * first visible block relies on that maximum, while the comparison turns unequal blocks into one
 * span of time per kite. Lit has to run before the other methods have anything to answer from.
 */
#include "timeline/TBlocsChronologie.h"

#include <algorithm>

#include "elements/Elt.h"
#include "elements/TFeuille.h"
#include "elements/TFigure.h"
#include "elements/NomsCourts.h"

void TBlocsChronologie::Lit() {
    // A kite count outside 0 to NbMaxCV is cut to that range, as the fixed arrays have no more
    // rows.
    Nb = std::clamp(static_cast<int>(nbCV), 0, NbMaxCV);
    LiensSynchro.clear();
    DebutsFeuilles.clear();
    NomsFigures.clear();
    // The earliest start on each sheet, by number.
    std::vector<float>& debuts = DebutParFeuille;
    std::vector<char>& vues = FeuilleVue;
    debuts.clear();
    vues.clear();
    bool premier = true;
    TempsDebut = TempsFin = 0;
    for (int k = 0; k < NbMaxCV; ++k) {
        std::vector<TBloc>& blocs = Blocs[k];
        blocs.clear();
        FinMax[k].clear();
        Ordonne[k] = true;
        if (k >= Nb)
            continue;
        TElt* depart = static_cast<TElt*>(TabLElt[k].Init2());
        if (!depart)
            continue;
        // The first item gives no block of its own, only the start time of the first one.
        float debut = depart->Gett2Param();
        float finMax = debut;
        if (premier || debut < TempsDebut)
            TempsDebut = debut;
        if (premier || debut > TempsFin)
            TempsFin = debut;
        premier = false;
        for (TElt* e = depart->GetEltSuivant(); e; e = e->GetEltSuivant()) {
            const float fin = e->Gett2Param();
            const int feuille = e->pFen ? e->pFen->NumFeuille : 0;
            if (fin < debut || (!blocs.empty() && debut < blocs.back().Debut))
                Ordonne[k] = false;
            const char* nom = NomCourt(e);
            int nomFigure = -1;
            // The figure's name is copied, since the pointer from NomCourt would not outlive the
            // element.
            if (const TFigure* f = Figure(e, nom); f && !f->NomCourt.empty()) {
                nomFigure = static_cast<int>(NomsFigures.size());
                NomsFigures.push_back(f->NomCourt);
            }
            blocs.push_back({debut, fin, e, feuille, e->Contrainte == ContrainteTemps && !e->pPere, e->pPere != nullptr,
                             nom, nomFigure});
            finMax = std::max(finMax, fin);
            FinMax[k].push_back(finMax);
            if (e->pPere && e->pPere->pListeCV)
                LiensSynchro.push_back({k, e->pPere->pListeCV->Num, fin});
            const auto f = static_cast<std::size_t>(std::max(feuille, 0));
            if (f >= debuts.size()) {
                debuts.resize(f + 1, 0);
                vues.resize(f + 1, 0);
            }
            // The flag tells a sheet not met yet from one that starts at 0.
            debuts[f] = vues[f] ? std::min(debuts[f], debut) : debut;
            vues[f] = 1;
            TempsDebut = std::min(TempsDebut, std::min(debut, fin));
            TempsFin = std::max(TempsFin, fin);
            debut = fin;
        }
    }
    for (std::size_t f = 0; f < debuts.size(); ++f)
        if (vues[f])
            DebutsFeuilles.push_back({static_cast<int>(f), debuts[f]});
}

// Ends of 100, 80 and 300 give maxima of 100, 100 and 300: for t = 90 the answer is 0, for 150 it
// is 2, and past 300 it is 3, the size of the list.
int TBlocsChronologie::PremierVisible(int k, float t) const {
    const std::vector<float>& fins = FinMax[k];
    return static_cast<int>(std::lower_bound(fins.begin(), fins.end(), t) - fins.begin());
}

// Only addresses are compared, so e may be an element deleted since; k and i mean something only
// when the answer is true.
bool TBlocsChronologie::Cherche(const TElt* e, int& k, int& i) const {
    if (!e)
        return false;
    for (k = 0; k < Nb; ++k)
        for (i = 0; i < static_cast<int>(Blocs[k].size()); ++i)
            if (Blocs[k][static_cast<std::size_t>(i)].Elt == e)
                return true;
    return false;
}

bool TBlocsChronologie::Compare(const TBlocsChronologie& avant, std::vector<TZone>& zones, bool& tout) const {
    zones.clear();
    tout = Nb != avant.Nb || DebutsFeuilles != avant.DebutsFeuilles;
    if (tout)
        return true;
    for (int k = 0; k < Nb; ++k) {
        const std::vector<TBloc>& a = avant.Blocs[k];
        const std::vector<TBloc>& n = Blocs[k];
        bool change = false;
        float t0 = 0, t1 = 0;
        // change also tells whether t0 and t1 hold a span yet.
        auto etend = [&](const TBloc& b) {
            const float bas = std::min(b.Debut, b.Fin), haut = std::max(b.Debut, b.Fin);
            t0 = change ? std::min(t0, bas) : bas;
            t1 = change ? std::max(t1, haut) : haut;
            change = true;
        };
        const std::size_t commun = std::min(a.size(), n.size());
        // Blocks are matched by position, so one inserted early makes the later ones unequal too
        // and the span runs on to the end.
        for (std::size_t i = 0; i < commun; ++i)
            if (!(a[i] == n[i])) {
                etend(a[i]);
                etend(n[i]);
            }
        for (std::size_t i = commun; i < a.size(); ++i)
            etend(a[i]);
        for (std::size_t i = commun; i < n.size(); ++i)
            etend(n[i]);
        if (change)
            zones.push_back({t0, t1, k, k});
    }
    if (LiensSynchro != avant.LiensSynchro) {
        // Old links have to be erased and new ones drawn, each as a zone without width across all
        // rows.
        for (const auto* liens : {&LiensSynchro, &avant.LiensSynchro})
            for (const TLien& l : *liens)
                zones.push_back({l.Temps, l.Temps, 0, Nb - 1});
    }
    return !zones.empty();
}

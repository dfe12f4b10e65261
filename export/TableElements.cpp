/*
 * Walks each kite's linked list and makes one row an element, its start taken from the end of the
 * element before. Calls are then matched to the row by kite and time. The text helpers format
 * times and calls for the exports.
 */
#include "export/TableElements.h"

#include <QStringList>

#include <cmath>

#include "elements/Elt.h"
#include "elements/NomsCourts.h"
#include "elements/TFeuille.h"
#include "elements/TFigure.h"
#include "elements/Troncature.h"
#include "model/Routine.h"
#include "model/TListeCV.h"
#include "music/TAppels.h"
#include "music/TCarteTempo.h"
#include "platform/win/Strings.h"

namespace {

std::string Reglage(TElt* e) {
    // The link is tested first, so a linked element names its parent whatever its own constraint.
    // The list's Num counts from 0, hence the + 1.
    if (e->pPere && e->pPere->pListeCV)
        return FormatString("lié à CV%d élément %d", e->pPere->pListeCV->Num + 1, e->pPere->Num);
    switch (e->Contrainte) {
    case ContrainteVConstante:
        return "vitesse constante";
    case ContrainteDuree:
        return "durée";
    default:
        return "fixe";
    }
}

std::string Genre(TElt* e) {
    const char* nom = NomCourt(e);
    // A figure's own short name wins over the generic one unless it is empty.
    if (const TFigure* f = Figure(e, nom); f && !f->NomCourt.empty())
        return f->NomCourt;
    return nom;
}

} // namespace

std::vector<TLigneElement> TableElements(const TCarteTempo& tempo, const std::vector<TAppel>& appels) {
    std::vector<TLigneElement> lignes;
    for (int k = 0; k < nbCV && k < NbMaxCV; ++k) {
        TElt* precedent = nullptr;
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; precedent = e, e = e->GetEltSuivant()) {
            const float fin = e->Gett2Param();
            // Ends at 0, 500 and 1200 give the rows 0-0, 0-500 and 500-1200.
            const float debut = precedent ? precedent->Gett2Param() : fin;
            TLigneElement l;
            l.Elt = e;
            l.CV = k + 1;
            l.Numero = e->Num;
            l.Genre = Genre(e);
            l.Feuille = e->pFen ? e->pFen->NumFeuille : 0;
            l.DebutCs = Tronque(debut);
            l.FinCs = Tronque(fin);
            // The bar.beat is read from the untruncated times, unlike the hundredths above.
            l.Mesure = tempo.TexteMesure(debut).toStdString();
            l.MesureFin = tempo.TexteMesure(fin).toStdString();
            l.Reglage = Reglage(e);
            // A call on a shared boundary goes to the later row only: at 500, to 500-1200. One at
            // 1200 has no later row, so the last element takes it.
            const bool dernier = !e->GetEltSuivant();
            for (const TAppel& a : appels)
                if (a.Pour(l.CV) && a.Temps >= l.DebutCs && (a.Temps < l.FinCs || (dernier && a.Temps == l.FinCs)))
                    l.Appels.push_back(a);
            lignes.push_back(std::move(l));
        }
    }
    return lignes;
}

std::string TexteMinutage(double centiemes) {
    // The size is rounded before the sign is chosen, so -0.3 gives "0:00.00" without a minus, and
    // -150 gives "-0:01.50".
    const long long n = std::llround(std::fabs(centiemes));
    return FormatString("%s%lld:%02lld.%02lld", centiemes < 0 && n > 0 ? "-" : "", n / 6000, n / 100 % 60, n % 100);
}

std::string TexteAppels(const std::vector<TAppel>& appels) {
    QStringList textes;
    for (const TAppel& a : appels)
        textes << a.Texte;
    return textes.join(QStringLiteral(" / ")).toStdString();
}

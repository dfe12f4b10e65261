/*
 * Undoes and redoes one edit by keeping what it changed. The constructor notes every element with
 * its sheet and times, and Touche copies the elements of a sheet, so it must run before that sheet
 * is edited. Termine compares the kites with this start and leaves, per kite, the elements held
 * outside it (Gardes), the positions of those they replace (Places) and the times changed on other
 * sheets (Temps). Restaure swaps the elements, then applies times and state. The swap has no
 * direction of its own, so undo and redo must alternate.
 */
#include "editor/TEtapeRoutine.h"

#include <QtGlobal>
#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "demo3d/Globals.h"
#include "demo3d/TFenApp.h"
#include "editor/CopieFidele.h"
#include "editor/GadgetMusique.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "editor/TFenListe.h"
#include "editor/THistorique.h"
#include "elements/Elt.h"
#include "elements/TPt.h"
#include "elements/TSegment.h"
#include "platform/win/Fichiers.h"
#include "platform/owl/TTextGadget.h"

namespace {

TElt* PremierDe(TListeCV& liste) {
    return static_cast<TElt*>(liste.Premier());
}

std::vector<TFenDessin*> TableDe(const TFenCadre2& cadre) {
    return std::vector<TFenDessin*>(cadre.TabFenDessin, cadre.TabFenDessin + cadre.NbFeuilles);
}

// The elements of a kite in order, through the list's links: the history walks every kite twice a
// step.
template <typename F> void PourChaque(TListeCV& liste, F f) {
    // Debut and pFin are the list's end nodes, not elements. The next link is read after f, so f
    // must not unlink or delete its element.
    for (TNoeud* n = liste.Debut.pSuivant; n && n != liste.pFin; n = n->pSuivant)
        f(static_cast<TElt*>(n));
}

bool Contient(const std::vector<TFenDessin*>& v, const TFeuille* f) {
    return std::find(v.begin(), v.end(), f) != v.end();
}

// Whether a sheet is among those of v, for sheets asked in runs of the same one, as the elements
// of a kite lie.
class TParmi {
public:
    explicit TParmi(const std::vector<TFenDessin*>& v) : Feuilles(v) {}
    bool operator()(const TFeuille* f) {
        // bDerniere makes the first question search even for a null sheet, which would otherwise
        // match the initial Derniere. The answer is remembered, so the vector must not change
        // while a TParmi is in use.
        if (f != Derniere || !bDerniere) {
            Derniere = f;
            bDerniere = true;
            Reponse = Contient(Feuilles, f);
        }
        return Reponse;
    }

private:
    const std::vector<TFenDessin*>& Feuilles;
    const TFeuille* Derniere = nullptr;
    bool bDerniere = false;
    bool Reponse = false;
};

} // namespace

// The kites' elements as a step begins take a megabyte at 6 x 8000: the storage goes from step to
// step instead of back to the system each time.
std::vector<TEtapeRoutine::TEtatDebut> TEtapeRoutine::Reserves[NbMaxCV];

TEtapeRoutine::TEtapeRoutine(const QString& nom, TFenCadre2* cadre, TFenDessin* feuille) : pCadre(cadre) {
    setText(nom);
    Table[0] = TableDe(*cadre);
    for (int k = 0; k < NbMaxCV; ++k) {
        // Takes over the storage left by the previous step; its contents are cleared, its capacity
        // kept.
        Debut[k].swap(Reserves[k]);
        Debut[k].clear();
        Debut[k].reserve(static_cast<std::size_t>(TabLElt[k].nbNoeud()));
        PourChaque(TabLElt[k], [&](TElt* e) { Debut[k].push_back({e, e->pFen, TempsDe(e)}); });
    }
    ModificationsDebut = NbModifications();
    // Touchees is still empty here, so NbSynchro is too; Touche then adds one entry to each, and
    // the two stay parallel.
    Etats[0] = EtatCourant();
    Touche(feuille);
}

TEtapeRoutine::~TEtapeRoutine() {
    // Copies holds something only if Termine has not run; afterwards the step owns the elements in
    // Gardes, whichever side of the edit they belong to.
    for (int k = 0; k < NbMaxCV; ++k) {
        for (auto& [index, copie] : Copies[k])
            delete copie;
        for (TGarde& g : Gardes[k])
            delete g.Elt;
    }
    if (THistorique* h = THistorique::Courant())
        for (TFenDessin* f : Retenues)
            h->RelacheFeuille(f);
}

// Each sheet is retained once, though it may be in several lists, so that the destructor releases
// it once.
void TEtapeRoutine::Retiens(THistorique& historique) {
    for (const std::vector<TFenDessin*>* v : {&Table[0], &Table[1], &Touchees})
        for (TFenDessin* f : *v)
            if (!Contient(Retenues, f))
                Retenues.push_back(f);
    for (TFenDessin* f : Retenues)
        historique.RetientFeuille(f);
}

TEtapeRoutine::TTemps TEtapeRoutine::TempsDe(TElt* e) {
    return {e->t.GetParam(), e->v.GetParam(), e->Duree, e->Contrainte};
}

void TEtapeRoutine::MetTemps(TElt* e, const TTemps& temps) {
    e->t.SetParam(temps.t);
    e->v.SetParam(temps.v);
    e->Duree = temps.Duree;
    e->Contrainte = temps.Contrainte;
}

bool TEtapeRoutine::EstTouchee(const TFeuille* feuille) const {
    return Contient(Touchees, feuille);
}

// Selections are kept as kite and index rather than pointers, because undo may put a copy in the
// place of the original element.
TEtapeRoutine::TPosition TEtapeRoutine::PositionDe(TElt* e) {
    if (!e || !e->pListeCV || !e->IsDansListeCV())
        return {};
    return {e->pListeCV->Num, e->pListeCV->GetIndex(e)};
}

TElt* TEtapeRoutine::EltA(const TPosition& p) {
    if (p.Cv < 0 || p.Cv >= NbMaxCV)
        return nullptr;
    return static_cast<TElt*>(TabLElt[p.Cv].GetPt(p.Index));
}

TEtapeRoutine::TEtat TEtapeRoutine::EtatCourant() const {
    TEtat etat;
    etat.NbCV = nbCV;
    etat.Equipe = Team;
    etat.Musique = _FichierMusique;
    etat.Courant = PositionDe(TFenDessin::pEltCourant);
    etat.Courant2 = PositionDe(TFenDessin::pEltCourant2);
    etat.Active = pCadre->pFenDesActive;
    for (TFenDessin* f : Touchees)
        etat.NbSynchro.push_back(f->NbSynchro);
    return etat;
}

void TEtapeRoutine::Touche(TFenDessin* feuille) {
    if (!feuille || EstTouchee(feuille))
        return;
    Touchees.push_back(feuille);
    Etats[0].NbSynchro.push_back(feuille->NbSynchro);
    CopieFeuille(feuille);
    FermeLiens();
}

// The sheet has not changed since the step began but for times, which its copies take back.
// Until the step ends, a copy's links hold the elements it was copied from.
void TEtapeRoutine::CopieFeuille(TFenDessin* feuille) {
    for (int k = 0; k < NbMaxCV; ++k) {
        std::vector<std::pair<int, TElt*>> nouvelles;
        for (std::size_t i = 0; i < Debut[k].size(); ++i) {
            const TEtatDebut& d = Debut[k][i];
            if (d.pFen != feuille)
                continue;
            // Copied from the live element, so it must still exist and, but for its times, be as
            // it was when the step began.
            TElt* copie = CopieFidele(*d.Elt, &TabLElt[k], true);
            if (!copie)
                continue;
            MetTemps(copie, d.Temps);
            copie->pPere = d.Elt->pPere;
            std::copy(std::begin(d.Elt->Fils), std::end(d.Elt->Fils), copie->Fils);
            nouvelles.push_back({static_cast<int>(i), copie});
        }
        if (nouvelles.empty())
            continue;
        std::vector<std::pair<int, TElt*>> toutes;
        toutes.reserve(Copies[k].size() + nouvelles.size());
        // Keeps Copies in order of starting index, which Gardes inherits and Echange needs: 2, 5
        // merged with 3, 9 gives 2, 3, 5, 9.
        std::merge(Copies[k].begin(), Copies[k].end(), nouvelles.begin(), nouvelles.end(), std::back_inserter(toutes),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
        Copies[k] = std::move(toutes);
    }
}

// Extends the step to the sheets of parents and children of copied elements, so that their links
// can later lead to copies. Touche calls back here for each new sheet; the recursion ends because
// a touched sheet returns at once.
void TEtapeRoutine::FermeLiens() {
    std::unordered_set<TElt*> copiees;
    for (int k = 0; k < NbMaxCV; ++k)
        for (const auto& [index, copie] : Copies[k])
            copiees.insert(Debut[k][static_cast<std::size_t>(index)].Elt);
    // Collected first and touched after the loops, since Touche replaces the Copies being walked.
    std::vector<TFenDessin*> autres;
    const auto verifie = [&](TElt* lie) {
        // An element copied may be gone; one that is not lies on a sheet the step has not touched.
        if (lie && !copiees.count(lie) && !EstTouchee(lie->pFen) && !Contient(autres, lie->pFen))
            autres.push_back(static_cast<TFenDessin*>(lie->pFen));
    };
    for (int k = 0; k < NbMaxCV; ++k) {
        for (const auto& [index, copie] : Copies[k]) {
            verifie(copie->pPere);
            for (TElt* fils : copie->Fils)
                verifie(fils);
        }
    }
    for (TFenDessin* f : autres)
        Touche(f);
}

bool TEtapeRoutine::Termine() {
    Table[1] = TableDe(*pCadre);
    bool change = Table[0] != Table[1];
    // A sheet made by the edit held nothing before it.
    for (TFenDessin* f : Table[1]) {
        if (!Contient(Table[0], f) && !EstTouchee(f)) {
            Touchees.push_back(f);
            Etats[0].NbSynchro.push_back(0);
        }
    }
    // Taken after the new sheets have joined Touchees, so that both NbSynchro lists have the same
    // length and order.
    Etats[1] = EtatCourant();
    // A different selection or active sheet alone does not count as a change.
    change = change || Etats[0].NbCV != Etats[1].NbCV || Etats[0].Equipe != Etats[1].Equipe ||
             Etats[0].Musique != Etats[1].Musique || Etats[0].NbSynchro != Etats[1].NbSynchro ||
             NbModifications() != ModificationsDebut;

    std::unordered_map<TElt*, TElt*> copieDe;
    for (int k = 0; k < NbMaxCV; ++k)
        for (const auto& [index, copie] : Copies[k])
            copieDe[Debut[k][static_cast<std::size_t>(index)].Elt] = copie;
    // Turns a link to an original into one to its copy; a link to an element that was not copied
    // becomes null.
    const auto copieLiee = [&](TElt* e) -> TElt* {
        if (!e)
            return nullptr;
        const auto it = copieDe.find(e);
        return it != copieDe.end() ? it->second : nullptr;
    };

    for (int k = 0; k < NbMaxCV; ++k) {
        for (auto& [index, copie] : Copies[k]) {
            copie->pPere = copieLiee(copie->pPere);
            for (TElt*& fils : copie->Fils)
                fils = copieLiee(fils);
        }
        // One walk of the kite: where the elements of the touched sheets are now, and the times
        // recomputed on the untouched sheets, which keep their elements in their order.
        std::unordered_map<TElt*, int> apres;
        TParmi touchee(Touchees);
        std::size_t i = 0;
        bool suite = true;
        int j = -1;
        PourChaque(TabLElt[k], [&](TElt* e) {
            // j counts positions now, i positions at the start. With A on a touched sheet and B on
            // another, replacing A by two elements moves B from 1 to 2: i skips A, B matches, and
            // a new time is stored with the indices 1 and 2.
            ++j;
            if (touchee(e->pFen)) {
                apres[e] = j;
                return;
            }
            if (!suite)
                return;
            while (i < Debut[k].size() && touchee(Debut[k][i].pFen))
                ++i;
            if (i >= Debut[k].size() || Debut[k][i].Elt != e) {
                qWarning("Historique : le CV %d a changé hors des feuilles de l'étape", k);
                // After a mismatch the two orders no longer correspond, so the rest of this kite
                // gets no time comparison; elements on touched sheets are still recorded.
                suite = false;
                return;
            }
            const TTemps tempsApres = TempsDe(e);
            if (!(tempsApres == Debut[k][i].Temps))
                Temps[k].push_back({{static_cast<int>(i), j}, {Debut[k][i].Temps, tempsApres}});
            ++i;
        });
        // Elements of the touched sheets that are still there as they were stay out of the step.
        std::unordered_set<TElt*> restent;
        for (auto& [index, copie] : Copies[k]) {
            TElt* original = Debut[k][static_cast<std::size_t>(index)].Elt;
            const auto it = apres.find(original);
            // The original may have been deleted: it is read only if the walk found its address in
            // the kite.
            if (it != apres.end() && Identiques(copie, original)) {
                restent.insert(original);
                delete copie;
                copie = nullptr;
            } else {
                Gardes[k].push_back({index, copie});
            }
        }
        Copies[k].clear();
        for (const auto& [e, index] : apres)
            if (!restent.count(e))
                Places[k].push_back(index);
        // The map gives no order, and Echange removes in a single forward pass.
        std::sort(Places[k].begin(), Places[k].end());
        change = change || !Temps[k].empty();
        // Hands the storage to the next step; the last swap frees whatever Reserves held before.
        Debut[k].clear();
        Reserves[k].swap(Debut[k]);
        std::vector<TEtatDebut>().swap(Debut[k]);
    }
    return change;
}

void TEtapeRoutine::undo() {
    Restaure(0);
}

void TEtapeRoutine::redo() {
    // Pushed once the edit is made: the first redo is the edit itself.
    if (Fait) {
        Fait = false;
        return;
    }
    Restaure(1);
}

void TEtapeRoutine::Restaure(int vers) {
    // Noted before MetFeuilles, which may change the active sheet.
    ActiveAvant = pCadre->pFenDesActive;
    if (Table[0] != Table[1])
        pCadre->MetFeuilles(Table[vers]);
    // The order matters: the indices in Temps and in the saved selections count positions in the
    // kite once its elements have been swapped.
    Echange();
    AppliqueTemps(vers);
    AppliqueEtat(Etats[vers]);
}

// The elements at Places leave for those kept, which go back to their positions.
void TEtapeRoutine::Echange() {
    Inseres.clear();
    for (int k = 0; k < NbMaxCV; ++k) {
        if (Places[k].empty() && Gardes[k].empty())
            continue;
        TListeCV& liste = TabLElt[k];
        std::vector<TGarde> sortants;
        auto place = Places[k].begin();
        int index = 0;
        for (TElt* e = PremierDe(liste); e && place != Places[k].end(); ++index) {
            // Read before Retire, which unlinks e.
            TElt* suivant = e->GetEltSuivant();
            if (index == *place) {
                // The bar works on this element, so it closes before the element leaves the kite.
                e->CloseBD();
                liste.Retire(e);
                sortants.push_back({index, e});
                ++place;
            }
            e = suivant;
        }
        Places[k].clear();
        TElt* position = PremierDe(liste);
        index = 0;
        for (const TGarde& g : Gardes[k]) {
            // Indices are final positions, so each insertion counts as one: after X goes in at 1,
            // Y at 2 lands before the same C.
            for (; position && index < g.Index; ++index)
                position = position->GetEltSuivant();
            liste.InsereAvant(g.Elt, position);
            Inseres.push_back(g.Elt);
            Places[k].push_back(g.Index);
            ++index;
        }
        Gardes[k] = std::move(sortants);
    }
}

bool TEtapeRoutine::Identiques(TElt* copie, TElt* e) {
    // An element with a parent, a child or a synchronisation number is never taken as identical;
    // Termine deletes identical copies, and a linked one could still be pointed to by another
    // copy.
    const auto libre = [](TElt* x) {
        return !x->pPere && x->NumSynchro == 0 && std::none_of(std::begin(x->Fils), std::end(x->Fils), [](TElt* f) {
            return f != nullptr;
        });
    };
    if (typeid(*copie) != typeid(*e) || !libre(copie) || !libre(e) || !(TempsDe(copie) == TempsDe(e)) ||
        copie->Num != e->Num || copie->pFen != e->pFen || copie->SurPlace != e->SurPlace ||
        !(copie->Getp2Param() == e->Getp2Param()))
        return false;
    // Segments and start points hold nothing more; the other kinds are read on their lines.
    if (typeid(*e) == typeid(TSegment) || typeid(*e) == typeid(TPt))
        return true;
    std::string lignes;
    std::size_t milieu = 0;
    // Both elements are written one after the other into the same text; milieu marks where the
    // second begins, and the halves must be equal.
    EcritEnMemoire(
        [&](int fichier) {
            copie->Enregistrer(fichier, 0, 0.0f);
            milieu = lignes.size();
            e->Enregistrer(fichier, 0, 0.0f);
        },
        lignes);
    return lignes.compare(0, milieu, lignes, milieu, std::string::npos) == 0;
}

void TEtapeRoutine::AppliqueTemps(int vers) {
    for (int k = 0; k < NbMaxCV; ++k) {
        if (Temps[k].empty())
            continue;
        auto changement = Temps[k].begin();
        int index = 0;
        // One pass is enough: Termine stored the changes with both indices increasing.
        for (TElt* e = PremierDe(TabLElt[k]); e && changement != Temps[k].end(); e = e->GetEltSuivant(), ++index) {
            if (changement->Index[vers] == index) {
                MetTemps(e, changement->Temps[vers]);
                ++changement;
            }
        }
    }
}

void TEtapeRoutine::AppliqueEtat(const TEtat& etat) {
    nbCV = etat.NbCV;
    const bool autreTeam = Team != etat.Equipe;
    Team = etat.Equipe;
    if (autreTeam && pFenAppDemo)
        pFenAppDemo->MontreTeam();
    _FichierMusique = etat.Musique;
    MontreMusique(*pCadre);
    for (std::size_t i = 0; i < Touchees.size() && i < etat.NbSynchro.size(); ++i)
        Touchees[i]->NbSynchro = etat.NbSynchro[i];

    TFenDessin::pEltCourant = EltA(etat.Courant);
    // The second selection holds only in the same kite as the first and on a different element.
    TFenDessin::pEltCourant2 = etat.Courant2.Cv == etat.Courant.Cv ? EltA(etat.Courant2) : nullptr;
    if (TFenDessin::pEltCourant2 == TFenDessin::pEltCourant)
        TFenDessin::pEltCourant2 = nullptr;
    TFenDessin::pEltSel = nullptr;
    // An element swapped out is still allocated in Gardes, so it can be asked whether it is in a
    // kite.
    if (TFenDessin::pEltSynchro && !TFenDessin::pEltSynchro->IsDansListeCV()) {
        TFenDessin::pEltSynchro = nullptr;
        pCadre->GadgetSynchro->SetText(" / ");
    }
    // Any drawing in progress is dropped, as it may refer to elements that have just left.
    TFenDessin::Fonction = ModeEdition;
    TFenDessin::Etape = 1;

    // The saved sheet is shown again only if it belongs to the step's tables and to the frame now;
    // otherwise the frame's active sheet stays.
    TFenDessin* active = Contient(Table[0], etat.Active) || Contient(Table[1], etat.Active) ? etat.Active : nullptr;
    const std::vector<TFenDessin*> table = TableDe(*pCadre);
    if (!active || !Contient(table, active))
        active = pCadre->pFenDesActive;
    // On the sheet shown, the elements that stayed keep their bars.
    const bool memeFeuille = active == ActiveAvant && active == pCadre->pFenDesActive;
    // Echange closed the bars of the elements that left; here those that came in get theirs,
    // without rebuilding the whole sheet's.
    if (memeFeuille)
        for (TElt* e : Inseres)
            if (e->pFen == active)
                e->OpenBD();
    Inseres.clear();
    pCadre->MontreFeuille(active, !memeFeuille);
}

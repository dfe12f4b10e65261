/*
 * Inserts the kites of a routine file into the routine being edited, on new sheets placed after
 * the active one. OuvrirFeuille reads the file twice: one pass counts the sheets needed, then
 * CreeElementInsere builds the elements in scratch lists, apart from the routine's kites. Once the
 * dialog has matched kites, the chosen lists are spliced into TabLElt. Synchronisation links are
 * mended only after the last splice, since a link may join an inserted kite to one left out.
 * NbFenDesOuvertes, NumFActive and FichierInsere carry state from OuvrirFeuille to the reading of
 * each line.
 */
#include "editor/TFenDessin.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/TBD_InsererFic.h"
#include "editor/TFenCadre2.h"
#include "editor/THistorique.h"
#include "elements/Elt.h"
#include "elements/TFigure.h"
#include "files/CheminFigure.h"
#include "files/Encodage.h"
#include "files/FichierTexte.h"
#include "files/LectureElt.h"
#include "files/LigneElt.h"
#include "files/TTypeElt.h"
#include "files/TypesFigures.h"
#include "model/Routine.h"
#include "platform/owl/TFileDialog.h"
#include "platform/owl/TTextGadget.h"
#include "platform/win/Cursor.h"
#include "platform/win/Fichiers.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

namespace {

// Both passes over the file give LitLignes this same size, so that the sheet count and the
// insertion work on the same lines.
constexpr std::size_t BlocInsertion = 255;

// The file being inserted: figure lines look for their files beside it.
std::string FichierInsere;

// The highest sheet number that the file's element lines name, of the lines the reading keeps:
// the sheets the insertion needs.
int FeuillesDuFichier(const std::string& octets) {
    int feuilles = 0;
    // This count is thrown away: the pass that builds the elements does the reporting, and a bad
    // line must not be reported twice.
    TBilanLecture bilan;
    LitLignes(
        octets, BlocInsertion,
        [&feuilles](const char* ligne) {
            const std::vector<std::string_view> mots = Mots(ligne);
            const TTypeElt* type = mots.empty() ? nullptr : TrouveType(std::string(mots[0]).c_str());
            TLigneElt l;
            // A sheet number above the limit is left out of the count, so one such line does not
            // block the whole insertion; CreeElementInsere ignores that line on its own.
            if (type && LitElement(mots, *type, l) && l.Feuille <= NbMaxFeuilles)
                feuilles = std::max(feuilles, l.Feuille);
            return true;
        },
        bilan);
    return feuilles;
}

int NumCV(const TElt* e) {
    return e->pListeCV ? e->pListeCV->Num : 0;
}

// Removes e from its parent's children; the parent stops being one when none is left.
void DetachePere(TElt* e) {
    TElt* pere = e->pPere;
    if (!pere)
        return;
    std::replace(std::begin(pere->Fils), std::end(pere->Fils), e, static_cast<TElt*>(nullptr));
    if (std::none_of(std::begin(pere->Fils), std::end(pere->Fils), [](TElt* f) { return f != nullptr; }))
        pere->NumSynchro = 0;
    e->pPere = nullptr;
}

// A parent that is not inserted hands its link to its first child, or drops it.
void TransmetLien(TElt* pere) {
    // The children are gathered first because Fils may have empty slots between them. With
    // children A, B and C, A loses its parent, takes the link number and gets B and C in its slots
    // 0 and 1. With A alone there is nothing left to link, so A simply becomes free.
    std::vector<TElt*> fils;
    for (TElt*& f : pere->Fils) {
        if (f)
            fils.push_back(f);
        f = nullptr;
    }
    if (fils.empty())
        return;
    TElt* nouveau = fils.front();
    nouveau->pPere = nullptr;
    if (fils.size() > 1) {
        nouveau->NumSynchro = pere->NumSynchro;
        std::fill(std::begin(nouveau->Fils), std::end(nouveau->Fils), nullptr);
        for (std::size_t i = 1; i < fils.size(); ++i) {
            nouveau->Fils[i - 1] = fils[i];
            fils[i]->pPere = nouveau;
            fils[i]->NumSynchro = 0;
            std::fill(std::begin(fils[i]->Fils), std::end(fils[i]->Fils), nullptr);
        }
    }
    pere->NumSynchro = 0;
}

// e and its parent, which lies in a kite of a higher number, exchange roles. The former parent
// becomes a child: its time is its new parent's, at a fixed end time.
void Inverse(TElt* e) {
    TElt* pere = e->pPere;
    TElt* fils[NbFilsMax];
    std::copy(std::begin(pere->Fils), std::end(pere->Fils), fils);
    // The former parent takes the slot e had: from children {A, e, B}, e ends up with {A, pere,
    // B}. The loop below then points all of them at e, the former parent included.
    for (TElt*& f : fils)
        if (f == e)
            f = pere;
    std::copy(std::begin(fils), std::end(fils), e->Fils);
    e->NumSynchro = pere->NumSynchro;
    e->pPere = nullptr;
    for (TElt* f : e->Fils)
        if (f)
            f->pPere = e;
    pere->NumSynchro = 0;
    std::fill(std::begin(pere->Fils), std::end(pere->Fils), nullptr);
    pere->Contrainte = ContrainteTemps;
    pere->t.SetParam(e->Gett2Param());
}

// Where kite k takes the file's kite: before the first element off the active sheet that follows
// one on it (null: at the end); avant is the element before that point.
TElt* PointInsertion(TListeCV& kite, TFeuille* active, TElt*& avant) {
    // These values stand when no later point is found, whether the kite has no element on the
    // active sheet or ends on it. For elements on sheets 1, 1, 2, 2, 3 with sheet 2 active, the
    // point is the element on sheet 3 and avant is the second one on sheet 2.
    avant = static_cast<TElt*>(kite.Dernier());
    bool surActive = false;
    for (TElt* e = static_cast<TElt*>(kite.Init2()); e; e = e->GetEltSuivant()) {
        if (surActive && e->pFen != active) {
            avant = e->GetEltPrecedent();
            return e;
        }
        surActive = e->pFen == active;
    }
    return nullptr;
}

} // namespace

// Builds one line's element in listes, leaving TabLElt alone. Lines that are no element give Lue
// and so do not count as ignored; the routine keeps its own music and team. A missing figure file
// also gives Lue, because it is recorded by name in PertesEnCours instead. Parent references are
// checked and resolved against listes, since their indexes count within the file.
TLigneLue TFenDessin::CreeElementInsere(const char* ligne, TListeCV* listes) {
    const std::vector<std::string_view> mots = Mots(ligne);
    if (mots.empty() || mots[0] == "MUSIQUE" || mots[0] == "TEAM")
        return TLigneLue::Lue;
    const TTypeElt* type = TrouveType(std::string(mots[0]).c_str());
    if (!type)
        return TLigneLue::Lue;
    TLigneElt l;
    // NbFeuilles less the sheets already inserted is the count at the start. With 4 sheets at
    // first and 2 inserted, a line on sheet 3 is tested as 6 - 2 + 3 = 7, whatever the order of
    // the lines.
    if (!LitElement(mots, *type, l) || l.Feuille < 1 ||
        pFenCadre->NbFeuilles - NbFenDesOuvertes + l.Feuille > NbMaxFeuilles ||
        (type->LitSynchro && !ReferenceValide(l, listes)))
        return TLigneLue::Ignoree;
    if (type == &TypeFigure) {
        l.Chemin = CheminFigure(l.Mot, FichierInsere);
        if (l.Chemin.empty()) {
            const std::string seul = VersUtf8(NomSansDossier(l.Mot));
            MessageErreur(FormatString(Traduit("Message", " Figure %d  : fichier '%s' inexistant").c_str(),
                                       l.Num, seul.c_str())
                              .c_str());
            if (PertesEnCours)
                PertesEnCours->Introuvable(seul);
            return TLigneLue::Lue;
        }
    }
    // The file's sheets follow the sheet active at the start, in their order.
    while (NbFenDesOuvertes < l.Feuille) {
        pFenCadre->InsereFeuille();
        ++NbFenDesOuvertes;
    }
    // TabFenDessin is indexed from 0 and sheets are numbered from 1: with sheet 3 active at the
    // start, the file's sheet 1 is at index 3, just after it.
    TFenDessin* feuille = pFenCadre->TabFenDessin[NumFActive + l.Feuille - 1];
    TElt* e = AjouteElement(*type, l, feuille, pFenListe, &listes[l.CV], listes[l.CV]);
    if (type->LitSynchro)
        Synchronise(e, l.CVPere, listes, l.IndexPere, feuille);
    return l.Corrigee ? TLigneLue::Corrigee : TLigneLue::Lue;
}

void TFenDessin::OuvrirFeuille() {
    static ParamTBDInsererFic param;
    static TOpenSaveDialog::TData donnees(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                                          A_TRADUIRE("Dialogue", "fichiers routine ROU | *.rou|"), "rou");
    if (TabLElt[0].IsVide()) {
        MessageBox(this, Traduit("Message", "Aucun CV n'existe !!!").c_str(),
                   Traduit("Message", "Pb Insérer Fichier").c_str(), MB_OK);
        return;
    }
    NbFenDesOuvertes = 0;
    if (TFileOpenDialog(this, donnees, Traduit("Message", "Insérer Fichier Routine").c_str()).Execute() !=
        IDOK)
        return;
    TFenCadre2* cadre = pFenCadre;
    std::string octets;
    if (!LitFichier(donnees.FileName, octets)) {
        MessageBox(this, Traduit("Message", "Problème d'ouverture fichier !!! ").c_str(),
                   Traduit("Message", " Inserer Fichier ").c_str(), MB_OK);
        return;
    }
    if (!ContientLigneConnue(octets)) {
        MessageBox(this, MessagePasUneRoutine(donnees.FileName).c_str(),
                   Traduit("Message", " Inserer Fichier ").c_str(), MB_OK);
        return;
    }
    // Checked before any sheet or element is touched. With the 200 sheets of the message, 198
    // sheets and a file that names sheet 3 make 201, which is refused.
    if (cadre->NbFeuilles + FeuillesDuFichier(octets) > NbMaxFeuilles) {
        MessageBox(this, Traduit("Message", "Insertion impossible : 200 feuilles au plus").c_str(),
                   Traduit("Message", " Inserer Fichier ").c_str(), MB_OK);
        return;
    }

    TEtape etape(A_TRADUIRE("Etape", "insertion de fichier"), this);
    cadre->SetCursor(TCursor(IDC_WAIT));
    ChargementFichierEnCours = true;
    Fonction = ModeEdition;
    Etape = 1;
    // A command under way is dropped, back to its first step, so that it holds no element while
    // the lists change.
    pEltCourant = nullptr;
    pEltCourant2 = nullptr;
    pEltSel = nullptr;
    pEltSynchro = nullptr;
    cadre->GadgetSynchro->SetText(" / ");

    TListeCV listes[NbMaxCV];
    for (int k = 0; k < NbMaxCV; ++k)
        listes[k].SetNumCoul(k, TColor::Black);
    TFenDessin* active = cadre->pFenDesActive;
    // Kept as a number for the whole reading, because CreeElementInsere places each sheet relative
    // to it while sheets are being added.
    NumFActive = active->NumFeuille;
    TBilanLecture bilan;
    TPertesLecture pertes;
    FichierInsere = donnees.FileName;
    {
        TRecueilPertes recueil(pertes);
        LitLignes(
            octets, BlocInsertion, [this, &listes](const char* ligne) { return CreeElementInsere(ligne, listes); },
            bilan);
    }
    FichierInsere.clear();
    pertes.Lignes = bilan.Ignorees;
    // The highest kite in use plus one, not a count of filled kites: a file with only kites 0 and
    // 3 gives 4.
    param.NbCVFichier = 0;
    for (int k = 0; k < NbMaxCV; ++k)
        if (!listes[k].IsVide())
            param.NbCVFichier = k + 1;

    const bool insere = TBD_InsererFic(active, "BD_INSERERFIC", &param).Execute() == IDOK;
    if (!insere) {
        // On a cancel the elements are still in listes and no kite of the routine has changed, so
        // only the added sheets are taken back, one removal for each insertion.
        for (int i = 0; i < NbFenDesOuvertes; ++i)
            cadre->SupprFeuille();
    } else {
        // The elements each kite of the routine receives, in list order.
        std::vector<TElt*> inseres[NbMaxCV];
        float decalCalcul = 0.0f;
        for (int k = 0; k < nbCV; ++k) {
            TElt* avant = nullptr;
            TElt* point = PointInsertion(TabLElt[k], active, avant);
            // Kites that receive nothing count too, so the computed shift is the latest end time
            // before the insertion point over all kites, cut to a whole number: 12.7 and 9.2 give
            // 12.
            if (avant)
                decalCalcul = std::max(decalCalcul, static_cast<float>(static_cast<int>(avant->Gett2Param())));
            if (param.Corresp[k] < 1)
                continue;
            // Corresp holds file kites numbered from 1, and a value below 1 leaves the kite as it
            // is: 2 means listes[1].
            TListeCV& fichier = listes[param.Corresp[k] - 1];
            for (TElt* e = static_cast<TElt*>(fichier.Init2()); e; e = e->GetEltSuivant()) {
                const TPointf p = e->Getp2Param();
                e->Setp2Param(TPointf(p.x + param.DecalX, p.y + param.DecalY));
                e->pListeCV = &TabLElt[k];
                if (auto* figure = dynamic_cast<TFigure*>(e))
                    for (TElt* f = static_cast<TElt*>(figure->pListeFigure->Init2()); f; f = f->GetEltSuivant())
                        f->pListeCV = &TabLElt[k];
                // Recorded before the splice, after which the inserted elements can no longer be
                // told from the others by walking the kite.
                inseres[k].push_back(e);
            }
            if (!TabLElt[k].InsereListe(&fichier, point))
                MessageBox(this, Traduit("Message", "Liste Vide").c_str(),
                           Traduit("Message", "OuvrirFeuille()").c_str(), MB_OK);
        }

        // What remains in listes is treated as not inserted. These elements leave their parents
        // first, so that a parent left behind keeps only inserted children when TransmetLien picks
        // its successor; in the other order the link could go to an element that is itself left
        // out.
        for (TListeCV& liste : listes)
            for (TElt* e = static_cast<TElt*>(liste.Init2()); e; e = e->GetEltSuivant())
                DetachePere(e);
        for (TListeCV& liste : listes)
            for (TElt* e = static_cast<TElt*>(liste.Init2()); e; e = e->GetEltSuivant())
                if (e->NumSynchro != 0)
                    TransmetLien(e);
        // The chosen correspondence may put a child in a lower kite than its parent. Kites are
        // taken upwards, so with a parent in kite 3 and children in 1 and 2, the child in 1 takes
        // over and the one in 2, now under a lower kite, needs no exchange.
        for (int k = 0; k < nbCV; ++k)
            for (TElt* e : inseres[k])
                if (e->pPere && NumCV(e->pPere) > NumCV(e))
                    Inverse(e);

        // The computed shift wins over the typed one when both are asked for, and with neither the
        // times stay as the file gave them.
        const float decal = param.DecalerCalcul ? decalCalcul : param.DecalerDe ? param.DecalTemps : 0.0f;
        if (decal != 0.0f)
            for (const auto& kite : inseres)
                for (TElt* e : kite)
                    e->Sett2Param(e->t.GetParam() + decal);
        TFenDessin* nouvelle = cadre->pFenDesActive;
        nouvelle->MiseAJourVTotale();
        active->CloseBD();
        nouvelle->OpenBD();
        nouvelle->Invalidate();
        // Lowered before MarqueModification and Demo run; the same line further down serves the
        // path where the dialog was cancelled.
        ChargementFichierEnCours = false;
        MarqueModification();
        nouvelle->Demo();
    }

    ChargementFichierEnCours = false;
    cadre->SetCursor(TCursor(IDC_ARROW));
    cadre->TabFenDessin[0]->MetAJourOnglets();
    const std::string rapport = MessageLignesIgnorees(bilan);
    if (!rapport.empty())
        cadre->pFenDesActive->MessageErreur(rapport.c_str());
    // After a cancel the losses no longer matter, so only the status line mentions ignored lines.
    if (insere && !pertes.Vide())
        MessageBox(cadre->pFenDesActive, MessageNonCharge(donnees.FileName, pertes).c_str(),
                   Traduit("Message", " Inserer Fichier ").c_str(), MB_OK | MB_ICONWARNING);
}

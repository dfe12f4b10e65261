/*
 * Saves the whole routine, a run of sheets or the selected range, after the questions that protect
 * an existing file. Each save goes through Ecrit, which runs a writing function and explains a
 * failure. For the whole routine the sidecar follows, then the fingerprint by which a later save
 * sees that the file has changed. FichierRoutine names the routine's file and PertesOuverture
 * records the lines its reading skipped; saving sheets or a selection leaves FichierRoutine as it
 * is.
 */
#include "editor/TFenDessin.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor/TBD_Feuille.h"
#include "editor/TFenCadre2.h"
#include "elements/Elt.h"
#include "elements/TPt.h"
#include "elements/Troncature.h"
#include "files/EcritureElt.h"
#include "files/FichierTexte.h"
#include "files/TAnnexeRoutine.h"
#include "model/Routine.h"
#include "platform/owl/TFileDialog.h"
#include "platform/win/Fichiers.h"
#include "platform/win/Interaction.h"
#include "platform/win/RaisonSysteme.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

namespace {

const char* const MessageLectureSeule =
    "Problème d'enregistrement : vérifiez \n que le fichier n'est pas en 'lecture seule'!!! ";

// A routine of several kites cannot go into a figure, a file whose extension is "fig".
bool EstFigureInterdite(const std::string& chemin) {
    // "a.b.fig" gives "fig"; a path without a point is compared whole.
    const auto point = chemin.find_last_of('.');
    const std::string extension = point == std::string::npos ? chemin : chemin.substr(point + 1);
    return extension == "fig" && nbCV > 1;
}

// True means refused, the reverse of the Accepte functions below, where false stops the save.
bool RefuseFigure(TWindow* fenetre, const std::string& chemin) {
    if (!EstFigureInterdite(chemin))
        return false;
    MessageBox(fenetre,
               Traduit("Message", "Impossible : une figure ne peut contenir qu'une trajectoire").c_str(),
               Traduit("Message", "Enregistrer figure").c_str(), MB_OK);
    return true;
}

// False when the file exists and the user keeps it.
bool AccepteEcrasement(TWindow* fenetre, const std::string& chemin, const char* titre) {
    struct stat etat;
    // When stat fails the file is taken as absent and no question is asked.
    if (::stat(chemin.c_str(), &etat) != 0)
        return true;
    return MessageBox(fenetre, Traduit("Message", "fichier existe : écraser ? ").c_str(), titre,
                      MB_OKCANCEL) == IDOK;
}

bool MemeFichier(const std::string& a, const std::string& b) {
    std::error_code erreur;
    // Compares the files themselves, so two spellings of a path or a link to the file match. With
    // the error code, a missing file gives false instead of an exception.
    return a == b || std::filesystem::equivalent(a, b, erreur);
}

// False when the file is the routine last opened, whose reading skipped lines, and the user keeps it.
bool AcceptePertes(TWindow* fenetre, const std::string& chemin, const char* titre) {
    // The question concerns one file alone: a copy under another name loses nothing.
    if (PertesOuverture.NbIgnorees == 0 || !MemeFichier(chemin, PertesOuverture.Chemin))
        return true;
    const std::string texte = FormatString(
        Traduit("Message",
                "%d ligne(s) de ce fichier n'ont pas pu être lues à l'ouverture : les écraser les perdra.\n"
                "Écraser le fichier ?")
            .c_str(),
        PertesOuverture.NbIgnorees);
    return MessageBox(fenetre, texte.c_str(), titre, MB_OKCANCEL) == IDOK;
}

// The folder of chemin when the system would not let a file be made in it: the file beside the
// target that a save writes first could not be.
std::string DossierNonEcrivable(const std::string& chemin) {
    const std::filesystem::path dossier = std::filesystem::path(chemin).parent_path();
    // A bare file name has no parent path, and stands for the current directory.
    const std::string nom = dossier.empty() ? std::string(".") : dossier.string();
    // Making a file in a folder takes both write and search permission on it. AT_EACCESS checks
    // with the effective user, the one under which the write would run. An empty answer means that
    // the folder accepts files.
    return ::faccessat(AT_FDCWD, nom.c_str(), W_OK | X_OK, AT_EACCESS) != 0 ? nom : std::string();
}

// Why the write of chemin just failed, for a folder that takes files: a full disk says how much
// the file needed and how much is left; a file marked read-only, or a failure of no known cause,
// the read-only message.
std::string MessageEchec(const std::string& chemin) {
    const TEchecEcriture& echec = DernierEchecEcriture();
    if (echec.Erreur == ENOSPC || echec.Erreur == EDQUOT) {
        std::error_code erreur;
        // Made absolute first, because a bare name would give an empty folder to space().
        const std::filesystem::path dossier = std::filesystem::absolute(chemin, erreur).parent_path();
        const std::filesystem::space_info place = std::filesystem::space(dossier, erreur);
        // When the free space cannot be read, the message leaves that part out and still gives the
        // size needed.
        const std::string reste = erreur ? std::string()
                                         : FormatString(Traduit("Message", ", il en reste %s").c_str(),
                                                        TailleLisible(place.available).c_str());
        return FormatString(
            Traduit("Message",
                    "Problème d'enregistrement : le disque est plein (il faut %s pour ce fichier%s), le "
                    "fichier est resté tel qu'il était.")
                .c_str(),
            TailleLisible(echec.Taille).c_str(), reste.c_str());
    }
    if (EstRaisonDisque(echec.Erreur))
        return FormatString(
            Traduit("Message", "Problème d'enregistrement : %s, le fichier est resté tel qu'il était.")
                .c_str(),
            RaisonSysteme(echec.Erreur).c_str());
    return MessageLectureSeule;
}

// Writes with ecrit; on failure says why, then answers false. Overwriting drops the losses
// recorded on opening.
bool Ecrit(TWindow* fenetre, const std::string& chemin, const std::function<void(int)>& ecrit,
           const char* titre, bool* dossierRefuse = nullptr) {
    if (EcritFichierSur(chemin, ecrit)) {
        // The lines skipped on opening are no longer in this file; without the reset AcceptePertes
        // would ask about them at each later save.
        if (MemeFichier(chemin, PertesOuverture.Chemin))
            PertesOuverture = {};
        return true;
    }
    // Separates a folder that refuses files, where another place may help, from a failure on the
    // file or disk itself.
    const std::string dossier = DossierNonEcrivable(chemin);
    if (dossierRefuse)
        *dossierRefuse = !dossier.empty();
    if (dossier.empty()) {
        MessageBox(fenetre, MessageEchec(chemin).c_str(), titre, MB_OK);
        return false;
    }
    const std::string texte = FormatString(
        Traduit("Message", "Problème d'enregistrement : le dossier '%s' ne peut pas être "
                           "écrit, le fichier est resté tel qu'il était.\nEnregistrer ailleurs ?")
            .c_str(),
        dossier.c_str());
    // A caller that passes dossierRefuse gets the user's answer in it and opens the Save As dialog
    // on OK. It held the state of the folder until here.
    if (dossierRefuse)
        *dossierRefuse = MessageBox(fenetre, texte.c_str(), titre, MB_OKCANCEL) == IDOK;
    else
        MessageBox(fenetre, texte.c_str(), titre, MB_OK);
    return false;
}

// The routine's sidecar goes with the routine once the routine is written; the routine stays saved
// when the sidecar cannot be.
void EcritAnnexe(TWindow* fenetre, const std::string& chemin) {
    if (!AnnexeRoutine.Ecrit(chemin))
        MessageBox(
            fenetre,
            FormatString(
                Traduit("Message",
                        "Problème d'enregistrement du fichier annexe '%s' : la routine est enregistrée, "
                        "mais pas son tempo ni les réglages de sa chronologie")
                    .c_str(),
                TAnnexeRoutine::Chemin(chemin).c_str())
                .c_str(),
            Traduit("Message", " Enregistrer routine").c_str(), MB_OK);
}

// False when the routine's file has changed since the routine was read from it or written to it,
// by another program or another run, and the user keeps it.
bool AccepteFichierChange(TWindow* fenetre, const std::string& chemin, const char* titre) {
    const std::string connue = EmpreinteRoutine.EtatActuel();
    const std::string empreinte = EmpreinteFichier(chemin);
    // With no fingerprint on one side there is nothing to compare, and the save goes on without a
    // question.
    if (connue.empty() || empreinte.empty() || empreinte == connue)
        return true;
    const std::string texte = FormatString(
        Traduit("Message", "Le fichier « %s » a été modifié depuis que la routine en a été lue ou "
                           "y a été enregistrée.\nL'écraser ?")
            .c_str(),
        chemin.c_str());
    return MessageBox(fenetre, texte.c_str(), titre, MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

// The routine now stands as written in FichierRoutine.
void MarqueEcrite() {
    // Must come after the write: the fingerprint is taken from the file as it now stands, and
    // AccepteFichierChange compares the next save with it.
    EmpreinteRoutine = {FichierRoutine, EmpreinteFichier(FichierRoutine)};
    MarqueRoutineEnregistree();
}

void MontreFichier(TFenCadre2* cadre) {
    cadre->SetCaption(
        FormatString(Traduit("Message", "Dessin Trajectoires : %s").c_str(), FichierRoutine.c_str()).c_str());
}

// Sheets de to a of every kite, numbered from 1 and timed from the earliest start among the kites.
void EcritFeuilles(int fichier, int de, int a) {
    // Works in two passes: the first finds where each kite enters the range and the common sheet
    // and time origins, the second writes. Both origins must be known before the first element is
    // written, since they apply to all the kites. An element without a sheet is outside the range.
    auto dansPlage = [de, a](TElt* e) {
        return e->pFen && e->pFen->NumFeuille >= de && e->pFen->NumFeuille <= a;
    };
    // A kite with no element in the range keeps null here and writes nothing.
    std::vector<TElt*> premiers(nbCV, nullptr);
    int feuilleMin = 0;
    float tempsMin = 0.0f;
    bool trouve = false;
    for (int k = 0; k < nbCV; ++k) {
        int index = 0;
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant(), ++index) {
            if (!dansPlage(e))
                continue;
            premiers[k] = e;
            TElt* avant = e->GetEltPrecedent();
            // The predecessor's place goes to the start point written in its stead. When the range
            // begins at index 4, the base is 3: the start point counts as 0 and the first element
            // as 1.
            TabLElt[k].IndexBase = avant ? index - 1 : index;
            // An element starts when its predecessor ends; the first of a trajectory has none and
            // gives its own time.
            const float debut = static_cast<float>(Tronque((avant ? avant : e)->Gett2Param()));
            if (!trouve || e->pFen->NumFeuille < feuilleMin)
                feuilleMin = e->pFen->NumFeuille;
            if (!trouve || debut < tempsMin)
                tempsMin = debut;
            trouve = true;
            break;
        }
    }
    // If the lowest sheet found is 3 the offset is 2, and sheet 3 is written as sheet 1.
    const int decalFeuille = feuilleMin - 1;
    for (int k = 0; k < nbCV; ++k) {
        for (TElt* e = premiers[k]; e; e = e->GetEltSuivant()) {
            if (!dansPlage(e))
                continue;
            TElt* avant = e->GetEltPrecedent();
            // The range cuts the trajectory here, and the element before the cut is not written. A
            // temporary start point takes over its end position and end time, with a time
            // constraint, so that the extract is a trajectory with a start of its own.
            if (e == premiers[k] && avant) {
                const TPointf p = avant->Getp2Param();
                TPt debut(TPoint(Tronque(p.x), Tronque(p.y)), e->pFen, e->pFenListe, &TabLElt[k]);
                debut.Set(debut.Num, ContrainteTemps, static_cast<float>(Tronque(avant->Gett2Param())));
                debut.Enregistrer(fichier, decalFeuille, tempsMin);
            }
            e->Enregistrer(fichier, decalFeuille, tempsMin);
        }
    }
    // The bases serve this write alone; left in place they would shift the numbering of later
    // saves.
    for (int k = 0; k < NbMaxCV; ++k)
        TabLElt[k].IndexBase = 0;
}

} // namespace

// Saves under the current name, or asks for one when the routine has none. A refusal at any of the
// questions leaves the file untouched.
void TFenDessin::Enregistrer() {
    if (FichierRoutine.empty()) {
        EnregistrerSous();
        return;
    }
    if (RefuseFigure(this, FichierRoutine) || !AcceptePertes(this, FichierRoutine, " Enregistrer routine") ||
        !AccepteFichierChange(this, FichierRoutine, " Enregistrer routine"))
        return;
    bool ailleurs = false;
    // Sidecar and fingerprint come after a successful write, so a failed save does not mark the
    // routine as saved.
    if (Ecrit(this, FichierRoutine, EcritRoutine, " Enregistrer routine", &ailleurs)) {
        EcritAnnexe(this, FichierRoutine);
        MarqueEcrite();
        return;
    }
    // A file the user may not write is saved elsewhere at once; a folder that takes no file, when
    // the user agrees.
    if (ailleurs || DossierNonEcrivable(FichierRoutine).empty())
        EnregistrerSous();
}

// Asks for a name and makes that file the routine's own.
void TFenDessin::EnregistrerSous() {
    // Static, so the dialog data last from one call to the next.
    static TOpenSaveDialog::TData donnees(
        OFN_HIDEREADONLY,
        A_TRADUIRE("Dialogue", "fichiers routine ROU | *.rou|fichiers routine FIG | *.fig|"), "rou");
    if (TFileSaveDialog(this, donnees, Traduit("Message", "Enregistrer Fichier Routine").c_str()).Execute() !=
        IDOK)
        return;
    const std::string chemin = donnees.FileName;
    if (RefuseFigure(this, chemin) || !AccepteEcrasement(this, chemin, "Enregistrer routine") ||
        !AcceptePertes(this, chemin, "Enregistrer routine"))
        return;
    // Set before the write because MarqueEcrite takes its fingerprint from FichierRoutine. The
    // absolute form still names the same file if the current directory changes.
    FichierRoutine = CheminAbsolu(chemin);
    MontreFichier(pFenCadre);
    bool ailleurs = false;
    if (Ecrit(this, chemin, EcritRoutine, " Enregistrer routine", &ailleurs)) {
        EcritAnnexe(this, chemin);
        MarqueEcrite();
    } else if (ailleurs) {
        // Asks for another name after a folder has refused the file; the rounds end with a
        // success, a cancelled dialog, a refused question or a failure of another kind.
        EnregistrerSous();
    }
}

// Saves a run of sheets as a routine file. The bounds last entered are kept in the static param
// for the next call.
void TFenDessin::EnregistrerFeuille() {
    static ParamTBDFeuille param;
    static TOpenSaveDialog::TData donnees(OFN_HIDEREADONLY,
                                          A_TRADUIRE("Dialogue", "fichiers routine ROU | *.rou|"), "rou");
    if (TBD_Feuille(this, "BD_FEUILLE", &param).Execute() != IDOK)
        return;
    // Asking for all the sheets is an ordinary Save As, which also changes the routine's file
    // name.
    if (param.Tout) {
        EnregistrerSous();
        return;
    }
    const int n = pFenCadre->NbFeuilles;
    const char* erreur = nullptr;
    // Requires 1 <= De <= A <= n and reports the first rule broken. With five sheets, De = 3 and A
    // = 2 pass the first two tests and stop at the third.
    if (param.De < 1 || param.De > n)
        erreur = TraduitC("Message", "Première feuille incorrecte !!!");
    else if (param.A < 1 || param.A > n)
        erreur = TraduitC("Message", "Dernière feuille incorrecte !!!");
    else if (param.De > param.A)
        erreur = TraduitC("Message", "N° dernière feuille < N° première feuille !!!");
    if (erreur) {
        MessageBox(this, erreur, Traduit("Message", "Pb Enregistrer feuilles").c_str(), MB_OK);
        return;
    }
    const std::string titre =
        FormatString(Traduit("Message", "Enregistrer feuilles %d à %d ").c_str(), param.De, param.A);
    if (TFileSaveDialog(this, donnees, titre.c_str()).Execute() != IDOK)
        return;
    const std::string chemin = donnees.FileName;
    if (!AccepteEcrasement(this, chemin, "Enregistrer feuilles"))
        return;
    const int de = param.De;
    const int a = param.A;
    if (!AcceptePertes(this, chemin, "Enregistrer feuilles"))
        return;
    // An extract is not the routine's file: there is no sidecar or new fingerprint, and the
    // routine is not marked as saved.
    Ecrit(this, chemin, [de, a](int fichier) { EcritFeuilles(fichier, de, a); }, " Enregistrer feuilles ");
}

// Saves the selected range as a figure that starts at time 0. It needs a real range, so a single
// current element is refused as empty.
void TFenDessin::EnregistrerSelection() {
    static TOpenSaveDialog::TData donnees(OFN_HIDEREADONLY,
                                          A_TRADUIRE("Dialogue", "fichiers figures FIG | *.fig"), "fig");
    if (!pEltCourant2 || !pEltCourant) {
        MessageErreur(Traduit("Message", "Sélection Vide").c_str());
        return;
    }
    // The copies and the start time are taken from the elements below, so their times must be up
    // to date first.
    MiseAJourVTotale();
    // A range that starts a trajectory starts the figure at its own start point.
    TElt* avant = pEltCourant2->GetEltPrecedent();
    // For a range of elements 3 to 5, element 2 gives the start point and 3, 4 and 5 are copied.
    // For a range from 0 to 2, element 0 is itself the start point, and 1 and 2 are copied.
    TElt* premier = avant ? pEltCourant2 : pEltCourant2->GetEltSuivant();
    TElt* origine = avant ? avant : pEltCourant2;
    const TPointf depart = origine->Getp2Param();
    const float tempsDepart = origine->Gett2Param();

    // The figure is written from copies, since the writing shifts their times and the routine must
    // keep its own.
    TListeCV copies;
    copies.SetNumCoul(0, TColor::Black);
    const int nbSelection = [&] {
        int nb = 0;
        for (TElt* e = pEltCourant2; e; e = e->GetEltSuivant()) {
            ++nb;
            if (e == pEltCourant)
                break;
        }
        return nb;
    }();
    // Both ends are counted, so this refuses a range of one element.
    if (nbSelection < 2) {
        MessageErreur(Traduit("Message", "Enregistrement de la sélection impossible : vide").c_str());
        return;
    }
    for (TElt* e = premier; e; e = e->GetEltSuivant()) {
        copies.Append(e->Copie(&copies, false));
        if (e == pEltCourant)
            break;
    }
    if (TFileSaveDialog(this, donnees, Traduit("Message", "Enregistrer une Figure").c_str()).Execute() !=
        IDOK)
        return;
    const std::string chemin = donnees.FileName;
    // Checked before the overwrite questions, so that the user does not answer them for a name
    // that will be refused.
    if (!EstNomFigureEcrivable(chemin)) {
        MessageBox(this, Traduit("Message", "Le nom d'une figure ne peut pas contenir d'espace").c_str(),
                   Traduit("Message", "Enregistrer Figure").c_str(), MB_OK);
        return;
    }
    if (!AccepteEcrasement(this, chemin, "Enregistrer Figure") || !AcceptePertes(this, chemin, "Enregistrer Figure"))
        return;
    // Stands for the end of the element before the range, with its coordinates cut to whole
    // numbers.
    TPt debut(TPoint(Tronque(depart.x), Tronque(depart.y)), this, pFenListe, &copies);
    debut.Set(debut.Num, ContrainteTemps, 0.0f);
    Ecrit(this, chemin, [&](int fichier) {
        // The start point goes first and apart, as it has not been appended to copies.
        debut.Enregistrer(fichier, 0, 0.0f);
        for (TElt* e = static_cast<TElt*>(copies.Init2()); e; e = e->GetEltSuivant()) {
            // Times become relative to the start of the figure: with a start at 12.5, an element
            // ending at 14.0 is written with 1.5.
            e->Sett2Param(e->Gett2Param() - tempsDepart);
            e->Enregistrer(fichier, 0, 0.0f);
        }
    }, " Enregistrer figure");
}

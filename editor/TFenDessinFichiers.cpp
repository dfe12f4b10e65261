#include "editor/TFenDessin.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

#include "demo3d/Globals.h"
#include "demo3d/TFenApp.h"
#include "editor/GadgetMusique.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenListe.h"
#include "editor/THistorique.h"
#include "elements/Elt.h"
#include "elements/TFigure.h"
#include "files/CheminFigure.h"
#include "files/CheminMusique.h"
#include "files/Encodage.h"
#include "files/FichierTexte.h"
#include "files/FiguresRecuperation.h"
#include "files/LectureElt.h"
#include "files/LigneElt.h"
#include "files/LimitesFigures.h"
#include "files/TAnnexeRoutine.h"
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

constexpr std::size_t BlocRoutine = 300;
constexpr std::size_t BlocFigure = 255;
constexpr int TeamMax = 5;

// Removes every element of the kites in use with its bar, the undo copies that name the sheets,
// and every link number, as a new routine starts.
void VideRoutine(TFenCadre2* cadre) {
    for (int k = 0; k < nbCV; ++k)
        while (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()))
            e->Supprime();
    cadre->Historique->Vide();
    TFenDessin::Fonction = ModeEdition;
    TFenDessin::Etape = 1;
    TFenDessin::pEltCourant = nullptr;
    TFenDessin::pEltCourant2 = nullptr;
    TFenDessin::pEltSel = nullptr;
    TFenDessin::pEltSynchro = nullptr;
    cadre->GadgetSynchro->SetText(" / ");
    nbCV = 1;
    TElt::NbElt = 0;
    for (int i = 0; i < cadre->NbFeuilles; ++i)
        cadre->TabFenDessin[i]->NbSynchro = 0;
}

// The routine and the figure files being read, outermost first, as whole paths: a figure line
// looks for its file beside the innermost one, and names none of them.
std::vector<std::string> FichiersEnLecture;

// While a routine is read, the whole paths and the bytes (none when the file cannot be read) of
// the figure files it names, as they were first found: a routine names the same file many times.
std::unordered_map<std::string, std::string> CheminsComplets;
std::unordered_map<std::string, std::optional<std::string>> OctetsFigures;

std::string CheminComplet(const std::string& chemin) {
    if (!FichiersEnLecture.empty())
        if (const auto trouve = CheminsComplets.find(chemin); trouve != CheminsComplets.end())
            return trouve->second;
    std::error_code erreur;
    const std::filesystem::path complet = std::filesystem::weakly_canonical(chemin, erreur);
    std::string resultat = erreur ? chemin : complet.string();
    if (!FichiersEnLecture.empty())
        CheminsComplets.emplace(chemin, resultat);
    return resultat;
}

// A figure file's bytes, read once while a routine is read.
bool LitFigure(const std::string& chemin, std::string& octets) {
    if (FichiersEnLecture.empty())
        return LitFichier(chemin, octets);
    auto [entree, nouvelle] = OctetsFigures.try_emplace(CheminComplet(chemin));
    if (nouvelle) {
        std::string lus;
        if (LitFichier(chemin, lus))
            entree->second = std::move(lus);
    }
    if (!entree->second)
        return false;
    octets = *entree->second;
    return true;
}

// What the figures have brought into the opening under way, against its limits: once past one,
// Depassement says which, no figure file is opened and no element of a figure is made, until the
// figure of the opening that went past is left out.
struct TApportFigures {
    int ProfondeurMax = ProfondeurFiguresDefaut;
    long NbEltMax = NbEltFiguresDefaut;
    long NbElt = 0;
    std::string Depassement;
};
TApportFigures Apport;

// Holds a file among those being read for the time it is read.
class TEnLecture {
public:
    explicit TEnLecture(const std::string& chemin) {
        if (FichiersEnLecture.empty()) {
            Apport = {ProfondeurFiguresMax(), NbEltFiguresMax(), 0, {}};
            CheminsComplets.clear();
            OctetsFigures.clear();
        }
        FichiersEnLecture.push_back(CheminComplet(chemin));
    }
    ~TEnLecture() {
        FichiersEnLecture.pop_back();
        if (FichiersEnLecture.empty()) {
            CheminsComplets.clear();
            OctetsFigures.clear();
        }
    }
    TEnLecture(const TEnLecture&) = delete;
    TEnLecture& operator=(const TEnLecture&) = delete;
};

bool EstEnLecture(const std::string& chemin) {
    const std::string complet = CheminComplet(chemin);
    return std::find(FichiersEnLecture.begin(), FichiersEnLecture.end(), complet) != FichiersEnLecture.end();
}

// While a recovery copy is read, the folder that keeps its figures (TRecoveryCopy::Folder()), and
// the routine it is a copy of, beside which its music is looked for.
std::string DossierFiguresRecuperees;
std::string RoutineRecuperee;

// A recovered element keeps the number it had, which the user saw; those made after it follow the
// highest. A figure's own elements carry its number, negated.
void GardeNumero(TElt* e, int num) {
    if (num < 0)
        return;
    e->Num = num;
    if (auto* figure = dynamic_cast<TFigure*>(e))
        for (TElt* f = static_cast<TElt*>(figure->pListeFigure->Init2()); f; f = f->GetEltSuivant())
            f->Num = -num;
    TElt::NbElt = std::max(TElt::NbElt, num + 1);
}

// Finds the file of a FIGURE line and puts its path in the line's word; false, with a report on
// the status line, when the line is not to be built. A line of the routine names an existing file;
// within a figure the figure reports a file it cannot open itself. A file already being read would
// make a figure that contains itself, directly or through others, and a reading without end.
bool TrouveFigure(TLigneElt& l, bool dansRoutine, TFenDessin& feuille) {
    if (!Apport.Depassement.empty())
        return false;
    // The routine, or the figure inserted, is the first of the files being read.
    if (static_cast<int>(FichiersEnLecture.size()) > Apport.ProfondeurMax) {
        Apport.Depassement =
            FormatString(Traduit("Message", "des figures imbriquées sur plus de %d niveaux").c_str(),
                         Apport.ProfondeurMax);
        return false;
    }
    const std::string seul = VersUtf8(NomSansDossier(l.Mot));
    std::string voisin = FichiersEnLecture.empty() ? std::string() : FichiersEnLecture.back();
    if (dansRoutine && !DossierFiguresRecuperees.empty())
        voisin = DossierFiguresRecuperees + "/" + DossierFigureRecuperee(l.CV, TabLElt[l.CV].nbNoeud()) + "/" +
                 NomSansDossier(l.Mot);
    std::string chemin = CheminFigure(l.Mot, voisin);
    if (chemin.empty()) {
        if (dansRoutine) {
            feuille.MessageErreur(
                FormatString(Traduit("Message", " Figure %d  : fichier '%s' inexistant").c_str(), l.Num,
                             seul.c_str())
                    .c_str());
            if (PertesEnCours)
                PertesEnCours->Introuvable(seul);
            return false;
        }
        chemin = seul;
    }
    if (EstEnLecture(chemin)) {
        if (PertesEnCours)
            PertesEnCours->Refusee(seul);
        feuille.MessageErreur(
            FormatString(Traduit("Message", " Figure %d  : la figure '%s' se contient elle-même").c_str(),
                         l.Num, seul.c_str())
                .c_str());
        return false;
    }
    l.Chemin = chemin;
    return true;
}

// Whether the line CreeElement read last had to be mended: CreeElement answers only whether it
// was read.
bool LigneCorrigee = false;

// The music is opened by a command string, in which a path is quoted: a double quote would end it.
bool EstMusiqueJouable(const std::string& chemin) {
    return chemin.find('"') == std::string::npos;
}

void RefuseMusique(TWindow* fenetre, const std::string& chemin, const char* titre) {
    MessageBox(fenetre,
               FormatString(
                   Traduit("Message",
                           "Musique refusée : le chemin '%s' contient un guillemet (\"), que la commande de "
                           "lecture ne peut pas transmettre")
                       .c_str(),
                   VersUtf8(chemin).c_str())
                   .c_str(),
               titre, MB_OK);
}

} // namespace

namespace {

TLigneLue LitLigne(TFenDessin& feuille, const char* ligne, TListeCV* liste) {
    if (!feuille.CreeElement(ligne, liste))
        return TLigneLue::Ignoree;
    return LigneCorrigee ? TLigneLue::Corrigee : TLigneLue::Lue;
}

} // namespace

bool TFenDessin::CreeElement(const char* ligne, TListeCV* liste) {
    const std::vector<std::string_view> mots = Mots(ligne);
    if (mots.empty())
        return true;
    LigneCorrigee = false;
    if (mots[0] == "MUSIQUE") {
        if (mots.size() < 2)
            return false;
        // The path runs to the end of the line, so that a name with blanks comes back whole.
        std::string_view chemin(mots[1].data(), ligne + std::strlen(ligne) - mots[1].data());
        while (!chemin.empty() && std::isspace(static_cast<unsigned char>(chemin.back())))
            chemin.remove_suffix(1);
        if (!EstMusiqueJouable(std::string(chemin))) {
            RefuseMusique(this, std::string(chemin), " Ouvrir routine");
            return false;
        }
        const std::string lu = FichiersEnLecture.empty() ? std::string() : FichiersEnLecture.back();
        _FichierMusique = CheminMusique(VersUtf8(chemin), liste || RoutineRecuperee.empty() ? lu : RoutineRecuperee);
        MusiqueLue = {std::string(chemin), _FichierMusique};
        return true;
    }
    if (mots[0] == "TEAM") {
        int team = 0;
        if (mots.size() < 2 || !LitEntier(mots[1], team) || team < 1 || team > TeamMax)
            return false;
        Team = team;
        return true;
    }
    const TTypeElt* type = TrouveType(std::string(mots[0]).c_str());
    if (!type)
        return true;
    TLigneElt l;
    if (!LitElement(mots, *type, l))
        return false;
    TListeCV* cible = liste ? liste : &TabLElt[l.CV];
    TFenDessin* feuille = this;
    if (!liste) {
        if (l.Feuille < 1 || l.Feuille > NbMaxFeuilles || (type->LitSynchro && !ReferenceValide(l, TabLElt)))
            return false;
        NbFenDesOuvertes = std::max(NbFenDesOuvertes, l.Feuille);
        // A spare empty sheet always follows the last one read.
        while (pFenCadre->NbFeuilles <= l.Feuille && pFenCadre->AddFeuille()) {
        }
        feuille = pFenCadre->TabFenDessin[l.Feuille - 1];
    }
    if (liste && (!Apport.Depassement.empty() || ++Apport.NbElt > Apport.NbEltMax)) {
        if (Apport.Depassement.empty())
            Apport.Depassement = FormatString(
                Traduit("Message", "plus de %ld éléments apportés par les figures").c_str(), Apport.NbEltMax);
        return true;
    }
    if (type == &TypeFigure && !TrouveFigure(l, !liste, *this))
        return true;
    // A figure element reads its own file, and its lines, as it is built.
    TElt* e = AjouteElement(*type, l, feuille, pFenListe, &TabLElt[l.CV], *cible);
    if (!liste && !Apport.Depassement.empty()) {
        // Its number is given back with it, as the elements of any figure are.
        e->Supprime();
        --TElt::NbElt;
        MessageErreur(
            FormatString(
                Traduit("Message", " Figure %d  : lecture arrêtée devant %s, figure ignorée").c_str(), l.Num,
                Apport.Depassement.c_str())
                .c_str());
        Apport.Depassement.clear();
        return true;
    }
    if (!liste) {
        if (type->LitSynchro)
            Synchronise(e, l.CVPere, TabLElt, l.IndexPere, feuille);
        nbCV = std::max(nbCV, l.CV + 1);
        if (!DossierFiguresRecuperees.empty())
            GardeNumero(e, l.Num);
    }
    LigneCorrigee = l.Corrigee;
    return true;
}

void TFenDessin::Ouvrir() {
    static TOpenSaveDialog::TData donnees(
        OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
        A_TRADUIRE("Dialogue", "fichiers routine ROU | *.rou|fichiers figure  FIG | *.fig|"), "rou");
    NbFenDesOuvertes = 0;
    if (!pFenCadre->AccepteAbandonModifications())
        return;
    if (TFileOpenDialog(this, donnees, Traduit("Message", "Ouvrir Fichier Routine").c_str()).Execute() !=
        IDOK)
        return;
    OuvrirRoutine(donnees.FileName);
}

// This sheet may be one of the surplus sheets removed at the end: past that point only the frame is used.
void TFenDessin::OuvrirRoutine(const std::string& chemin, const std::string& dossierFigures,
                               const std::string& original) {
    TFenCadre2* cadre = pFenCadre;
    std::string octets;
    // The routine being edited stays when the file cannot be read.
    if (!LitFichier(chemin, octets)) {
        MessageBox(this, Traduit("Message", "Problème d'ouverture !!! ").c_str(),
                   Traduit("Message", " Ouvrir routine").c_str(), MB_OK);
        return;
    }
    if (!ContientLigneConnue(octets)) {
        MessageBox(this, MessagePasUneRoutine(chemin).c_str(), Traduit("Message", " Ouvrir routine").c_str(),
                   MB_OK);
        return;
    }
    cadre->SetCursor(TCursor(IDC_WAIT));
    // Saved where it came from, whatever folder the program works in later.
    FichierRoutine = CheminAbsolu(chemin);
    EmpreinteRoutine = {FichierRoutine, EmpreinteFichier(chemin)};
    cadre->SetCaption(
        FormatString(Traduit("Message", "Dessin Trajectoires : %s").c_str(), FichierRoutine.c_str()).c_str());
    _FichierMusique.clear();
    MusiqueLue = {};
    Team = 1;
    ChargementFichierEnCours = true;
    NbFenDesOuvertes = 0;
    VideRoutine(cadre);

    TBilanLecture bilan;
    TPertesLecture pertes;
    {
        TRecueilPertes recueil(pertes);
        TEnLecture enLecture(chemin);
        DossierFiguresRecuperees = dossierFigures;
        RoutineRecuperee = original;
        LitLignes(octets, BlocRoutine, [this](const char* ligne) { return LitLigne(*this, ligne, nullptr); },
                  bilan);
        DossierFiguresRecuperees.clear();
        RoutineRecuperee.clear();
    }
    pertes.Lignes = bilan.Ignorees;

    while (cadre->NbFeuilles > std::max(NbFenDesOuvertes, 1) + 1)
        cadre->SupprFeuille(cadre->NbFeuilles);
    cadre->SetClientFenDes();
    TFenDessin* active = cadre->pFenDesActive;
    active->OpenBD();
    ChargementFichierEnCours = false;
    // The sidecar holds the field the demonstration places its pilots on.
    const TAnnexeRoutine::TEtat annexe = AnnexeRoutine.Lit(chemin);
    active->Demo();
    cadre->SetCursor(TCursor(IDC_ARROW));
    active->MetAJourOnglets();
    MontreMusique(*cadre);
    PertesOuverture = {chemin, bilan.NbIgnorees};
    std::string rapport = MessageLignesIgnorees(bilan);
    if (annexe == TAnnexeRoutine::TEtat::Endommagee)
        rapport += (rapport.empty() ? "" : " ; ") + TAnnexeRoutine::MessageEndommagee(chemin);
    if (!rapport.empty())
        active->MessageErreur(rapport.c_str());
    // The surplus sheets removed are no steps.
    cadre->Historique->Vide();
    MarqueRoutineEnregistree();
    if (!pertes.Vide())
        MessageBox(cadre, MessageNonCharge(chemin, pertes).c_str(),
                   dossierFigures.empty() ? " Ouvrir routine" : "Récupération", MB_OK | MB_ICONWARNING);
}

TListeCV* TFenDessin::OuvrirFigure(const char* nom, std::string* lus) {
    auto* liste = new TListeCV;
    std::string octets;
    const std::string seul = VersUtf8(NomSansDossier(nom ? nom : ""));
    if (!LitFigure(nom ? nom : "", octets)) {
        // Within a routine being read, the figure is named with the others the reading lost.
        std::error_code erreur;
        if (!PertesEnCours)
            MessageBox(this, Traduit("Message", "Problème d'ouverture figure '!!! ").c_str(),
                       Traduit("Message", " Ouvrir Figure").c_str(), MB_OK);
        else if (std::filesystem::exists(nom ? nom : "", erreur))
            PertesEnCours->Refusee(seul);
        else
            PertesEnCours->Introuvable(seul);
        return liste;
    }
    if (lus)
        *lus = octets;
    TBilanLecture bilan;
    {
        TEnLecture enLecture(nom);
        LitLignes(octets, BlocFigure, [this, liste](const char* ligne) { return LitLigne(*this, ligne, liste); },
                  bilan);
    }
    // A figure inserted that went past a limit is inserted empty, as one that cannot be read.
    if (FichiersEnLecture.empty() && !Apport.Depassement.empty()) {
        liste->Vide();
        MessageBox(this,
                   FormatString(Traduit("Message", "Lecture de la figure arrêtée devant %s.").c_str(),
                                Apport.Depassement.c_str())
                       .c_str(),
                   Traduit("Message", " Ouvrir Figure").c_str(), MB_OK);
        Apport.Depassement.clear();
        return liste;
    }
    const std::string rapport = MessageLignesIgnorees(bilan);
    if (!rapport.empty())
        MessageErreur(rapport.c_str());
    if (PertesEnCours && bilan.NbIgnorees > 0)
        PertesEnCours->FiguresAbimees.emplace_back(seul, bilan);
    return liste;
}

void TFenDessin::OuvrirMusique() {
    static TOpenSaveDialog::TData donnees(
        OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
        A_TRADUIRE("Dialogue", "fichiers musique | *.wav *.flac *.ogg *.oga *.opus *.mp3|"
                               "fichiers musique WAV | *.wav|"),
        "wav");
    if (TFileOpenDialog(this, donnees, Traduit("Message", "Ouvrir Fichier Musique").c_str()).Execute() !=
        IDOK)
        return;
    if (!EstMusiqueJouable(donnees.FileName)) {
        RefuseMusique(this, donnees.FileName, "Ouvrir Fichier Musique");
        return;
    }
    TEtape etape(A_TRADUIRE("Etape", "musique"), this);
    if (donnees.FileName != _FichierMusique)
        MarqueModification();
    _FichierMusique = donnees.FileName;
    MontreMusique(*pFenCadre);
}

// As an opening of a file that holds nothing: one empty kite on one sheet and its spare, no name,
// no music, the first team, and the demonstration's default scene.
void TFenDessin::Nouveau() {
    TFenCadre2* cadre = pFenCadre;
    if (!cadre->AccepteAbandonModifications())
        return;
    FichierRoutine.clear();
    cadre->SetCaption(Traduit("Message", "Dessin Trajectoires").c_str());
    _FichierMusique.clear();
    MusiqueLue = {};
    Team = 1;
    NbFenDesOuvertes = 0;
    VideRoutine(cadre);
    while (cadre->NbFeuilles > 2)
        cadre->SupprFeuille(cadre->NbFeuilles);
    cadre->SetClientFenDes();
    TFenDessin* active = cadre->pFenDesActive;
    active->OpenBD();
    active->MetAJourOnglets();
    for (int i = 0; i < cadre->NbFeuilles; ++i)
        cadre->TabFenDessin[i]->Invalidate();
    PertesOuverture = {};
    AnnexeRoutine.Vide();
    MontreMusique(*cadre);
    if (pFenAppDemo) {
        pFenAppDemo->FermeDemo();
        pFenAppDemo->InitDemo(1, 1000.0f);
    }
    MarqueRoutineEnregistree();
}

/*
 * Drives a round trip for each input: LitLignes hands the lines to LitLigne, which fills the kite
 * lists behind TabLElt, a timing pass walks those lists, and Ecrit turns them back into text that
 * is parsed once more. The state lives in process globals, so a run resets the counters first and
 * empties the lists last. A refused line of the input is normal, whereas a refused line of the
 * written text traps.
 */
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <string>
#include <string_view>

#include "elements/Elt.h"
#include "files/FichierTexte.h"
#include "files/LectureElt.h"
#include "files/LigneElt.h"
#include "files/TTypeElt.h"
#include "fuzz/FeuilleMuette.h"
#include "model/Routine.h"
#include "platform/win/Fichiers.h"
#include "platform/win/Interaction.h"

// Reads the input as a routine the way the open command does (lines, kinds, fields, kites,
// start points, links), times every element, writes every line back and reads each again: the
// writer must write nothing the reader refuses.
namespace {

constexpr std::size_t BlocRoutine = 300;

TFeuilleMuette Feuille;

TLigneLue LitLigne(const char* ligne) {
    const auto mots = Mots(ligne);
    if (mots.empty())
        return TLigneLue::Lue;
    // Blank lines and unknown kinds are reported as Lue, not as Ignoree.
    const TTypeElt* type = TrouveType(std::string(mots[0]).c_str());
    if (!type)
        return TLigneLue::Lue;
    TLigneElt l;
    // The reference is checked against the lists as filled so far, before AjouteElement, so a
    // refused line adds no element.
    if (!LitElement(mots, *type, l) || (type->LitSynchro && !ReferenceValide(l, TabLElt)))
        return TLigneLue::Ignoree;
    TListeCV& cible = TabLElt[l.CV];
    TElt* e = AjouteElement(*type, l, &Feuille, nullptr, &cible, cible);
    if (type->LitSynchro && l.CVPere >= 0)
        e->Sett2(static_cast<TElt*>(TabLElt[l.CVPere].GetPt(l.IndexPere)), 1);
    // Only ever raised: an element for kite 2 makes nbCV 3, and the loops below then also visit
    // kite 1, even if it is empty.
    nbCV = std::max(nbCV, l.CV + 1);
    return l.Corrigee ? TLigneLue::Corrigee : TLigneLue::Lue;
}

// Elements write to a descriptor, so an anonymous memory file collects their text; it must be
// rewound before it is read back from the start.
std::string Ecrit() {
    std::string octets;
    const int fd = ::memfd_create("fuzz", MFD_CLOEXEC);
    if (fd < 0)
        __builtin_trap();
    for (int k = 0; k < nbCV; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            e->Enregistrer(fd, 0, 0.0f);
    ::lseek(fd, 0, SEEK_SET);
    char bloc[4096];
    for (ssize_t n; (n = ::read(fd, bloc, sizeof bloc)) > 0;)
        octets.append(bloc, static_cast<std::size_t>(n));
    ::close(fd);
    return octets;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TInteractionSeam::SetScripted(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    // The messages of one input only: kept for all, they would grow without end.
    TInteractionSeam::ClearRecords();
    nbCV = 1;
    TElt::NbElt = 0;
    TBilanLecture bilan;
    LitLignes(octets, BlocRoutine, LitLigne, bilan);
    MessageLignesIgnorees(bilan);
    ContientLigneConnue(octets);
    // While this flag is up MarqueModification returns at once, so the recomputation does not
    // count as an edit.
    MiseAJourVTotaleEnCours = true;
    for (int k = 0; k < nbCV; ++k) {
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            e->Calcule = false;
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant()) {
            e->Gett2();
            e->CalculV();
        }
    }
    MiseAJourVTotaleEnCours = false;
    const std::string ecrit = Ecrit();
    LitLignes(ecrit, BlocRoutine, [](const char* ligne) {
        const auto mots = Mots(ligne);
        const TTypeElt* type = TrouveType(std::string(mots[0]).c_str());
        TLigneElt l;
        // LitLigne passes over an unknown kind, but here it is fatal, since the text came from
        // Enregistrer.
        if (!type || !LitLigneElt(mots, *type, l)) {
            std::fprintf(stderr, "ligne écrite illisible : %s\n", ligne);
            __builtin_trap();
        }
        return true;
    }, bilan);
    // Goes through all NbMaxCV lists, not just nbCV, so that no element reaches the next input.
    for (int k = 0; k < NbMaxCV; ++k)
        TabLElt[k].Vide();
    return 0;
}

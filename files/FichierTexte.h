#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Routine and figure files cut into lines, and what the reading skipped or mended.

enum class TLigneLue { Lue, Corrigee, Ignoree };

// Damaged lines met while a file was read: how many were skipped and how many mended, and the
// number (from 1) of the first of each.
struct TBilanLecture {
    int NbIgnorees = 0;
    int PremiereIgnoree = 0;
    int NbCorrigees = 0;
    int PremiereCorrigee = 0;
    // The numbers of the lines skipped, in order.
    std::vector<int> Ignorees;
    void Ignore(int numero);
    void Corrige(int numero);
};

// Passes each non-empty line to lit, without its line feed and a carriage return before it.
// Lines are read in blocks of taille bytes, so a line holds at most taille - 1 bytes; a longer
// one is skipped whole, save a music line, whose path may be of any length. lit says what became
// of the line; skipped and mended lines go to the bilan.
void LitLignes(std::string_view octets, std::size_t taille, const std::function<TLigneLue(const char*)>& lit,
               TBilanLecture& bilan);
// The same with lit answering false for a damaged line.
void LitLignes(std::string_view octets, std::size_t taille, const std::function<bool(const char*)>& lit,
               TBilanLecture& bilan);

// The status-line report of a reading that skipped or mended lines; empty when none was.
std::string MessageLignesIgnorees(const TBilanLecture& bilan);

// What the reading of a routine (opened, inserted or recovered) could not load, with the figures
// its lines name: told in one message once the reading is done, where it stays until answered.
struct TPertesLecture {
    // The lines of the file itself that were skipped.
    std::vector<int> Lignes;
    // Figure files not found, and those found but refused (unreadable, or containing themselves).
    std::vector<std::string> Introuvables;
    std::vector<std::string> Refusees;
    // Figure files read with lines skipped, each with its bilan.
    std::vector<std::pair<std::string, TBilanLecture>> FiguresAbimees;

    void Introuvable(const std::string& nom);
    void Refusee(const std::string& nom);
    bool Vide() const;
};
// "2 figures introuvables : hexa.fig, zig.fig ; 1 ligne ignorée : 71"; empty when nothing was lost.
std::string MessagePertes(const TPertesLecture& pertes);
// The losses of the reading under way, which the figure lookups and readings add to; null outside one.
extern TPertesLecture* PertesEnCours;
// The message box's text after the reading of the file chemin.
std::string MessageNonCharge(const std::string& chemin, const TPertesLecture& pertes);

// Gathers into pertes what the reading under way loses, for the time it lives, unless a reading
// that holds this one gathers already.
class TRecueilPertes {
public:
    explicit TRecueilPertes(TPertesLecture& pertes) : Actif(!PertesEnCours) {
        if (Actif)
            PertesEnCours = &pertes;
    }
    ~TRecueilPertes() {
        if (Actif)
            PertesEnCours = nullptr;
    }
    TRecueilPertes(const TRecueilPertes&) = delete;
    TRecueilPertes& operator=(const TRecueilPertes&) = delete;

private:
    bool Actif;
};

// Whether some line starts with a word the reader knows (TEAM, MUSIQUE or an element's keyword):
// a file with none (a note, a picture) is no routine.
bool ContientLigneConnue(std::string_view octets);
// What the user is told of the file chemin when it holds no such line.
std::string MessagePasUneRoutine(const std::string& chemin);

// The routine file last opened and how many of its lines the reading skipped: a save over it
// loses them.
struct TPertesOuverture {
    std::string Chemin;
    int NbIgnorees = 0;
};
extern TPertesOuverture PertesOuverture;

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Routine and figure files cut into lines, and what the reading skipped or mended.

enum class TLigneLue { Lue, Corrigee, Ignoree };

// Damaged lines met while a file was read: how many were skipped and how many mended, and the
// number (from 1) of the first of each.
struct TBilanLecture {
    int NbIgnorees = 0;
    int PremiereIgnoree = 0;
    int NbCorrigees = 0;
    int PremiereCorrigee = 0;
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

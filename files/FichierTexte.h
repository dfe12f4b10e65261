#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Routine and figure files on disk: reading them whole, cutting them into lines, and writing
// them so that a failure never destroys the previous file.

// Damaged lines met while a file was read: how many, and the number (from 1) of the first.
struct TBilanLecture {
    int NbIgnorees = 0;
    int PremiereIgnoree = 0;
    void Ignore(int numero);
};

// The whole content of a file; false when it cannot be opened or read.
bool LitFichier(const std::string& chemin, std::string& octets);

// Passes each non-empty line to lit, without its line feed and a carriage return before it.
// Lines are read in blocks of taille bytes, so a line holds at most taille - 1 bytes; a longer
// one is skipped whole, save a music line, whose path may be of any length. lit answers false
// for a damaged line; skipped lines go to the bilan.
void LitLignes(std::string_view octets, std::size_t taille, const std::function<bool(const char*)>& lit,
               TBilanLecture& bilan);

// The status-line report of a reading that skipped lines; empty when none was skipped.
std::string MessageLignesIgnorees(const TBilanLecture& bilan);

// Writes the file chemin with ecrit, which writes to the descriptor it is given, numbers in the
// C locale. The file is first written beside the target and replaces it only once complete; on
// any failure (a target marked read-only included) the previous file is left as it was.
bool EcritFichierSur(const std::string& chemin, const std::function<void(int)>& ecrit);

// Writes all of texte to the descriptor; false on failure.
bool EcritTexte(int fichier, std::string_view texte);

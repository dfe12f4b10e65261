#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Routine and figure files cut into lines, and what the reading skipped.

// Damaged lines met while a file was read: how many, and the number (from 1) of the first.
struct TBilanLecture {
    int NbIgnorees = 0;
    int PremiereIgnoree = 0;
    void Ignore(int numero);
};

// Passes each non-empty line to lit, without its line feed and a carriage return before it.
// Lines are read in blocks of taille bytes, so a line holds at most taille - 1 bytes; a longer
// one is skipped whole, save a music line, whose path may be of any length. lit answers false
// for a damaged line; skipped lines go to the bilan.
void LitLignes(std::string_view octets, std::size_t taille, const std::function<bool(const char*)>& lit,
               TBilanLecture& bilan);

// The status-line report of a reading that skipped lines; empty when none was skipped.
std::string MessageLignesIgnorees(const TBilanLecture& bilan);

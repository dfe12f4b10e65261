#pragma once

#include <cstdint>
#include <string>

// Why a file could not be written, from the system's error number, in the program's language.
std::string RaisonSysteme(int erreur);

// Whether a write failed for the disk's own reason (full, over a size limit, read-only, failing),
// which says more than any guess about the file.
bool EstRaisonDisque(int erreur);

// A number of bytes as a user reads it: "512 octets", "1,5 Ko", "12,0 Mo", "2,1 Go".
std::string TailleLisible(std::uintmax_t octets);

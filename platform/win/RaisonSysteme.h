#pragma once

#include <cstdint>
#include <string>

// Why a file could not be written, from the system's error number, in the program's language.
std::string RaisonSysteme(int erreur);

// A number of bytes as a user reads it: "512 octets", "1,5 Ko", "12,0 Mo", "2,1 Go".
std::string TailleLisible(std::uintmax_t octets);

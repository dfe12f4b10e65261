#pragma once

#include <string>

// Why the file cannot be read, in a few words of French ("ce fichier n'existe pas"); empty when
// it can.
std::string PourquoiIlisible(const std::string& chemin);

#pragma once

#include <string>
#include <string_view>

// Names in files are bytes: UTF-8 as they are, anything else taken as Windows-1252 (files made
// on Windows) and turned into UTF-8.
std::string VersUtf8(std::string_view octets);

// A name read from a file: the bytes it was read with, and the name the program uses and shows.
struct TNomLu {
    std::string Octets;
    std::string Nom;
};

// The bytes a file gets for nom: those it was read with while it is still the name read, so that
// a file made on another machine keeps its names as they were there.
std::string OctetsDuNom(const std::string& nom, const TNomLu& lu);

// The music path as the routine file last read gave it.
extern TNomLu MusiqueLue;

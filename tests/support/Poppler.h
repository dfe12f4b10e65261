#pragma once

#include <array>
#include <cstdio>
#include <string>

// What a shell command writes on its standard output (poppler's pdfinfo, pdftotext, pdftoppm).
inline std::string Sortie(const std::string& commande) {
    std::string texte;
    FILE* tube = popen(commande.c_str(), "r");
    if (!tube)
        return texte;
    std::array<char, 4096> tampon{};
    while (std::size_t n = fread(tampon.data(), 1, tampon.size(), tube))
        texte.append(tampon.data(), n);
    pclose(tube);
    return texte;
}

// pdftotext writes a run of blanks as one.
inline std::string SansBlancsDoubles(std::string s) {
    std::string r;
    for (char c : s)
        if (c != ' ' || r.empty() || r.back() != ' ')
            r += c;
    return r;
}

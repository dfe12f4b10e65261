#pragma once

#include <cstdio>
#include <string>

// A routine of six kites of nbElements each, for measurements: 45 elements to a sheet, kite 1 to
// 5 following kite 0's path a little higher; one element in eight has a fixed end time (one
// second an element), the others a constant speed; each fixed element of kites 1 to 5 is
// synchronised with kite 0's element of the same rank, so kite 0 holds the parents (five
// children each, the most a parent can have). With arcs, every odd element (none of them has a
// fixed time) is an arc of radius 5 turning by 0.5 rad, left and right in turn, so that long runs
// of elements hang on the arcs before them. With every kind, the kinds come in turn (TousGenres);
// its figures read Carre.fig beside the routine. False when the file cannot be written.
enum class TGenreBanc { Segments, Arcs, Tous };

// The kind of element i of the routine of every kind, the text of its line up to the common fields
// (its literal), its constraint when it has one of its own (0 otherwise) and its own fields.
struct TGenreLigne {
    const char* Mot;
    int Contrainte;
    const char* Champs;
};
inline TGenreLigne TousGenres(int i) {
    switch (i % 12) {
    case 1:
        return {"ARC     ", 0, i % 24 == 1 ? "10\t\t1.5708" : "10\t\t-1.5708"};
    case 3:
        return {"AXEL   ", 5, "\t\t1\t\t50"};
    case 4:
        return {"SEGREVO ", 0, "\t90"};
    case 5:
        return {"ARCREVO ", 0, "10\t-1.5708\t180"};
    case 6:
        return {"DERAPAGE", 0, ""};
    case 7:
        return {"540     ", 5, "\t\t0\t\t50"};
    case 9:
        return {"ROT   ", 5, "\t\t50\t270"};
    case 10:
        return {"STOP   ", 5, "\t\t30"};
    case 11:
        return i % 48 == 11 ? TGenreLigne{"FIGURE  ", 5, "\t400\tCarre.fig\t552"}
                            : TGenreLigne{"ALLERA ", 5, "\t50\t0\t0\t1\t0\t1\t0\t5"};
    default:
        return {"SEGMENT ", 0, ""};
    }
}

inline bool EcritRoutineBanc(const std::string& chemin, int nbElements, TGenreBanc genre = TGenreBanc::Segments) {
    constexpr int ParFeuille = 45;
    constexpr int NbKites = 6;
    std::FILE* f = std::fopen(chemin.c_str(), "w");
    if (!f)
        return false;
    std::fprintf(f, "TEAM   1 \n");
    int num = 0;
    for (int k = 0; k < NbKites; ++k) {
        for (int i = 0; i < nbElements; ++i) {
            const int feuille = i / ParFeuille + 1;
            // A zigzag over the flight area, each element a few units long.
            const int x = -90 + (i * 7) % 180;
            const int y = 10 + (i * 13) % 70 + k * 3;
            const bool fixe = i % 8 == 0;
            const bool arc = genre == TGenreBanc::Arcs && i % 2 == 1;
            TGenreLigne g = genre == TGenreBanc::Tous ? TousGenres(i) : TGenreLigne{"SEGMENT ", 0, ""};
            if (i == 0)
                g = {"POINT   ", 0, ""};
            else if (arc)
                g.Mot = "ARC     ";
            const int contrainte = g.Contrainte ? g.Contrainte : fixe ? 2 : 3;
            std::fprintf(f, "%s\t%d\t%d\t%d\t%d\t%.6g\t\t%.4g  %.4g\t\t%.4g\t", g.Mot, k, num++, contrainte,
                         feuille, double(i * 100), double(x), double(y), 0.4);
            if (arc)
                std::fprintf(f, "%.6g\t\t%.6g", 5.0, i % 4 == 1 ? 0.5 : -0.5);
            else
                std::fprintf(f, "%s", g.Champs);
            std::fprintf(f, "\t");
            if (i > 0 && k > 0 && fixe)
                std::fprintf(f, "\t%d\t%d", 0, i);
            std::fprintf(f, "\n");
        }
    }
    return std::fclose(f) == 0;
}

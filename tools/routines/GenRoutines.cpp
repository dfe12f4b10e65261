#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/routines/RoutineBanc.h"

// Writes Banc<n>.rou, routines of six kites of n elements, into the given folder; with --arcs,
// BancArcs<n>.rou, the same routines rich in arcs.
int main(int argc, char** argv) {
    const bool arcs = argc > 1 && std::string(argv[1]) == "--arcs";
    const int premier = arcs ? 2 : 1;
    if (argc < premier + 2) {
        std::fprintf(stderr, "usage: %s [--arcs] <folder> <elements per kite>...\n", argv[0]);
        return 2;
    }
    const TGenreBanc genre = arcs ? TGenreBanc::Arcs : TGenreBanc::Segments;
    for (int a = premier + 1; a < argc; ++a) {
        const std::string chemin = std::string(argv[premier]) + (arcs ? "/BancArcs" : "/Banc") + argv[a] + ".rou";
        if (!EcritRoutineBanc(chemin, std::atoi(argv[a]), genre)) {
            std::fprintf(stderr, "cannot write %s\n", chemin.c_str());
            return 1;
        }
    }
    return 0;
}

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/routines/RoutineBanc.h"

// Writes Banc<n>.rou, routines of six kites of n elements, into the given folder.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <elements per kite>...\n", argv[0]);
        return 2;
    }
    for (int a = 2; a < argc; ++a) {
        const std::string chemin = std::string(argv[1]) + "/Banc" + argv[a] + ".rou";
        if (!EcritRoutineBanc(chemin, std::atoi(argv[a]))) {
            std::fprintf(stderr, "cannot write %s\n", chemin.c_str());
            return 1;
        }
    }
    return 0;
}

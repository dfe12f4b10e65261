/*
 * Takes the language option out of the command line and sets the interface language. One pass
 * compacts argv in place; the language is chosen next, and only then is a bad option reported.
 */
#include "app/LangueDemarrage.h"

#include "platform/owl/Langue.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"

#include <cstdio>
#include <cstring>
#include <string>

bool ChoisitLangueDemarrage(int& argc, char** argv) {
    std::string demandee;
    bool donnee = false;
    bool manquante = false;
    // Next slot to fill, never ahead of i, so no unread argument is overwritten: "voltige --langue
    // en a.rou" becomes "voltige a.rou", with argc 2.
    int garde = 1;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        // What follows "--" is a file name, whatever it reads.
        if (std::strcmp(argument, "--") == 0) {
            // The "--" is kept too, for the parsers that follow.
            for (; i < argc; ++i)
                argv[garde++] = argv[i];
            break;
        }
        if (std::strcmp(argument, "--langue") == 0) {
            donnee = true;
            if (i + 1 < argc)
                demandee = argv[++i];
            else
                manquante = true;
            continue;
        }
        if (std::strncmp(argument, "--langue=", 9) == 0) {
            donnee = true;
            demandee = argument + 9;
            continue;
        }
        argv[garde++] = argv[i];
    }
    argc = garde;
    argv[argc] = nullptr;

    // Done before the check below, because its message is itself translated.
    ChoisitLangueInterface(LangueDeDemarrage(demandee));
    if (donnee && (manquante || LangueConnue(demandee).empty())) {
        std::fprintf(stderr, "voltige: %s\n",
                     FormatString(Traduit("Langue", "--langue attend fr (français) ou en (anglais), pas « %s »").c_str(),
                                  demandee.c_str())
                         .c_str());
        return false;
    }
    return true;
}

#include "demo3d/DXError.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "platform/rm/RmResults.h"

namespace {

// The name the layer gives hr when it starts with one of the prefixes.
const char* NomDansFamille(long hr, std::initializer_list<const char*> prefixes) {
    const char* nom = ResultName(hr);
    if (nom && hr != 0)
        for (const char* prefixe : prefixes)
            if (std::strncmp(nom, prefixe, std::strlen(prefixe)) == 0)
                return nom;
    return "UNKNOWN !";
}

void Ecrire(const char* fichier, int etape, const char* nom) {
    if (FILE* f = std::fopen(fichier, "a")) {
        std::fprintf(f, "(%d) %s\n", etape, nom);
        std::fclose(f);
    }
}

} // namespace

// DirectDraw reuses the generic COM failures; the retained mode answers them from QueryInterface.
void DXERROR_DirectDraw(const char* fichier, int etape, long hr) {
    Ecrire(fichier, etape, NomDansFamille(hr, {"DDERR_", "E_"}));
}

void DXERROR_Direct3DRM(const char* fichier, int etape, long hr) {
    Ecrire(fichier, etape, NomDansFamille(hr, {"D3DRMERR_", "E_"}));
}

void DXERROR_Com(const char* fichier, int etape, long hr) {
    Ecrire(fichier, etape, NomDansFamille(hr, {"S_FALSE", "E_"}));
}

#include "demo3d/DXError.h"

#include <cstdio>
#include <cstring>

#include "platform/rm/RmResults.h"

namespace {

// The name the layer gives hr when it starts with the writer's prefix: the generic COM names
// (E_NOINTERFACE, E_POINTER) belong to no writer's list and are logged as unknown.
const char* NomDansFamille(long hr, const char* prefixe) {
    const char* nom = ResultName(hr);
    if (nom && hr != 0 && std::strncmp(nom, prefixe, std::strlen(prefixe)) == 0)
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

void DXERROR_DirectDraw(const char* fichier, int etape, long hr) {
    Ecrire(fichier, etape, NomDansFamille(hr, "DDERR_"));
}

void DXERROR_Direct3DRM(const char* fichier, int etape, long hr) {
    Ecrire(fichier, etape, NomDansFamille(hr, "D3DRMERR_"));
}

void DXERROR_Com(const char* fichier, int etape, long hr) {
    Ecrire(fichier, etape, hr == S_FALSE ? "S_FALSE" : "UNKNOWN !");
}

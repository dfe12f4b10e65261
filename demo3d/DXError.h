#pragma once

// The log of the 3D failures, appended one line per failure: "(<step>) <result name>".
inline constexpr const char* FichierDXError = "../data/DXError.txt";

// Each writer names the results of its own family, and "UNKNOWN !" any other.
void DXERROR_DirectDraw(const char* fichier, int etape, long hr);
void DXERROR_Direct3DRM(const char* fichier, int etape, long hr);
void DXERROR_Com(const char* fichier, int etape, long hr);

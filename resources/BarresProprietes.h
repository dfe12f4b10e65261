#pragma once

// Control ids of the property-bar templates "BD_PT" to "BD_FIGURE".
inline constexpr int IdBDNom = 500;
inline constexpr int IdBDContrainte = 501;
inline constexpr int IdBDX = 502;
inline constexpr int IdBDY = 503;
inline constexpr int IdBDT = 504;
inline constexpr int IdBDVitesse = 505;
inline constexpr int IdBDSens = 508;
// The duration, or an arc's radius.
inline constexpr int IdBDDuree = 509;
inline constexpr int IdBDAngle = 510;
inline constexpr int IdBDTypeArc = 511;
inline constexpr int IdBDTypePose = 512;
inline constexpr int IdBDZ = 513;
// x, y and z of the vector "vecteurZ", then of "vecteurY".
inline constexpr int IdBDVecteurZ = 514;
inline constexpr int IdBDVecteurY = 517;
inline constexpr int IdBDTransformation = 520;
inline constexpr int IdBDAngleReduit = 521;
inline constexpr int IdBDAngleRevo = 522;

// Registers the eleven bar templates; calling it again does nothing more.
void RegisterBarresProprietes();

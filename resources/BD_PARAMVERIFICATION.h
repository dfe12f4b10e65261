#pragma once

// Control ids of the settings of "Vérifier la routine", "BD_PARAMVERIFICATION": the distances and
// speeds, then the competition's length (none, two usual ranges or a range of the user's).
inline constexpr int IdParamDistance = 630;
inline constexpr int IdParamDistanceLignes = 631;
inline constexpr int IdParamVitesseMin = 632;
inline constexpr int IdParamVitesseMax = 633;
inline constexpr int IdParamEcartVitesse = 634;
inline constexpr int IdParamSansDuree = 635;
inline constexpr int IdParamDuree1a3 = 636;
inline constexpr int IdParamDuree2a4 = 637;
inline constexpr int IdParamDureeLibre = 638;
inline constexpr int IdParamDureeMin = 639;
inline constexpr int IdParamDureeMax = 640;

// Registers the template "BD_PARAMVERIFICATION"; calling it again does nothing more.
void RegisterBD_PARAMVERIFICATION();

#pragma once

// Control ids of the sheet-range dialog "BD_FEUILLE".
inline constexpr int IdFeuilleDe = 570;
inline constexpr int IdFeuilleA = 571;
inline constexpr int IdFeuilleTout = 573;
inline constexpr int IdFeuilleFeuilles = 574;

// Registers the template "BD_FEUILLE"; calling it again does nothing more.
void RegisterBD_FEUILLE();

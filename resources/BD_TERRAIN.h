#pragma once

// Control ids of the field's dialog "BD_TERRAIN".
inline constexpr int IdTerrainLignes = 650;
inline constexpr int IdTerrainEnvergure = 651;
inline constexpr int IdTerrainEcartPilotes = 652;

// Registers the template "BD_TERRAIN"; calling it again does nothing more.
void RegisterBD_TERRAIN();

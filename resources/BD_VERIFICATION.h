#pragma once

// Control ids of the report of "Vérifier la routine", "BD_VERIFICATION".
inline constexpr int IdVerificationListe = 620;

// Registers the template "BD_VERIFICATION"; calling it again does nothing more.
void RegisterBD_VERIFICATION();

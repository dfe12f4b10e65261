#pragma once

// Control ids of the paste dialog "BD_COLLER": the five paste modes, then the time offset.
inline constexpr int IdCollerMemesPoints = 551;
inline constexpr int IdCollerParalleles = 552;
inline constexpr int IdCollerSymetriqueX = 553;
inline constexpr int IdCollerSymetriqueY = 554;
inline constexpr int IdCollerSymetriquePoint = 555;
inline constexpr int IdCollerDecalage = 556;

// Registers the template "BD_COLLER"; calling it again does nothing more.
void RegisterBD_COLLER();

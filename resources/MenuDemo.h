#pragma once

// Command ids of the demonstration's menu "mnu" and tool bar.
inline constexpr unsigned CM_LECTURE = 100;
inline constexpr unsigned CM_PAUSE = 101;
inline constexpr unsigned CM_ARRIERE = 103;
inline constexpr unsigned CM_DEBUT = 104;
inline constexpr unsigned CM_PASAVANT = 105;
inline constexpr unsigned CM_PASARRIERE = 106;
inline constexpr unsigned CM_PLUSRAPIDE = 107;
inline constexpr unsigned CM_PLUSLENT = 108;
inline constexpr unsigned CM_VITESSENORMALE = 109;
inline constexpr unsigned CM_ROTATIONGAUCHE = 110;
inline constexpr unsigned CM_ROTATIONDROITE = 111;
inline constexpr unsigned CM_ZOOMPLUS = 112;
inline constexpr unsigned CM_ZOOMMOINS = 113;
inline constexpr unsigned CM_DEPLACEMENTHAUT = 114;
inline constexpr unsigned CM_DEPLACEMENTBAS = 115;
inline constexpr unsigned CM_SOLEILGAUCHE = 116;
inline constexpr unsigned CM_SOLEILDROITE = 117;
inline constexpr unsigned CM_REGLAGESDEFAUT = 118;
// Teams 1 to 5 are CM_TEAM1 to CM_TEAM1 + 4.
inline constexpr unsigned CM_TEAM1 = 120;
inline constexpr unsigned CM_TEMPSDEBUT = 130;
// What is drawn besides the kites, and the time slider under the tool bar.
inline constexpr unsigned CM_SOLFENETRE = 131;
inline constexpr unsigned CM_NUMEROSCV = 132;
inline constexpr unsigned CM_TRACES = 133;
inline constexpr unsigned CM_GLISSIERETEMPS = 134;
// The keyboard's playback: play or pause in turn, and the routine's end.
inline constexpr unsigned CM_LECTUREPAUSE = 135;
inline constexpr unsigned CM_FIN = 136;
// The video of the demonstration, from the layer that writes it.
inline constexpr unsigned CM_EXPORTERVIDEO = 137;
// "Annoncer les appels": the routine's calls spoken with the music.
inline constexpr unsigned CM_ANNONCERAPPELS = 138;

// Registers the demonstration's menu "mnu".
void RegisterMenuDemo();

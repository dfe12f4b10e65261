/*
 * Builds the demonstration's menu as one nested list of popups, items and separators, and hands it
 * to the window layer under the name "mnu". Each entry pairs a French label with a command id from
 * the header, and it is this id, not the label or the position, that ties it to the command.
 * RegisterResources reaches the list through RegisterMenuDemo.
 */
#include "resources/MenuDemo.h"

#include "resources/ArticlesMenu.h"

// The free function the header offers, so that callers need not know of Menu::Demo, which holds
// the list itself.
void RegisterMenuDemo() {
    Menu::Demo();
}

// Gives the whole menu in a single call, so an entry is added or moved by editing the list alone.
// An ampersand in a label marks the letter that picks the entry from the keyboard.
void Menu::Demo() {
    // The five teams take consecutive ids counted from CM_TEAM1: 120 for the first, 120 + 4 = 124
    // for the last. Ids 121 to 124 have no constant of their own, so a new command must not be
    // given one of them. Of the five, the first alone passes true. "Lecture / Pause" has its own
    // id, 135, apart from those of "Lecture" (100) and "Pause" (101), since one key has to serve
    // for both.
    RegisterMenuResource("mnu", {
                                    Popup("&Reglage Lecture",
                                          {
                                              Item("A&rrière", CM_ARRIERE),
                                              Item("&Lecture", CM_LECTURE),
                                              Item("&Pause", CM_PAUSE),
                                              Raccourci("&Début", CM_DEBUT, "Home"),
                                              Raccourci("P&as à pas Avant", CM_PASAVANT, "Right"),
                                              Raccourci("Pa&s à pas Arrière", CM_PASARRIERE, "Left"),
                                              Raccourci("Plus rap&ide", CM_PLUSRAPIDE, "+"),
                                              Raccourci("Plus &lent", CM_PLUSLENT, "-"),
                                              Item("Vitesse normale", CM_VITESSENORMALE),
                                              Separateur(),
                                              Raccourci("Lecture / Pause", CM_LECTUREPAUSE, "Space"),
                                              Raccourci("&Fin", CM_FIN, "End"),
                                          }),
                                    Popup("&Scène",
                                          {
                                              Item("Rotation &Gauche", CM_ROTATIONGAUCHE),
                                              Item("Rotation &Droite", CM_ROTATIONDROITE),
                                              Item("Zoom &Plus", CM_ZOOMPLUS),
                                              Item("Zoom &Moins", CM_ZOOMMOINS),
                                              Item("Déplacement &Haut", CM_DEPLACEMENTHAUT),
                                              Item("Déplacement &Bas", CM_DEPLACEMENTBAS),
                                              Item("Soleil G&auche", CM_SOLEILGAUCHE),
                                              Item("Soleil D&roite", CM_SOLEILDROITE),
                                              Item("&Réglages par défaut", CM_REGLAGESDEFAUT),
                                              Separateur(),
                                              Item("&Exporter la vidéo…", CM_EXPORTERVIDEO),
                                          }),
                                    Popup("&Options",
                                          {
                                              Item("&Temps Début", CM_TEMPSDEBUT),
                                              Separateur(),
                                              Item("Team N°&1 : Boréal", CM_TEAM1, true),
                                              Item("Team N°&2 : Tangara", CM_TEAM1 + 1),
                                              Item("Team N°&3 : Ocelot", CM_TEAM1 + 2),
                                              Item("Team N°&4 : Révo", CM_TEAM1 + 3),
                                              Item("Team N°&5 ", CM_TEAM1 + 4),
                                              Separateur(),
                                              Item("Sol et fenêtre de vol", CM_SOLFENETRE, true),
                                              Item("Numéros des CV", CM_NUMEROSCV, true),
                                              Item("Traces", CM_TRACES),
                                              Separateur(),
                                              Item("Annoncer les appels", CM_ANNONCERAPPELS, true),
                                          }),
                                });
}

/*
 * Describes the editor's menu bar as a tree and registers it under the name "MNU2". The tree mixes
 * popups, one popup nested in another, and two commands that sit on the bar itself. Labels are in
 * French, and the ids come from Commandes.h, which the code handling the commands has to share.
 * Nothing is computed here: the one function runs once, from RegisterResources, and the result
 * depends on the list alone.
 */
#include "resources/MenuEditeur.h"

#include "resources/ArticlesMenu.h"
#include "resources/Commandes.h"

// Has to run before a window asks for "MNU2", which is why RegisterResources calls it at the
// program's start.
void RegisterMenuEditeur() {
    // "Ajout CV" and "Démo" are items placed directly on the bar, so a click on them sends the
    // command without opening a popup. The print popup offers four layouts, each with its own id
    // from 256 to 259. Not every id of Commandes.h has an entry in this list: CM_RETABLIR,
    // CM_NOUVEAU or the zoom commands, for instance, do not appear, so a search for an id here
    // proves nothing about its use. Of the two update modes under "Options", the partial one alone
    // passes true. The key given to Raccourci, such as "Ctrl+S", is a text kept beside the label,
    // and must agree with what the tests press.
    RegisterMenuResource("MNU2",
                         {
                             Popup("&Fichier",
                                   {
                                       Raccourci("&Ouvrir", CM_OUVRIR, "Ctrl+O"),
                                       Item("&Musique", CM_MUSIQUE),
                                       Separateur(),
                                       Raccourci("&Enregistrer sous...", CM_ENREGISTRERSOUS, "Ctrl+Shift+S"),
                                       Raccourci("E&nregistrer", CM_ENREGISTRER, "Ctrl+S"),
                                       Item("Enregistrer &feuilles sous...", CM_ENREGISTRERFEUILLES),
                                       Separateur(),
                                       Item("In&sérer fichier après feuille active ...", CM_INSERERFICHIER),
                                       Item("Enregistrer &sélection dans figure", CM_ENREGISTRERSELECTION),
                                       Item("&Insérer figure", CM_INSERERFIGURE),
                                       Separateur(),
                                       Popup("I&mprimer...",
                                             {
                                                 Item("&1 x 1", CM_IMPRIMER1X1),
                                                 Item("&2 x 1", CM_IMPRIMER2X1),
                                                 Item("2 &x 2", CM_IMPRIMER2X2),
                                                 Item("&4 x 2", CM_IMPRIMER4X2),
                                             }),
                                       Item("&Mise en page...", CM_MISEENPAGE),
                                   }),
                             Popup("&Construction",
                                   {
                                       Item("&Segment", CM_SEGMENT),
                                       Item("&Arc", CM_ARC),
                                       Item("&Dérapage", CM_DERAPAGE),
                                       Separateur(),
                                       Item("&Posé", CM_POSE),
                                       Item("A&xel", CM_AXEL),
                                       Item("&Stop", CM_STOP),
                                       Item("&540", CM_540),
                                       Separateur(),
                                       Item("&Rotation Révo", CM_ROTATIONREVO),
                                       Item("Se&gment Révo", CM_SEGMENTREVO),
                                       Item("Ar&c Révo", CM_ARCREVO),
                                       Separateur(),
                                       Item("Aller à", CM_ALLERA),
                                   }),
                             Popup("S&ynchronisation",
                                   {
                                       Item("&Ajouter Synchro", CM_AJOUTSYNCHRO),
                                       Item("&Supprimer Synchro", CM_SUPPRSYNCHRO),
                                   }),
                             Popup("&Edition",
                                   {
                                       Raccourci("&Annuler dernière action", CM_ANNULER, "Ctrl+Z"),
                                       Separateur(),
                                       Raccourci("&Copier", CM_COPIER, "Ctrl+C"),
                                       Raccourci("Co&ller...", CM_COLLER, "Ctrl+V"),
                                       Separateur(),
                                       Item("&Insérer une feuille", CM_INSEREFEUILLE),
                                       Item("&Supprimer une feuille", CM_SUPPRFEUILLE),
                                   }),
                             Item("&Ajout CV", CM_AJOUTCV),
                             Item("&Démo", CM_DEMO),
                             Popup("&Options",
                                   {
                                       Item("&Mise à jour permanente", CM_MAJPERMANENTE),
                                       Item("&Mise à jour partielle", CM_MAJPARTIELLE, true),
                                       Separateur(),
                                       Item("&Calcul temps", CM_CALCULTEMPS),
                                       Separateur(),
                                       Item("Vérifier la routine", CM_VERIFIERROUTINE),
                                   }),
                         });
}

#pragma once

class TWindow;

// The edits of the routine's calls (AppelsRoutine), each one step of the history of edits ("ajout
// d'appel", "modification d'appel", "déplacement d'appel", "suppression d'appel"). Each answers the
// call's index after the edit, -1 when nothing was done (the dialog cancelled, nothing changed).
// "Ajouter un appel" at t: the call's text and kites asked (all kites by default).
int AjouteAppel(TWindow* parent, int t);
// Call i's text, kites and time asked again.
int EditeAppel(TWindow* parent, int i);
int DeplaceAppel(int i, int t);
void SupprimeAppel(int i);

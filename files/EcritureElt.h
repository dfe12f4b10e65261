#pragma once

class TElt;

// Writes the element's line: its kind's literal, the common fields with the offsets, the kind's
// fields and the ending with the synchronisation reference. Nothing for a kind the files do not know.
void EcritElement(TElt& e, int fichier, int decalFeuille, float decalTemps);
// The team line, the music line when there is music, then every element of the kites in use.
void EcritRoutine(int fichier);

#pragma once

// The team line, the music line when there is music, then every element of the kites in use.
void EcritRoutine(int fichier);

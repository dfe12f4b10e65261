#pragma once

#include <string>

// The team line, the music line when there is music, then every element of the kites in use.
void EcritRoutine(int fichier);

// A routine names its figures by their file name, written as one blank-free word: whether the
// file chemin can be named so.
bool EstNomFigureEcrivable(const std::string& chemin);

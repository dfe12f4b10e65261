#pragma once

#include <string>

// A file name without any directory (Windows or POSIX separators).
std::string NomSansDossier(const std::string& nom);

// Where the figure file that a line names is found: its name without any directory, looked up in
// the folder of the file being read, then in the current directory; in each, with the bytes it was
// written with, then decoded (VersUtf8), as a copy from another machine may have renamed it. Empty
// when none holds it.
std::string CheminFigure(const std::string& nom, const std::string& fichierLu);

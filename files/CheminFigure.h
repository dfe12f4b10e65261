#pragma once

#include <string>

// Where the figure file that a line names is found: its name without any directory (Windows
// or POSIX separators), looked up in the folder of the file being read, then in the current
// directory. Empty when neither holds it.
std::string CheminFigure(const std::string& nom, const std::string& fichierLu);

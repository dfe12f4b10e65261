#pragma once

#include <string>

// The music file a routine's MUSIQUE line names: a whole path as it is; a relative one looked up
// beside the routine fichierLu, then in the current directory (as figures are), and given whole
// where found; otherwise the name as it is.
std::string CheminMusique(const std::string& nom, const std::string& fichierLu);

// The text a MUSIQUE line gets for the music musique of the routine written as fichierEcrit (the
// routine's own file, or empty for a copy kept elsewhere): the bytes it was read with while they
// still name that file from there, else the whole path.
std::string TexteMusique(const std::string& musique, const std::string& fichierEcrit);

#pragma once

#include <string>

// Writes octets to chemin through the atomic save (beside the target, renamed once whole): the
// previous file stays whole when it fails. Answers the reason of a failure, in French, or empty.
std::string EcritExport(const std::string& chemin, const std::string& octets);

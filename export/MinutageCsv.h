#pragma once

#include <string>
#include <vector>

#include "export/TableElements.h"

// The timing sheet: the element table in CSV (RFC 4180: comma, CR LF line ends, fields quoted
// where they hold a comma, a quote or a line end), UTF-8, with a header row naming the columns.
std::string TexteMinutageCsv(const std::vector<TLigneElement>& lignes);

// Writes the sheet of the routine being edited to chemin through the atomic save: the previous
// file stays whole when it fails. Answers the reason of a failure, in French, or empty.
std::string EcritMinutageCsv(const std::string& chemin);

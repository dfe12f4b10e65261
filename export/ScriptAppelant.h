#pragma once

#include <string>
#include <vector>

#include "export/TableElements.h"

// A moment of the routine as the books write it: "0:12.40 (7.1)", "0:12.40" without a tempo.
std::string TexteMoment(int centiemes, const std::string& mesure);

// The caller's script: every moment two or more kites start an element together (their start
// points aside), in time order, one line each: "0:12.40 (7.1) — départ ensemble — CV1 élément 4,
// CV2 élément 7".
std::vector<std::string> ScriptAppelant(const std::vector<TLigneElement>& lignes);

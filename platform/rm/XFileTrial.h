#pragma once

#include <string>

// Whether Assimp reads the .x file at path and survives it: the reading is tried first in a child
// process, with a memory and a time limit, so that a damaged model (an assertion of the library,
// a crash in its reader, an allocation without end) fails the load instead of ending the program.
// Every model is tried, the program's own included (an installed copy may be damaged); the answer
// is kept for the run, by the file's bytes, and a model of the program's data folder that reads
// safely is remembered between runs by the SHA-256 of its bytes.
bool XFileReadsSafely(const std::string& path);

// The flags the layer reads .x files with.
unsigned XFileReadFlags();

#pragma once

#include <string>
#include <vector>

#include "platform/owl/TRecoveryCopy.h"

// The figure files a recovery copy keeps. A routine names a figure by its file name only, looked
// up beside the file being read: each figure of the routine gets a folder of its own, named after
// its kite and its place in the kite, which holds its file as it was read and, beside it, the
// figures that file names in turn.

// The folder of the figure at position index (from 0) of kite cv, inside the copy's folder.
std::string DossierFigureRecuperee(int cv, int index);

// The files of every figure of the routine's kites in use.
std::vector<TRecoveryCopy::TJoint> FiguresRecuperation();

#pragma once

#include <string>

#include "platform/rm/RmTypes.h"

class IDirect3DRMFrame3;

// Reads a .x file into parent: the file's top frames become its children, with their names,
// transforms, meshes and material colours, in the file's own left-handed axes.
HRESULT LoadXFile(const std::string& path, IDirect3DRMFrame3* parent);

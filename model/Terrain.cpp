/*
 * Defines the one shared field, starting with the struct's default measurements.
 */
#include "model/Terrain.h"

TTerrain Terrain;

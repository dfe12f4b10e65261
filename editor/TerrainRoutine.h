#pragma once

class TFenDessin;

// The routine's field is kept in the "terrain" section of its sidecar: read into Terrain whenever
// the sidecar is read or emptied (once this is called), written whenever the user changes it.
void SuitTerrainDeLAnnexe();

// "Terrain…" (command 351): the field asked and kept with the routine, the 3D view built again
// on it when it is shown.
void ChoisitTerrain(TFenDessin& feuille);

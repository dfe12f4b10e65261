#pragma once

// The routine's calls (AppelsRoutine) are kept in the "appels" section of its sidecar: read
// whenever the sidecar is read or emptied (once this is called), written whenever they change.
void SuitAppelsDeLAnnexe();

#pragma once

class TElt;
class TFenCadre2;
class TFenDessin;

// "Vérifier la routine" (command 350): asks the check's settings, checks the routine's 3D tracks
// behind a progress dialog and shows the report, where choosing a line shows its element.
void VerifieRoutine(TFenDessin& feuille);
// Makes e's sheet the active one and e the current element, as a click on it would; nothing
// for a null e or one no longer in the routine.
void MontreElement(TFenCadre2& cadre, TElt* e);

#pragma once

class TElt;
class TFenCadre2;
class TFenDessin;

// "Vérifier la routine" (command 350): asks the smallest distance allowed between two kites,
// checks the routine's 3D tracks behind a progress dialog and shows the report, each kite's net
// line twists at the end and the close approaches, where choosing a line shows its element.
void VerifieRoutine(TFenDessin& feuille);
// Makes e's sheet the active one and e the current element, as a click on it would; nothing
// for a null e.
void MontreElement(TFenCadre2& cadre, TElt* e);

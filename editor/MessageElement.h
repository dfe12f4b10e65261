#pragma once

#include <string>

class TElt;
class TFenCadre2;

// The element of the routine that a message names by its number ("Erreur possible élément N°12
// : t2<t1", "Element N°12 : Synchro impossible ..."), or null when it names none that exists.
TElt* EltDuMessage(const std::string& message);
// A click on the frame's status line, while it shows such a message, makes that element current
// on its sheet.
void SuitMessagesElements(TFenCadre2& cadre);

#pragma once

class TElt;
class TListeCV;

// e's Copie with liste as its kite list, at e's exact end point: the kinds build their copies at
// the truncated point, which an undo or a paste would otherwise move by up to one unit each time.
// A figure's own elements keep their exact points too.
TElt* CopieFidele(TElt& e, TListeCV* liste, bool memeNum);

#pragma once

#include <string>

class TElt;

// What the timeline asks of the editor: it edits the routine through this only.
class TEditionChronologie {
public:
    virtual ~TEditionChronologie() = default;

    // Makes e the current element, its sheet the active one and its bar visible.
    virtual void ChoisitElt(TElt* e) = 0;
    virtual TElt* EltCourant() const = 0;
    // Sets e's end time as typing it in its bar's "t" field with "temps" chosen would: one edit.
    virtual void FixeTemps(TElt* e, int t) = 0;
    // Moves the demonstration's clock to t, as its slider does.
    virtual void PlaceHorloge(int t) = 0;
    // The demonstration's clock, and whether it runs; false when there is no demonstration.
    virtual bool Horloge(int& t, bool& enLecture) const = 0;
    // The routine's calls (AppelsRoutine), each edit one undo step: a call added at t, its text and
    // kites asked; call i's text, kites and time asked again; call i moved to t; call i deleted.
    // Each answers the call's index after the edit, -1 when nothing was done.
    virtual int AjouteAppel(int t) = 0;
    virtual int EditeAppel(int i) = 0;
    virtual int DeplaceAppel(int i, int t) = 0;
    virtual void SupprimeAppel(int i) = 0;
    // A report on the status line.
    virtual void Message(const std::string& texte) = 0;
};

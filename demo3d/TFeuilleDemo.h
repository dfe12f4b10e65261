#pragma once

// What the demonstration asks of the editor's sheet 1 (pFenDes0): the keyframe builder reports
// refusals on its status line, and the team commands rerun its demonstration command, as one step
// of the editor's history of edits (named nom) between DebutEdition and FinEdition.
class TFeuilleDemo {
public:
    virtual void MessageErreur(const char* texte) = 0;
    virtual void Demo() = 0;
    virtual void DebutEdition(const char* nom) = 0;
    virtual void FinEdition() = 0;

protected:
    ~TFeuilleDemo() = default;
};

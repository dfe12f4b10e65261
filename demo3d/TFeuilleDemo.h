#pragma once

// What the demonstration asks of the editor's sheet 1 (pFenDes0): the keyframe builder reports
// refusals on its status line, and the team commands rerun its demonstration command.
class TFeuilleDemo {
public:
    virtual void MessageErreur(const char* texte) = 0;
    virtual void Demo() = 0;

protected:
    ~TFeuilleDemo() = default;
};

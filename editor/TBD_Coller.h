#pragma once

#include "platform/owl/TDialog.h"
#include "platform/win/WinTypes.h"

class TEdit;
class TRadioButton;

// The paste mode (the id of its button, 551 to 555) and the time offset in 1/100 s, kept from one
// paste to the next.
struct ParamTBDColler {
    int32 ModeColler = 552;
    int32 Decalage = 0;
};

// The dialog "Coller": how the copied elements are placed after the current element.
class TBD_Coller : public TDialog {
public:
    TBD_Coller(TWindow* parent, const char* ressource, ParamTBDColler* param);

    void SetupWindow() override;
    void CmOk() override;

private:
    ParamTBDColler* Param;
    TRadioButton* Modes[5];
    TEdit* EditDecalage;
};

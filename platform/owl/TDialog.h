#pragma once

#include <functional>
#include <string>

#include "platform/owl/TWindow.h"

// A modal dialog built from a registered template. Control objects made with the dialog as
// parent and a template's control id (TEdit, TRadioButton) stand for that control. Execute goes
// through the interaction seam, recorded as "Dialog" with the template name as text and the
// caption; scripted, the queued script (if any) acts on the controls, then the queued answer
// (IDCANCEL by default) is given as if its button had been pressed.
class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, const char* resourceName);
    ~TDialog() override;

    // IDOK or IDCANCEL.
    int Execute();
    // The buttons IDOK and IDCANCEL of the template call these; both end the dialog.
    virtual void CmOk();
    virtual void CmCancel();
    void CloseWindow(int result);

    // The control object of an id, or null.
    TWindow* GetControl(int id) const;

    // The next scripted Execute runs this once its dialog is set up.
    static void QueueScript(std::function<void(TDialog&)> script);

private:
    void BuildControls();

    std::string ResourceName;
    TWindow* Owner;
    int Result = 0;
};

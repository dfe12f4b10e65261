#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/owl/TWindow.h"

class QWidget;

// A dialog built from a registered template. Control objects made with the dialog as parent and
// a template's control id (TEdit, TRadioButton, TButton, TStatic) stand for that control.
//
// A template without WS_CHILD makes a modal dialog: Execute goes through the interaction seam,
// recorded as "Dialog" with the template name as text and the caption; scripted, the queued
// script (if any) acts on the controls, then the queued answer (IDCANCEL by default) is given as
// if its button had been pressed.
//
// A template with WS_CHILD makes a modeless dialog inside its parent window, created by Create
// (hidden unless its style has WS_VISIBLE): Enter and Escape reach EvCommand as IDOK and
// IDCANCEL, Tab and Shift+Tab go round its tab stops, and clicks on its surface or its statics
// reach its mouse handlers.
class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, const char* resourceName);
    ~TDialog() override;

    // IDOK or IDCANCEL.
    int Execute();
    // Builds the template's controls; the control objects take their places from it.
    void SetupWindow() override;
    // The buttons IDOK and IDCANCEL of the template call these; both end the dialog.
    virtual void CmOk();
    virtual void CmCancel();
    // Ends a modal dialog; hides a modeless one.
    void CloseWindow(int result);
    // IDOK and IDCANCEL go to CmOk and CmCancel; other commands as a window's.
    bool EvCommand(unsigned id) override;
    void EvKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;

    // The control object of an id, or null.
    TWindow* GetControl(int id) const;
    // The place of a template control in the dialog, in pixels, and its text; an empty
    // rectangle and "" when the template has no control of that id.
    TRect GetDlgItemRect(int id) const;
    std::string GetDlgItemText(int id) const;
    // The ids of the template's tab stops, in tab order.
    std::vector<int> GetTabStops() const;
    // Gives the focus to the first tab stop; false when there is none.
    bool FocusFirstTabStop();
    // Moves the focus to the next (or previous) tab stop, wrapping round.
    bool FocusNextTabStop(bool next);
    bool IsModeless() const { return Modeless; }

    // The outer size in pixels of a dialog built from the template, without building it.
    static TSize GetTemplateSize(const char* resourceName);
    const std::string& GetResourceName() const { return ResourceName; }

    // The next scripted Execute runs this once its dialog is set up.
    static void QueueScript(std::function<void(TDialog&)> script);

private:
    void BuildControls();

    std::string ResourceName;
    TWindow* Owner;
    bool Modeless;
    int Result = 0;
    // The widgets of the tab stops with their ids, in template order.
    std::vector<std::pair<int, QWidget*>> TabStops;
    // The widgets of the controls that have an id.
    std::vector<std::pair<int, QWidget*>> Items;
};

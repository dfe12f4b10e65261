#pragma once

#include <functional>

class TWindow;

// Runs step until it answers false, on the user-interface thread, behind a modal progress
// dialog (text, caption, a bar at percent() and a button "Annuler") that shows only when the work
// lasts; the window repaints between two steps, so that each step should be short. Until the
// dialog shows, the user's input waits: nothing can change what the steps work on. False when
// the user cancelled. Through the interaction seam, recorded as "Progress" with the text and the
// caption; scripted, a queued IDCANCEL cancels after the first step, any other answer (IDOK by
// default) runs the steps to the end.
bool RunWithProgress(TWindow* owner, const char* text, const char* caption, const std::function<bool()>& step,
                     const std::function<int()>& percent);

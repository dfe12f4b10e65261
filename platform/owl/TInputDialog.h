#pragma once

class TWindow;

// The library's input dialog: a prompt and one line of text, at most bufferSize - 1 bytes, that
// starts as the buffer's text. Through the interaction seam, recorded as "InputDialog" with the
// prompt as text and the title as caption; a scripted empty answer is a cancel.
class TInputDialog {
public:
    TInputDialog(TWindow* parent, const char* title, const char* prompt, char* buffer, int bufferSize);
    // IDOK with the typed text in the buffer, or IDCANCEL leaving the buffer unchanged.
    int Execute();

private:
    TWindow* Parent;
    const char* Title;
    const char* Prompt;
    char* Buffer;
    int BufferSize;
};

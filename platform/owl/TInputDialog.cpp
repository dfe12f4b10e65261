/*
 * Asks for one line of text and copies it into the caller's buffer. The answer comes through the
 * interaction seam, whose callback shows a QInputDialog; an empty one counts as cancel, so
 * accepting a blank line also leaves the buffer unchanged.
 */
#include "platform/owl/TInputDialog.h"

#include <QInputDialog>
#include <QLineEdit>
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"

TInputDialog::TInputDialog(TWindow* parent, const char* title, const char* prompt, char* buffer,
                           int bufferSize)
    : Parent(parent), Title(title ? title : ""), Prompt(prompt ? prompt : ""), Buffer(buffer),
      BufferSize(bufferSize) {}

int TInputDialog::Execute() {
    if (!Buffer || BufferSize < 1)
        return IDCANCEL;
    const TInteractionSeam::TRecord request{"InputDialog", Prompt, Title, 0};
    const std::string answer = TInteractionSeam::AskText(request, [this] {
        QInputDialog dialog(TInteractionSeam::OwnerWidget(Parent));
        dialog.setWindowTitle(QString::fromUtf8(Title));
        dialog.setLabelText(QString::fromUtf8(Prompt));
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextValue(QString::fromUtf8(Buffer));
        if (QLineEdit* ligne = dialog.findChild<QLineEdit*>())
            ligne->setMaxLength(BufferSize - 1);
        return dialog.exec() == QDialog::Accepted ? dialog.textValue().toStdString() : std::string();
    });
    if (answer.empty())
        return IDCANCEL;
    // The edit line counts characters but the buffer counts bytes, so the length is limited again:
    // a BufferSize of 10 takes at most 9 bytes, leaving Buffer[9] for the terminator.
    const std::size_t n = std::min(answer.size(), std::size_t(BufferSize - 1));
    std::memcpy(Buffer, answer.data(), n);
    Buffer[n] = '\0';
    return IDOK;
}

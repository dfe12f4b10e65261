#include "platform/owl/TTabItem.h"

TTabItem::TTabItem(const char* label) {
    SetLabel(label);
}

void TTabItem::SetLabel(const char* label) {
    Label = label ? label : "";
    // Count characters, not bytes: a UTF-8 sequence is cut whole.
    int characters = 0;
    for (size_t i = 0; i < Label.size(); ++i) {
        if ((static_cast<unsigned char>(Label[i]) & 0xC0) != 0x80 && ++characters > MaxLabel) {
            Label.resize(i);
            break;
        }
    }
}

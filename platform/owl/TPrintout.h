#pragma once

#include <string>

#include "platform/win/WinTypes.h"

class TDC;

// What a print job prints: TPrinter::Print gives it the printer's device context and page size,
// asks HasPage for each page in turn and has PrintPage draw it.
class TPrintout {
public:
    explicit TPrintout(const char* title);
    virtual ~TPrintout() = default;

    // The device context of the page about to be printed and the printable size in device units;
    // the context starts each page in the text mapping mode at the printable area's corner.
    virtual void SetPrintParams(TDC* dc, TSize pageSize);
    // Whether page (from 1) exists; the base printout has one page.
    virtual bool HasPage(int page);
    // Draws page on DC; rect is the printable area in device units.
    virtual void PrintPage(int page, TRect& rect, unsigned flags) = 0;

    const std::string& GetTitle() const { return Title; }

protected:
    std::string Title;
    TDC* DC = nullptr;
    TSize PageSize;
};

#pragma once

#include <string>

#include "platform/win/WinTypes.h"

class TPrintout;
class TWindow;

// The printer of the window library, on Qt's printing: a print dialog that lists the system's
// printers and offers a PDF file, a page-setup dialog, and the page loop with an abort dialog.
// Pages are drawn at Resolution device units per inch, in vector form, with the printer's
// unprintable border as the only margin of the device: the printout places its own margins.
//
// Both dialogs go through the interaction seam, recorded as "PrintDialog" and "PageSetupDialog"
// with the printout's title (print) as text; scripted, the queued answer (IDCANCEL by default)
// stands for the user's, the settings staying as they are.
class TPrinter {
public:
    static constexpr int Resolution = 300;

    // The print dialog's settings, kept from one job to the next.
    struct TPrintData {
        int Copies = 1;
        // The page range offered by the dialog; printed only when PageRange is chosen, all pages
        // otherwise.
        int FromPage = 1;
        int ToPage = 1;
        int MinPage = 1;
        int MaxPage = 9999;
        bool PageRange = false;
        // A system printer by name (empty: the default one), or, when OutputFileName is set, a
        // PDF file.
        std::string PrinterName;
        std::string OutputFileName;
    };

    // The page-setup dialog's settings, in hundredths of a millimetre: the paper as it lies
    // (wider than high in landscape) and the margins the printout keeps (left, top, right, bottom).
    struct TPageSetupData {
        TSize PaperSize{21000, 29700};
        TRect Margins;
    };

    TPrinter() = default;
    virtual ~TPrinter() = default;
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Prints every page of printout that the settings ask for (after the print dialog when
    // prompt is set); false when cancelled, aborted or failed, failures reported in a message box.
    bool Print(TWindow* parent, TPrintout& printout, bool prompt);
    // The page-setup dialog on the paper and margins; true when confirmed.
    bool Setup(TWindow* parent);
    // The print preview dialog, recorded as "PrintPreviewDialog" with the printout's title: every
    // page of printout drawn as Print draws it, on the paper of the page setup; the dialog's own
    // print button prints them.
    void Preview(TWindow* parent, TPrintout& printout);
    // The paper was chosen in the page-setup dialog, not left to the program.
    bool PaperChosen() const { return Chosen; }
    void SetPaperChosen(bool chosen) { Chosen = chosen; }

    TPrintData& GetData() { return Data; }
    TPageSetupData& GetPageSetup() { return PageSetup; }

private:
    TPrintData Data;
    TPageSetupData PageSetup;
    bool Chosen = false;
};

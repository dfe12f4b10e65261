/*
 * Carries out print jobs on Qt: the settings kept in Data and PageSetup are put on a fresh
 * QPrinter, changed there by a dialog, and read back in Print and Setup once the user confirms.
 * Print counts the pages, opens the painter and hands over to PeintPages, which Preview also uses
 * to draw into its dialog. The destination is applied before the paper, because the unprintable
 * border depends on the device.
 */
#include "platform/owl/TPrinter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>

#include <cmath>
#include <memory>

#include "platform/owl/TPrintout.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/TDC.h"
#include "platform/win/WinConst.h"

namespace {

// Rounds instead of truncating, so a width that comes back from Qt as 209.9999 mm gives 21000, not
// 20999.
int Centiemes(double mm) {
    return static_cast<int>(std::lround(mm * 100.0));
}

// The paper of the page-setup data, the device's own border as its only margins (or the given
// margins, for the page-setup dialog to show).
void AppliquePapier(QPrinter& printer, const TPrinter::TPageSetupData& setup, bool avecMarges) {
    // Qt takes the upright size and the orientation separately: 29700 x 21000 gives landscape,
    // with court 210 and long_ 297. A square sheet counts as portrait.
    const bool paysage = setup.PaperSize.cx > setup.PaperSize.cy;
    const double court = std::min(setup.PaperSize.cx, setup.PaperSize.cy) / 100.0;
    const double long_ = std::max(setup.PaperSize.cx, setup.PaperSize.cy) / 100.0;
    printer.setPageSize(QPageSize(QSizeF(court, long_), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
    printer.setPageOrientation(paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(false);
    const QMarginsF minimum = printer.pageLayout().minimumMargins();
    const QPageLayout::Unit unite = printer.pageLayout().units();
    // The minimum is in the layout's own units, so it goes back with that unit. It is set even
    // when margins are asked for: Qt refuses margins smaller than the border, and these then stay
    // in force.
    printer.setPageMargins(minimum, unite);
    if (avecMarges)
        printer.setPageMargins(QMarginsF(setup.Margins.left / 100.0, setup.Margins.top / 100.0,
                                         setup.Margins.right / 100.0, setup.Margins.bottom / 100.0),
                               QPageLayout::Millimeter);
}

// fullRect follows the orientation, so a landscape sheet comes back wider than high, which is how
// AppliquePapier recognises it the next time.
void LitPapier(const QPrinter& printer, TPrinter::TPageSetupData& setup) {
    const QRectF papier = printer.pageLayout().fullRect(QPageLayout::Millimeter);
    setup.PaperSize = TSize(Centiemes(papier.width()), Centiemes(papier.height()));
}

void AppliqueImpression(QPrinter& printer, const TPrinter::TPrintData& data) {
    if (!data.OutputFileName.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(data.OutputFileName));
    } else if (!data.PrinterName.empty()) {
        printer.setPrinterName(QString::fromStdString(data.PrinterName));
    }
    printer.setCopyCount(data.Copies);
    printer.setFromTo(data.FromPage, data.ToPage);
    printer.setPrintRange(data.PageRange ? QPrinter::PageRange : QPrinter::AllPages);
}

// One destination is kept and the other emptied, so that a printer chosen after a PDF job is not
// overruled by the old file name, which AppliqueImpression tests first. Without a range, the last
// page numbers are left as they were.
void LitImpression(const QPrinter& printer, TPrinter::TPrintData& data) {
    const bool fichier = printer.outputFormat() == QPrinter::PdfFormat;
    data.OutputFileName = fichier ? printer.outputFileName().toStdString() : std::string();
    data.PrinterName = fichier ? std::string() : printer.printerName().toStdString();
    data.Copies = printer.copyCount();
    data.PageRange = printer.printRange() == QPrinter::PageRange;
    if (data.PageRange) {
        data.FromPage = printer.fromPage();
        data.ToPage = printer.toPage();
    }
}

// Draws pages premiere to premiere + nbPages - 1 of printout on painter, begun on printer; false
// when the user cancelled in the abort dialog.
bool PeintPages(QPrinter& printer, QPainter& painter, TPrintout& printout, int premiere, int nbPages,
                QProgressDialog* abandon) {
    // Depends on the printer's current resolution and paper, so both must be set before this call;
    // one size serves for the whole job.
    const QRect zone = printer.pageLayout().paintRectPixels(printer.resolution());
    const TSize taille(zone.width(), zone.height());
    const std::string legende = printout.GetTitle();
    for (int i = 0; i < nbPages; ++i) {
        const int page = premiere + i;
        // Pending events are run so that a click on Cancel is seen. The test comes before each
        // page, so a page being drawn is finished first. abandon is null for a preview or a
        // scripted job.
        if (abandon) {
            abandon->setLabelText(QString::fromStdString(FormatString("%s\nPage %d", legende.c_str(), page)));
            abandon->setValue(i);
            QApplication::processEvents();
            if (abandon->wasCanceled()) {
                printer.abort();
                return false;
            }
        }
        // Beginning the painter has already opened the first page.
        if (i > 0)
            printer.newPage();
        // The context lives for one turn of the loop only, which is why the printout is given a
        // null one below, before dc goes.
        TDC dc(painter, taille);
        printout.SetPrintParams(&dc, taille);
        TRect rect(0, 0, taille.cx, taille.cy);
        printout.PrintPage(page, rect, 0);
        printout.SetPrintParams(nullptr, taille);
    }
    return true;
}

bool SansDestination(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().isEmpty()
                                                         : printer.printerName().isEmpty();
}

} // namespace

bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(Resolution);
    printer.setDocName(QString::fromStdString(printout.GetTitle()));
    AppliqueImpression(printer, Data);
    AppliquePapier(printer, PageSetup, false);
    QWidget* owner = TInteractionSeam::OwnerWidget(parent);

    if (prompt) {
        const TInteractionSeam::TRecord request{"PrintDialog", printout.GetTitle(), {}, 0};
        const int answer = TInteractionSeam::AskNumber(request, IDCANCEL, [&] {
            QPrintDialog dialog(&printer, owner);
            dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                              QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
            dialog.setMinMax(Data.MinPage, Data.MaxPage);
            return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
        });
        if (answer != IDOK)
            return false;
        if (!TInteractionSeam::IsScripted()) {
            LitImpression(printer, Data);
            // The paper is read before AppliquePapier runs again: in the other order the old size
            // would overwrite the user's choice.
            LitPapier(printer, PageSetup);
            // The dialog may have chosen another device, with its own resolution and border.
            printer.setResolution(Resolution);
            AppliquePapier(printer, PageSetup, false);
        }
    }
    const char* legende = printout.GetTitle().c_str();
    if (SansDestination(printer)) {
        MessageBox(parent, "Cannot print without a default printer.", legende, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }

    const int premiere = Data.PageRange ? Data.FromPage : 1;
    const int derniere = Data.PageRange ? Data.ToPage : Data.MaxPage;
    // Counted before the painter begins, so a job without pages opens no document and still counts
    // as a success. With a range of 3 to 5 and a printout of 4 pages, pages 3 and 4 are found,
    // page 5 is refused and nbPages is 2.
    int nbPages = 0;
    while (premiere + nbPages <= derniere && printout.HasPage(premiere + nbPages))
        ++nbPages;
    if (nbPages == 0)
        return true;

    QPainter painter;
    if (!painter.begin(&printer)) {
        MessageBox(parent, FormatString("'%s' not printed. %s.", legende, "Out of disk space").c_str(), legende,
                   MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // The abort dialog is modeless and never shown when interactions are scripted.
    std::unique_ptr<QProgressDialog> abandon;
    if (!TInteractionSeam::IsScripted()) {
        abandon = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Cancel"), 0, nbPages, owner);
        abandon->setWindowTitle(QStringLiteral("Printing"));
        abandon->setWindowModality(Qt::ApplicationModal);
        abandon->setMinimumDuration(0);
    }
    if (!PeintPages(printer, painter, printout, premiere, nbPages, abandon.get()))
        return false;
    // Ending the painter closes the document, so the state read next also covers errors met while
    // the last data is written.
    painter.end();
    if (printer.printerState() == QPrinter::Error) {
        MessageBox(parent, FormatString("'%s' not printed. %s.", legende, "Out of disk space").c_str(), legende,
                   MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

bool TPrinter::Setup(TWindow* parent) {
    const TInteractionSeam::TRecord request{"PageSetupDialog", {}, {}, 0};
    return TInteractionSeam::AskNumber(request, IDCANCEL, [&] {
               QPrinter printer(QPrinter::HighResolution);
               AppliqueImpression(printer, Data);
               AppliquePapier(printer, PageSetup, true);
               QPageSetupDialog dialog(&printer, TInteractionSeam::OwnerWidget(parent));
               if (dialog.exec() != QDialog::Accepted)
                   return IDCANCEL;
               LitPapier(printer, PageSetup);
               // Set on confirmation only: a cancelled dialog leaves the paper, the margins and
               // this flag as they were.
               Chosen = true;
               const QMarginsF marges = printer.pageLayout().margins(QPageLayout::Millimeter);
               PageSetup.Margins = TRect(Centiemes(marges.left()), Centiemes(marges.top()), Centiemes(marges.right()),
                                         Centiemes(marges.bottom()));
               return IDOK;
           }) == IDOK;
}

void TPrinter::Preview(TWindow* parent, TPrintout& printout) {
    const TInteractionSeam::TRecord request{"PrintPreviewDialog", printout.GetTitle(), {}, 0};
    TInteractionSeam::AskNumber(request, IDCANCEL, [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(Resolution);
        printer.setDocName(QString::fromStdString(printout.GetTitle()));
        AppliqueImpression(printer, Data);
        AppliquePapier(printer, PageSetup, false);
        QPrintPreviewDialog dialog(&printer, TInteractionSeam::OwnerWidget(parent));
        dialog.setWindowTitle(QCoreApplication::translate("Dialogue", "Aperçu avant impression"));
        // Runs whenever the dialog needs its pages, so they are counted anew each time.
        // Data.PageRange is not consulted: drawing starts at page 1 and stops at MaxPage or before
        // the first page that HasPage refuses. The captures by reference hold because exec returns
        // before these variables go.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* cible) {
            int nbPages = 0;
            while (nbPages < Data.MaxPage && printout.HasPage(nbPages + 1))
                ++nbPages;
            QPainter painter;
            if (nbPages > 0 && painter.begin(cible)) {
                PeintPages(*cible, painter, printout, 1, nbPages, nullptr);
                painter.end();
            }
        });
        // Most of the screen, never more.
        if (const QScreen* ecran = QGuiApplication::primaryScreen())
            dialog.resize(ecran->availableGeometry().size() * 4 / 5);
        return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
    });
}

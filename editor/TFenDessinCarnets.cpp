/*
 * Exports the pilots' flight books as a PDF: the user picks a file, the routine's times are
 * updated, the books are prepared behind a progress dialog, and only then is the file written.
 */
#include "editor/FeuillesCarnets.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "export/CarnetsPdf.h"
#include "platform/owl/ProgressDialog.h"
#include "platform/owl/TFileDialog.h"
#include "platform/owl/TStatusBar.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

void TFenDessin::ExporterCarnets() {
    // Being static, the dialog data keeps the last chosen file name for the next export.
    static TOpenSaveDialog::TData donnees(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                          A_TRADUIRE("Dialogue", "carnets PDF | *.pdf|"), "pdf");
    if (TFileSaveDialog(this, donnees, Traduit("Message", "Exporter les carnets des pilotes").c_str())
            .Execute() != IDOK)
        return;
    // The times the books give are those of the timing sheet: every element's after the whole
    // routine's update.
    MiseAJourVTotale();
    // Declared before carnets, which is built on it, so it is destroyed after it.
    TFeuillesCarnets feuilles(*pFenCadre);
    TCarnetsPdf carnets(feuilles);
    // A false result is treated as a cancellation: Ecrit is not reached, but the updated times
    // remain.
    if (!RunWithProgress(
            pFenCadre, Traduit("Message", "Carnets des pilotes...").c_str(),
            Traduit("Message", "Exporter les carnets des pilotes").c_str(), [&] { return carnets.Etape(); },
            [&] { return carnets.Progression(); })) {
        pFenCadre->StatusBar->SetText(Traduit("Message", "- Export des carnets annulé -").c_str());
        return;
    }
    // An empty string means success; any other is the reason shown to the user.
    if (const std::string raison = carnets.Ecrit(donnees.FileName); !raison.empty())
        MessageBox(this,
                   FormatString(Traduit("Message", "Les carnets n'ont pas été exportés : %s.").c_str(),
                                raison.c_str())
                       .c_str(),
                   Traduit("Message", " Exporter les carnets des pilotes").c_str(), MB_OK);
}

#include "editor/FeuillesCarnets.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "export/CarnetsPdf.h"
#include "platform/owl/ProgressDialog.h"
#include "platform/owl/TFileDialog.h"
#include "platform/owl/TStatusBar.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/WinConst.h"

void TFenDessin::ExporterCarnets() {
    static TOpenSaveDialog::TData donnees(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "carnets PDF | *.pdf|", "pdf");
    if (TFileSaveDialog(this, donnees, "Exporter les carnets des pilotes").Execute() != IDOK)
        return;
    // The times the books give are those of the timing sheet: every element's after the whole
    // routine's update.
    MiseAJourVTotale();
    TFeuillesCarnets feuilles(*pFenCadre);
    TCarnetsPdf carnets(feuilles);
    if (!RunWithProgress(
            pFenCadre, "Carnets des pilotes...", "Exporter les carnets des pilotes", [&] { return carnets.Etape(); },
            [&] { return carnets.Progression(); })) {
        pFenCadre->StatusBar->SetText("- Export des carnets annulé -");
        return;
    }
    if (const std::string raison = carnets.Ecrit(donnees.FileName); !raison.empty())
        MessageBox(this, FormatString("Les carnets n'ont pas été exportés : %s.", raison.c_str()).c_str(),
                   " Exporter les carnets des pilotes", MB_OK);
}

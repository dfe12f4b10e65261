#include "editor/TFenDessin.h"
#include "export/MinutageCsv.h"
#include "platform/owl/TFileDialog.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

void TFenDessin::ExporterMinutage() {
    static TOpenSaveDialog::TData donnees(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                          A_TRADUIRE("Dialogue", "minutage CSV | *.csv|"), "csv");
    if (TFileSaveDialog(this, donnees, Traduit("Message", "Exporter le minutage").c_str()).Execute() != IDOK)
        return;
    // The times the sheet gives are those a save of a figure would write: every element's after the
    // whole routine's update.
    MiseAJourVTotale();
    if (const std::string raison = EcritMinutageCsv(donnees.FileName); !raison.empty())
        MessageBox(
            this,
            FormatString(Traduit("Message", "Le minutage n'a pas été exporté : %s.").c_str(), raison.c_str())
                .c_str(),
            Traduit("Message", " Exporter le minutage").c_str(), MB_OK);
}

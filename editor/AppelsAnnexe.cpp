#include "editor/AppelsAnnexe.h"

#include "files/TAnnexeRoutine.h"
#include "music/TAppels.h"

namespace {

const QString Section = QStringLiteral("appels");

} // namespace

void SuitAppelsDeLAnnexe() {
    static const bool abonne = [] {
        // The calls read are not written back: a routine without calls gets no section, and a
        // section is left as it was read until the user changes a call.
        static bool lecture = false;
        AnnexeRoutine.Abonne([] {
            lecture = true;
            AppelsRoutine.Remplace(TAppels::DepuisSection(AnnexeRoutine.Section(Section)));
            lecture = false;
        });
        QObject::connect(&AppelsRoutine, &TAppels::Change, [] {
            if (!lecture)
                AnnexeRoutine.EcritSection(Section, AppelsRoutine.VersSection());
        });
        return true;
    }();
    (void)abonne;
}

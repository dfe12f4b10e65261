/*
 * Keeps the demonstration's spoken calls in step with the list: each change starts a preparation,
 * whose callback hands the voices to the demonstration window if one exists.
 */
#include "editor/ParoleAppels.h"

#include "demo3d/Globals.h"
#include "demo3d/TFenApp.h"
#include "demo3d/TFenCadre.h"
#include "music/TAppels.h"
#include "platform/owl/Langue.h"
#include "platform/owl/TStatusBar.h"
#include "platform/win/Traduction.h"

TParoleAppels::TParoleAppels() {
    Preparation.QuandPretes([this](std::vector<AudioClip> voix, bool parle) {
        if (!pFenAppDemo)
            return;
        // Said once: the demonstration goes on, silent.
        if (!parle && !AppelsRoutine.Vide() && !bMuetSignale) {
            bMuetSignale = true;
            pFenAppDemo->pFenCadre->pBarreEtat->SetText(
                Traduit("Appels", "Appels non annoncés : la synthèse vocale (eSpeak NG) ne démarre pas")
                    .c_str());
        }
        pFenAppDemo->VoixAppels.SetVoix(std::move(voix));
    });
    Abonnement = QObject::connect(&AppelsRoutine, &TAppels::Change, [this] { Prepare(); });
    // Covers the calls already in the list, for which no Change will come.
    Prepare();
}

TParoleAppels::~TParoleAppels() {
    // The lambda holds this and has no context object, so without the disconnect a later change
    // would call into a destroyed object.
    QObject::disconnect(Abonnement);
}

void TParoleAppels::Prepare() {
    Preparation.Prepare(AppelsRoutine.Liste(), LangueInterface());
}

#pragma once

#include "model/Routine.h"
#include "platform/owl/TDialog.h"
#include "platform/win/WinTypes.h"

class TEdit;
class TRadioButton;
class TStatic;

// The choices of "Insérer Fichier", kept from one insertion to the next. Corresp[k] is the number,
// from 1, of the file's kite that goes into kite k of the routine; 0 gives kite k nothing.
struct ParamTBDInsererFic {
    bool Conserver = true;
    bool DecalerCalcul = false;
    bool DecalerDe = false;
    int32 DecalTemps = 0;
    int32 DecalX = 0;
    int32 DecalY = 0;
    int32 Corresp[NbMaxCV] = {1, 2, 3, 4, 5, 6};
    // The kites found in the file, set by the command.
    int32 NbCVFichier = 1;
};

// The dialog "Insérer Fichier": how the inserted times and positions are shifted, and which kite
// of the file goes into which kite of the routine.
class TBD_InsererFic : public TDialog {
public:
    TBD_InsererFic(TWindow* parent, const char* ressource, ParamTBDInsererFic* param);

    void SetupWindow() override;
    // Refuses, with a message and the dialog left open, offsets outside the flight area and
    // correspondences that name no kite of the file or the same kite twice.
    void CmOk() override;

private:
    // A refusal's message box; the dialog stays open.
    void Refuse(const char* texte, const char* legende);

    ParamTBDInsererFic* Param;
    TRadioButton* BoutonConserver;
    TRadioButton* BoutonDecalerCalcul;
    TRadioButton* BoutonDecalerDe;
    TEdit* EditDecalTemps;
    TEdit* EditDecalX;
    TEdit* EditDecalY;
    TEdit* EditCorresp[NbMaxCV];
    TStatic* LabelCV[NbMaxCV];
};

#pragma once

#include <QMetaObject>

#include "music/TPreparationVoix.h"

// "Annoncer les appels": the routine's calls said by the speech synthesis in the program's language,
// made again in a worker whenever the calls change, and handed to the demonstration, which speaks
// them with its music. Lives with the editor's frame.
class TParoleAppels {
public:
    TParoleAppels();
    ~TParoleAppels();
    TParoleAppels(const TParoleAppels&) = delete;
    TParoleAppels& operator=(const TParoleAppels&) = delete;

private:
    void Prepare();

    TPreparationVoix Preparation;
    QMetaObject::Connection Abonnement;
    bool bMuetSignale = false;
};

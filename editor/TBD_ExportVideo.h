#pragma once

#include <string>

#include "export/ParametresVideo.h"

class TD3DDemo;
class TWindow;

// The choices of the video export dialog, kept from one export to the next in the user's
// settings.
struct TChoixVideo {
    enum TTaille { Hd = 0, FullHd = 1, Vue = 2 };
    std::string Fichier;
    int Taille = Hd;
    int Ips = 30;
    // From the start time field to Fin rather than the whole routine.
    bool bPlage = false;
    int Fin = 0;
    TCameraVideo Camera = TCameraVideo::Vue;
    TIncrustationsVideo Incrustations;

    static TChoixVideo Lus();
    void Ecrire() const;
};

// The export's parameters for these choices, for the scene demo whose window is largeurVue ×
// hauteurVue and whose start time field holds tempsDebut.
TParametresVideo ParametresVideo(const TChoixVideo& choix, const TD3DDemo& demo, int tempsDebut);

// "Exporter la vidéo": the file (.mp4 by default, .webm, .mkv), the size, the frame rate, the
// range, the camera and the overlays. False when the user cancels; true with choix changed and
// remembered. Through the interaction seam, recorded as "ExportVideo": scripted, the queued text
// is the file and the other choices stay as remembered; no text cancels.
bool DemanderExportVideo(TWindow* parent, const TD3DDemo& demo, int tempsDebut, TChoixVideo& choix);

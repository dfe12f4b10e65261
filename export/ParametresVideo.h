#pragma once

#include <functional>
#include <string>

#include "export/SceneVideo.h"

// A text of the routine at a time (hundredths of a second); empty where there is none.
using TTexteAuTemps = std::function<std::string(double t)>;

// What is written over the picture: the time as mm:ss.cc, the bar and beat, the kites' numbers and
// traces, the next call.
struct TIncrustationsVideo {
    bool bTemps = true;
    bool bMesure = true;
    bool bNumeros = true;
    bool bTraces = false;
    bool bAppel = true;
};

// What a video export writes: the export dialog's choices, which the command line takes at
// their defaults.
struct TParametresVideo {
    std::string Fichier;
    int Largeur = 1280;
    int Hauteur = 720;
    int Ips = 30;
    // The range, in hundredths of a second of the routine.
    double Debut = 0;
    double Fin = 0;
    TCameraVideo Camera = TCameraVideo::Vue;
    TIncrustationsVideo Incrustations;
    // The music of the routine; empty for none.
    std::string Musique;
    // "bar.beat" at a time, once a tempo is known; the call just made and the next one with the time
    // left before it, a line each, once calls exist. Unset, the export takes them from the routine's
    // sidecar as it starts.
    TTexteAuTemps Mesure;
    TTexteAuTemps Appel;
};

// The number of frames of the range at the rate asked: the file lasts the range to within half a
// frame, and at least one frame.
int NbImagesVideo(const TParametresVideo& p);
// "mm:ss.cc" of a time in hundredths of a second.
std::string TexteTempsVideo(double t);

#pragma once

#include <QImage>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "export/EncodeurVideo.h"
#include "export/ParametresVideo.h"
#include "platform/mci/SoundFile.h"

class TD3DDemo;
class TSceneVideo;

// A video of the demonstration: frame N shows the routine at Debut + N / fps, whatever the
// machine's speed. The frames are drawn on the calling thread from a copy of the scene, one a
// step, and encoded on a thread of their own through a queue of a few frames: a step finds the
// queue full rather than waiting, and memory stays flat.
class TExportVideo {
public:
    explicit TExportVideo(TParametresVideo parametres);
    // An export still running is abandoned.
    ~TExportVideo();
    TExportVideo(const TExportVideo&) = delete;
    TExportVideo& operator=(const TExportVideo&) = delete;

    // Copies demo's scene, reads the music and opens the file; false with Erreur().
    bool Demarrer(const TD3DDemo& demo);
    // Draws the next frame when the queue has room for it. False once the file is written or the
    // export has failed (Reussi tells which).
    bool Etape();
    // The last step drew nothing: the encoder is behind, or finishing the file.
    bool EnAttente() const { return bAttente; }
    // Waits, up to ms milliseconds, for room in the queue or the end (a caller with no window).
    void Attendre(int ms);
    // Stops at once; the file is not written.
    void Annuler();

    bool Reussi() const { return bReussi; }
    // The reason of a failure, in French.
    const std::string& Erreur() const { return Raison; }
    int NbImages() const { return nbImages; }
    // Frames encoded so far.
    int NbFaites() const { return nbEncodees.load(); }
    // From the pace so far; negative before there is one.
    double SecondesRestantes() const;

    static constexpr std::size_t TailleFile = 6;

private:
    void Encoder();
    void Incruster(QImage& image, double t) const;
    // Ends the encoder's thread.
    void Arreter();

    TParametresVideo P;
    int nbImages = 0;
    int nbRendues = 0;
    SoundFile Musique;
    TSonVideo Son;
    std::unique_ptr<TSceneVideo> Scene;
    std::unique_ptr<TEncodeurVideo> Encodeur;
    std::thread Travailleur;
    std::mutex Verrou;
    std::condition_variable Signal;
    std::deque<QImage> File;
    bool bFinFile = false;
    bool bStop = false;
    bool bEncodeurFini = false;
    std::string ErreurEncodeur;
    std::atomic<int> nbEncodees{0};
    bool bAttente = false;
    bool bReussi = false;
    bool bTermine = false;
    std::string Raison;
    std::chrono::steady_clock::time_point Depart;
};

/*
 * Exports a range of the routine as a video, sharing the work between two threads. After Demarrer
 * has checked the settings and opened everything, the caller repeats Etape, which draws one image,
 * writes the texts over it and queues it in File; the worker runs Encoder, which takes the images
 * out in order and encodes them. Verrou guards the queue and the end flags, and Signal tells each
 * side that the other has moved. The queue is bounded by TailleFile, so drawing waits when
 * encoding lags. Arreter joins the worker before freeing the encoder and the scene.
 */
#include "export/ExportVideo.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "export/EncodeurVideo.h"
#include "export/FormatVideo.h"
#include "export/SceneVideo.h"
#include "files/TAnnexeRoutine.h"
#include "music/AnnonceAppels.h"
#include "music/TCarteTempo.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"

TExportVideo::TExportVideo(TParametresVideo parametres) : P(std::move(parametres)) {}

// The worker uses this object's members, and destroying a thread still joinable ends the program,
// so it is stopped first.
TExportVideo::~TExportVideo() {
    Annuler();
}

// Checks the settings, then opens the music, the scene and the encoder in turn. On failure Raison
// is set, no thread has been started, and the scene and encoder are freed again.
bool TExportVideo::Demarrer(const TD3DDemo& demo) {
    const TFormatVideo* format = FormatVideo(P.Fichier);
    if (!format) {
        Raison = FormatString(Traduit("Message", "« %s » n'est pas un fichier .mp4, .webm ou .mkv").c_str(),
                              P.Fichier.c_str());
        return false;
    }
    // The encoders take whole chroma pixels only.
    if (P.Largeur < 16 || P.Hauteur < 16 || P.Largeur % 2 || P.Hauteur % 2) {
        Raison = FormatString(
            Traduit("Message", "la taille %d × %d n'est pas une taille de vidéo (paire, d'au moins 16 × 16)")
                .c_str(),
            P.Largeur, P.Hauteur);
        return false;
    }
    if (P.Ips < 1 || P.Ips > 240) {
        Raison = FormatString(
            Traduit("Message", "%d images par seconde n'est pas une fréquence de vidéo").c_str(), P.Ips);
        return false;
    }
    if (!(P.Fin > P.Debut) || P.Debut < 0) {
        Raison = "la plage à exporter est vide";
        return false;
    }
    nbImages = NbImagesVideo(P);
    // The bar and beat of the routine's tempo map and its calls as they are now: a change made during
    // the export does not reach the file.
    const TCarteTempo carte = TCarteTempo::DepuisSection(AnnexeRoutine.Section("tempo"));
    // A function the caller supplied is kept. The map is captured by value, which is what freezes
    // it for the export.
    if (!P.Mesure && carte.Connue())
        P.Mesure = [carte](double t) { return carte.TexteMesure(t).toStdString(); };
    if (std::vector<TAppel> appels = TAppels::DepuisSection(AnnexeRoutine.Section("appels")); !P.Appel && !appels.empty())
        P.Appel = [appels = std::move(appels), carte](double t) {
            return AnnonceAppels(appels, carte, t).Texte().toStdString();
        };
    const TSonVideo* son = nullptr;
    if (!P.Musique.empty()) {
        if (const MCIERROR e = Musique.Open(P.Musique)) {
            Raison = FormatString(Traduit("Message", "la musique « %s » ne peut être lue : %s").c_str(),
                                  P.Musique.c_str(), MciErrorText(e));
            return false;
        }
        // The music starts with the routine: the range's part of it, as long as the video at most.
        const std::int64_t debut = std::llround(P.Debut / 100.0 * Musique.Rate());
        // Times are in hundredths of a second: a Debut of 250 at 44100 Hz starts at frame 110250,
        // and 50 images at 25 per second allow 88200 frames from there.
        const std::int64_t fin =
            std::min(Musique.Frames(), debut + std::int64_t(nbImages) * Musique.Rate() / P.Ips);
        // A range that begins past the end of the music leaves son null, and the video is silent.
        if (fin > debut) {
            Son.Fichier = &Musique;
            Son.Debut = debut;
            Son.nbTrames = fin - debut;
            Son.Canaux = Musique.Channels();
            Son.Frequence = Musique.Rate();
            // The encoder keeps this pointer until it is done, hence members rather than locals.
            son = &Son;
        }
    }
    Scene = std::make_unique<TSceneVideo>(demo, P.Largeur, P.Hauteur, P.Camera, P.Incrustations.bNumeros, P.Incrustations.bTraces);
    if (!Scene->Valide()) {
        Raison = FormatString(Traduit("Message", "l'image de %d × %d ne peut être dessinée (OpenGL)").c_str(),
                              P.Largeur, P.Hauteur);
        Scene.reset();
        return false;
    }
    Encodeur = std::make_unique<TEncodeurVideo>();
    if (!Encodeur->Ouvrir(P.Fichier, *format, P.Largeur, P.Hauteur, P.Ips, son)) {
        Raison = Encodeur->Erreur();
        Encodeur.reset();
        Scene.reset();
        return false;
    }
    Depart = std::chrono::steady_clock::now();
    // Started last, once all that the worker reads is in place.
    Travailleur = std::thread([this] { Encoder(); });
    return true;
}

// The worker's loop. It ends in one of three ways (queue finished, encoder failed, stop asked),
// each setting bEncodeurFini under the lock so that Etape and Attendre see it.
void TExportVideo::Encoder() {
    for (;;) {
        QImage image;
        {
            std::unique_lock<std::mutex> l(Verrou);
            Signal.wait(l, [this] { return bStop || !File.empty() || bFinFile; });
            // Tested before the queue, so that a cancel drops the images still waiting.
            if (bStop)
                break;
            // Woken without a stop and with nothing queued: bFinFile is set and the last image has
            // been encoded.
            if (File.empty()) {
                const bool ok = Encodeur->Terminer();
                ErreurEncodeur = ok ? std::string() : Encodeur->Erreur();
                bEncodeurFini = true;
                bReussi = ok;
                Signal.notify_all();
                return;
            }
            image = std::move(File.front());
            File.pop_front();
            // A place is free, which Attendre may be waiting for.
            Signal.notify_all();
        }
        // Outside the lock, so that the other thread can queue images meanwhile.
        const bool ok = Encodeur->Image(image);
        ++nbEncodees;
        if (!ok) {
            std::lock_guard<std::mutex> l(Verrou);
            ErreurEncodeur = Encodeur->Erreur();
            bEncodeurFini = true;
            Signal.notify_all();
            return;
        }
    }
    // Reached only by a stop; removes the temporary file.
    Encodeur->Abandonner();
    std::lock_guard<std::mutex> l(Verrou);
    bEncodeurFini = true;
    Signal.notify_all();
}

// Draws and queues at most one image. True means call again, with bAttente set when there was
// nothing to draw for now; false means the export is over, and Raison is empty if it succeeded.
bool TExportVideo::Etape() {
    bAttente = false;
    if (bTermine || !Encodeur)
        return false;
    {
        std::lock_guard<std::mutex> l(Verrou);
        if (bEncodeurFini) {
            bTermine = true;
            Raison = ErreurEncodeur;
        } else if (nbRendues >= nbImages || File.size() >= TailleFile) {
            // Either the queue is full or the last image is drawn and the encoder is finishing.
            bAttente = true;
            return true;
        }
    }
    if (bTermine) {
        // Called with the lock released, as Arreter takes it and waits for the worker.
        Arreter();
        return false;
    }
    // Computed from the image number, so no error accumulates: from 250 at 25 per second, image 3
    // is at 262.
    const double t = P.Debut + 100.0 * nbRendues / P.Ips;
    QImage image = Scene->Image(t);
    if (image.isNull()) {
        Raison = FormatString(Traduit("Message", "l'image à %s ne peut être dessinée (OpenGL)").c_str(),
                              TexteTempsVideo(t).c_str());
        Annuler();
        return false;
    }
    Incruster(image, t);
    std::lock_guard<std::mutex> l(Verrou);
    File.push_back(std::move(image));
    // The end is flagged under the same lock as the last push, so the worker cannot find the queue
    // empty and wait for an image that will not come.
    if (++nbRendues == nbImages)
        bFinFile = true;
    Signal.notify_all();
    return true;
}

// Sleeps until Etape has something to do, or for ms at most, sparing the caller a busy loop while
// bAttente holds.
void TExportVideo::Attendre(int ms) {
    std::unique_lock<std::mutex> l(Verrou);
    Signal.wait_for(l, std::chrono::milliseconds(ms),
                    [this] { return bEncodeurFini || (nbRendues < nbImages && File.size() < TailleFile); });
}

void TExportVideo::Arreter() {
    {
        std::lock_guard<std::mutex> l(Verrou);
        if (!bEncodeurFini)
            bStop = true;
        Signal.notify_all();
    }
    // The worker uses Encodeur without the lock, so it must have ended before the reset below.
    if (Travailleur.joinable())
        Travailleur.join();
    Encodeur.reset();
    Scene.reset();
}

void TExportVideo::Annuler() {
    // An export that has already ended keeps its result.
    if (bTermine && !Encodeur)
        return;
    Arreter();
    bReussi = false;
    bTermine = true;
}

// Assumes the remaining images go at the average pace so far: 50 of 200 in 10 s leaves 30 s.
// Returns -1 while there is no pace to measure.
double TExportVideo::SecondesRestantes() const {
    const int faites = NbFaites();
    if (faites <= 0)
        return -1;
    const double ecoule = std::chrono::duration<double>(std::chrono::steady_clock::now() - Depart).count();
    return ecoule / faites * (nbImages - faites);
}

// The texts over the picture, at its top left, white on a dark band so that they read over the
// clouds as over the ground.
void TExportVideo::Incruster(QImage& image, double t) const {
    std::vector<std::string> lignes;
    if (P.Incrustations.bTemps)
        lignes.push_back(TexteTempsVideo(t));
    if (P.Incrustations.bMesure && P.Mesure)
        if (std::string m = P.Mesure(t); !m.empty())
            lignes.push_back(m);
    // The call just made and the next one, a line each.
    if (P.Incrustations.bAppel && P.Appel)
        for (const QString& a : QString::fromStdString(P.Appel(t)).split('\n', Qt::SkipEmptyParts))
            lignes.push_back(a.toStdString());
    if (lignes.empty())
        return;
    QPainter peintre(&image);
    QFont police(QStringLiteral("DejaVu Sans Mono"));
    // A twenty-fourth of the height, 45 pixels at 1080, and never under 12, so small videos stay
    // readable; the margins follow it.
    police.setPixelSize(std::max(12, image.height() / 24));
    peintre.setFont(police);
    const QFontMetrics mesure(police);
    const int marge = police.pixelSize() / 3;
    int y = marge;
    for (const std::string& texte : lignes) {
        const QString s = QString::fromStdString(texte);
        // Each band is as wide as its own text plus a margin on either side.
        const QRect cadre(marge, y, mesure.horizontalAdvance(s) + 2 * marge, mesure.height());
        peintre.fillRect(cadre, QColor(0, 0, 0, 140));
        peintre.setPen(Qt::white);
        peintre.drawText(cadre, Qt::AlignCenter, s);
        y += cadre.height() + marge / 2;
    }
}

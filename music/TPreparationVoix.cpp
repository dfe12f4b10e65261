/*
 * Makes one timed audio clip per call that can be spoken, in a worker thread, and hands the list
 * over through the event loop of Contexte. Each request first stops and joins the previous worker,
 * so at most one runs. The generation number discards a delivery that was already queued.
 */
#include "music/TPreparationVoix.h"

#include <QObject>

#include "music/SyntheseVoix.h"

std::vector<AudioClip> VoixDesAppels(const std::vector<TAppel>& appels, const std::string& langue,
                                     const std::atomic<bool>& abandon) {
    std::vector<AudioClip> voix;
    const int rate = RateVoix();
    if (rate <= 0)
        return voix;
    for (const TAppel& appel : appels) {
        if (abandon)
            break;
        // Hundredths times 10 are milliseconds: a call at 1240 starts at 12400. Calls without a
        // voice are skipped, so clips and calls may differ in number.
        if (auto echantillons = Voix(appel.Texte.toStdString(), langue))
            voix.push_back({std::int64_t(appel.Temps) * 10, rate, std::move(echantillons)});
    }
    return voix;
}

TPreparationVoix::TPreparationVoix() : Contexte(std::make_unique<QObject>()) {}

TPreparationVoix::~TPreparationVoix() {
    Arrete();
}

void TPreparationVoix::Arrete() {
    ++Generation;
    if (Abandon)
        *Abandon = true;
    // Abandoned, the worker stops after the call it is saying.
    if (Fil.joinable())
        Fil.join();
    Abandon.reset();
}

void TPreparationVoix::Prepare(std::vector<TAppel> appels, std::string langue) {
    Arrete();
    Abandon = std::make_shared<std::atomic<bool>>(false);
    const unsigned generation = Generation;
    QObject* contexte = Contexte.get();
    Fil = std::thread([this, appels = std::move(appels), langue = std::move(langue), generation, contexte,
                       abandon = Abandon] {
        std::vector<AudioClip> voix = VoixDesAppels(appels, langue, *abandon);
        // Tells an empty list for want of calls from one for want of a synthesis.
        const bool parle = RateVoix() > 0;
        if (*abandon)
            return;
        // The context outlives the worker (it is joined first), and voices made for calls changed
        // since are dropped by their generation.
        QMetaObject::invokeMethod(
            contexte,
            [this, generation, voix = std::move(voix), parle]() mutable {
                // Pretes is tested because calling an empty std::function throws.
                if (generation == Generation && Pretes)
                    Pretes(std::move(voix), parle);
            },
            Qt::QueuedConnection);
    });
}

/*
 * Decodes a music file block by block, feeding the same frames to the waveform summary and, mixed
 * to mono, to the beat tracker, whose beats then give the tempo. A worker thread does this for one
 * file at a time. It posts the finished analysis to the thread of Contexte, where the result is
 * stored and announced. Generation and the abandon flag keep a superseded analysis from being
 * delivered.
 */
#include "music/TAnalyseMusique.h"

#include <QObject>

#include <sndfile.h>
#include <sys/resource.h>
#include <unistd.h>

#include "music/EstimationTempo.h"
#include "music/TPisteurTemps.h"

namespace {

constexpr int TramesBloc = 8192;

std::string NomSeul(const std::string& chemin) {
    const auto barre = chemin.find_last_of('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

} // namespace

std::shared_ptr<const TAnalyse> AnalyseFichier(const std::string& chemin, const std::atomic<bool>& abandon) {
    auto analyse = std::make_shared<TAnalyse>();
    analyse->Chemin = chemin;
    SF_INFO info{};
    SNDFILE* fichier = sf_open(chemin.c_str(), SFM_READ, &info);
    if (!fichier || info.channels < 1 || info.samplerate < 1) {
        // The message is built before the close, since sf_strerror reads it from the handle; for a
        // null handle it gives the error of the failed open.
        analyse->Erreur = "Musique '" + NomSeul(chemin) + "' illisible : " + sf_strerror(fichier);
        if (fichier)
            sf_close(fichier);
        return analyse;
    }
    auto resume = std::make_shared<TResumeAudio>(info.samplerate);
    TPisteurTemps pisteur(info.samplerate);
    std::vector<float> trames(static_cast<std::size_t>(TramesBloc) * static_cast<std::size_t>(info.channels));
    std::vector<float> mono(TramesBloc);
    const float parCanal = 1.0f / static_cast<float>(info.channels);
    // Counts are in frames, one sample per channel, so trames holds TramesBloc times the channels.
    // The flag is looked at before each read.
    for (sf_count_t lues; !abandon && (lues = sf_readf_float(fichier, trames.data(), TramesBloc)) > 0;) {
        const int nb = static_cast<int>(lues);
        resume->Ajoute(trames.data(), nb, info.channels);
        for (int i = 0; i < nb; ++i) {
            float somme = 0;
            for (int c = 0; c < info.channels; ++c)
                somme += trames[static_cast<std::size_t>(i * info.channels + c)];
            mono[static_cast<std::size_t>(i)] = somme * parCanal;
        }
        pisteur.Ajoute(mono.data(), nb);
    }
    sf_close(fichier);
    resume->Termine();
    analyse->Battues = pisteur.Temps();
    analyse->Tempo = EstimeTempo(analyse->Battues, resume->DebutSon());
    analyse->Resume = std::move(resume);
    return analyse;
}

TAnalyseMusique::TAnalyseMusique() : Contexte(std::make_unique<QObject>()) {}

TAnalyseMusique::~TAnalyseMusique() {
    // The join must come before the members go: destroying a thread still joinable ends the
    // program.
    Arrete();
}

void TAnalyseMusique::Arrete() {
    // The flag cannot recall a result already queued for the event loop; the new generation makes
    // that one be ignored when it runs.
    ++Generation;
    if (Abandon)
        *Abandon = true;
    // Abandoned, the worker stops within one block.
    if (Fil.joinable())
        Fil.join();
    Abandon.reset();
}

void TAnalyseMusique::Analyse(const std::string& chemin) {
    // This also holds for a file that failed to decode: asking for it again does not retry it.
    if (chemin == Demande)
        return;
    Arrete();
    Demande = chemin;
    Resultat.reset();
    if (chemin.empty())
        return;
    Abandon = std::make_shared<std::atomic<bool>>(false);
    const unsigned generation = Generation;
    QObject* contexte = Contexte.get();
    // The worker gets copies of the path and generation and its own share of the flag, so it reads
    // no member while the GUI thread may be writing it.
    Fil = std::thread([this, chemin, generation, contexte, abandon = Abandon] {
        // Below the GUI thread, which keeps the core whenever it has something to do.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
        std::shared_ptr<const TAnalyse> analyse = AnalyseFichier(chemin, *abandon);
        if (*abandon)
            return;
        // The context outlives the worker (it is joined first), and a result posted for a file
        // given up since is dropped by its generation.
        QMetaObject::invokeMethod(
            contexte,
            [this, generation, analyse] {
                // Runs in the thread of Contexte, which is why Generation and Resultat need no
                // lock.
                if (generation != Generation)
                    return;
                Resultat = analyse;
                if (Prete)
                    Prete();
            },
            Qt::QueuedConnection);
    });
}

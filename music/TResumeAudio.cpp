/*
 * Reduces samples to min/max pairs as they stream in, then answers peak, onset and waveform
 * queries from the pairs alone. Ajoute fills the finest level and Termine derives each coarser
 * level from the one below. Termine has to come before the queries: Crete reads the coarsest
 * level, and DebutSon takes its threshold from Crete.
 */
#include "music/TResumeAudio.h"

#include <algorithm>
#include <cmath>

void TResumeAudio::Ajoute(const float* trames, int nbTrames, int nbCanaux) {
    std::vector<TPaire>& fin = Niveaux[0];
    for (int i = 0; i < nbTrames; ++i) {
        for (int c = 0; c < nbCanaux; ++c) {
            const float v = trames[i * nbCanaux + c];
            // Courante starts inverted at (1, -1), so the first sample within -1..1 replaces both
            // bounds.
            Courante.Min = std::min(Courante.Min, v);
            Courante.Max = std::max(Courante.Max, v);
        }
        // NbCourante carries over between calls, so a pair may straddle two blocks of the stream.
        if (++NbCourante == PasFin) {
            fin.push_back(Courante);
            Courante = {1, -1};
            NbCourante = 0;
        }
    }
    Trames += nbTrames;
}

void TResumeAudio::Termine() {
    // This last pair may cover fewer than PasFin frames. Frames added after it would be misplaced,
    // since a pair's time comes from its index.
    if (NbCourante > 0)
        Niveaux[0].push_back(Courante);
    Courante = {1, -1};
    NbCourante = 0;
    for (int n = 1; n < NbNiveaux; ++n) {
        const std::vector<TPaire>& fin = Niveaux[n - 1];
        std::vector<TPaire>& gros = Niveaux[n];
        gros.clear();
        gros.reserve(fin.size() / Facteur + 1);
        for (std::size_t i = 0; i < fin.size(); i += Facteur) {
            TPaire p = fin[i];
            for (std::size_t j = i + 1; j < std::min(fin.size(), i + Facteur); ++j) {
                p.Min = std::min(p.Min, fin[j].Min);
                p.Max = std::max(p.Max, fin[j].Max);
            }
            gros.push_back(p);
        }
    }
}

float TResumeAudio::Crete() const {
    float crete = 0;
    for (const TPaire& p : Niveaux[NbNiveaux - 1])
        crete = std::max({crete, -p.Min, p.Max});
    return crete;
}

double TResumeAudio::DebutSon() const {
    const float seuil = Crete() / 10;
    if (seuil <= 0)
        return 0;
    const std::vector<TPaire>& fin = Niveaux[0];
    for (std::size_t i = 0; i < fin.size(); ++i)
        if (-fin[i].Min >= seuil || fin[i].Max >= seuil)
            return static_cast<double>(i) * PasFin / Frequence;
    return 0;
}

void TResumeAudio::Colonnes(double debut, double secParColonne, int nb, std::vector<TPaire>& colonnes) const {
    colonnes.assign(static_cast<std::size_t>(std::max(nb, 0)), TPaire{});
    const double parColonne = secParColonne * Frequence;
    // The coarsest summary whose pairs are no wider than a column.
    int niveau = 0;
    double pas = PasFin;
    while (niveau + 1 < NbNiveaux && pas * Facteur <= parColonne) {
        ++niveau;
        pas *= Facteur;
    }
    const std::vector<TPaire>& paires = Niveaux[niveau];
    const auto nbPaires = static_cast<long long>(paires.size());
    for (int c = 0; c < nb; ++c) {
        const double s0 = (debut + c * secParColonne) * Frequence;
        const double s1 = s0 + parColonne;
        // At 44100 Hz, columns of 0.01 s span 441 frames, so pas is 256. Column 1 covers frames
        // 441 to 882: i0 = 1 and i1 = 4 - 1 = 3. Pairs are taken whole, so neighbouring columns
        // can share one.
        const long long i0 = std::max(0LL, static_cast<long long>(std::floor(s0 / pas)));
        const long long i1 = std::min(nbPaires - 1, std::max(i0, static_cast<long long>(std::ceil(s1 / pas)) - 1));
        // Has to precede the read of paires[i0], which would be out of bounds past the end or with
        // no pairs.
        if (s1 <= 0 || i0 >= nbPaires)
            continue;
        TPaire p = paires[static_cast<std::size_t>(i0)];
        for (long long i = i0 + 1; i <= i1; ++i) {
            p.Min = std::min(p.Min, paires[static_cast<std::size_t>(i)].Min);
            p.Max = std::max(p.Max, paires[static_cast<std::size_t>(i)].Max);
        }
        colonnes[static_cast<std::size_t>(c)] = p;
    }
}

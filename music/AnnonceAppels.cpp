/*
 * Builds the text shown at time t: the calls just given, then the next ones with the time left.
 * Times are in hundredths of a second, and the calls must come sorted by Temps, since the next one
 * is found by bisection.
 */
#include "music/AnnonceAppels.h"

#include <algorithm>
#include <cmath>

namespace {

// A time left computed as 2.0000001 beats is 2 beats.
constexpr double Tolerance = 1e-6;

QString Nomme(const TAppel& a) {
    return a.PourTous() ? a.Texte : QStringLiteral("%1 (%2)").arg(a.Texte, a.TexteCVs());
}

// Rounds up and never shows less than 1. With 237 left, beats of 50 give 4.74, shown as 5 temps;
// without a tempo, 23.7 tenths become 24, shown as 2,4 s.
QString Reste(double centiemes, const TCarteTempo& tempo) {
    if (tempo.Connue()) {
        const long long temps = std::max(1LL, static_cast<long long>(std::ceil(centiemes / tempo.DureeTemps() - Tolerance)));
        return QStringLiteral("%1 temps").arg(temps);
    }
    const long long dixiemes = std::max(1LL, static_cast<long long>(std::ceil(centiemes / 10 - Tolerance)));
    return QStringLiteral("%1,%2 s").arg(dixiemes / 10).arg(dixiemes % 10);
}

} // namespace

QString TAnnonceAppels::Texte() const {
    if (Courant.isEmpty() || Prochain.isEmpty())
        return Courant + Prochain;
    return Courant + QLatin1Char('\n') + Prochain;
}

TAnnonceAppels AnnonceAppels(const std::vector<TAppel>& appels, const TCarteTempo& tempo, double t) {
    TAnnonceAppels annonce;
    // The first call after t, and the calls of the last half second before it.
    const auto suivant =
        std::upper_bound(appels.begin(), appels.end(), t, [](double temps, const TAppel& a) { return temps < a.Temps; });
    QStringList courants;
    // A call at exactly t counts as current, since suivant is strictly later. Walking backwards,
    // prepend restores time order.
    for (auto i = suivant; i != appels.begin() && t - (i - 1)->Temps < TAnnonceAppels::DureeCourant;)
        courants.prepend(Nomme(*--i));
    annonce.Courant = courants.join(QStringLiteral(" · "));
    if (suivant == appels.end())
        return annonce;
    // Calls given together are announced together.
    QStringList prochains;
    for (auto i = suivant; i != appels.end() && i->Temps == suivant->Temps; ++i)
        prochains << Nomme(*i);
    annonce.Prochain = QStringLiteral("Prochain : %1 dans %2")
                           .arg(prochains.join(QStringLiteral(" · ")), Reste(suivant->Temps - t, tempo));
    return annonce;
}

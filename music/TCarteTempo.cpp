/*
 * Converts between routine time and beats or bars for a steady tempo, and stores that tempo as
 * JSON. Times become a beat index counted from the first downbeat, and floor division groups the
 * beats into bars, so both run on evenly before the music's first bar. The conversions divide by
 * the beat length and need a known tempo; TexteMesure checks this itself, the others leave it to
 * the caller.
 */
#include "music/TCarteTempo.h"

#include <algorithm>
#include <cmath>

namespace {

bool SignatureValide(int n) {
    return std::find(std::begin(TCarteTempo::SignaturesPermises), std::end(TCarteTempo::SignaturesPermises), n) !=
           std::end(TCarteTempo::SignaturesPermises);
}

// Beyond this a tempo is no music's.
constexpr double BpmMin = 20;
constexpr double BpmMax = 400;

// A beat boundary computed as 2.9999999 is beat 3.
constexpr double Tolerance = 1e-6;

// C++ division truncates towards zero: -1 / 4 is 0, where the bar before the first needs -1. b
// must not be zero.
long long DivPlancher(long long a, long long b) {
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

// At 120 bpm a beat lasts 50 hundredths: with the first downbeat at 100, t = 200 is beat 2 and t =
// 99 is beat -1.
long long TCarteTempo::IndexTemps(double t) const {
    return static_cast<long long>(std::floor((t - PremierTemps) / DureeTemps() + Tolerance));
}

double TCarteTempo::TempsDe(long long n) const {
    return PremierTemps + static_cast<double>(n) * DureeTemps();
}

bool TCarteTempo::EstDebutMesure(long long n) const {
    return n - DivPlancher(n, TempsParMesure) * TempsParMesure == 0;
}

// With four beats to the bar, beat -1 falls in bar index -1 and reads as bar 0, beat 4.
TCarteTempo::TMesureTemps TCarteTempo::MesureTemps(double t) const {
    const long long n = IndexTemps(t);
    const long long mesure = DivPlancher(n, TempsParMesure);
    return {static_cast<int>(mesure + 1), static_cast<int>(n - mesure * TempsParMesure + 1)};
}

QString TCarteTempo::TexteMesure(double t) const {
    if (!Connue())
        return {};
    const TMesureTemps m = MesureTemps(t);
    return QStringLiteral("%1.%2").arg(m.Mesure).arg(m.Temps);
}

double TCarteTempo::TempsProche(double t) const {
    return TempsDe(std::llround((t - PremierTemps) / DureeTemps()));
}

QJsonObject TCarteTempo::VersSection() const {
    return {{QStringLiteral("bpm"), Bpm},
            {QStringLiteral("tempsParMesure"), TempsParMesure},
            {QStringLiteral("premierTemps"), PremierTemps},
            {QStringLiteral("corrige"), Corrigee}};
}

TCarteTempo TCarteTempo::DepuisSection(const QJsonObject& section) {
    TCarteTempo carte;
    const double bpm = section.value(QStringLiteral("bpm")).toDouble(0);
    const int signature = section.value(QStringLiteral("tempsParMesure")).toInt(4);
    const double premier = section.value(QStringLiteral("premierTemps")).toDouble(0);
    // Written as a negated range so that a NaN tempo is refused too. A bad signature, by contrast,
    // only falls back to 4.
    if (!(bpm >= BpmMin && bpm <= BpmMax) || !std::isfinite(premier) || std::abs(premier) > 1e9)
        return carte;
    carte.Bpm = bpm;
    carte.TempsParMesure = SignatureValide(signature) ? signature : 4;
    carte.PremierTemps = premier;
    carte.Corrigee = section.value(QStringLiteral("corrige")).toBool(false);
    return carte;
}

QString TexteTemps(double centiemes) {
    // Rounded before it is split, so 5999.6 gives 01:00.00 and the hundredths never reach 100. The
    // sign is dropped when the rounded value is zero: -0.3 gives 00:00.00.
    const long long total = std::llround(std::abs(centiemes));
    const QString texte = QStringLiteral("%1:%2.%3")
                              .arg(total / 6000, 2, 10, QLatin1Char('0'))
                              .arg(total / 100 % 60, 2, 10, QLatin1Char('0'))
                              .arg(total % 100, 2, 10, QLatin1Char('0'));
    return centiemes < 0 && total > 0 ? QStringLiteral("-") + texte : texte;
}

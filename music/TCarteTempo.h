#pragma once

#include <QJsonObject>
#include <QString>

#include <vector>

// The music's tempo map: a steady tempo, a number of beats to the bar and the time of the first
// downbeat, in hundredths of a second of routine time (the unit of every time in the routine).
// Bars count from 1 at the first downbeat, beats from 1 at each bar's downbeat; the bars before the
// first downbeat count down from 0.
class TCarteTempo {
public:
    static constexpr int SignaturesPermises[] = {2, 3, 4, 6};

    double Bpm = 0;          // 0: no tempo known
    int TempsParMesure = 4;  // 2, 3, 4 or 6
    double PremierTemps = 0; // hundredths
    bool Corrigee = false;   // set by the user rather than detected

    bool Connue() const { return Bpm > 0; }
    // Hundredths between two beats.
    double DureeTemps() const { return 6000.0 / Bpm; }

    struct TMesureTemps {
        int Mesure;
        int Temps;
        bool operator==(const TMesureTemps&) const = default;
    };
    TMesureTemps MesureTemps(double t) const;
    // "13.3" for bar 13, beat 3; empty while no tempo is known.
    QString TexteMesure(double t) const;

    // The index of the beat at or before t (0 at the first downbeat, negative before it), the time of
    // beat n, and whether beat n starts a bar.
    long long IndexTemps(double t) const;
    double TempsDe(long long n) const;
    bool EstDebutMesure(long long n) const;
    // The beat nearest to t.
    double TempsProche(double t) const;

    // The section "tempo" of the routine's sidecar, and back; a section that holds no valid tempo
    // gives an unknown one.
    QJsonObject VersSection() const;
    static TCarteTempo DepuisSection(const QJsonObject& section);

    bool operator==(const TCarteTempo&) const = default;
};

// "mm:ss.cc" for a time in hundredths ("-" before a negative one).
QString TexteTemps(double centiemes);

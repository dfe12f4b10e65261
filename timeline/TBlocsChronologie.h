#pragma once

#include <string>
#include <vector>

#include "model/Routine.h"

class TElt;

// The routine as the timeline shows it, read from the kite lists: each kite's elements as blocks
// from their start time to their end time (hundredths), the synchronisation links and where each
// sheet starts. Reading it again and comparing tells which blocks a change concerns.
class TBlocsChronologie {
public:
    struct TBloc {
        float Debut;
        float Fin;
        TElt* Elt;
        int Feuille;
        bool Fixe;    // its end time is set ("temps")
        bool Synchro; // its end time follows its father's
        // Its kind's short name, and the figure's own in NomsFigures (-1 for no figure), kept so that
        // a paint never reads an element deleted since.
        const char* Nom;
        int NomFigure;
        bool operator==(const TBloc&) const = default;
    };
    struct TLien {
        int CVFils;
        int CVPere;
        float Temps;
        bool operator==(const TLien&) const = default;
    };
    struct TDebutFeuille {
        int Num;
        float Temps;
        bool operator==(const TDebutFeuille&) const = default;
    };
    // A part of the timeline to draw again: times t0 to t1 on the rows of kites cv0 to cv1.
    struct TZone {
        float T0;
        float T1;
        int CV0;
        int CV1;
    };

    // Reads the kites in use of TabLElt, in the room of the reading before.
    void Lit();

    int NbCV() const { return Nb; }
    // The name to show on a block.
    const char* Nom(const TBloc& b) const {
        return b.NomFigure >= 0 ? NomsFigures[static_cast<std::size_t>(b.NomFigure)].c_str() : b.Nom;
    }
    const std::vector<TBloc>& DuCV(int k) const { return Blocs[k]; }
    const std::vector<TLien>& Liens() const { return LiensSynchro; }
    const std::vector<TDebutFeuille>& Feuilles() const { return DebutsFeuilles; }
    // The earliest start and the latest end of all kites; 0 and 0 for an empty routine.
    float Debut() const { return TempsDebut; }
    float Fin() const { return TempsFin; }

    // The index of the first block of kite k that may reach time t, and whether the blocks from
    // there can stop being looked at once one starts after a time (times in order along the kite).
    int PremierVisible(int k, float t) const;
    bool EnOrdre(int k) const { return Ordonne[k]; }
    // The block of e and its kite; false when e is not shown.
    bool Cherche(const TElt* e, int& k, int& i) const;

    // What differs from avant: nothing, or the zones to draw again; tout when the rows or the sheets
    // changed.
    bool Compare(const TBlocsChronologie& avant, std::vector<TZone>& zones, bool& tout) const;

private:
    int Nb = 0;
    std::vector<TBloc> Blocs[NbMaxCV];
    // The greatest end time up to each block: the search for the first visible one.
    std::vector<float> FinMax[NbMaxCV];
    bool Ordonne[NbMaxCV] = {};
    std::vector<TLien> LiensSynchro;
    std::vector<TDebutFeuille> DebutsFeuilles;
    float TempsDebut = 0;
    float TempsFin = 0;
    std::vector<std::string> NomsFigures;
    std::vector<float> DebutParFeuille;
    std::vector<char> FeuilleVue;
};

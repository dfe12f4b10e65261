#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <set>
#include <vector>

// A call of the team leader's: "In" at 12.40 s, for the kites it is meant for.
struct TAppel {
    static constexpr int NbCVMax = 6;
    // The longest text kept: a call is a word or two, said in a breath.
    static constexpr int LongueurMax = 40;

    int Temps = 0; // hundredths of routine time
    QString Texte;
    std::set<int> CVs = {1, 2, 3, 4, 5, 6}; // kite numbers, 1 to 6

    bool PourTous() const { return CVs.size() == NbCVMax; }
    // Whether kite cv (1 to 6) is called; cv 0 stands for any kite.
    bool Pour(int cv) const { return cv == 0 || CVs.contains(cv); }
    // "CV1, CV3" for the kites called, empty when all are.
    QString TexteCVs() const;

    bool operator==(const TAppel&) const = default;
};

// The routine's calls in time order (calls at the same time in the order they were given). Kept in
// the section "appels" of the routine's sidecar; Change is emitted after every change of the list.
class TAppels : public QObject {
    Q_OBJECT
public:
    // The calls offered first, in the order offered.
    static const QStringList Usuels;
    // The widest time a call may take, as any time of the routine.
    static constexpr int TempsMax = 1000000000;

    const std::vector<TAppel>& Liste() const { return Appels; }
    int Nb() const { return static_cast<int>(Appels.size()); }
    bool Vide() const { return Appels.empty(); }
    const TAppel& operator[](int i) const { return Appels[static_cast<std::size_t>(i)]; }

    // The call made valid (text trimmed and cut to LongueurMax, time within 0 and TempsMax, kites
    // within 1 and 6, all of them for none) and put in its place after the calls at its time;
    // answers its index, -1 for a call left without text (nothing added).
    int Ajoute(TAppel appel);
    // Replaces call i, which moves to its place; answers its new index (-1 and nothing changed for
    // an i out of the list or a text left empty).
    int Modifie(int i, TAppel appel);
    void Supprime(int i);
    // The whole list, as read or as an undo puts it back; sorted, calls without text left out.
    void Remplace(const std::vector<TAppel>& appels);

    // The calls at times debut <= t < fin for kite cv (0: any kite), in time order.
    std::vector<TAppel> Entre(double debut, double fin, int cv = 0) const;
    // The index of the first call at or after t, Nb() for none.
    int Suivant(double t) const;

    // The section "appels" of the sidecar and back; entries that hold no valid call are left out.
    QJsonObject VersSection() const;
    static std::vector<TAppel> DepuisSection(const QJsonObject& section);

signals:
    void Change();

private:
    static bool Valide(TAppel& appel);
    int Place(TAppel appel);

    std::vector<TAppel> Appels;
};

// The calls of the routine being edited, read from and written to its sidecar by the editor.
extern TAppels AppelsRoutine;

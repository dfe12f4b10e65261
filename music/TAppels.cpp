/*
 * Keeps the routine's calls sorted by time and converts them to and from JSON. Calls coming in are
 * first normalised by Valide, then inserted by Place, so the binary searches behind lookups can
 * rely on the order. Edits emit Change only when the list really differs, after it is back in
 * order. Reading a section builds a separate vector and leaves the list alone; Remplace is what
 * puts such a vector in.
 */
#include "music/TAppels.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

TAppels AppelsRoutine;

const QStringList TAppels::Usuels = {"In", "Out", "Break", "Turn", "Up", "Land", "Stop", "Go", "Axel"};

namespace {

const QString CleListe = QStringLiteral("liste");
const QString CleTemps = QStringLiteral("t");
const QString CleTexte = QStringLiteral("texte");
const QString CleCVs = QStringLiteral("cv");

} // namespace

QString TAppel::TexteCVs() const {
    if (PourTous())
        return {};
    QStringList noms;
    for (const int cv : CVs)
        noms << QStringLiteral("CV%1").arg(cv);
    return noms.join(QStringLiteral(", "));
}

// Corrects the call in place and refuses only an empty text. Kites {0, 2, 9} become {2}, while {9}
// leaves none and so becomes all six.
bool TAppels::Valide(TAppel& appel) {
    // Spaces are collapsed before the cut, so that runs of them don't use up the length.
    appel.Texte = appel.Texte.simplified().left(TAppel::LongueurMax);
    appel.Temps = std::clamp(appel.Temps, 0, TempsMax);
    std::erase_if(appel.CVs, [](int cv) { return cv < 1 || cv > TAppel::NbCVMax; });
    if (appel.CVs.empty())
        appel.CVs = TAppel().CVs;
    return !appel.Texte.isEmpty();
}

int TAppels::Place(TAppel appel) {
    // Finds the first call strictly later, which puts a new one after its equals: 200 added to
    // 100, 200, 300 gets index 2.
    const auto ou = std::upper_bound(Appels.begin(), Appels.end(), appel.Temps,
                                     [](int t, const TAppel& a) { return t < a.Temps; });
    const auto place = Appels.insert(ou, std::move(appel));
    return static_cast<int>(place - Appels.begin());
}

int TAppels::Ajoute(TAppel appel) {
    if (!Valide(appel))
        return -1;
    const int i = Place(std::move(appel));
    emit Change();
    return i;
}

int TAppels::Modifie(int i, TAppel appel) {
    if (i < 0 || i >= Nb() || !Valide(appel))
        return -1;
    // Compared once normalised, so an edit that changes only stray spaces emits nothing.
    if (Appels[static_cast<std::size_t>(i)] == appel)
        return i;
    // Removed before the new place is sought, so the index answered fits the final list: in 100,
    // 200, 300, moving the first to 250 leaves 200, 300 and answers 1.
    Appels.erase(Appels.begin() + i);
    const int j = Place(std::move(appel));
    emit Change();
    return j;
}

void TAppels::Supprime(int i) {
    if (i < 0 || i >= Nb())
        return;
    Appels.erase(Appels.begin() + i);
    emit Change();
}

void TAppels::Remplace(const std::vector<TAppel>& appels) {
    std::vector<TAppel> anciens;
    // The old list is set aside to tell afterwards whether anything changed.
    anciens.swap(Appels);
    for (TAppel a : appels)
        if (Valide(a))
            Place(std::move(a));
    if (Appels != anciens)
        emit Change();
}

std::vector<TAppel> TAppels::Entre(double debut, double fin, int cv) const {
    std::vector<TAppel> appels;
    // Stopping at the first call at or past fin relies on the time order. As fin is excluded,
    // windows laid end to end give each call once.
    for (int i = Suivant(debut); i < Nb() && Appels[static_cast<std::size_t>(i)].Temps < fin; ++i)
        if (Appels[static_cast<std::size_t>(i)].Pour(cv))
            appels.push_back(Appels[static_cast<std::size_t>(i)]);
    return appels;
}

int TAppels::Suivant(double t) const {
    const auto ou = std::lower_bound(Appels.begin(), Appels.end(), t,
                                     [](const TAppel& a, double temps) { return a.Temps < temps; });
    return static_cast<int>(ou - Appels.begin());
}

QJsonObject TAppels::VersSection() const {
    QJsonArray liste;
    for (const TAppel& a : Appels) {
        QJsonArray cvs;
        for (const int cv : a.CVs)
            cvs.append(cv);
        liste.append(QJsonObject{{CleTemps, a.Temps}, {CleTexte, a.Texte}, {CleCVs, cvs}});
    }
    return {{CleListe, liste}};
}

std::vector<TAppel> TAppels::DepuisSection(const QJsonObject& section) {
    std::vector<TAppel> appels;
    for (const QJsonValue& v : section.value(CleListe).toArray()) {
        const QJsonObject o = v.toObject();
        // A missing or non-numeric time becomes NaN, which the next test rejects. The range is
        // tested before rounding, so the result fits an int.
        const double t = o.value(CleTemps).toDouble(std::nan(""));
        if (!std::isfinite(t) || t < 0 || t > TempsMax || !o.value(CleTexte).isString())
            continue;
        TAppel a;
        a.Temps = static_cast<int>(std::lround(t));
        a.Texte = o.value(CleTexte).toString();
        // Without an array the call keeps its default, all kites. An entry that is no whole number
        // reads as 0, which Valide removes.
        if (const QJsonValue cvs = o.value(CleCVs); cvs.isArray()) {
            a.CVs.clear();
            for (const QJsonValue& cv : cvs.toArray())
                if (cv.isDouble())
                    a.CVs.insert(cv.toInt(0));
        }
        if (Valide(a))
            appels.push_back(std::move(a));
    }
    // Stable, so calls at the same time keep the order of the section.
    std::stable_sort(appels.begin(), appels.end(), [](const TAppel& a, const TAppel& b) { return a.Temps < b.Temps; });
    return appels;
}

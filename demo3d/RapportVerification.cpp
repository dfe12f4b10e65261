/*
 * Turns the findings of a finished check into lines of text for display, in the language of the
 * interface. RapportVerification goes through the findings once per group of kinds, so the report
 * is ordered by group while findings inside a group keep the order the check gave them. For most
 * groups AUnConstat first decides between the findings and one information line saying that all is
 * within the limit. Texte words a single finding, with Moment, FinMusique, MinutesSecondes and
 * Decimal formatting its times and numbers. Nothing is kept between calls: the lines depend on the
 * check and the interface language.
 */
#include "demo3d/RapportVerification.h"

#include <cmath>
#include <cstdlib>

#include "demo3d/TVerification.h"
#include "platform/owl/Langue.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"

namespace {

// Minutes and seconds, 3:50.
std::string MinutesSecondes(double secondes) {
    // Rounded before the split, so that the carry reaches the minutes: 59.6 becomes 60 and gives
    // 1:00, where rounding the seconds alone would give 0:60.
    const long s = std::lround(secondes);
    return FormatString("%ld:%02ld", s / 60, s % 60);
}

bool AUnConstat(const TVerification& v, std::initializer_list<TGenreConstat> genres) {
    for (const TConstat& c : v.Constats())
        for (TGenreConstat g : genres)
            if (c.Genre == g)
                return true;
    return false;
}

// ecart: the seconds of music after the routine's end, negative when the routine ends after it.
std::string FinMusique(double ecart) {
    // A gap under 0.05 would print as 0.0 s at one decimal, so it counts as ending together.
    if (std::fabs(ecart) < 0.05)
        return Traduit("Message", "la routine finit avec la musique");
    // The sign goes into the word and the number is printed without it: 2.0 gives "2,0 s avant" in
    // French, -2.0 gives "2,0 s après".
    return FormatString(
        Traduit("Message", "la routine finit %s s %s la fin de la musique").c_str(),
        Decimal(std::fabs(ecart), 1).c_str(),
        Traduit("Message", ecart > 0 ? A_TRADUIRE("Message", "avant") : A_TRADUIRE("Message", "après"))
            .c_str());
}

// The time in seconds, as the team leader counts it: "t = 15,35 s, feuille 2".
std::string Moment(const TConstat& c) {
    // Temps is in hundredths of a second: 1535 gives 15.35.
    return FormatString(Traduit("Message", "t = %s s, feuille %d").c_str(),
                        Decimal(c.Temps / 100.0, 2).c_str(), c.Feuille);
}

// The meaning of Valeur, Valeur2 and Texte depends on Genre, so each case reads them its own way.
// Kites are numbered from 0 in a finding and from 1 in the text.
std::string Texte(const TVerification& v, const TConstat& c) {
    const TParamVerification& p = v.Param;
    switch (c.Genre) {
    case TGenreConstat::Refus:
        return FormatString("CV%d : %s", c.CV1 + 1, c.Texte.c_str());
    case TGenreConstat::Rapprochement:
        return FormatString("CV%d - CV%d à %s m : %s", c.CV1 + 1, c.CV2 + 1, Decimal(c.Valeur, 1).c_str(),
                            Moment(c).c_str());
    case TGenreConstat::CroisementLignes:
        return FormatString(Traduit("Message", "croisement de lignes CV%d / CV%d à %s").c_str(), c.CV1 + 1,
                            c.CV2 + 1, Moment(c).c_str());
    case TGenreConstat::TraverseLignes:
        return FormatString(Traduit("Message", "CV%d traverse les lignes de CV%d à %s").c_str(), c.CV1 + 1,
                            c.CV2 + 1, Moment(c).c_str());
    case TGenreConstat::VitesseBasse:
        // The measured speed has one decimal; the limit goes through "%g" and shows no trailing
        // zeros.
        return FormatString(Traduit("Message", "CV%d : %s m/s, moins que %s m/s : %s").c_str(), c.CV1 + 1,
                            Decimal(c.Valeur, 1).c_str(), Decimal(p.VitesseMin).c_str(), Moment(c).c_str());
    case TGenreConstat::VitesseHaute:
        return FormatString(Traduit("Message", "CV%d : %s m/s, plus que %s m/s : %s").c_str(), c.CV1 + 1,
                            Decimal(c.Valeur, 1).c_str(), Decimal(p.VitesseMax).c_str(), Moment(c).c_str());
    case TGenreConstat::ChangementVitesse:
        // Valeur2 is the speed before the jump and Valeur the speed after it.
        return FormatString(Traduit("Message", "CV%d : la vitesse passe de %s à %s m/s : %s").c_str(),
                            c.CV1 + 1, Decimal(c.Valeur2, 1).c_str(), Decimal(c.Valeur, 1).c_str(),
                            Moment(c).c_str());
    case TGenreConstat::HorsFenetre:
        return FormatString(Traduit("Message", "CV%d sort de la fenêtre (%s = %s) : %s").c_str(), c.CV1 + 1,
                            c.Texte.c_str(), Decimal(c.Valeur, 1).c_str(), Moment(c).c_str());
    case TGenreConstat::FinMusique:
        // Valeur is a gap in seconds with the sign FinMusique expects: positive when the music
        // outlasts the routine.
        return FinMusique(c.Valeur);
    case TGenreConstat::DureeCompetition:
        return FormatString(
            Traduit("Message", "la routine dure %s, hors de la durée de compétition (%s à %s)").c_str(),
            MinutesSecondes(c.Valeur).c_str(), MinutesSecondes(p.DureeMin).c_str(),
            MinutesSecondes(p.DureeMax).c_str());
    }
    // Reached by a kind without a case above: its line stays in the report with an empty text.
    return {};
}

} // namespace

std::string Decimal(double valeur, int chiffres) {
    // "%g" drops trailing zeros and keeps six significant digits: 3.0 gives 3 and 2.5 stays 2.5.
    std::string s = chiffres < 0 ? FormatString("%g", valeur) : FormatString("%.*f", chiffres, valeur);
    // The French write a decimal comma.
    if (LangueInterface() == "fr")
        for (char& c : s)
            if (c == '.')
                c = ',';
    return s;
}

std::vector<TLigneRapport> RapportVerification(const TVerification& v) {
    const TParamVerification& p = v.Param;
    std::vector<TLigneRapport> lignes;
    const auto information = [&lignes](std::string texte, TElt* e = nullptr, int feuille = 0) {
        lignes.push_back({std::move(texte), e, feuille, false});
    };
    // The findings are the outer loop, so kinds passed together come out mixed in the order of
    // Constats, not one kind after the other. Without a match it adds nothing, and can be called
    // without a test.
    const auto constats = [&](std::initializer_list<TGenreConstat> genres) {
        for (const TConstat& c : v.Constats())
            for (TGenreConstat g : genres)
                if (c.Genre == g)
                    lignes.push_back({Texte(v, c), c.pElt, c.Feuille, true});
    };
    if (v.nbCV == 0)
        information(Traduit("Message", "Aucun CV dans la routine"));
    for (int i = 0; i < v.nbCV; ++i) {
        const int n = v.Vrilles(i);
        // Tested before the count, so that a kite without a path is not reported as having no
        // twists.
        if (!v.APiste(i))
            information(FormatString(Traduit("Message", "CV%d : pas de trajectoire").c_str(), i + 1));
        else if (n == 0)
            information(FormatString(Traduit("Message", "CV%d : aucune vrille").c_str(), i + 1),
                        v.EltVrilles(i), v.FeuilleVrilles(i));
        else
            information(FormatString(Traduit("Message", "CV%d : %+d vrille%s").c_str(), i + 1, n,
                                     std::abs(n) > 1 ? "s" : ""),
                        v.EltVrilles(i), v.FeuilleVrilles(i));
    }
    // Refusals have no line for "none": without any, the report goes straight on to the distances.
    constats({TGenreConstat::Refus});

    const std::string distance = Decimal(p.DistanceMin);
    if (AUnConstat(v, {TGenreConstat::Rapprochement})) {
        information(FormatString(
            Traduit("Message", "Rapprochements à moins de %s m, bout d'aile à bout d'aile :").c_str(),
            distance.c_str()));
        constats({TGenreConstat::Rapprochement});
    } else {
        information(FormatString(Traduit("Message", "Aucun rapprochement à moins de %s m").c_str(),
                                 distance.c_str()));
    }
    if (AUnConstat(v, {TGenreConstat::CroisementLignes, TGenreConstat::TraverseLignes}))
        constats({TGenreConstat::CroisementLignes, TGenreConstat::TraverseLignes});
    else
        information(FormatString(Traduit("Message", "Aucun croisement de lignes à moins de %s m").c_str(),
                                 Decimal(p.DistanceLignes).c_str()));
    // The three speed kinds share one list, and the line giving all the limits appears when none
    // of them was found.
    if (AUnConstat(v, {TGenreConstat::VitesseBasse, TGenreConstat::VitesseHaute, TGenreConstat::ChangementVitesse}))
        constats({TGenreConstat::VitesseBasse, TGenreConstat::VitesseHaute, TGenreConstat::ChangementVitesse});
    else
        information(FormatString(
            Traduit("Message", "Vitesses de %s à %s m/s, sans saut de plus de %s m/s").c_str(),
            Decimal(p.VitesseMin).c_str(), Decimal(p.VitesseMax).c_str(), Decimal(p.EcartVitesse).c_str()));
    if (AUnConstat(v, {TGenreConstat::HorsFenetre}))
        constats({TGenreConstat::HorsFenetre});
    else
        information(Traduit("Message", "Aucune sortie de la fenêtre"));

    // A negative duration marks music that could not be read. It is tested first, as the gap below
    // would be computed from it. Without a music name neither line is written.
    if (!p.Musique.empty() && v.DureeMusique() < 0)
        information(FormatString(Traduit("Message", "Musique illisible : %s").c_str(), p.Musique.c_str()));
    else if (!p.Musique.empty() && !AUnConstat(v, {TGenreConstat::FinMusique}))
        information(FinMusique(v.DureeMusique() - v.TempsFin / 100.0));
    constats({TGenreConstat::FinMusique});
    // A DureeMax of 0 or less means no competition duration to compare with, and the line is left
    // out.
    if (p.DureeMax > 0 && !AUnConstat(v, {TGenreConstat::DureeCompetition}))
        information(FormatString(
            Traduit("Message", "la routine dure %s, dans la durée de compétition (%s à %s)").c_str(),
            MinutesSecondes(v.TempsFin / 100.0).c_str(), MinutesSecondes(p.DureeMin).c_str(),
            MinutesSecondes(p.DureeMax).c_str()));
    constats({TGenreConstat::DureeCompetition});
    return lignes;
}

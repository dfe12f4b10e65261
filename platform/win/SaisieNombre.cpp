/*
 * Reads a number typed by the user, whole or real, and sorts the text into read, not a number, or
 * out of limits. Both readers trim it with SansBlancs, demand that the conversion use up the whole
 * text, and set valeur only when they answer Lue.
 */
#include "platform/win/SaisieNombre.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// "+5" becomes "5", but "+-5" keeps its plus and is refused by the conversion.
std::string SansBlancs(const std::string& texte) {
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t debut = 0, fin = texte.size();
    while (debut < fin && blanc(texte[debut]))
        ++debut;
    while (fin > debut && blanc(texte[fin - 1]))
        --fin;
    std::string s = texte.substr(debut, fin - debut);
    // A leading plus, which the conversion below does not take.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-')
        s.erase(0, 1);
    return s;
}

} // namespace

TSaisie LitSaisieReelle(const std::string& texte, double limite, double& valeur) {
    std::string s = SansBlancs(texte);
    const std::size_t virgule = s.find(',');
    if (virgule != std::string::npos) {
        if (s.find_first_of(".,", virgule + 1) != std::string::npos || s.find('.') != std::string::npos)
            return TSaisie::NonNumerique;
        // "2,5" becomes "2.5"; "1,234.5" and "1,2,3" were refused above.
        s[virgule] = '.';
    }
    double v = 0.0;
    const char* fin = s.data() + s.size();
    const auto [p, erreur] = std::from_chars(s.data(), fin, v);
    // Infinities and NaN are no numbers to the user, nor is a number beyond a double's range.
    if (s.empty() || p != fin || erreur != std::errc() || !std::isfinite(v))
        return TSaisie::NonNumerique;
    if (std::fabs(v) > limite)
        return TSaisie::HorsLimites;
    valeur = v;
    return TSaisie::Lue;
}

TSaisie LitSaisieEntiere(const std::string& texte, long long limite, long long& valeur) {
    const std::string s = SansBlancs(texte);
    long long v = 0;
    const char* fin = s.data() + s.size();
    const auto [p, erreur] = std::from_chars(s.data(), fin, v);
    if (s.empty() || p != fin)
        return TSaisie::NonNumerique;
    // Digits too many for a long long are still consumed to the end, so they arrive here as out of
    // limits, not as non-numeric; a value equal to limite is accepted.
    if (erreur == std::errc::result_out_of_range || (erreur == std::errc() && (v > limite || v < -limite)))
        return TSaisie::HorsLimites;
    if (erreur != std::errc())
        return TSaisie::NonNumerique;
    valeur = v;
    return TSaisie::Lue;
}

#include "platform/win/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <limits>

std::string FormatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // A va_list is spent by the pass that reads it, so the second pass needs its own.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string result;
    if (length > 0) {
        result.resize(static_cast<size_t>(length));
        // The extra byte is the string's own terminator.
        std::vsnprintf(result.data(), result.size() + 1, format, args);
    }
    va_end(args);
    return result;
}

void AppendFormat(std::string& texte, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // Most texts fit in a short buffer: one formatting pass, no allocation of its own.
    char court[128];
    const int length = std::vsnprintf(court, sizeof court, format, copy);
    va_end(copy);
    // 127 characters still fit with the terminator; 128 go to the second pass.
    if (length > 0 && static_cast<size_t>(length) < sizeof court) {
        texte.append(court, static_cast<size_t>(length));
    } else if (length > 0) {
        const size_t debut = texte.size();
        texte.resize(debut + static_cast<size_t>(length));
        std::vsnprintf(texte.data() + debut, static_cast<size_t>(length) + 1, format, args);
    }
    va_end(args);
}

namespace {

// "%.*g" for a number written in plain decimals (from 10^-4 up to 10^precision, as nearly every
// number of a saved line is), from the exact value in integers: value is m 2^e, and the digits
// are m 10^q 2^e rounded to the nearest, a tie to even, as printf rounds. False otherwise.
bool AppendGeneralDecimal(std::string& texte, double value, int precision) {
    if (value == 0 && precision >= 1) {
        texte += std::signbit(value) ? "-0" : "0";
        return true;
    }
    constexpr int PrecisionMax = 15;
    static constexpr double Puissances[] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2,  1e3,  1e4, 1e5,
                                            1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double a = std::fabs(value);
    if (precision < 1 || precision > PrecisionMax || !(a >= 1e-4 && a < Puissances[precision + 4]))
        return false;
    // a is normal: its 53-bit significand m times 2^-decalage, from 10^-4 to 10^15 a right shift of
    // 4 to 66 bits.
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int decalage = 1075 - static_cast<int>(bits >> 52);
    static constexpr std::uint64_t Dix[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL,
                                           10000000ULL, 100000000ULL, 1000000000ULL, 10000000000ULL,
                                           100000000000ULL, 1000000000000ULL, 10000000000000ULL,
                                           100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL,
                                           100000000000000000ULL, 1000000000000000000ULL,
                                           10000000000000000000ULL};
    const auto arrondi = [&](int q) {
        const unsigned __int128 p = static_cast<unsigned __int128>(m) * Dix[q];
        const unsigned __int128 un = 1;
        unsigned __int128 n = p >> decalage;
        const unsigned __int128 reste = p & ((un << decalage) - 1);
        const unsigned __int128 moitie = un << (decalage - 1);
        if (reste > moitie || (reste == moitie && (n & 1)))
            ++n;
        return static_cast<unsigned long long>(n);
    };
    // The decimal exponent of a once rounded to precision digits: guessed from the powers (which
    // are not exact below 1), then set by the digits the rounding gives.
    int exposant = -4;
    while (exposant + 1 < precision && a >= Puissances[exposant + 5])
        ++exposant;
    const auto plancher = static_cast<unsigned long long>(Puissances[precision + 3]);
    const auto plafond = static_cast<unsigned long long>(Puissances[precision + 4]);
    unsigned long long n = arrondi(precision - 1 - exposant);
    for (int essai = 0; essai < 2 && (n >= plafond || n < plancher); ++essai) {
        exposant += n >= plafond ? 1 : -1;
        if (exposant < -4 || exposant >= precision)
            return false;
        n = arrondi(precision - 1 - exposant);
    }
    if (n >= plafond || n < plancher)
        return false;
    char chiffres[24];
    for (int i = precision - 1; i >= 0; --i, n /= 10)
        chiffres[i] = static_cast<char>('0' + n % 10);
    int nb = precision;
    while (nb > 1 && chiffres[nb - 1] == '0')
        --nb;
    if (value < 0)
        texte += '-';
    if (exposant < 0) {
        texte += "0.";
        texte.append(static_cast<std::size_t>(-exposant - 1), '0');
        texte.append(chiffres, static_cast<std::size_t>(nb));
        return true;
    }
    const int entiers = exposant + 1;
    texte.append(chiffres, static_cast<std::size_t>(std::min(nb, entiers)));
    if (nb < entiers)
        texte.append(static_cast<std::size_t>(entiers - nb), '0');
    if (nb > entiers) {
        texte += '.';
        texte.append(chiffres + entiers, static_cast<std::size_t>(nb - entiers));
    }
    return true;
}

} // namespace

// What printf writes for "%.*g" in the C locale, infinities and not-a-numbers included ("inf",
// "-nan"). A whole number of at most precision digits, as a routine's coordinates and times mostly
// are, "%.*g" writes as the integer it is: written so at once, minus zero ("-0") left to what
// follows. Other plain decimals from their exact value; to_chars at the precision for the numbers
// in exponent notation.
void AppendGeneral(std::string& texte, double value, int precision) {
    static constexpr double Puissances[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (precision > 0 && precision <= 15 && value == std::trunc(value) && std::fabs(value) < Puissances[precision] &&
        (value != 0 || !std::signbit(value))) {
        AppendInt(texte, static_cast<long long>(value));
        return;
    }
    if (AppendGeneralDecimal(texte, value, precision))
        return;
    char tampon[400];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, value, std::chars_format::general, precision);
    texte.append(tampon, r.ptr);
}

void AppendInt(std::string& texte, long long value) {
    char tampon[24];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, value);
    texte.append(tampon, r.ptr);
}

std::string CoupeUtf8(const char* texte, std::size_t n) {
    std::string s(texte ? texte : "");
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (caracteres == n)
                return s.substr(0, i);
            ++caracteres;
        }
    }
    return s;
}

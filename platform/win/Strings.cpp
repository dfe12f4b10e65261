#include "platform/win/Strings.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>

std::string FormatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string result;
    if (length > 0) {
        result.resize(static_cast<size_t>(length));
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
    if (length > 0 && static_cast<size_t>(length) < sizeof court) {
        texte.append(court, static_cast<size_t>(length));
    } else if (length > 0) {
        const size_t debut = texte.size();
        texte.resize(debut + static_cast<size_t>(length));
        std::vsnprintf(texte.data() + debut, static_cast<size_t>(length) + 1, format, args);
    }
    va_end(args);
}

// to_chars with a precision writes what printf writes for "%.*g" in the C locale, infinities and
// not-a-numbers included ("inf", "-nan"). A whole number of at most precision digits, as a routine's
// coordinates and times mostly are, "%.*g" writes as the integer it is: written so at once, minus
// zero ("-0") left to to_chars.
void AppendGeneral(std::string& texte, double value, int precision) {
    static constexpr double Puissances[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (precision > 0 && precision <= 15 && value == std::trunc(value) && std::fabs(value) < Puissances[precision] &&
        (value != 0 || !std::signbit(value))) {
        AppendInt(texte, static_cast<long long>(value));
        return;
    }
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

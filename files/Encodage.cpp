/*
 * Converts name bytes to UTF-8 for the program and finds the original bytes again for saving. A
 * text is checked as UTF-8 from end to end, and a single bad sequence makes the whole of it count
 * as Windows-1252. MusiqueLue holds both forms of the music path, and OctetsDuNom chooses between
 * them.
 */
#include "files/Encodage.h"

#include <cstdint>

namespace {

bool EstUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t suite = 0;
        std::uint32_t point = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            suite = 1;
            point = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            suite = 2;
            point = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            suite = 3;
            point = c & 0x07;
        } else {
            // Continuation bytes, 0xC0, 0xC1 and 0xF5 upward cannot begin a sequence.
            return false;
        }
        // The last byte of the sequence would be at i + suite, so a text cut inside a character is
        // refused before the reads below.
        if (i + suite >= s.size())
            return false;
        for (std::size_t k = 1; k <= suite; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: C3 A9 starts with 3 and ends as 0xE9.
            point = (point << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and points beyond Unicode are not UTF-8.
        const std::uint32_t minimum = suite == 2 ? 0x800 : suite == 3 ? 0x10000 : 0x80;
        if (point < minimum || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
            return false;
        i += suite + 1;
    }
    return true;
}

// Code points of Windows-1252 bytes 0x80 to 0x9F; 0 where the code page has none.
constexpr std::uint16_t Cp1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes are enough here: the points come from single bytes, the table or 0xFFFD, all below
// 0x10000.
void AjouteUtf8(std::string& s, std::uint32_t point) {
    if (point < 0x80) {
        s += static_cast<char>(point);
    } else if (point < 0x800) {
        s += static_cast<char>(0xC0 | (point >> 6));
        s += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (point >> 12));
        s += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (point & 0x3F));
    }
}

} // namespace

std::string VersUtf8(std::string_view octets) {
    if (EstUtf8(octets))
        return std::string(octets);
    std::string s;
    for (char c : octets) {
        const auto b = static_cast<unsigned char>(c);
        std::uint32_t point = b;
        // The other bytes have the same number in Unicode. Byte 0x80 becomes 0x20AC, written as E2
        // 82 AC, and a hole in the table becomes the replacement character.
        if (b >= 0x80 && b <= 0x9F)
            point = Cp1252[b - 0x80] ? Cp1252[b - 0x80] : 0xFFFD;
        AjouteUtf8(s, point);
    }
    return s;
}

TNomLu MusiqueLue;

std::string OctetsDuNom(const std::string& nom, const TNomLu& lu) {
    // A name changed since the reading goes out as it is, and so does one for which no bytes were
    // kept.
    return !lu.Octets.empty() && nom == lu.Nom ? lu.Octets : nom;
}

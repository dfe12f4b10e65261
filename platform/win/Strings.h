#pragma once

#include <cstddef>
#include <string>

// printf-style formatting into a std::string.
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
// printf-style formatting appended to texte.
void AppendFormat(std::string& texte, const char* format, ...) __attribute__((format(printf, 2, 3)));
// value appended as "%.<precision>g" writes it in the C locale, in one pass with no format to parse.
void AppendGeneral(std::string& texte, double value, int precision);
// value appended as "%d" writes it.
void AppendInt(std::string& texte, long long value);
// A UTF-8 text cut after n characters, never inside one.
std::string CoupeUtf8(const char* texte, std::size_t n);

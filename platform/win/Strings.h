#pragma once

#include <string>

// printf-style formatting into a std::string.
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
// printf-style formatting appended to texte.
void AppendFormat(std::string& texte, const char* format, ...) __attribute__((format(printf, 2, 3)));

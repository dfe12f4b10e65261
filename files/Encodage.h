#pragma once

#include <string>
#include <string_view>

// Names in files are bytes: UTF-8 as they are, anything else taken as Windows-1252 (files made
// on Windows) and turned into UTF-8.
std::string VersUtf8(std::string_view octets);

/*
 * Keeps one table of menus for the whole process, filled by registration and read by lookup, with
 * both sides folding names through Key.
 */
#include "platform/owl/MenuResource.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace {

std::string Key(const char* name) {
    std::string key = name ? name : "";
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

// Built on first use, so a menu can be registered even while other static objects are still being
// initialised.
std::map<std::string, std::vector<TMenuItemResource>>& Menus() {
    static std::map<std::string, std::vector<TMenuItemResource>> menus;
    return menus;
}

} // namespace

void RegisterMenuResource(const char* name, std::vector<TMenuItemResource> items) {
    Menus()[Key(name)] = std::move(items);
}

// The pointer leads into the table: registering other names leaves it valid, but registering this
// name again changes the items behind it.
const std::vector<TMenuItemResource>* FindMenuResource(const char* name) {
    const auto it = Menus().find(Key(name));
    return it == Menus().end() ? nullptr : &it->second;
}

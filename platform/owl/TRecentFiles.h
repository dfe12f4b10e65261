#pragma once

#include <string>
#include <vector>

// The files opened or saved lately, most recent first, kept between runs in the user's settings
// (QSettings, organisation and application "voltige": ~/.config/voltige/voltige.conf).
class TRecentFiles {
public:
    static constexpr int Max = 8;

    static std::vector<std::string> List();
    // Puts path (made absolute) first, once; the oldest beyond Max go. False when the list was
    // already so, and is left as it was.
    static bool Add(const std::string& path);
    static void Remove(const std::string& path);
};

#pragma once

#include <functional>
#include <string>

// The copy of unsaved work that the program writes when it is made to end (SIGTERM, SIGINT), in
// the user's data folder, and offers to open at the next start. It remembers the file the work
// came from, and when it was written.
class TRecoveryCopy {
public:
    // <user data folder>/recuperation.rou
    static std::string Path();
    // Writes the copy with write (given the descriptor, as EcritFichierSur); original is the
    // routine's own file, empty for a routine never saved. False when nothing could be written.
    static bool Write(const std::string& original, const std::function<void(int)>& write);
    static bool Exists();
    static std::string Original();
    // "18/12/2026 21:40", local time.
    static std::string WrittenAt();
    static void Discard();
};

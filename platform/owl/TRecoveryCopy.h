#pragma once

#include <functional>
#include <string>
#include <vector>

// The copy of unsaved work that the program writes when it is made to end (SIGTERM, SIGINT), in
// the user's data folder, and offers to open at the next start. It remembers the file the work
// came from, that file's state when the work was read from it or written to it, and when the copy
// was written. The files the routine draws on (its figures) are kept in a folder beside the copy,
// as they were read: the copy does not depend on where they were, nor on what became of them.
class TRecoveryCopy {
public:
    // A file kept with the copy: its path inside Folder() and its bytes.
    struct TJoint {
        std::string Chemin;
        std::string Octets;
    };

    // <user data folder>/recuperation.rou
    static std::string Path();
    // <user data folder>/recuperation-fichiers
    static std::string Folder();
    // Writes the copy with write (given the descriptor, as EcritFichierSur) and the files joints;
    // original is the routine's own file, empty for a routine never saved, and empreinte that
    // file's state (EmpreinteFichier) when last read or written. False when nothing could be written.
    static bool Write(const std::string& original, const std::function<void(int)>& write,
                      const std::vector<TJoint>& joints = {}, const std::string& empreinte = {});
    static bool Exists();
    static std::string Original();
    static std::string OriginalFingerprint();
    // "18/12/2026 21:40", local time.
    static std::string WrittenAt();
    static void Discard();
};

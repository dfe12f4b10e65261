#include "platform/win/DossierProgramme.h"

#include <filesystem>
#include <system_error>

std::string DossierDonneesProgramme(const std::string& executable) {
    namespace fs = std::filesystem;
    std::error_code erreur;
    const fs::path installe = fs::path(executable).parent_path().parent_path() / "share" / "voltige";
    // The backdrop is in every data folder: its presence tells an installed tree from a build one.
    if (fs::is_regular_file(installe / "Nuages.bmp", erreur))
        return installe.lexically_normal().string();
    return VOLTIGE_DATA_DIR;
}

// The executable is found through the process itself, so that this works before any library of
// the program is up (the folder is read into static values).
std::string DossierDonneesProgramme() {
    std::error_code erreur;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", erreur);
    return DossierDonneesProgramme(erreur ? std::string() : executable.string());
}

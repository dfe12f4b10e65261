#include "platform/win/Fichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Formats numbers with a decimal point whatever locale the application runs in.
class TLocaleC {
public:
    TLocaleC() : Locale(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0))) {
        if (Locale)
            Ancienne = uselocale(Locale);
    }
    ~TLocaleC() {
        if (!Locale)
            return;
        uselocale(Ancienne);
        freelocale(Locale);
    }
    TLocaleC(const TLocaleC&) = delete;
    TLocaleC& operator=(const TLocaleC&) = delete;

private:
    locale_t Locale;
    locale_t Ancienne = static_cast<locale_t>(0);
};

class TDescripteur {
public:
    explicit TDescripteur(int fd) : Fd(fd) {}
    ~TDescripteur() {
        if (Fd >= 0)
            ::close(Fd);
    }
    TDescripteur(const TDescripteur&) = delete;
    TDescripteur& operator=(const TDescripteur&) = delete;
    int Get() const { return Fd; }

private:
    int Fd;
};

// The files being composed in memory, by the number their writers are given: numbers from
// PremierTampon up, above any descriptor the system hands out.
constexpr int PremierTampon = 1 << 24;
std::vector<std::string*> Tampons;

// One file being composed: its writers append to octets through the number it answers.
class TTampon {
public:
    explicit TTampon(std::string& octets) { Tampons.push_back(&octets); }
    ~TTampon() { Tampons.pop_back(); }
    TTampon(const TTampon&) = delete;
    TTampon& operator=(const TTampon&) = delete;
    int Numero() const { return PremierTampon + static_cast<int>(Tampons.size()) - 1; }
};

std::string* Tampon(int fichier) {
    const int i = fichier - PremierTampon;
    return i >= 0 && i < static_cast<int>(Tampons.size()) ? Tampons[static_cast<std::size_t>(i)] : nullptr;
}

// The bytes ecrit writes, gathered in memory first: the elements' writers report no failure, so
// the disk is touched only once everything is composed, in one write.
void Compose(const std::function<void(int)>& ecrit, std::string& octets) {
    TTampon tampon(octets);
    TLocaleC locale;
    ecrit(tampon.Numero());
}

// The file a path names, through its links, so that they stay links.
std::string Cible(const std::string& chemin) {
    char reel[PATH_MAX];
    if (::realpath(chemin.c_str(), reel))
        return reel;
    return chemin;
}

// When the process began: a temporary file of a save older than that was left by a process that
// ended during its save, and no save of this one is writing it.
const std::time_t DebutProcessus = std::time(nullptr);

// A name that mkostemp makes of base: base, a dot, six letters or digits.
bool EstTemporaireDe(const std::string& nom, const std::string& base) {
    if (nom.size() != base.size() + 7 || nom.compare(0, base.size(), base) != 0 || nom[base.size()] != '.')
        return false;
    return std::all_of(nom.begin() + static_cast<std::ptrdiff_t>(base.size()) + 1, nom.end(),
                       [](unsigned char c) { return std::isalnum(c); });
}

// The rename of a save is kept over a power loss only once its folder is written.
void SynchroniseDossier(const std::string& cible) {
    const std::string::size_type barre = cible.find_last_of('/');
    const std::string dossier = barre == std::string::npos ? "." : barre == 0 ? "/" : cible.substr(0, barre);
    TDescripteur d(::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.Get() >= 0)
        ::fsync(d.Get());
}

thread_local TEchecEcriture Echec;

// Records why the write failed, then answers false.
bool Echoue(int erreur, std::size_t taille) {
    Echec = {erreur, taille};
    return false;
}

mode_t ModeNouveau() {
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

} // namespace

void EcritEnMemoire(const std::function<void(int)>& ecrit, std::string& octets) {
    Compose(ecrit, octets);
}

bool LitFichier(const std::string& chemin, std::string& octets) {
    // Without O_NONBLOCK a FIFO would wait for a writer for ever; only regular files are read.
    TDescripteur fichier(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fichier.Get() < 0)
        return false;
    struct stat etat;
    if (::fstat(fichier.Get(), &etat) != 0 || !S_ISREG(etat.st_mode))
        return false;
    octets.clear();
    char bloc[65536];
    for (;;) {
        const ssize_t n = ::read(fichier.Get(), bloc, sizeof bloc);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        octets.append(bloc, static_cast<std::size_t>(n));
    }
}

std::string* TexteEnCours(int fichier) {
    return Tampon(fichier);
}

bool EcritTexte(int fichier, std::string_view texte) {
    if (std::string* tampon = Tampon(fichier)) {
        tampon->append(texte);
        return true;
    }
    while (!texte.empty()) {
        const ssize_t n = ::write(fichier, texte.data(), texte.size());
        if (n <= 0)
            return false;
        texte.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

namespace {

// modeImpose: the mode of the file written, or 0 for that of the file replaced (a new file's:
// 0666 less the umask).
bool Ecrit(const std::string& chemin, const std::function<void(int)>& ecrit, mode_t modeImpose) {
    const std::string cible = Cible(chemin);
    mode_t mode = modeImpose ? modeImpose : ModeNouveau();
    std::string octets;
    struct stat etat;
    if (::stat(cible.c_str(), &etat) == 0) {
        // The read-only mark is kept even for a user whom the system would let write.
        if (S_ISDIR(etat.st_mode) || !(etat.st_mode & S_IWUSR))
            return Echoue(S_ISDIR(etat.st_mode) ? EISDIR : EACCES, 0);
        if (!modeImpose)
            mode = etat.st_mode & 07777;
        // A file saved again is about as long as before: composed without growing its buffer.
        constexpr off_t TailleReserveeMax = 64 << 20;
        if (S_ISREG(etat.st_mode) && etat.st_size > 0)
            octets.reserve(static_cast<std::size_t>(std::min<off_t>(etat.st_size + 4096, TailleReserveeMax)));
    }
    Compose(ecrit, octets);
    SupprimeTemporairesPerimes(cible);

    // The temporary file and the rename go by the path's own bytes: a name that is no UTF-8 (a
    // routine from an 8-bit system) is written where it was read.
    std::string temporaire = cible + ".XXXXXX";
    TDescripteur fichier(::mkostemp(temporaire.data(), O_CLOEXEC));
    if (fichier.Get() < 0)
        return Echoue(errno, octets.size());
    // Straight to the descriptor, every return checked: a short write (a full disk, a size limit)
    // fails the save.
    errno = 0;
    if (::fchmod(fichier.Get(), mode) != 0 || !EcritTexte(fichier.Get(), octets) || ::fsync(fichier.Get()) != 0 ||
        ::rename(temporaire.c_str(), cible.c_str()) != 0) {
        // A write that took nothing without saying why found no room.
        const int erreur = errno ? errno : ENOSPC;
        ::unlink(temporaire.c_str());
        return Echoue(erreur, octets.size());
    }
    SynchroniseDossier(cible);
    return true;
}

} // namespace

const TEchecEcriture& DernierEchecEcriture() {
    return Echec;
}

bool EcritFichierSur(const std::string& chemin, const std::function<void(int)>& ecrit) {
    return Ecrit(chemin, ecrit, 0);
}

void SupprimeTemporairesPerimes(const std::string& chemin) {
    const std::string cible = Cible(chemin);
    const std::string::size_type barre = cible.find_last_of('/');
    const std::string dossier = barre == std::string::npos ? "." : barre == 0 ? "/" : cible.substr(0, barre);
    const std::string base = barre == std::string::npos ? cible : cible.substr(barre + 1);
    DIR* d = ::opendir(dossier.c_str());
    if (!d)
        return;
    while (const dirent* entree = ::readdir(d)) {
        const std::string nom = entree->d_name;
        if (!EstTemporaireDe(nom, base))
            continue;
        const std::string temporaire = dossier + "/" + nom;
        struct stat etat;
        if (::lstat(temporaire.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_mtime < DebutProcessus)
            ::unlink(temporaire.c_str());
    }
    ::closedir(d);
}

bool EcritFichierPrive(const std::string& chemin, const std::function<void(int)>& ecrit) {
    return Ecrit(chemin, ecrit, S_IRUSR | S_IWUSR);
}

std::string CheminAbsolu(const std::string& chemin) {
    std::error_code erreur;
    const std::filesystem::path absolu = std::filesystem::absolute(chemin, erreur);
    return erreur || chemin.empty() ? chemin : absolu.lexically_normal().string();
}

std::string EmpreinteFichier(const std::string& chemin) {
    struct stat etat;
    if (::stat(chemin.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode))
        return {};
    return std::to_string(etat.st_size) + " " + std::to_string(etat.st_mtim.tv_sec) + "." +
           std::to_string(etat.st_mtim.tv_nsec);
}

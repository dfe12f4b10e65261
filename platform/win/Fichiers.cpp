#include "platform/win/Fichiers.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include <QSaveFile>
#include <QString>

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

// The bytes ecrit writes, gathered in memory first: the elements' writers report no failure, so
// a failure must show before anything touches the disk.
bool Compose(const std::function<void(int)>& ecrit, std::string& octets) {
    TDescripteur tampon(memfd_create("voltige", MFD_CLOEXEC));
    if (tampon.Get() < 0)
        return false;
    {
        TLocaleC locale;
        ecrit(tampon.Get());
    }
    const off_t taille = ::lseek(tampon.Get(), 0, SEEK_CUR);
    // A write that failed on the way fails again here: the last byte proves the rest went in.
    if (taille < 0 || !EcritTexte(tampon.Get(), "."))
        return false;
    octets.resize(static_cast<std::size_t>(taille));
    std::size_t lus = 0;
    while (lus < octets.size()) {
        const ssize_t n =
            ::pread(tampon.Get(), octets.data() + lus, octets.size() - lus, static_cast<off_t>(lus));
        if (n <= 0)
            return false;
        lus += static_cast<std::size_t>(n);
    }
    return true;
}

// The file a path names, through its links, so that they stay links.
std::string Cible(const std::string& chemin) {
    char reel[PATH_MAX];
    if (::realpath(chemin.c_str(), reel))
        return reel;
    return chemin;
}

mode_t ModeNouveau() {
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

} // namespace

bool LitFichier(const std::string& chemin, std::string& octets) {
    TDescripteur fichier(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC));
    if (fichier.Get() < 0)
        return false;
    struct stat etat;
    if (::fstat(fichier.Get(), &etat) != 0 || S_ISDIR(etat.st_mode))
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

bool EcritTexte(int fichier, std::string_view texte) {
    while (!texte.empty()) {
        const ssize_t n = ::write(fichier, texte.data(), texte.size());
        if (n <= 0)
            return false;
        texte.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool EcritFichierSur(const std::string& chemin, const std::function<void(int)>& ecrit) {
    const std::string cible = Cible(chemin);
    mode_t mode = ModeNouveau();
    struct stat etat;
    if (::stat(cible.c_str(), &etat) == 0) {
        // The read-only mark is kept even for a user whom the system would let write.
        if (S_ISDIR(etat.st_mode) || !(etat.st_mode & S_IWUSR))
            return false;
        mode = etat.st_mode & 07777;
    }
    std::string octets;
    if (!Compose(ecrit, octets))
        return false;

    QSaveFile fichier(QString::fromStdString(cible));
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    const auto taille = static_cast<qint64>(octets.size());
    if (::fchmod(fichier.handle(), mode) != 0 || fichier.write(octets.data(), taille) != taille) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}

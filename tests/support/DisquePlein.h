#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// A full disk for the time of a test: a 64 KB memory file system mounted on dossier and filled to
// its last byte. Mounting needs the superuser; Monte() says whether it was done.
class TDisquePlein {
public:
    explicit TDisquePlein(std::filesystem::path dossier) : Dossier(std::move(dossier)) {
        std::filesystem::create_directories(Dossier);
        bMonte = ::mount("tmpfs", Dossier.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~TDisquePlein() { Demonte(); }
    TDisquePlein(const TDisquePlein&) = delete;
    TDisquePlein& operator=(const TDisquePlein&) = delete;

    bool Monte() const { return bMonte; }
    // Takes every byte left; the files written before stay.
    void Remplit() const {
        const int remplissage = ::open((Dossier / "remplissage").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string bloc(4096, 'x');
        while (::write(remplissage, bloc.data(), bloc.size()) > 0)
            ;
        while (::write(remplissage, bloc.data(), 1) > 0)
            ;
        ::close(remplissage);
    }
    void Demonte() {
        if (bMonte)
            ::umount(Dossier.c_str());
        bMonte = false;
    }

private:
    std::filesystem::path Dossier;
    bool bMonte = false;
};

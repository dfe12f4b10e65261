#include "platform/rm/XFileTrial.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <QCryptographicHash>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/owl/UserSettings.h"
#include "platform/win/DossierProgramme.h"
#include "platform/win/Fichiers.h"

#if defined(__SANITIZE_ADDRESS__)
#define VOLTIGE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VOLTIGE_ASAN 1
#endif
#endif

namespace {

// Far above any kite model, far below what would take the machine down.
constexpr long MemoryLimitBytes = 1L << 30;
constexpr unsigned TimeLimitSeconds = 20;

long ResidentBytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * ::sysconf(_SC_PAGESIZE);
}

long AddressSpaceBytes() {
    long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    return pages * ::sysconf(_SC_PAGESIZE);
}

// In the child: the limits, then the reading; the exit code tells whether a scene came out.
[[noreturn]] void TryInChild(const std::string& path) {
    const int devNull = ::open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
    }
#ifndef VOLTIGE_ASAN
    // AddressSanitizer reserves its shadow memory up front: a limit on the address space would
    // stop every allocation, so under it the watch on resident memory below is the limit.
    const rlimit limit{static_cast<rlim_t>(AddressSpaceBytes() + MemoryLimitBytes),
                       static_cast<rlim_t>(AddressSpaceBytes() + MemoryLimitBytes)};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
    const long base = ResidentBytes();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(TimeLimitSeconds);
    std::thread([base, end] {
        for (;;) {
            if (ResidentBytes() - base > MemoryLimitBytes || std::chrono::steady_clock::now() > end)
                ::_exit(3);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }).detach();
    bool read = false;
    try {
        Assimp::Importer importer;
        const aiScene* scene = importer.ReadFile(path, XFileReadFlags());
        read = scene && scene->mRootNode && !(scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE);
    } catch (...) {
    }
    ::_exit(read ? 0 : 1);
}

bool TryInChildProcess(const std::string& path) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0)
        TryInChild(path);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

constexpr std::size_t MaxKnownModels = 32;

std::filesystem::path Canonical(const std::filesystem::path& p) {
    std::error_code error;
    const std::filesystem::path c = std::filesystem::weakly_canonical(p, error);
    return error ? p : c;
}

bool IsProgramDataFile(const std::string& path) {
    const std::filesystem::path data = Canonical(DossierDonneesProgramme());
    return !data.empty() && Canonical(std::filesystem::absolute(path)).parent_path() == data;
}

// The models of the program's data folder found to read safely, by the SHA-256 of their bytes,
// one a line, kept between runs: a start pays the trial of each only once an installation.
std::string SafeDataModelsFile() {
    return UserDataFolder() + "/modeles-essayes";
}

std::set<std::string> SafeDataModels() {
    std::string text;
    std::set<std::string> known;
    if (LitFichier(SafeDataModelsFile(), text))
        for (const QString& line : QString::fromStdString(text).split(u'\n', Qt::SkipEmptyParts))
            known.insert(line.toStdString());
    return known;
}

void AddSafeDataModel(const std::string& digest) {
    std::set<std::string> known = SafeDataModels();
    if (!known.insert(digest).second)
        return;
    EcritFichierPrive(SafeDataModelsFile(), [&](int fd) {
        for (const std::string& d : known)
            EcritTexte(fd, d + "\n");
    });
}

} // namespace

unsigned XFileReadFlags() {
    // The reader turns the file to right-handed axes; converting back gives the file's data.
    return aiProcess_ConvertToLeftHanded | aiProcess_Triangulate;
}

bool XFileReadsSafely(const std::string& path) {
    // A model tried once in this run is known by its bytes: a scene rebuilt at each edit loads
    // the same models again. A file rewritten in place is tried anew.
    std::string bytes;
    if (!LitFichier(path, bytes))
        return false;
    static std::mutex mutex;
    static std::map<std::string, bool> known;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (const auto found = known.find(bytes); found != known.end())
            return found->second;
    }
    const bool data = IsProgramDataFile(path);
    const std::string digest =
        QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                 QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    const bool reads = (data && SafeDataModels().count(digest)) || TryInChildProcess(path);
    if (data && reads)
        AddSafeDataModel(digest);
    const std::lock_guard<std::mutex> lock(mutex);
    // A team's models and a few more; a run trying model after model keeps no more than these.
    if (known.size() >= MaxKnownModels)
        known.clear();
    known.emplace(std::move(bytes), reads);
    return reads;
}

#include "platform/rm/XFileTrial.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>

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
    const bool reads = TryInChildProcess(path);
    const std::lock_guard<std::mutex> lock(mutex);
    // A team's models and a few more; a run trying model after model keeps no more than these.
    if (known.size() >= MaxKnownModels)
        known.clear();
    known.emplace(std::move(bytes), reads);
    return reads;
}

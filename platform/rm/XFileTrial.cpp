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
#include <filesystem>
#include <thread>

#include "platform/win/DossierProgramme.h"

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

std::filesystem::path Canonical(const std::filesystem::path& p) {
    std::error_code error;
    const std::filesystem::path c = std::filesystem::weakly_canonical(p, error);
    return error ? p : c;
}

} // namespace

unsigned XFileReadFlags() {
    // The reader turns the file to right-handed axes; converting back gives the file's data.
    return aiProcess_ConvertToLeftHanded | aiProcess_Triangulate;
}

bool IsProgramDataFile(const std::string& path) {
    const std::filesystem::path data = Canonical(DossierDonneesProgramme());
    return !data.empty() && Canonical(std::filesystem::absolute(path)).parent_path() == data;
}

bool XFileReadsSafely(const std::string& path) {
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

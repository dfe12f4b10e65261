#include <pthread.h>
#include <unistd.h>

#include <assimp/Importer.hpp>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/rm/IDirect3DRM3.h"
#include "platform/rm/IDirect3DRMFrame3.h"
#include "platform/rm/XFileTrial.h"

// The sanitizers' hook for the end of a process they stop; absent from a build without them.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

// Loads the input as a kite model. By default through the retained-mode layer, as the scene
// does: whatever the file, the program must survive. With VOLTIGE_FUZZ_ASSIMP=1 the library's
// reader runs in this process, to find the damaged models that the layer must survive.
namespace {

std::string Chemin;
bool Direct = false;

// The layer reads a model first in a child process, which a damaged model may take down: that is a
// failed load, which the layer expects, and no finding. Without the fuzzer's handlers the child
// dies as the layer's trial would in the program, instead of writing a crash of its own.
void EnfantSansGestionnaires() {
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(nullptr);
    for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP})
        std::signal(signal, SIG_DFL);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Chemin = "/tmp/voltige-fuzz-modele-" + std::to_string(::getpid()) + ".x";
    const char* direct = std::getenv("VOLTIGE_FUZZ_ASSIMP");
    Direct = direct && std::string(direct) == "1";
    if (!Direct)
        ::pthread_atfork(nullptr, nullptr, EnfantSansGestionnaires);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(Chemin, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (Direct) {
        Assimp::Importer importer;
        importer.ReadFile(Chemin, XFileReadFlags());
        return 0;
    }
    IDirect3DRM* premier = nullptr;
    IDirect3DRM3* rm = nullptr;
    IDirect3DRMFrame3* racine = nullptr;
    Direct3DRMCreate(&premier);
    premier->QueryInterface(IID_IDirect3DRM3, reinterpret_cast<void**>(&rm));
    premier->Release();
    rm->CreateFrame(nullptr, &racine);
    racine->Load(Chemin.c_str(), nullptr, D3DRMLOAD_FROMFILE | D3DRMLOAD_FIRST);
    racine->Release();
    rm->Release();
    return 0;
}

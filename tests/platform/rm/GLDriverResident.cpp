#include <dlfcn.h>

namespace {

// Mesa unloads its software driver when the display closes, before the leak check at exit:
// the driver's own one-off allocations then show without a module name and escape the
// suppressions of tests/lsan.supp. Keeping the driver loaded lets them be recognised.
[[maybe_unused]] const bool DriverResident =
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;

} // namespace

/*
 * Every music command passes here, so a replaced source sees the same strings that mciSendString
 * would get.
 */
#include "demo3d/CommandeMusique.h"

#include "platform/mci/Mci.h"

namespace {

// Built on first use, ready for any caller.
std::function<MCIERROR(const char*)>& Source() {
    static std::function<MCIERROR(const char*)> source;
    return source;
}

} // namespace

MCIERROR CommandeMusique(const char* commande) {
    if (Source())
        return Source()(commande);
    return mciSendString(commande, nullptr, 0, nullptr);
}

void SetCommandeMusiqueSource(std::function<MCIERROR(const char*)> source) {
    Source() = std::move(source);
}

void ResetCommandeMusiqueSource() {
    Source() = nullptr;
}

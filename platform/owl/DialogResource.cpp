/*
 * Keeps dialog templates in a process-wide map under upper-cased names, a null name counting as
 * empty.
 */
#include "platform/owl/DialogResource.h"

#include <QString>

#include <map>

namespace {

std::map<QString, TDialogResource>& Registry() {
    static std::map<QString, TDialogResource> registry;
    return registry;
}

QString Key(const char* name) {
    return QString::fromUtf8(name ? name : "").toUpper();
}

} // namespace

void RegisterDialogResource(const char* name, TDialogResource dialog) {
    Registry()[Key(name)] = std::move(dialog);
}

// The pointer survives later registrations; registering the same name again changes the template
// it points to.
const TDialogResource* FindDialogResource(const char* name) {
    const auto it = Registry().find(Key(name));
    return it == Registry().end() ? nullptr : &it->second;
}

/*
 * Looks a text up through Qt once the application object exists and through TraduitSansApplication
 * until then; TraduitC stores what Traduit answers so that it can hand out a C string.
 */
#include "platform/win/Traduction.h"

#include "platform/owl/Langue.h"

#include <QCoreApplication>

#include <map>
#include <mutex>
#include <tuple>

std::string Traduit(const char* contexte, const char* source) {
    if (QCoreApplication::instance())
        return QCoreApplication::translate(contexte, source).toStdString();
    return TraduitSansApplication(contexte, source);
}

const char* TraduitC(const char* contexte, const char* source) {
    static std::mutex garde;
    // A text per source and translation: literals only, so that the texts kept are few.
    static std::map<std::tuple<std::string, std::string, std::string>, std::string> textes;
    std::string traduction = Traduit(contexte, source);
    const std::lock_guard<std::mutex> verrou(garde);
    // The translation is part of the key: a source translated differently later gets its own
    // entry, and pointers already returned stay valid, as map nodes do not move.
    auto cle = std::make_tuple(std::string(contexte), std::string(source), traduction);
    return textes.try_emplace(std::move(cle), std::move(traduction)).first->second.c_str();
}

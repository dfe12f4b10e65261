#pragma once

#include <string>

#include "platform/win/Strings.h"

// The fields of an element's line, each after its separator, written as "%.6g" (or the precision
// given) and "%d" write them, without a format to parse: saving writes tens of thousands of them.
class TChampsLigne {
public:
    TChampsLigne& Nombre(const char* avant, double valeur, int precision = 6) {
        Texte += avant;
        AppendGeneral(Texte, valeur, precision);
        return *this;
    }
    TChampsLigne& Entier(const char* avant, long long valeur) {
        Texte += avant;
        AppendInt(Texte, valeur);
        return *this;
    }
    TChampsLigne& Mot(const char* avant, const std::string& mot) {
        Texte += avant;
        Texte += mot;
        return *this;
    }

    std::string Texte;
};

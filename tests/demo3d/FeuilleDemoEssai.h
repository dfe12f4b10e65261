#pragma once

#include <string>

#include "demo3d/TFeuilleDemo.h"
#include "tests/elements/FeuilleEssai.h"

// A sheet 1 for the demonstration's tests: the elements lie on it, and it keeps the builders'
// refusals and counts the demonstration commands asked of it.
class TFeuilleDemoEssai : public TFeuilleEssai, public TFeuilleDemo {
public:
    void MessageErreur(const char* texte) override { TFeuilleEssai::MessageErreur(texte); }
    void Demo() override { ++NbDemos; }
    void DebutEdition(const char*) override {}
    void FinEdition() override {}
    // The last refusal, or "" when there was none.
    std::string Statut() const { return Messages.empty() ? std::string() : Messages.back(); }

    int NbDemos = 0;
};

/*
 * Keeps one on/off setting behind an in-memory copy: the first query loads it from the user
 * settings, and a change updates both.
 */
#include "editor/FormesFigures.h"

#include <QSettings>

#include <optional>

#include "platform/owl/UserSettings.h"

namespace {

const QString Cle = QStringLiteral("Feuille/FormesFigures");
// Read once: every element painted asks.
std::optional<bool> Montrees;

} // namespace

bool FormesFiguresMontrees() {
    if (!Montrees)
        Montrees = UserSettings()->value(Cle, true).toBool();
    return *Montrees;
}

void MontreFormesFigures(bool montrees) {
    Montrees = montrees;
    UserSettings()->setValue(Cle, montrees);
}

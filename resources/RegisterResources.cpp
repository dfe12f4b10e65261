/*
 * Gathers the start-up registrations in one call: the Qt resources first, then the two menus, the
 * dialog templates and the property bars.
 */
#include "resources/RegisterResources.h"

#include "resources/BD_COLLER.h"
#include "resources/BD_FEUILLE.h"
#include "resources/BD_INSERERFIC.h"
#include "resources/BD_PARAMVERIFICATION.h"
#include "resources/BD_TERRAIN.h"
#include "resources/BD_VERIFICATION.h"
#include "resources/BarresProprietes.h"
#include "resources/MenuDemo.h"
#include "resources/MenuEditeur.h"

#include <QtCore/qglobal.h>

// Outside any namespace: the Qt resource initialiser must be named from the global scope.
static void InitialiseRessourcesQt() {
    // Names the resource file's base name; needed when the resources sit in a static library,
    // whose initialiser the linker may otherwise drop.
    Q_INIT_RESOURCE(resources);
}

void RegisterResources() {
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiseRessourcesQt();
    RegisterMenuEditeur();
    RegisterMenuDemo();
    RegisterBD_FEUILLE();
    RegisterBD_COLLER();
    RegisterBD_INSERERFIC();
    RegisterBD_VERIFICATION();
    RegisterBD_PARAMVERIFICATION();
    RegisterBD_TERRAIN();
    RegisterBarresProprietes();
}

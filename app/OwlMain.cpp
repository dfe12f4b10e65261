#include "app/TApp.h"

int OwlMain(int, char**) {
    TApp app;
    return app.Run();
}

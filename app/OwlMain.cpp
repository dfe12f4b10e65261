#include "app/TApp.h"

// The only argument is a routine file to open at start.
int OwlMain(int argc, char** argv) {
    TApp app(argc > 1 ? argv[1] : "");
    return app.Run();
}

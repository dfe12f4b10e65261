/*
 * Passes the command line to OwlMain and returns its result as exit code.
 */
#include "platform/owl/TApplication.h"

int main(int argc, char** argv) {
    return OwlMain(argc, argv);
}

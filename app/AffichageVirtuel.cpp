#include "app/AffichageVirtuel.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

TAffichageVirtuel::~TAffichageVirtuel() {
    if (Pid > 0) {
        ::kill(Pid, SIGTERM);
        ::waitpid(Pid, nullptr, 0);
    }
}

bool TAffichageVirtuel::Assurer() {
    const char* affichage = std::getenv("DISPLAY");
    if (affichage && *affichage)
        return true;
    int tube[2];
    if (::pipe(tube) != 0)
        return false;
    Pid = ::fork();
    if (Pid < 0) {
        ::close(tube[0]);
        ::close(tube[1]);
        return false;
    }
    if (Pid == 0) {
        ::close(tube[0]);
        const int nul = ::open("/dev/null", O_RDWR);
        if (nul >= 0) {
            ::dup2(nul, 0);
            ::dup2(nul, 1);
            ::dup2(nul, 2);
        }
        // The server writes the number of the display it found free on the tube, once it answers.
        const std::string fd = std::to_string(tube[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset", "-screen", "0",
                 "640x480x24", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(tube[1]);
    std::string numero;
    pollfd attente{tube[0], POLLIN, 0};
    char c = 0;
    while (::poll(&attente, 1, 10000) > 0 && ::read(tube[0], &c, 1) == 1 && c != '\n')
        numero += c;
    ::close(tube[0]);
    if (numero.empty() || numero.find_first_not_of("0123456789") != std::string::npos) {
        ::kill(Pid, SIGTERM);
        ::waitpid(Pid, nullptr, 0);
        Pid = -1;
        return false;
    }
    ::setenv("DISPLAY", (":" + numero).c_str(), 1);
    // Without a session bus, the audio library's D-Bus client would start one for this display
    // (dbus-launch, forked from this threaded process, which can hang before it runs): none is needed.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    return true;
}

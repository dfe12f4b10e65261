#pragma once

#include <sys/types.h>

// OpenGL off the screen needs an X display, even on Qt's offscreen platform: a run with no
// display starts a virtual one of its own (Xvfb) for as long as it lives, reachable by this
// process alone through DISPLAY.
class TAffichageVirtuel {
public:
    TAffichageVirtuel() = default;
    ~TAffichageVirtuel();
    TAffichageVirtuel(const TAffichageVirtuel&) = delete;
    TAffichageVirtuel& operator=(const TAffichageVirtuel&) = delete;

    // True when DISPLAY names a display already, or once the virtual one answers; false when
    // Xvfb is missing or does not start.
    bool Assurer();

private:
    pid_t Pid = -1;
};

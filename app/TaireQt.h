#pragma once

// The batch commands' standard error carries the reasons of a failure and nothing else: from now
// on Qt's notes (the platform without windows, XDG_RUNTIME_DIR unset) are not printed, only its
// critical and fatal messages.
void TaireQt();

#pragma once

#include "platform/win/TDC.h"

class TWindow;

// A mapping-only device context of a window's client size: for mapping and hit tests in handlers.
class TClientDC : public TDC {
public:
    explicit TClientDC(TWindow& window);
};

#pragma once

#include "platform/owl/TPrinter.h"

// The editor's printer: two copies, a page range up to page 10 and margins of 1 cm offered by
// default.
class TImprimante : public TPrinter {
public:
    TImprimante();
};

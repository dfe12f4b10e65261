#pragma once

#include "platform/rm/RmResults.h"

// Every object of the layer is reference counted: it is deleted by the Release that takes its
// count to zero. QueryInterface answers the object under another interface, counted once more.
class IUnknown {
public:
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    virtual HRESULT QueryInterface(REFIID iid, void** ppv) = 0;

protected:
    virtual ~IUnknown() = default;
};

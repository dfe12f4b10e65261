#pragma once

#include <string>

#include "platform/rm/IUnknown.h"

class IDirect3DRM3;

// Base of the retained-mode objects: a reference count and a name. A named object is found by
// IDirect3DRM3::GetNamedObject of the retained-mode object that made it.
class IDirect3DRMObject : public IUnknown {
public:
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT QueryInterface(REFIID iid, void** ppv) override;

    HRESULT SetName(const char* name);
    const std::string& GetName() const { return Name; }
    IDirect3DRM3* GetRM() const { return pRM; }

protected:
    // pRM may be null; the object keeps it alive while it lives.
    explicit IDirect3DRMObject(IDirect3DRM3* rm);
    ~IDirect3DRMObject() override;
    IDirect3DRMObject(const IDirect3DRMObject&) = delete;
    IDirect3DRMObject& operator=(const IDirect3DRMObject&) = delete;

    // The interfaces this object answers besides IUnknown.
    virtual void* Interface(REFIID iid);

private:
    ULONG Count = 1;
    std::string Name;
    IDirect3DRM3* pRM = nullptr;
};

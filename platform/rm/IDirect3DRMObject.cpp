/*
 * Gives the retained-mode objects their shared lifetime, name and interface lookup. The count
 * starts at 1, so the creator owns the first reference.
 */
#include "platform/rm/IDirect3DRMObject.h"

#include "platform/rm/IDirect3DRM3.h"

IDirect3DRMObject::IDirect3DRMObject(IDirect3DRM3* rm) : pRM(rm) {
    if (pRM)
        pRM->AddRef();
}

IDirect3DRMObject::~IDirect3DRMObject() {
    if (pRM) {
        // The name goes first, because the release may destroy pRM.
        pRM->ForgetName(this);
        pRM->Release();
    }
}

ULONG IDirect3DRMObject::AddRef() {
    return ++Count;
}

ULONG IDirect3DRMObject::Release() {
    // Kept in a local because Count is gone after the delete.
    const ULONG left = --Count;
    if (left == 0)
        delete this;
    return left;
}

HRESULT IDirect3DRMObject::QueryInterface(REFIID iid, void** ppv) {
    if (!ppv)
        return E_POINTER;
    // Derived classes answer through Interface; on failure *ppv becomes null.
    void* found = iid == IID_IUnknown ? static_cast<IUnknown*>(this) : Interface(iid);
    *ppv = found;
    if (!found)
        return E_NOINTERFACE;
    // Every interface an object answers shares its count.
    AddRef();
    return S_OK;
}

void* IDirect3DRMObject::Interface(REFIID) {
    return nullptr;
}

HRESULT IDirect3DRMObject::SetName(const char* name) {
    Name = name ? name : "";
    if (pRM)
        pRM->RememberName(this);
    return D3DRM_OK;
}

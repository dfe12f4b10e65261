#pragma once

#include <QImage>

#include "platform/rm/IDirect3DRMObject.h"

// A bitmap loaded from a file, used as a scene background.
class IDirect3DRMTexture3 : public IDirect3DRMObject {
public:
    IDirect3DRMTexture3(IDirect3DRM3* rm, QImage image);

    const QImage& GetImage() const { return Image; }

protected:
    void* Interface(REFIID iid) override;

private:
    QImage Image;
};

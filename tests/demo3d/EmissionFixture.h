#pragma once

#include <QQuaternion>
#include <QVector3D>
#include <map>
#include <utility>

#include "demo3d/Globals.h"
#include "elements/Elt.h"
#include "model/Routine.h"
#include "platform/rm/IDirect3DRMInterpolator.h"
#include "tests/demo3d/FeuilleDemoEssai.h"
#include "tests/demo3d/SceneFixture.h"

// Elements drawn on sheet 1 from an empty routine, emitting into a scene the test opens as the
// demonstration's; the demonstration ends with the test, before the routine is emptied again.
class EmissionFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ReinitialiseRoutine();
        TElt::NbElt = 0;
        pFenDes0 = &Feuille;
    }
    void TearDown() override {
        pDemo = std::move(Globals.pDemo);
        Globals.bInitialized = 0;
        ReinitialiseRoutine();
        pFenDes0 = nullptr;
        SceneFixture::TearDown();
    }

    // The scene built becomes the open demonstration.
    void Ouvre() {
        Globals.pDemo = std::move(pDemo);
        Globals.bInitialized = 1;
    }
    // Every element of the first nbCV kites, kite by kite, in list order.
    static void Emettre(int nbCV = 1) {
        for (int k = 0; k < nbCV; ++k)
            for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
                e->DirectX();
    }
    static const std::map<float, QVector3D>& Positions(int k = 0) {
        return _lpD3DRMIFrameInterpolator[k]->GetPositionKeys();
    }
    static const std::map<float, QQuaternion>& Orientations(int k = 0) {
        return _lpD3DRMIFrameInterpolator[k]->GetOrientationKeys();
    }

    TFeuilleDemoEssai Feuille;
};

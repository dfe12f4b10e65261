/*
 * Times how long a routine's elements take to emit themselves into a scene. Routine fills the
 * global element lists once per size; each iteration then builds a new scene with the clock
 * stopped, times only the walk that calls DirectX on each element, and stops the clock again to
 * count keys and free the scene. The window and the editor frame are made on first use and kept
 * for later runs.
 */
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "elements/TDerapage.h"
#include "elements/TPt.h"
#include "elements/TSegRevo.h"
#include "elements/TSegment.h"
#include "model/Routine.h"
#include "platform/owl/TWindow.h"
#include "platform/rm/IDirect3DRMInterpolator.h"

// Emission of a routine of six kites, 120 and 2000 elements each (segments, Révo segments that
// turn on themselves, skids) into a new scene, as the demonstration command does it. The cost
// per element should not grow with the routine. Run under xvfb-run.

namespace {

TWindow& Fenetre() {
    static TWindow* fenetre = [] {
        auto* f = new TWindow(nullptr, "CV");
        f->Create();
        f->MoveWindow(0, 0, 800, 400);
        f->Show(1);
        return f;
    }();
    return *fenetre;
}

TFenCadre2& Cadre() {
    static TFenCadre2* cadre = new TFenCadre2(nullptr);
    return *cadre;
}

// Empties the lists first, so sizes don't add up. A kite starts with a TPt; the remainder of i by
// 4 picks the kind of the others.
void Routine(int nbElements) {
    ReinitialiseRoutine();
    TFenDessin* f = Cadre().TabFenDessin[0];
    for (int k = 0; k < NbMaxCV; ++k) {
        for (int i = 0; i < nbElements; ++i) {
            // x stays within -100..99 and y within 0..99: kite 1, element 20 gives (-80, 53).
            const TPoint p(i % 200 - 100, (i * 7 + k * 13) % 100);
            TElt* e = nullptr;
            if (i == 0)
                e = new TPt(p, f, Cadre().pFenListe, &TabLElt[k]);
            else if (i % 4 == 3)
                e = new TDerapage(p, f, Cadre().pFenListe, &TabLElt[k]);
            else if (i % 4 == 2)
                e = new TSegRevo(p, f, Cadre().pFenListe, &TabLElt[k],
                                 static_cast<float>(i * 135 % 720 - 360));
            else
                e = new TSegment(p, f, Cadre().pFenListe, &TabLElt[k]);
            // Times are 100 apart, so 120 elements end at 11900, below the 12000 given to the
            // scene.
            e->Sett2Param(static_cast<float>(i * 100));
            TabLElt[k].Append(e);
        }
    }
    nbCV = NbMaxCV;
}

void BM_Emission(benchmark::State& state) {
    const int nbElements = static_cast<int>(state.range(0));
    Routine(nbElements);
    size_t cles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        int ok = 0;
        auto demo = std::make_unique<TD3DDemo>(&Fenetre(), nullptr, &ok, NbMaxCV, nbElements * 100.0f, 1);
        if (!ok) {
            state.SkipWithError("no OpenGL");
            return;
        }
        // Globals takes ownership here; the reset at the end of the iteration frees the scene.
        Globals.pDemo = std::move(demo);
        Globals.bInitialized = 1;
        state.ResumeTiming();
        for (int k = 0; k < NbMaxCV; ++k)
            for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
                e->DirectX();
        state.PauseTiming();
        // Restarted each time, so the counter reports one emission, not the sum over iterations.
        cles = 0;
        for (IDirect3DRMInterpolator* interpolateur : _lpD3DRMIFrameInterpolator)
            cles += interpolateur->GetPositionKeys().size() + interpolateur->GetOrientationKeys().size();
        // Cleared before the scene goes, so the flag is never 1 without one.
        Globals.bInitialized = 0;
        Globals.pDemo.reset();
        state.ResumeTiming();
    }
    state.counters["keys"] = static_cast<double>(cles);
    // The inverted rate gives seconds per element: 7.2 ms for 720 elements reads as 10 µs.
    state.counters["per_element"] =
        benchmark::Counter(static_cast<double>(NbMaxCV * nbElements),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    ReinitialiseRoutine();
}
BENCHMARK(BM_Emission)->Arg(120)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

/*
 * Each measure gets its scene from SixKites, drawn in one window they share, and stops with an
 * error when that returns null. The two kite measures differ only in the options they hand to
 * Images; the floor clears and updates the device itself, and the rebuild measure watches resident
 * memory across a hundred scenes. The keys and the start flag live in globals, so scenes are built
 * one after another.
 */
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "platform/owl/TWindow.h"
#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/rm/IDirect3DRMFrame3.h"
#include "platform/rm/IDirect3DRMInterpolator.h"
#include "platform/rm/IDirect3DRMViewport2.h"

// The demonstration's frame at 800 × 400 with six kites, with nothing else and with the ground,
// the numbers and the traces, against the floor of a frame that only clears to the backdrop,
// each read back so that the drawing is done; and the memory left by rebuilding the
// demonstration again and again. Run under xvfb-run.

namespace {

constexpr int Largeur = 800;
constexpr int Hauteur = 400;

// Built on the first call and never deleted: it outlives every demonstration that holds its
// address, and no destructor runs at exit after the QApplication is gone.
TWindow& Fenetre() {
    static TWindow* fenetre = [] {
        auto* f = new TWindow(nullptr, "CV");
        f->Create();
        f->MoveWindow(0, 0, Largeur, Hauteur);
        f->Show(1);
        return f;
    }();
    return *fenetre;
}

// Six kites flying across the area, each with a few keys.
std::unique_ptr<TD3DDemo> SixKites() {
    int ok = 0;
    auto demo = std::make_unique<TD3DDemo>(&Fenetre(), nullptr, &ok, 6, 100000, 1);
    // The constructor reports through ok; on failure the demonstration is destroyed here and the
    // caller must test for null.
    if (!ok)
        return nullptr;
    for (int i = 0; i < 6; ++i) {
        IDirect3DRMFrame3* cles = nullptr;
        _lpD3DRMIFrameInterpolator[i]->QueryInterface(IID_IDirect3DRMFrame3, reinterpret_cast<void**>(&cles));
        // SetIndex comes first because position and orientation are stored in the key at the
        // current index. Keys run from 0 to 95000, inside the 100000 given to the constructor.
        // Kite 0 swings between x = -90 and -70 at y = 20, kite 5 between 60 and 80 at y = 70,
        // each leaning 45 degrees to alternate sides.
        for (int k = 0; k < 20; ++k) {
            _lpD3DRMIFrameInterpolator[i]->SetIndex(float(k * 5000));
            cles->SetPosition(_lpD3DRMF3World, -90.0f + 30 * i + (k % 2) * 20, 20.0f + 10 * i, 0);
            cles->SetOrientation(_lpD3DRMF3World, 0, 0, 1, k % 2 ? 1.0f : -1.0f, 1, 0);
        }
        // Gives back the reference that QueryInterface added.
        cles->Release();
    }
    demo->Mode = ModeAvant;
    _Debut = true;
    return demo;
}

// The second field of statm counts resident pages, taken as 4 KiB each: 25000 pages give 100000
// kB. A failed read gives 0.
long RssKilobytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

void Images(benchmark::State& state, const TOptionsDemo& options) {
    std::unique_ptr<TD3DDemo> demo = SixKites();
    if (!demo) {
        state.SkipWithError("no OpenGL");
        return;
    }
    demo->Options = options;
    for (auto _ : state) {
        demo->Go();
        benchmark::DoNotOptimize(demo->pDevice->GrabImage());
    }
}

void BM_FrameSixKites(benchmark::State& state) {
    Images(state, OptionsAucune);
}
BENCHMARK(BM_FrameSixKites)->Unit(benchmark::kMillisecond);

void BM_FrameSixKitesGroundNumbersTraces(benchmark::State& state) {
    Images(state, {true, true, true});
}
BENCHMARK(BM_FrameSixKitesGroundNumbersTraces)->Unit(benchmark::kMillisecond);

// Go is never called, so the kites are built but not advanced or drawn by it.
void BM_FrameBackdropOnly(benchmark::State& state) {
    std::unique_ptr<TD3DDemo> demo = SixKites();
    if (!demo) {
        state.SkipWithError("no OpenGL");
        return;
    }
    for (auto _ : state) {
        demo->pViewport->Clear(D3DRMCLEAR_ALL);
        demo->pDevice->Update();
        benchmark::DoNotOptimize(demo->pDevice->GrabImage());
    }
}
BENCHMARK(BM_FrameBackdropOnly)->Unit(benchmark::kMillisecond);

void BM_HundredRebuilds(benchmark::State& state) {
    for (auto _ : state) {
        long apresDeux = 0;
        for (int n = 1; n <= 100; ++n) {
            std::unique_ptr<TD3DDemo> demo = SixKites();
            if (!demo) {
                state.SkipWithError("no OpenGL");
                return;
            }
            demo->Go();
            demo.reset();
            QCoreApplication::processEvents();
            // The baseline is the second rebuild, read once its scene is destroyed, so what is
            // allocated once at first use does not count as growth; 98 rebuilds follow.
            if (n == 2)
                apresDeux = RssKilobytes();
        }
        state.counters["rss_after_2_kB"] = double(apresDeux);
        state.counters["rss_after_100_kB"] = double(RssKilobytes());
        state.counters["growth_kB"] = double(RssKilobytes() - apresDeux);
    }
}
BENCHMARK(BM_HundredRebuilds)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

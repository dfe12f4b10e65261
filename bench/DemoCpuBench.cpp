#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLWidget>
#include <QTimer>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/TApp.h"
#include "bench/support/DossiersBanc.h"
#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TFenApp.h"
#include "demo3d/TFenCadre.h"
#include "editor/TFenCadre2.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"
#include "resources/MenuDemo.h"
#include "tools/routines/RoutineBanc.h"

// The whole program with both windows open on a routine of six kites of 120 elements, its
// demonstration 800 pixels wide: the share of a core the process uses over 10 s paused (as a new
// demonstration starts), stopped (held at the start time, "Début") and playing, and while
// playing the time between frames shown and the time to make each frame (from the idle call
// that drew it to the end of its swap). Run under xvfb-run; --secondes=N shortens each phase;
// --options=<letters> draws, besides the kites, what the letters name (s the ground and the flight
// window, n the numbers, t the traces; "-" for nothing) instead of what the menu starts with.

namespace {

double CpuSecondes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double Centile(std::vector<double> v, double q) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(q * double(v.size())))];
}

// The application, timing its idle calls: the last one before a frame is painted drew it.
class TAppMesuree : public TApp {
public:
    using TApp::TApp;
    bool IdleAction(long n) override {
        DernierIdle = Horloge.nsecsElapsed();
        return TApp::IdleAction(n);
    }
    QElapsedTimer Horloge;
    qint64 DernierIdle = 0;
};

struct TPhase {
    const char* Nom;
    unsigned Commande;
};

} // namespace

int main(int argc, char** argv) {
    int secondes = 10;
    std::string options;
    bool optionsDonnees = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--secondes=", 0) == 0)
            secondes = std::max(1, std::atoi(argv[i] + 11));
        if (argument.rfind("--options=", 0) == 0) {
            options = argument.substr(10);
            optionsDonnees = true;
        }
    }
    const std::string routine = (std::filesystem::temp_directory_path() / "voltige-democpu.rou").string();
    if (!EcritRoutineBanc(routine, 120))
        return 1;

    DossiersUtilisateurBanc(argv[0]);
    TAppMesuree app(routine);
    app.Horloge.start();
    TInteractionSeam::SetScripted(true);
    const TPhase phases[] = {{"pause", 0}, {"stopped", CM_DEBUT}, {"playing", CM_LECTURE}};
    std::vector<double> intervalles, rendus;
    bool mesureImages = false;
    QOpenGLWidget* vue = nullptr;
    QMetaObject::Connection swaps;

    // A frame shown is a paint of the GL view (the window may be composed again without one, for
    // its other widgets); it was made by the last idle call, and is on the screen at the next swap.
    struct TFiltre : QObject {
        TAppMesuree* App;
        bool* Mesure;
        qint64 Debut = 0, DernierePeinture = 0;
        std::vector<double>* Intervalles;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() != QEvent::Paint)
                return false;
            const qint64 t = App->Horloge.nsecsElapsed();
            if (*Mesure && DernierePeinture)
                Intervalles->push_back(double(t - DernierePeinture) / 1e6);
            DernierePeinture = t;
            Debut = App->DernierIdle;
            return false;
        }
    } filtre;
    filtre.App = &app;
    filtre.Mesure = &mesureImages;
    filtre.Intervalles = &intervalles;

    int phase = -1;
    double cpu0 = 0;
    qint64 mur0 = 0;
    QTimer pas;
    pas.setSingleShot(true);
    QObject::connect(&pas, &QTimer::timeout, [&] {
        if (phase >= 0) {
            const double cpu = CpuSecondes() - cpu0;
            const double mur = double(app.Horloge.nsecsElapsed() - mur0) / 1e9;
            std::printf("%-8s cpu %5.1f %% of a core over %.1f s\n", phases[phase].Nom, 100 * cpu / mur, mur);
        }
        mesureImages = false;
        if (++phase == int(std::size(phases))) {
            std::printf("playing frames: %zu, interval median %.2f ms, p95 %.2f ms; render median %.2f ms, "
                        "p95 %.2f ms\n",
                        intervalles.size(), Centile(intervalles, 0.5), Centile(intervalles, 0.95),
                        Centile(rendus, 0.5), Centile(rendus, 0.95));
            TInteractionSeam::QueueAnswer(IDOK);
            app.pFenCadreEditeur->Close();
            return;
        }
        TFenCadre* demo = app.pFenCadreDemo.get();
        // Every resize of the window makes a new view.
        QObject::disconnect(swaps);
        vue = demo->GetHandle()->findChild<QOpenGLWidget*>();
        if (vue) {
            vue->installEventFilter(&filtre);
            swaps = QObject::connect(vue, &QOpenGLWidget::frameSwapped, [&] {
                if (mesureImages && filtre.Debut)
                    rendus.push_back(double(app.Horloge.nsecsElapsed() - filtre.Debut) / 1e6);
                filtre.Debut = 0;
            });
        }
        if (phases[phase].Commande)
            demo->EvCommand(phases[phase].Commande);
        mesureImages = phases[phase].Commande == CM_LECTURE;
        filtre.DernierePeinture = 0;
        cpu0 = CpuSecondes();
        mur0 = app.Horloge.nsecsElapsed();
        pas.start(secondes * 1000);
    });
    // The routine opens at the first idle call; its demonstration is built paused.
    QTimer::singleShot(2000, [&] {
        app.pFenCadreDemo->MoveWindow(300, 100, 816, 500);
        if (!optionsDonnees)
            return;
        const TOptionsDemo actuelles = pFenAppDemo->Options;
        const std::pair<bool, unsigned> choix[] = {{actuelles.bSol, CM_SOLFENETRE},
                                                   {actuelles.bNumeros, CM_NUMEROSCV},
                                                   {actuelles.bTraces, CM_TRACES}};
        const char lettres[] = {'s', 'n', 't'};
        for (int k = 0; k < 3; ++k)
            if (choix[k].first != (options.find(lettres[k]) != std::string::npos))
                app.pFenCadreDemo->EvCommand(choix[k].second);
    });
    pas.start(3500);
    const int code = app.Run();
    if (!vue)
        std::printf("no OpenGL view: run under xvfb-run\n");
    return code;
}

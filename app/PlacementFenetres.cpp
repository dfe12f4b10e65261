#include "app/PlacementFenetres.h"

#include <algorithm>

#include "demo3d/TFenCadre.h"
#include "editor/TFenCadre2.h"
#include "platform/owl/TControlBar.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/WindowPlacement.h"

namespace {

constexpr const char* CleEditeur = "editeur";
constexpr const char* CleDemo = "demo";
// The editor's share of the screen's width; the demonstration takes the rest.
constexpr int PartEditeur = 55;
constexpr int NbBarresVisibles = 6;
// A property bar and the gap between kites, with room to spare.
constexpr int HauteurBarre = 24;
constexpr int HauteurOnglets = 31;
// A sheet this wide shows the numbers of its axes.
constexpr int LargeurFeuilleUtile = 420;
// What the demonstration keeps beside the editor at the least.
constexpr int LargeurMinDemo = 200;
// Before a window is first shown its title and borders are not known yet.
constexpr TSize DecorationSupposee(8, 32);

bool DecorationConnue(const TWindow& fenetre) {
    const TSize d = WindowDecoration(fenetre);
    return d.cx != 0 || d.cy != 0;
}

TSize Decoration(const TWindow& fenetre) {
    return DecorationConnue(fenetre) ? WindowDecoration(fenetre) : DecorationSupposee;
}

// Places the window by its outer rectangle, the title and borders it will have included.
void Place(TWindow& fenetre, int x, int y, int largeur, int hauteur) {
    const TSize reserve = DecorationConnue(fenetre) ? TSize() : DecorationSupposee;
    fenetre.MoveWindow(x, y, largeur - reserve.cx, hauteur - reserve.cy);
}

// The editor's height, outside, for a client width: menu, tool bar, tabs, the sheet (half its
// width), the bars and the status bar.
int HauteurEditeur(const TFenCadre2& editeur, int largeur) {
    return Decoration(editeur).cy + MenuBarSize(editeur).cy + editeur.ControlBar->GetHeightForWidth(largeur) +
           HauteurOnglets + largeur / 2 + NbBarresVisibles * HauteurBarre + editeur.StatusBar->GetHeight();
}

// The editor takes its share of the screen's width, narrowed until six bars fit under the sheet,
// but never so narrow that its menu bar hides a menu or the sheet its axis numbers: on a small
// screen the pane shows the bars there is room for.
void PlacePremiereFois(TFenCadre2& editeur, TFenCadre& demo) {
    const TRect ecran = AvailableScreenArea();
    const TSize decoEditeur = Decoration(editeur);
    const int largeurMin = std::min(std::max(MenuBarSize(editeur).cx, LargeurFeuilleUtile),
                                    ecran.Width() - decoEditeur.cx - LargeurMinDemo);
    int largeur = std::max(ecran.Width() * PartEditeur / 100 - decoEditeur.cx, largeurMin);
    while (largeur > largeurMin && HauteurEditeur(editeur, largeur) > ecran.Height())
        largeur = std::max(largeur - 10, largeurMin);
    const int largeurEditeur = largeur + decoEditeur.cx;
    Place(editeur, ecran.left, ecran.top, largeurEditeur, ecran.Height());
    // The demonstration's height follows its width (a 3D view twice as wide as high).
    Place(demo, ecran.left + largeurEditeur, ecran.top, ecran.Width() - largeurEditeur, ecran.Height() / 2);
    KeepOnScreen(editeur);
    KeepOnScreen(demo);
}

} // namespace

void PlaceFenetres(TFenCadre2& editeur, TFenCadre& demo) {
    const bool editeurRendu = RestoreWindowPlacement(editeur, CleEditeur);
    const bool demoRendue = RestoreWindowPlacement(demo, CleDemo);
    if (!editeurRendu || !demoRendue)
        PlacePremiereFois(editeur, demo);
    SaveWindowPlacementOnQuit(editeur, CleEditeur);
    SaveWindowPlacementOnQuit(demo, CleDemo);
}

#pragma once

#include <QWidget>

#include <vector>

#include "music/TAppels.h"
#include "music/TResumeAudio.h"

class TChronologie;
class TElt;

// The timeline's drawing: the time ruler, the calls, the waveform with the beats, the sheets, and one
// row per kite with its elements as blocks; the mouse picks a block, drags its end, moves the clock on
// the ruler, and adds, drags, edits and deletes the calls on their row. Its horizontal axis is routine time in hundredths, Gauche at the left edge, Echelle
// pixels a hundredth.
class TToileChronologie : public QWidget {
public:
    static constexpr int HautRegle = 20;
    static constexpr int HautAppels = 16;
    static constexpr int HautOnde = 38;
    static constexpr int HautFeuilles = 14;
    // The tops of the rows under the ruler.
    static constexpr int YAppels = HautRegle;
    static constexpr int YOnde = YAppels + HautAppels;
    static constexpr int YFeuilles = YOnde + HautOnde;
    static constexpr int YLignes = YFeuilles + HautFeuilles;
    static constexpr int HautLigneMin = 13;
    static constexpr int HautLigneMax = 24;
    // How near a block's end the mouse takes it, and a beat snaps it, in pixels.
    static constexpr int PriseBord = 4;
    static constexpr int PorteeAimant = 8;
    static constexpr double EchelleMin = 1e-4;
    static constexpr double EchelleMax = 20;

    TToileChronologie(TChronologie& chronologie, QWidget* parent);

    double XDe(double t) const { return (t - Gauche) * Echelle; }
    double TDe(double x) const { return Gauche + x / Echelle; }
    double GetGauche() const { return Gauche; }
    double GetEchelle() const { return Echelle; }
    // The view; told to the pane, which keeps it when the user changed it.
    void SetVue(double gauche, double echelle, bool parUtilisateur = true);
    // Zooms by facteur about the pixel x, and fits the routine (and the music) to the width.
    void Zoome(double x, double facteur);
    void ToutVoir(bool parUtilisateur = true);

    int HautLigne() const;
    int HautLignes() const { return height() - YLignes; }
    int HautDe(int k) const { return YLignes + k * HautLigne(); }
    // The rectangle of the time range t0 to t1 on the rows of kites cv0 to cv1, widened to what the
    // blocks draw around their edges (labels, marks, connectors).
    QRect Rect(float t0, float t1, int cv0, int cv1) const;

    // An end being dragged: its element and the time it would get.
    TElt* EltTire() const { return Tire; }
    int TempsTire() const { return TempsBord; }

    // The call chosen on the calls' row (an index of AppelsRoutine), -1 for none; Delete deletes it,
    // Left and Right move it to the beat before or after (a tenth of a second without a tempo, a
    // hundredth with Shift).
    int GetAppelChoisi() const { return AppelChoisi; }
    void ChoisitAppel(int i);
    // The call under the pixel x of the calls' row, -1 for none: the nearest mark within reach, else
    // the label under x.
    int ToucheAppel(double x) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    struct TTouche {
        TElt* Elt = nullptr;
        int CV = -1;
        bool Bord = false;
        float Debut = 0;
    };
    TTouche Touche(const QPointF& p) const;
    // The end time for the mouse at x: snapped to the nearest beat within reach unless libre.
    int TempsPour(double x, bool libre, float debut) const;
    // The time for the mouse at x, snapped as an end is.
    double Aimante(double x, bool libre) const;
    int TempsAppelPour(double x, bool libre) const;
    // Where the arrow keys take a call at t: sens -1 or 1, by a hundredth when fin.
    int TempsVoisin(int t, int sens, bool fin) const;
    // The label of call i drawn with its mark at x, and the rectangle it takes on the calls' row.
    QString Etiquette(int i) const;
    QRectF BoiteAppel(int i, double x) const;

    void PeintRegle(class QPainter& p, const QRect& r);
    void PeintOnde(QPainter& p, const QRect& r);
    void PeintFeuilles(QPainter& p, const QRect& r);
    void PeintLignes(QPainter& p, const QRect& r);
    void PeintAlertes(QPainter& p, const QRect& r);
    void PeintAppels(QPainter& p, const QRect& r);
    void PeintRepereAppel(QPainter& p);
    // The calls changed (an edit, an undo, a routine read): the chosen call stays chosen where it
    // went, a drag whose call went is given up.
    void AppelsChanges();
    // A call's time as the row shows it: the dragged call where the mouse takes it.
    int TempsAffiche(int i) const;

    TChronologie& Chrono;
    double Gauche = 0;
    double Echelle = 0.5;
    enum class TGeste { Aucun, Horloge, Bord, Bloc, Appel } Geste = TGeste::Aucun;
    TElt* Tire = nullptr;
    float DebutTire = 0;
    int TempsBord = 0;
    int AppelChoisi = -1;
    TAppel Choisi;
    int AppelTire = -1;
    int TempsAppel = 0;
    // From the mouse to the dragged call's mark, so that a call taken by its label does not jump.
    double DecalageAppel = 0;
    std::vector<TResumeAudio::TPaire> Colonnes;
};

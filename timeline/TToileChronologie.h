#pragma once

#include <QWidget>

#include <vector>

#include "music/TResumeAudio.h"

class TChronologie;
class TElt;

// The timeline's drawing: the time ruler, the waveform with the beats, the sheets, and one row per
// kite with its elements as blocks; the mouse picks a block, drags its end, and moves the clock on
// the ruler. Its horizontal axis is routine time in hundredths, Gauche at the left edge, Echelle
// pixels a hundredth.
class TToileChronologie : public QWidget {
public:
    static constexpr int HautRegle = 20;
    static constexpr int HautOnde = 38;
    static constexpr int HautFeuilles = 14;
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
    int HautLignes() const { return height() - HautRegle - HautOnde - HautFeuilles; }
    int HautDe(int k) const { return HautRegle + HautOnde + HautFeuilles + k * HautLigne(); }
    // The rectangle of the time range t0 to t1 on the rows of kites cv0 to cv1, widened to what the
    // blocks draw around their edges (labels, marks, connectors).
    QRect Rect(float t0, float t1, int cv0, int cv1) const;

    // An end being dragged: its element and the time it would get.
    TElt* EltTire() const { return Tire; }
    int TempsTire() const { return TempsBord; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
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

    void PeintRegle(class QPainter& p, const QRect& r);
    void PeintOnde(QPainter& p, const QRect& r);
    void PeintFeuilles(QPainter& p, const QRect& r);
    void PeintLignes(QPainter& p, const QRect& r);
    void PeintAlertes(QPainter& p, const QRect& r);

    TChronologie& Chrono;
    double Gauche = 0;
    double Echelle = 0.5;
    enum class TGeste { Aucun, Horloge, Bord, Bloc } Geste = TGeste::Aucun;
    TElt* Tire = nullptr;
    float DebutTire = 0;
    int TempsBord = 0;
    std::vector<TResumeAudio::TPaire> Colonnes;
};

#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

#include "music/AnnonceAppels.h"

class TCarteTempo;

// The calls over the demonstration's 3D view, at its top middle: the call just made, large, for half
// a second after its time, and under it the next one with the time left before it. It follows the
// demonstration's clock and the routine's calls; it is hidden while there is nothing to show.
class TIncrustationAppels : public QWidget {
public:
    // Over vue, the demonstration window's client; tempo answers the routine's tempo map.
    TIncrustationAppels(QWidget* vue, std::function<const TCarteTempo&()> tempo);

    // What is shown for the clock at t.
    void Montre(double t);
    const TAnnonceAppels& Annonce() const { return Texte; }

    // Made over the demonstration window once its clock is shown (TFenCadre::AfficherTemps), for the
    // life of the editor frame; Retire takes it away.
    static void Installe(std::function<const TCarteTempo&()> tempo);
    static void Retire();
    static TIncrustationAppels* Courante();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Place();

    std::function<const TCarteTempo&()> Tempo;
    TAnnonceAppels Texte;
    double Temps = -1;
    static inline QPointer<TIncrustationAppels> pCourante;
};

#pragma once

#include <memory>
#include <string>

class QPainter;
class QRect;

// What the flight books take from the editor: a sheet drawn as printing draws it.
class TDessinFeuille {
public:
    virtual ~TDessinFeuille() = default;
    // Sheet numFeuille in the device rectangle cellule of painter (twice as wide as high), kite
    // cv's path (its index) bold in its colour and the others' light grey.
    virtual void PeintFeuille(QPainter& painter, int numFeuille, const QRect& cellule, int cv) = 0;
};

// The pilots' flight books of the routine being edited, in one A4 PDF of vector pages with its
// fonts embedded: for each kite a cover, each sheet it flies on (its start and end marked, the
// sheet's calls in the margin) and the table of its elements in time order; then the caller's
// script. The pages are drawn one a step into memory, so that a progress dialog can show and
// cancel between two; the file is written only once every page is drawn, through the atomic
// save, so that a cancelled or failed export leaves nothing half written.
class TCarnetsPdf {
public:
    // The times are those the elements hold, bar.beat from the sidecar's tempo map.
    explicit TCarnetsPdf(TDessinFeuille& dessin);
    ~TCarnetsPdf();
    TCarnetsPdf(const TCarnetsPdf&) = delete;
    TCarnetsPdf& operator=(const TCarnetsPdf&) = delete;

    // Draws the next page; false once every page is drawn.
    bool Etape();
    // The part of the pages drawn, in percent.
    int Progression() const;
    int NbPages() const;
    // Draws what is left and writes the books to chemin: the reason of a failure in French, or
    // empty.
    std::string Ecrit(const std::string& chemin);

private:
    struct TDonnees;
    std::unique_ptr<TDonnees> D;
};

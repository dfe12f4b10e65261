#pragma once

#include <memory>
#include <string>

#include "elements/Elt.h"
#include "model/TListeCV.h"

class TBoitePeinture;

// A figure file inserted as one element of a kite's trajectory. The figure's own elements keep
// the file's coordinates and times, mirrored about the logical origin as Transformation says; the
// sheet shows the labelled chord from the figure's start to its end (and, with "Formes des
// figures", the path of the elements lightly under it), and the demonstration flies the elements
// themselves, re-anchored at the figure's start.
class TFigure : public TElt {
public:
    // Built from the figure file fichier, read through the sheet.
    TFigure(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, const char* fichier,
            bool);
    // An empty shell, which Copie fills.
    TFigure(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool);

    // Also brings the figure's elements into the mirror state transformation (552 leaves them).
    void Set(int num, int contrainte, float t2, float duree, int transformation);

    void Paint(TDC& dc, int feuille, bool enSelection) override;
    void Translate(int dx, int dy, bool avecDebut) override;
    // The predecessor's end point plus Ecart, stored and answered.
    TPointf Getp2() override;
    // The predecessor's end point as it stands plus Ecart, nothing stored.
    TPointf Getp2Param() override;
    void SetV(float v2) override;
    TVect GetVDir() override;
    TRect GetRectEcran(TDC& dc) override;
    bool Clic(TDC& dc, int feuille, const TPoint& p) override;
    void Invalid(TDC& dc, bool voisins, int sens) override;
    void OpenBD() override;
    bool IsCalculV() override;
    float CalculLongueur() override;
    float GetDureeConstante() override;
    TElt* Copie(TListeCV* liste, bool memeNum) override;
    // Mirrors the end point and every element of the figure, and composes the mirror state.
    void Transforme(TPointf o, TPointf n, int mode) override;
    void Enregistrer(int fichier, int decalFeuille, float decalTemps) override;
    void DirectX() override;
    TRect GetRectPeinture(TDC& dc) override;

    // Names the figure nom, as shown, and octets, as files name it: a figure read from a file
    // made on another machine keeps there the bytes it was named with.
    void Nomme(const std::string& nom, const std::string& octets);
    // The two characters shown on the sheet.
    std::string Etiquette() const;
    // The end point's handle would cover the label of a small figure.
    bool IsPoigneeVisible() const;

    std::unique_ptr<TListeCV> pListeFigure;
    // The figure file as it was read, shared by the copies: what the figure is made of, whatever
    // becomes of the file.
    std::shared_ptr<const std::string> Octets;
    // The file name before its first '.', at most 7 characters.
    std::string NomCourt;
    std::string Chemin;
    // Chemin without its folders.
    std::string NomFichier;
    // NomFichier as the files written name it.
    std::string OctetsNom;
    // From the end point of the figure's first element to that of its last.
    TPointf Ecart;
    // 552 as read, 553 mirrored about the x axis, 554 about the y axis, 555 about the origin.
    int32 Transformation = 552;

private:
    // The marker and the label at the middle of the chord from s to e, device points.
    void AjouteMarque(TBoitePeinture& boite, const TPoint& s, const TPoint& e);
    TElt* Premier() const;
    TElt* Dernier() const;
    void CalculEcart();
};

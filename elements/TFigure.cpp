#include "elements/TFigure.h"

#include <cmath>

#include "elements/BoitePeinture.h"
#include "elements/CadrePeinture.h"
#include "elements/ChampsLigne.h"
#include "elements/FormeVol.h"
#include "elements/TBD.h"
#include "elements/TConstructeurCV.h"
#include "elements/TFeuille.h"
#include "elements/TrajetDroit.h"
#include "elements/Troncature.h"
#include "platform/win/Strings.h"
#include "platform/win/TDC.h"
#include "platform/win/TFont.h"

namespace {

constexpr int Parallele = 552;

std::string SansDossier(const std::string& chemin) {
    const auto separateur = chemin.find_last_of("/\\");
    return separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
}

// The first n characters of a UTF-8 text, never cutting one in two.
std::string Debut(const std::string& texte, int n) {
    std::size_t i = 0;
    for (int nb = 0; i < texte.size(); ++i) {
        const bool suite = (static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80;
        if (!suite && nb++ == n)
            break;
    }
    return texte.substr(0, i);
}

bool EstMiroir(int code) {
    return code >= Parallele && code <= 555;
}

// The mirror states form a group in which each mirror is its own inverse: with 553 the bit of the
// x axis and 554 that of the y axis, 555 holds both, and composing is an exclusive or.
int Compose(int etat, int miroir) {
    if (!EstMiroir(etat) || !EstMiroir(miroir))
        return etat;
    return Parallele + ((etat - Parallele) ^ (miroir - Parallele));
}

TColor Inverse(const TColor& c) {
    return TColor(~c.GetValue() & 0xFFFFFFu);
}

} // namespace

TFigure::TFigure(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool)
    : TElt(p, pFen, pFenListe, pListeCV), pListeFigure(std::make_unique<TListeCV>()) {
    Contrainte = ContrainteDuree;
}

TFigure::TFigure(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV,
                 const char* fichier, bool)
    : TFigure(p, pFen, pFenListe, pListeCV, true) {
    Chemin = fichier ? fichier : "";
    auto octets = std::make_shared<std::string>();
    if (pFen)
        if (TListeCV* lue = pFen->OuvrirFigure(Chemin.c_str(), octets.get()))
            pListeFigure.reset(lue);
    Octets = std::move(octets);
    // Only the figure itself keeps a number: those its elements took while read are given back.
    NbElt -= pListeFigure->nbNoeud();
    Nomme(SansDossier(Chemin), SansDossier(Chemin));
    CalculEcart();
    if (TElt* premier = Premier())
        Duree = Dernier()->Gett2Param() - premier->Gett2Param();
    for (TElt* e = Premier(); e; e = e->GetEltSuivant()) {
        e->Num = -Num;
        e->pListeCV = pListeCV;
        e->SetpFen(pFen);
    }
}

TElt* TFigure::Premier() const {
    return static_cast<TElt*>(pListeFigure->Init2());
}

TElt* TFigure::Dernier() const {
    return static_cast<TElt*>(pListeFigure->VaFin2());
}

void TFigure::CalculEcart() {
    TElt* premier = Premier();
    if (!premier) {
        Ecart = TPointf();
        return;
    }
    const TPointf debut = premier->Getp2Param();
    const TPointf fin = Dernier()->Getp2Param();
    Ecart = TPointf(fin.x - debut.x, fin.y - debut.y);
}

void TFigure::Set(int, int contrainte, float t2, float duree, int transformation) {
    Contrainte = contrainte;
    Transformation = transformation;
    Sett2(t2);
    Duree = duree;
    if (pBD)
        pBD->MiseAJourContrainte();
    for (TElt* e = Premier(); e; e = e->GetEltSuivant())
        e->Transforme(TPointf(), TPointf(), transformation);
    CalculEcart();
}

void TFigure::Nomme(const std::string& nom, const std::string& octets) {
    NomFichier = nom;
    OctetsNom = octets;
    NomCourt = Debut(NomFichier.substr(0, NomFichier.find('.')), 7);
}

std::string TFigure::Etiquette() const {
    return Debut(NomCourt, 2);
}

bool TFigure::IsPoigneeVisible() const {
    return std::fabs(std::trunc(Ecart.x)) > 18.0f || std::fabs(std::trunc(Ecart.y)) > 16.0f;
}

void TFigure::Paint(TDC& dc, int feuille, bool enSelection) {
    TElt* precedent = GetEltPrecedent();
    if (!precedent || !TCadrePeinture::EstSurFeuille(*this, feuille))
        return;
    const TPointf fin = Getp2();
    TCadrePeinture cadre(*this, dc, enSelection);
    const TPoint s = cadre.Point(precedent->Getp2Param());
    const TPoint e = cadre.Point(fin);
    if (pFen->IsFormesFigures())
        PaintForme(cadre, dc, FormeFigure(*this));
    cadre.PlumeTrajet();
    dc.MoveTo(s);
    dc.LineTo(e);

    const TPoint m((s.x + e.x) / 2, (s.y + e.y) / 2);
    const int e8 = cadre.Ech(8);
    const int e10 = cadre.Ech(10);
    const TPoint marque[] = {
        {m.x - e10, m.y - e8}, {m.x + e8, m.y - e8}, {m.x + e8, m.y + e8}, {m.x - e10, m.y + e8}};
    cadre.PlumeMarque();
    cadre.BrosseMarque(cadre.Marque());
    dc.Polygon(marque, 4);

    const float ech = pFen->GetEchIE();
    const TColor couleur = GetCouleur();
    dc.SelectObject(TFont("Arial", Tronque(14 * ech), 0, 0, 0, FW_NORMAL));
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.SetBkColor(cadre.Courant() ? couleur : TColor::White);
    dc.SetTextColor(cadre.Courant() ? Inverse(couleur) : couleur);
    dc.TextOut(TPoint(m.x, Tronque(m.y - 7 * ech)), Etiquette());
    dc.SetBkColor(TColor::White);

    cadre.Termine();
    cadre.PlumeMarque();
    PaintChangeFeuille(dc);
    if (cadre.Courant() && IsPoigneeVisible())
        PaintPoignee(dc, fin);
    PaintSynchro(dc);
}

// The end follows the start: within a dragged range the predecessor has moved already, and moving
// the end by as much again would leave it off its start plus Ecart.
void TFigure::Translate(int dx, int dy, bool avecDebut) {
    TElt* precedent = GetEltPrecedent();
    if (avecDebut && precedent) {
        const TPointf debut = precedent->Getp2Param();
        precedent->Setpp2(TPointf(debut.x + dx, debut.y + dy));
    }
    Getp2();
}

TPointf TFigure::Getp2() {
    if (GetEltPrecedent())
        Setpp2(Getp2Param());
    return TElt::Getp2Param();
}

TPointf TFigure::Getp2Param() {
    if (TElt* precedent = GetEltPrecedent()) {
        const TPointf debut = precedent->Getp2Param();
        return TPointf(debut.x + Ecart.x, debut.y + Ecart.y);
    }
    return TElt::Getp2Param();
}

// The figure lasts as long as in its file: there is no speed to set.
void TFigure::SetV(float) {}

// An empty figure leaves the kite heading as it came.
TVect TFigure::GetVDir() {
    if (TElt* dernier = Dernier())
        return dernier->GetVDir();
    TElt* precedent = GetEltPrecedent();
    return precedent ? precedent->GetVDir() : TVect();
}

TRect TFigure::GetRectPeinture(TDC& dc) {
    return RectPeintureDroite(
        *this, dc, [this](TBoitePeinture& boite, const TPoint& s, const TPoint& e, const TPointf& fin) {
            AjouteMarque(boite, s, e);
            if (pFen->IsFormesFigures())
                AjouteForme(boite, FormeFigure(*this));
            boite.Reperes(fin);
        });
}

void TFigure::AjouteMarque(TBoitePeinture& boite, const TPoint& s, const TPoint& e) {
    const TPoint m((s.x + e.x) / 2, (s.y + e.y) / 2);
    boite.Ajoute(m, boite.Ech(10));
    const float ech = pFen->GetEchIE();
    boite.Texte(TPoint(m.x, Tronque(m.y - 7 * ech)), Tronque(14 * ech), Etiquette());
}

TRect TFigure::GetRectEcran(TDC&) {
    Getp2();
    return GetRectEcranDroit(*this, {11, 9, 9, 9});
}

bool TFigure::Clic(TDC&, int feuille, const TPoint& p) {
    return ClicDroit(*this, feuille, p);
}

// The figure's end follows its start, and the next element starts at that end: both neighbours
// are redrawn whatever the caller asks. The label of a short chord is wider than its rectangle.
void TFigure::Invalid(TDC& dc, bool, int sens) {
    if (!pFen || !IsDansListeCV())
        return;
    TBoitePeinture boite(*this, dc);
    boite.Ajoute(GetRectEcran(dc));
    if (TElt* precedent = GetEltPrecedent())
        AjouteMarque(boite, boite.Point(precedent->Getp2Param()), boite.Point(Getp2Param()));
    if (pFen->IsFormesFigures())
        AjouteForme(boite, FormeFigure(*this));
    InvalideAvecEtiquettes(dc, boite.Rect());
    if (sens == 1 || sens == 2)
        if (TElt* suivant = GetEltSuivant())
            suivant->Invalid(dc, false, 1);
    if (sens == 0 || sens == 2)
        if (TElt* precedent = GetEltPrecedent())
            precedent->Invalid(dc, false, 0);
}

void TFigure::OpenBD() {
    DemandeBD();
}

bool TFigure::IsCalculV() {
    return true;
}

float TFigure::CalculLongueur() {
    return 0.0f;
}

float TFigure::GetDureeConstante() {
    return Duree;
}

TElt* TFigure::Copie(TListeCV* liste, bool memeNum) {
    const TPointf p = Getp2Param();
    auto* copie = new TFigure(TPoint(Tronque(p.x), Tronque(p.y)), pFen, pFenListe, liste, true);
    Copie2(copie, memeNum);
    copie->Duree = Duree;
    copie->Ecart = Ecart;
    copie->Transformation = Transformation;
    copie->Chemin = Chemin;
    copie->Octets = Octets;
    copie->NomFichier = NomFichier;
    copie->OctetsNom = OctetsNom;
    copie->NomCourt = NomCourt;
    for (TElt* e = Premier(); e; e = e->GetEltSuivant())
        copie->pListeFigure->Append(e->Copie(liste, true));
    return copie;
}

void TFigure::Transforme(TPointf o, TPointf n, int mode) {
    TElt::Transforme(o, n, mode);
    for (TElt* e = Premier(); e; e = e->GetEltSuivant())
        e->Transforme(o, n, mode);
    Transformation = Compose(Transformation, mode);
    if (mode == 553 || mode == 555)
        Ecart.y = -Ecart.y;
    if (mode == 554 || mode == 555)
        Ecart.x = -Ecart.x;
}

// The figure's elements are moved to start where the kite is when the figure begins, and at that
// time; the first, the figure's own start point, then lies on the previous end and emits nothing.
void TFigure::DirectX() {
    TElt* premier = Premier();
    TElt* precedent = GetEltPrecedent();
    if (!premier || !precedent || !TConstructeurCV::DeLaDemo(pListeCV))
        return;
    const TPointf origine = premier->Getp2Param();
    const TPointf depart = precedent->Getp2Param();
    const float decalage = precedent->Gett2Param() - premier->Gett2Param();
    // A figure within a figure already carries the number of the one on the sheet.
    const int32 numero = Num < 0 ? Num : -Num;
    for (TElt* e = premier; e; e = e->GetEltSuivant()) {
        e->Transforme(origine, depart, Parallele);
        e->Sett2Param(e->Gett2Param() + decalage);
        e->Num = numero;
        e->pListeCV = pListeCV;
        e->SetpFen(pFen);
    }
    for (TElt* e = premier->GetEltSuivant(); e; e = e->GetEltSuivant())
        e->DirectX();
}

// The point written is where the figure now ends, its predecessor's end plus Ecart.
void TFigure::Enregistrer(int fichier, int decalFeuille, float decalTemps) {
    Getp2();
    EcritLigne(fichier, "FIGURE  ", decalFeuille, decalTemps,
               TChampsLigne().Nombre("\t", Duree).Mot("\t", OctetsNom).Entier("\t", Transformation).Texte);
}

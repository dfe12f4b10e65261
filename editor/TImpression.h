#pragma once

class TFenCadre2;

// The shared printout: while a page is drawn, the sheets lay themselves out in its cells.
class TImpression {
public:
    explicit TImpression(const char* titre) : Titre(titre) {}

    const char* Titre;
    TFenCadre2* pFenCadre = nullptr;
    bool bImpression = false;
    int LargeurCase = 0;
    int HauteurCase = 0;
    int MargeX = 0;
    int MargeY = 0;
    int NbParPage = 8;
    int NbPages = 1;
};

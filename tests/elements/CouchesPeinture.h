#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

#include "elements/Elt.h"
#include "elements/TFeuille.h"
#include "platform/win/TDC.h"

// The element's sheet-change square, handle and link number, each painted alone on grey at the
// sheet's scale on a picture of largeur x hauteur, against its whole paint on sheet 1: each layer
// shows, and the whole paint keeps every pixel of the number and, outside it, of the handle.
inline void VerifieCouches(TFeuille& feuille, TElt& elt, int largeur, int hauteur) {
    const QColor gris(128, 128, 128);
    auto peint = [&](const std::function<void(TDC&)>& dessin) {
        QImage image(largeur, hauteur, QImage::Format_RGB32);
        image.fill(gris);
        QPainter painter(&image);
        TDC pdc(painter, TSize(largeur, hauteur));
        feuille.SetEchelle(pdc);
        dessin(pdc);
        return image;
    };
    const QImage tout = peint([&](TDC& d) { elt.Paint(d, 1, false); });
    const QImage carre = peint([&](TDC& d) { elt.PaintChangeFeuille(d); });
    const QImage poignee = peint([&](TDC& d) { elt.PaintPoignee(d, elt.Getp2Param()); });
    const QImage numero = peint([&](TDC& d) { elt.PaintSynchro(d); });
    int nCarre = 0, nPoignee = 0, nNumero = 0, numeroPerdu = 0, poigneePerdue = 0;
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const bool enPoignee = poignee.pixelColor(x, y) != gris;
            const bool enNumero = numero.pixelColor(x, y) != gris;
            nCarre += carre.pixelColor(x, y) != gris;
            nPoignee += enPoignee;
            nNumero += enNumero;
            if (enNumero)
                numeroPerdu += tout.pixel(x, y) != numero.pixel(x, y);
            else if (enPoignee)
                poigneePerdue += tout.pixel(x, y) != poignee.pixel(x, y);
        }
    ASSERT_GT(nCarre, 0);
    ASSERT_GT(nPoignee, 0);
    ASSERT_GT(nNumero, 0);
    EXPECT_EQ(numeroPerdu, 0);
    EXPECT_EQ(poigneePerdue, 0);
}

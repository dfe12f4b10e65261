#pragma once

#include <QAction>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

// Words of the French texts that no English text holds.
inline QStringList MotsFrancais() {
    return {"Fichier", "Feuille", "feuille", "élément", "Élément", "Enregistrer", "enregistr", "Insérer", "Supprimer",
            "Annuler", "Ouvrir", "Quitter", "Vérif", "Dérapage", "Posé", "Démo", "Aperçu", "Imprimer", "Mise ",
            "Musique", "Synchro", "Rétablir", "Copier", "Coller", "Chronologie", "Langue", "Lecture", "Arrière",
            "Scène", "Soleil", "Réglage", "Temps", "temps", "Début", "Fin ", "Rayon", "Gauche", "Droite", "Duree", "Durée",
            "pointes", "Symétrie", "Parallèle", "Contrainte", "constante", "Derap", "Aller ", "Décalage", "Vrille", " du ", " des ", " le ", " la ",
            " les ", " et ", " à ", "é", "è", "à ", "ê", "ç", "ù"};
}

// The French words that text holds, besides the names that stay French in English (the teams').
inline QStringList FrancaisDans(QString texte) {
    for (const char* nom : {"Boréal", "Révo", "Français"})
        texte.remove(QString::fromUtf8(nom));
    QStringList trouves;
    for (const QString& mot : MotsFrancais())
        if (texte.contains(mot))
            trouves << mot;
    return trouves;
}

// A menu's items and their popups, through every level: English texts, one key per item of a menu.
inline void VerifieMenuAnglais(const QList<QAction*>& actions, const std::string& ou) {
    QList<QChar> touches;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QString texte = action->text();
        EXPECT_TRUE(FrancaisDans(texte).isEmpty())
            << ou << ": " << texte.toStdString() << " holds " << FrancaisDans(texte).join(", ").toStdString();
        const qsizetype et = texte.indexOf('&');
        if (et >= 0 && et + 1 < texte.size() && texte[et + 1] != '&') {
            const QChar touche = texte[et + 1].toLower();
            EXPECT_FALSE(touches.contains(touche)) << ou << ": the key of " << texte.toStdString() << " is taken";
            touches << touche;
        }
        if (action->menu())
            VerifieMenuAnglais(action->menu()->actions(), ou + " > " + texte.toStdString());
    }
}

// The labels, radio buttons and push buttons under racine: English texts, each within its control.
// ignores: the texts that the code replaces before they are seen.
inline void VerifieControlesAnglais(const QWidget& racine, const std::string& ou,
                                    const QStringList& ignores = {}) {
    for (const QWidget* w : racine.findChildren<QWidget*>()) {
        QString texte;
        int place = w->width();
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            texte = l->text();
        } else if (const auto* r = qobject_cast<const QRadioButton*>(w)) {
            texte = r->text();
            place -= w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                     w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        } else if (const auto* b = qobject_cast<const QPushButton*>(w)) {
            texte = b->text();
            place -= 4;
        } else {
            continue;
        }
        if (texte.isEmpty() || ignores.contains(texte))
            continue;
        EXPECT_TRUE(FrancaisDans(texte).isEmpty()) << ou << ": " << texte.toStdString();
        EXPECT_LE(w->fontMetrics().horizontalAdvance(texte.trimmed()), place)
            << ou << ": \"" << texte.toStdString() << "\" is cut";
    }
}

#pragma once

// Command ids of the editor's menu "MNU2" and tool bar.
inline constexpr unsigned CM_ENREGISTRERSOUS = 249;
inline constexpr unsigned CM_ENREGISTRER = 250;
inline constexpr unsigned CM_OUVRIR = 251;
inline constexpr unsigned CM_MUSIQUE = 252;
inline constexpr unsigned CM_INSERERFIGURE = 253;
inline constexpr unsigned CM_ENREGISTRERSELECTION = 254;
inline constexpr unsigned CM_MISEENPAGE = 255;
inline constexpr unsigned CM_IMPRIMER1X1 = 256;
inline constexpr unsigned CM_IMPRIMER2X1 = 257;
inline constexpr unsigned CM_IMPRIMER2X2 = 258;
inline constexpr unsigned CM_IMPRIMER4X2 = 259;
inline constexpr unsigned CM_ENREGISTRERFEUILLES = 260;
inline constexpr unsigned CM_INSERERFICHIER = 261;
inline constexpr unsigned CM_SEGMENT = 301;
inline constexpr unsigned CM_AJOUTCV = 302;
inline constexpr unsigned CM_DEMO = 303;
inline constexpr unsigned CM_AXEL = 304;
inline constexpr unsigned CM_ARC = 305;
inline constexpr unsigned CM_STOP = 306;
inline constexpr unsigned CM_POSE = 307;
inline constexpr unsigned CM_540 = 308;
inline constexpr unsigned CM_DERAPAGE = 309;
inline constexpr unsigned CM_ROTATIONREVO = 310;
inline constexpr unsigned CM_ARCREVO = 311;
inline constexpr unsigned CM_SEGMENTREVO = 312;
inline constexpr unsigned CM_ALLERA = 320;
inline constexpr unsigned CM_AJOUTSYNCHRO = 330;
inline constexpr unsigned CM_SUPPRSYNCHRO = 331;
inline constexpr unsigned CM_MAJPERMANENTE = 332;
inline constexpr unsigned CM_ANNULER = 333;
inline constexpr unsigned CM_MAJPARTIELLE = 334;
inline constexpr unsigned CM_CALCULTEMPS = 335;
inline constexpr unsigned CM_COPIER = 336;
inline constexpr unsigned CM_COLLER = 337;
inline constexpr unsigned CM_INSEREFEUILLE = 338;
inline constexpr unsigned CM_SUPPRFEUILLE = 339;
// "Rétablir" and "Historique…", after the Parts' items.
inline constexpr unsigned CM_RETABLIR = 340;
inline constexpr unsigned CM_HISTORIQUE = 341;
// "Vérifier la routine": line twists and close approaches, after the Parts' items.
inline constexpr unsigned CM_VERIFIERROUTINE = 350;
// The view of the sheet: "Zoom avant", "Zoom arrière", "Tout voir" and "Taille normale".
inline constexpr unsigned CM_ZOOMAVANT = 360;
inline constexpr unsigned CM_ZOOMARRIERE = 361;
inline constexpr unsigned CM_TOUTVOIR = 362;
inline constexpr unsigned CM_TAILLENORMALE = 363;
// "Aperçu avant impression…" with 1, 2, 4 and 8 sheets per page.
inline constexpr unsigned CM_APERCU1 = 364;
inline constexpr unsigned CM_APERCU2 = 365;
inline constexpr unsigned CM_APERCU4 = 366;
inline constexpr unsigned CM_APERCU8 = 367;
// "Nouveau" and "Quitter".
inline constexpr unsigned CM_NOUVEAU = 368;
inline constexpr unsigned CM_QUITTER = 369;
// "Chronologie", the timeline pane shown or hidden.
inline constexpr unsigned CM_CHRONOLOGIE = 370;
// "Exporter le minutage (CSV)…": the element table of every kite, for a spreadsheet.
inline constexpr unsigned CM_EXPORTERMINUTAGE = 371;
// "Ajouter un appel": a call of the team leader's on the music.
inline constexpr unsigned CM_AJOUTERAPPEL = 380;
// "Exporter les carnets des pilotes (PDF)…": each kite's flight book and the caller's script.
inline constexpr unsigned CM_EXPORTERCARNETS = 385;
// "Terrain…": the field's line length, span and pilots' spacing.
inline constexpr unsigned CM_TERRAIN = 351;
// "Vérification continue": the check runs again after each change.
inline constexpr unsigned CM_VERIFICATIONCONTINUE = 352;
// The routines of the "Routines récentes" popup, the most recent first, after the Parts' items.
inline constexpr unsigned CM_ROUTINERECENTE = 270;
// "Formes des figures": the sheets show the paths flown by inserted figures and go-tos.
inline constexpr unsigned CM_FORMESFIGURES = 372;
// "Langue": the language of the texts from the next start, French or English.
inline constexpr unsigned CM_LANGUEFR = 390;
inline constexpr unsigned CM_LANGUEEN = 391;

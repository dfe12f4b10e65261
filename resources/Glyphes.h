/*
 * Numbers the tool-bar pictures in two ranges, from 200 for the demonstration and from 399 for the
 * editor. Each value is also the name of a PNG file, so a constant and its picture have to be
 * renumbered together.
 */
#pragma once

// The tool-bar glyphs, by resource number (resources/glyphs/<number>.png).

// The demonstration's bar.
inline constexpr int GlyphLecture = 200;
inline constexpr int GlyphPause = 201;
// 202 is left out, as 102 is among the commands: up to 218 a glyph here is its command plus 100,
// so CM_ARRIERE 103 gives 203.
inline constexpr int GlyphArriere = 203;
inline constexpr int GlyphDebut = 204;
inline constexpr int GlyphPasAvant = 205;
inline constexpr int GlyphPasArriere = 206;
inline constexpr int GlyphPlusRapide = 207;
inline constexpr int GlyphPlusLent = 208;
inline constexpr int GlyphVitesseNormale = 209;
inline constexpr int GlyphRotationGauche = 210;
inline constexpr int GlyphRotationDroite = 211;
inline constexpr int GlyphZoomPlus = 212;
inline constexpr int GlyphZoomMoins = 213;
inline constexpr int GlyphDeplacementHaut = 214;
inline constexpr int GlyphDeplacementBas = 215;
inline constexpr int GlyphSoleilGauche = 216;
inline constexpr int GlyphSoleilDroite = 217;
inline constexpr int GlyphReglagesDefaut = 218;
inline constexpr int GlyphTempsDebut = 219;

// The editor's bar.
inline constexpr int GlyphEnregistrer = 399;
inline constexpr int GlyphSegment = 400;
inline constexpr int GlyphAjoutCV = 401;
inline constexpr int GlyphDemo = 403;
inline constexpr int GlyphAxel = 404;
inline constexpr int GlyphArc = 405;
inline constexpr int GlyphStop = 406;
inline constexpr int GlyphPose = 407;
inline constexpr int Glyph540 = 408;
inline constexpr int GlyphDerapage = 409;
inline constexpr int GlyphRotationRevo = 410;
// The plus-100 rule fails here: CM_ARCREVO is 311 and CM_SEGMENTREVO 312, while the segment's
// glyph comes before the arc's.
inline constexpr int GlyphSegmentRevo = 411;
inline constexpr int GlyphArcRevo = 412;
inline constexpr int GlyphAjoutSynchro = 420;
inline constexpr int GlyphSupprSynchro = 421;
inline constexpr int GlyphAnnuler = 423;
inline constexpr int GlyphRetablir = 424;
inline constexpr int GlyphCalculTemps = 425;

#pragma once

// Control ids of the file-insertion dialog "BD_INSERERFIC".
inline constexpr int IdInsererConserver = 580;
inline constexpr int IdInsererDecalerCalcul = 581;
inline constexpr int IdInsererDecalTemps = 582;
inline constexpr int IdInsererDecalX = 583;
inline constexpr int IdInsererDecalY = 584;
inline constexpr int IdInsererDecalerDe = 585;
// Kite k's correspondence (k from 0) is edit box IdInsererCorresp + k, beside the label
// IdInsererLabelCV + k.
inline constexpr int IdInsererCorresp = 591;
inline constexpr int IdInsererLabelCV = 601;

// Registers the template "BD_INSERERFIC"; calling it again does nothing more.
void RegisterBD_INSERERFIC();

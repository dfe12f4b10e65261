#pragma once

// The video export of the command line: "--exporter-video FICHIER [--taille LxH] [--ips N]
// ROUTINE" writes the routine's demonstration with its music at the export dialog's defaults,
// without a window.

// The command line asks for it.
bool DemandeExportVideo(int argc, char** argv);
// Runs it: 0 once the file is written; otherwise the reason in French on standard error, no
// file, and a non-zero code.
int ExporterVideoEnLigne(int argc, char** argv);

#pragma once

class QWidget;

// "Exporter la vidéo…" of the demonstration window: the dialog, then the export of a copy of the
// scene behind a progress window that does not hold the program (frames done, time left,
// "Annuler"), while the demonstration and the editor stay usable; the end is told on the
// demonstration's status line, a failure in a message box.
void InstalleExportVideo();

// An export is running.
bool ExportVideoEnCours();
// Its progress window, while it runs; null otherwise.
QWidget* FenetreProgressionVideo();

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Appels</name>
    <message>
        <source>Appels non annoncés : la synthèse vocale (eSpeak NG) ne démarre pas</source>
        <translation>Calls not spoken: the speech synthesis (eSpeak NG) does not start</translation>
    </message>
</context>
<context>
    <name>Barre</name>
    <message>
        <source>temps</source>
        <translation>time</translation>
    </message>
    <message>
        <source>synchro</source>
        <translation>sync</translation>
    </message>
    <message>
        <source>540 %d</source>
        <translation>540 %d</translation>
    </message>
    <message>
        <source>Aller A %d</source>
        <translation>Go To %d</translation>
    </message>
    <message>
        <source>Duree</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Arc %d</source>
        <translation>Arc %d</translation>
    </message>
    <message>
        <source>v.constante</source>
        <translation>const. v</translation>
    </message>
    <message>
        <source>ArcRev %d</source>
        <translation>RevArc %d</translation>
    </message>
    <message>
        <source>Axel %d</source>
        <translation>Axel %d</translation>
    </message>
    <message>
        <source>Derap %d</source>
        <translation>Slide %d</translation>
    </message>
    <message>
        <source>Symétrie/x </source>
        <translation>Mirror/x </translation>
    </message>
    <message>
        <source>Symétrie/y </source>
        <translation>Mirror/y </translation>
    </message>
    <message>
        <source>Symétrie/point </source>
        <translation>Mirror/point </translation>
    </message>
    <message>
        <source>Parallèle</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>p. gauche</source>
        <translation>left tip</translation>
    </message>
    <message>
        <source>p. droite</source>
        <translation>right tip</translation>
    </message>
    <message>
        <source>2 pointes</source>
        <translation>2 tips</translation>
    </message>
    <message>
        <source>Posé %d</source>
        <translation>Land %d</translation>
    </message>
    <message>
        <source>Pt %d</source>
        <translation>Pt %d</translation>
    </message>
    <message>
        <source>Rotat %d</source>
        <translation>Rotat %d</translation>
    </message>
    <message>
        <source>SegRev %d</source>
        <translation>RevLine %d</translation>
    </message>
    <message>
        <source>Seg %d</source>
        <translation>Line %d</translation>
    </message>
    <message>
        <source>Stop %d</source>
        <translation>Stop %d</translation>
    </message>
    <message>
        <source>Rayon</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Rayon-Angle</source>
        <translation>Rad.-Angle</translation>
    </message>
    <message>
        <source>Gauche</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Droite</source>
        <translation>Right</translation>
    </message>
</context>
<context>
    <name>Dialogue</name>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Mêmes points (Ex : poursuite)</source>
        <translation>Same points (e.g. follow-the-leader)</translation>
    </message>
    <message>
        <source>Trajectoires parallèles</source>
        <translation>Parallel paths</translation>
    </message>
    <message>
        <source>Trajectoires symétriques / x</source>
        <translation>Paths mirrored / x</translation>
    </message>
    <message>
        <source>Trajectoires symétriques / y</source>
        <translation>Paths mirrored / y</translation>
    </message>
    <message>
        <source>Trajectoires symétriques / point</source>
        <translation>Paths mirrored / point</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enregistrer Feuilles</source>
        <translation>Save Sheets</translation>
    </message>
    <message>
        <source>Tout</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Feuilles :</source>
        <translation>Sheets:</translation>
    </message>
    <message>
        <source>- CV N°1     : </source>
        <translation>- Kite 1     : </translation>
    </message>
    <message>
        <source>- CV N°2     : </source>
        <translation>- Kite 2     : </translation>
    </message>
    <message>
        <source>- CV N°3     : </source>
        <translation>- Kite 3     : </translation>
    </message>
    <message>
        <source>- CV N°4     : </source>
        <translation>- Kite 4     : </translation>
    </message>
    <message>
        <source>- CV N°5     : </source>
        <translation>- Kite 5     : </translation>
    </message>
    <message>
        <source>- CV N°6     : </source>
        <translation>- Kite 6     : </translation>
    </message>
    <message>
        <source>Insérer Fichier</source>
        <translation>Insert File</translation>
    </message>
    <message>
        <source>conserver les temps</source>
        <translation>keep the times</translation>
    </message>
    <message>
        <source>décaler les temps ( par calcul ) </source>
        <translation>shift the times ( computed ) </translation>
    </message>
    <message>
        <source>décaler temps de  :</source>
        <translation>shift times by  :</translation>
    </message>
    <message>
        <source>Vérifier la routine</source>
        <translation>Check the Routine</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>None</translation>
    </message>
    <message>
        <source>1 à 3 min</source>
        <translation>1 to 3 min</translation>
    </message>
    <message>
        <source>2 à 4 min</source>
        <translation>2 to 4 min</translation>
    </message>
    <message>
        <source>De</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Terrain</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Vérification de la routine</source>
        <translation>Routine Check</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Contrainte</source>
        <translation>Constraint</translation>
    </message>
    <message>
        <source>x :</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y :</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>t : </source>
        <translation>t: </translation>
    </message>
    <message>
        <source>vit : </source>
        <translation>spd: </translation>
    </message>
    <message>
        <source>angle :</source>
        <translation>angle:</translation>
    </message>
    <message>
        <source>duree : </source>
        <translation>length: </translation>
    </message>
    <message>
        <source>rayon : </source>
        <translation>radius: </translation>
    </message>
    <message>
        <source>angle : </source>
        <translation>angle: </translation>
    </message>
    <message>
        <source>vecteurZ :</source>
        <translation>vectorZ:</translation>
    </message>
    <message>
        <source>vecteurY :</source>
        <translation>vectorY:</translation>
    </message>
    <message>
        <source>z :</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>Décalage de temps : </source>
        <translation>Time offset: </translation>
    </message>
    <message>
        <source>1/100 s</source>
        <translation>1/100 s</translation>
    </message>
    <message>
        <source>( pour poursuite  t &lt;&gt; 0)</source>
        <translation>( for follow-the-leader  t &lt;&gt; 0)</translation>
    </message>
    <message>
        <source>de : </source>
        <translation>from</translation>
    </message>
    <message>
        <source>à : </source>
        <translation>to</translation>
    </message>
    <message>
        <source>* Décalage en x :</source>
        <translation>* Offset in x :</translation>
    </message>
    <message>
        <source>* Décalage en y :</source>
        <translation>* Offset in y :</translation>
    </message>
    <message>
        <source>Fichier en cours -  Fichier inséré</source>
        <translation>Current file -  Inserted file</translation>
    </message>
    <message>
        <source>Distance minimale entre deux CV (m, bout d&apos;aile à bout d&apos;aile) :</source>
        <translation>Minimum distance between kites (m, wingtip to wingtip):</translation>
    </message>
    <message>
        <source>Distance minimale entre les lignes (m) :</source>
        <translation>Minimum distance between the lines (m):</translation>
    </message>
    <message>
        <source>Vitesse minimale (m/s) :</source>
        <translation>Minimum speed (m/s):</translation>
    </message>
    <message>
        <source>Vitesse maximale (m/s) :</source>
        <translation>Maximum speed (m/s):</translation>
    </message>
    <message>
        <source>Écart de vitesse maximal d&apos;un élément au suivant (m/s) :</source>
        <translation>Largest speed change from one element to the next (m/s):</translation>
    </message>
    <message>
        <source>Durée de compétition :</source>
        <translation>Competition length:</translation>
    </message>
    <message>
        <source>s à</source>
        <translation>s to</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Longueur des lignes (m) :</source>
        <translation>Line length (m):</translation>
    </message>
    <message>
        <source>Envergure des CV (m) :</source>
        <translation>Kite wingspan (m):</translation>
    </message>
    <message>
        <source>Écart entre deux pilotes (m) :</source>
        <translation>Spacing between pilots (m):</translation>
    </message>
    <message>
        <source>1 unité de la feuille = 0,3 m</source>
        <translation>1 sheet unit = 0.3 m</translation>
    </message>
    <message>
        <source>Vrilles en fin de routine, vues du pilote :</source>
        <translation>Line twists at the end of the routine, as the pilot sees them:</translation>
    </message>
    <message>
        <source>+ sens trigonométrique, - sens horaire</source>
        <translation>+ anticlockwise, - clockwise</translation>
    </message>
    <message>
        <source>( 0 : ce CV ne reçoit rien du fichier )</source>
        <translation>( 0 : this kite gets nothing from the file )</translation>
    </message>
</context>
<context>
    <name>Langue</name>
    <message>
        <source>--langue attend fr (français) ou en (anglais), pas « %s »</source>
        <translation>--langue takes fr (French) or en (English), not “%s”</translation>
    </message>
    <message>
        <source>Voltige sera en français à son prochain démarrage.</source>
        <translation>Voltige will be in French from its next start.</translation>
    </message>
    <message>
        <source>Voltige sera en anglais à son prochain démarrage.</source>
        <translation>Voltige will be in English from its next start.</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>LigneCommande</name>
    <message>
        <source>Voltige : les ballets d&apos;une équipe de cerfs-volants pilotables, dessinés, minutés et animés en 3D au rythme de leur musique.</source>
        <translation>Voltige: the routines of a team of sport kites, drawn, timed and played back in 3D to the beat of their music.</translation>
    </message>
    <message>
        <source>fichier</source>
        <translation>file</translation>
    </message>
    <message>
        <source>routine (.rou) ou figure (.fig) à ouvrir</source>
        <translation>routine (.rou) or figure (.fig) to open</translation>
    </message>
    <message>
        <source>Commandes sans fenêtre :
  voltige --verifier [--distance M] ROUTINE.rou
      vérifie la routine et écrit ce qu&apos;elle trouve ; sort avec 0 si rien n&apos;est trouvé,
      1 sinon, 2 si la routine ne peut pas être lue
  voltige --exporter-minutage MINUTAGE.csv ROUTINE.rou
      écrit le minutage de chaque élément (CSV)
  voltige --exporter-carnets CARNETS.pdf ROUTINE.rou
      écrit le carnet de vol de chaque pilote et le script de l&apos;appelant (PDF)
  voltige --exporter-video FICHIER [--taille LxH] [--ips N] ROUTINE.rou
      écrit la démonstration et sa musique en vidéo (.mp4, .webm ou .mkv)
</source>
        <translation>Commands without a window:
  voltige --verifier [--distance M] ROUTINE.rou
      checks the routine and writes what it finds; exits with 0 if nothing is found,
      1 otherwise, 2 if the routine cannot be read
  voltige --exporter-minutage TIMING.csv ROUTINE.rou
      writes the timing of every element (CSV)
  voltige --exporter-carnets BOOKS.pdf ROUTINE.rou
      writes each pilot&apos;s flight book and the caller&apos;s script (PDF)
  voltige --exporter-video FILE [--taille WxH] [--ips N] ROUTINE.rou
      writes the demonstration and its music as a video (.mp4, .webm or .mkv)
</translation>
    </message>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>Affiche la version du programme.</source>
        <translation>Displays the program&apos;s version.</translation>
    </message>
    <message>
        <source>un seul fichier à la fois</source>
        <translation>one file at a time</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Reglage Lecture</source>
        <translation>&amp;Playback</translation>
    </message>
    <message>
        <source>A&amp;rrière</source>
        <translation>&amp;Reverse</translation>
    </message>
    <message>
        <source>&amp;Lecture</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>&amp;Début</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>P&amp;as à pas Avant</source>
        <translation>Step &amp;Forward</translation>
    </message>
    <message>
        <source>Pa&amp;s à pas Arrière</source>
        <translation>Step Bac&amp;k</translation>
    </message>
    <message>
        <source>Plus rap&amp;ide</source>
        <translation>Fas&amp;ter</translation>
    </message>
    <message>
        <source>Plus &amp;lent</source>
        <translation>S&amp;lower</translation>
    </message>
    <message>
        <source>Vitesse normale</source>
        <translation>Normal Speed</translation>
    </message>
    <message>
        <source>Lecture / Pause</source>
        <translation>Play / Pause</translation>
    </message>
    <message>
        <source>&amp;Fin</source>
        <translation>&amp;End</translation>
    </message>
    <message>
        <source>&amp;Scène</source>
        <translation>&amp;Scene</translation>
    </message>
    <message>
        <source>Rotation &amp;Gauche</source>
        <translation>Rotate &amp;Left</translation>
    </message>
    <message>
        <source>Rotation &amp;Droite</source>
        <translation>Rotate &amp;Right</translation>
    </message>
    <message>
        <source>Zoom &amp;Plus</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>Zoom &amp;Moins</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>Déplacement &amp;Haut</source>
        <translation>Move &amp;Up</translation>
    </message>
    <message>
        <source>Déplacement &amp;Bas</source>
        <translation>Move &amp;Down</translation>
    </message>
    <message>
        <source>Soleil G&amp;auche</source>
        <translation>Sun Le&amp;ft</translation>
    </message>
    <message>
        <source>Soleil D&amp;roite</source>
        <translation>Sun Ri&amp;ght</translation>
    </message>
    <message>
        <source>&amp;Réglages par défaut</source>
        <translation>Default &amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Exporter la vidéo…</source>
        <translation>&amp;Export Video…</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Temps Début</source>
        <translation>&amp;Start Time</translation>
    </message>
    <message>
        <source>Team N°&amp;1 : Boréal</source>
        <translation>Team No. &amp;1: Boréal</translation>
    </message>
    <message>
        <source>Team N°&amp;2 : Tangara</source>
        <translation>Team No. &amp;2: Tangara</translation>
    </message>
    <message>
        <source>Team N°&amp;3 : Ocelot</source>
        <translation>Team No. &amp;3: Ocelot</translation>
    </message>
    <message>
        <source>Team N°&amp;4 : Révo</source>
        <translation>Team No. &amp;4: Révo</translation>
    </message>
    <message>
        <source>Team N°&amp;5 </source>
        <translation>Team No. &amp;5 </translation>
    </message>
    <message>
        <source>Sol et fenêtre de vol</source>
        <translation>Ground and Wind Window</translation>
    </message>
    <message>
        <source>Numéros des CV</source>
        <translation>Kite Numbers</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Trails</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Nou&amp;veau</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Musique</source>
        <translation>&amp;Music</translation>
    </message>
    <message>
        <source>&amp;Enregistrer sous...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>E&amp;nregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Enregistrer &amp;feuilles sous...</source>
        <translation>Save S&amp;heets As...</translation>
    </message>
    <message>
        <source>Exporter le minutage (CSV)…</source>
        <translation>Export Timing (CSV)…</translation>
    </message>
    <message>
        <source>In&amp;sérer fichier après feuille active ...</source>
        <translation>Inser&amp;t File After Active Sheet ...</translation>
    </message>
    <message>
        <source>Enregistrer &amp;sélection dans figure</source>
        <translation>Save Se&amp;lection as Figure</translation>
    </message>
    <message>
        <source>&amp;Insérer figure</source>
        <translation>&amp;Insert Figure</translation>
    </message>
    <message>
        <source>I&amp;mprimer...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>&amp;1 feuille par page</source>
        <translation>&amp;1 Sheet per Page</translation>
    </message>
    <message>
        <source>&amp;2 feuilles par page</source>
        <translation>&amp;2 Sheets per Page</translation>
    </message>
    <message>
        <source>&amp;4 feuilles par page</source>
        <translation>&amp;4 Sheets per Page</translation>
    </message>
    <message>
        <source>&amp;8 feuilles par page</source>
        <translation>&amp;8 Sheets per Page</translation>
    </message>
    <message>
        <source>Aperçu a&amp;vant impression…</source>
        <translation>Print Pre&amp;view…</translation>
    </message>
    <message>
        <source>&amp;Mise en page...</source>
        <translation>Page Set&amp;up...</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Construction</source>
        <translation>&amp;Draw</translation>
    </message>
    <message>
        <source>&amp;Segment</source>
        <translation>S&amp;traight Line</translation>
    </message>
    <message>
        <source>&amp;Arc</source>
        <translation>&amp;Arc</translation>
    </message>
    <message>
        <source>&amp;Dérapage</source>
        <translation>&amp;Slide</translation>
    </message>
    <message>
        <source>&amp;Posé</source>
        <translation>&amp;Landing</translation>
    </message>
    <message>
        <source>A&amp;xel</source>
        <translation>A&amp;xel</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>St&amp;op</translation>
    </message>
    <message>
        <source>&amp;540</source>
        <translation>Flat &amp;540</translation>
    </message>
    <message>
        <source>&amp;Rotation Révo</source>
        <translation>&amp;Rev Rotation</translation>
    </message>
    <message>
        <source>Se&amp;gment Révo</source>
        <translation>Rev Strai&amp;ght Line</translation>
    </message>
    <message>
        <source>Ar&amp;c Révo</source>
        <translation>Rev Ar&amp;c</translation>
    </message>
    <message>
        <source>Aller à</source>
        <translation>Go To</translation>
    </message>
    <message>
        <source>S&amp;ynchronisation</source>
        <translation>S&amp;ync</translation>
    </message>
    <message>
        <source>&amp;Ajouter Synchro</source>
        <translation>&amp;Add Sync</translation>
    </message>
    <message>
        <source>&amp;Supprimer Synchro</source>
        <translation>&amp;Remove Sync</translation>
    </message>
    <message>
        <source>&amp;Edition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Annuler dernière action</source>
        <translation>&amp;Undo Last Action</translation>
    </message>
    <message>
        <source>&amp;Rétablir</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Historique…</source>
        <translation>&amp;History…</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Co&amp;ller...</source>
        <translation>&amp;Paste...</translation>
    </message>
    <message>
        <source>&amp;Insérer une feuille</source>
        <translation>&amp;Insert a Sheet</translation>
    </message>
    <message>
        <source>&amp;Supprimer une feuille</source>
        <translation>&amp;Delete a Sheet</translation>
    </message>
    <message>
        <source>&amp;Ajout CV</source>
        <translation>Add &amp;Kite</translation>
    </message>
    <message>
        <source>&amp;Démo</source>
        <translation>De&amp;mo</translation>
    </message>
    <message>
        <source>&amp;Mise à jour permanente</source>
        <translation>&amp;Continuous Update</translation>
    </message>
    <message>
        <source>&amp;Mise à jour partielle</source>
        <translation>&amp;Partial Update</translation>
    </message>
    <message>
        <source>&amp;Calcul temps</source>
        <translation>Compute &amp;Times</translation>
    </message>
    <message>
        <source>Vérifier la routine</source>
        <translation>Check the Routine</translation>
    </message>
    <message>
        <source>Vérification continue</source>
        <translation>Continuous Check</translation>
    </message>
    <message>
        <source>Terrain…</source>
        <translation>Field…</translation>
    </message>
    <message>
        <source>Zoom avant</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom arrière</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Tout voir</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>Taille normale</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <source>Chronologie</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Routines &amp;récentes</source>
        <translation>&amp;Recent Routines</translation>
    </message>
    <message>
        <source>Formes des figures</source>
        <translation>Figure Shapes</translation>
    </message>
    <message>
        <source>Exporter les carnets des pilotes (PDF)…</source>
        <translation>Export the Pilots&apos; Flight Books (PDF)…</translation>
    </message>
    <message>
        <source>Ajouter un appel</source>
        <translation>Add a Call</translation>
    </message>
    <message>
        <source>Annoncer les appels</source>
        <translation>Speak the Calls</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Le programme a été arrêté le %s sans que les modifications de la routine « %s » soient enregistrées.
Une copie en a été gardée : l&apos;ouvrir ?</source>
        <translation>The program was stopped on %s before the changes to the routine “%s” were saved.
A copy of them was kept: open it?</translation>
    </message>
    <message>
        <source>Récupération</source>
        <translation>Recovery</translation>
    </message>
    <message>
        <source>%s, en unités (1 unité = 0,3 m)</source>
        <translation>%s, in units (1 unit = 0.3 m)</translation>
    </message>
    <message>
        <source>%s, en centièmes de seconde</source>
        <translation>%s, in hundredths of a second</translation>
    </message>
    <message>
        <source>Image %d sur %d — reste %s</source>
        <translation>Frame %d of %d — %s left</translation>
    </message>
    <message>
        <source>Vidéo exportée : %s</source>
        <translation>Video exported: %s</translation>
    </message>
    <message>
        <source>L&apos;export de la vidéo a échoué : %s.</source>
        <translation>The video export failed: %s.</translation>
    </message>
    <message>
        <source>Une vidéo est déjà en cours d&apos;export.</source>
        <translation>A video is already being exported.</translation>
    </message>
    <message>
        <source>Aucune démonstration à exporter : lancez d&apos;abord la démonstration de la routine.</source>
        <translation>No demonstration to export: start the routine&apos;s demonstration first.</translation>
    </message>
    <message>
        <source>« %s » existe déjà.
Le remplacer ?</source>
        <translation>“%s” already exists.
Replace it?</translation>
    </message>
    <message>
        <source>Valeur hors limites : &quot;%s&quot; (de %.0f à %.0f)</source>
        <translation>Value out of range: &quot;%s&quot; (from %.0f to %.0f)</translation>
    </message>
    <message>
        <source>Valeur non numérique : &quot;%s&quot;</source>
        <translation>Not a number: &quot;%s&quot;</translation>
    </message>
    <message>
        <source> Erreur de correspondance : N° CV inséré trop faible pour le CV N° %d ! </source>
        <translation> Matching error: inserted kite number too low for kite No. %d! </translation>
    </message>
    <message>
        <source> Erreur de correspondance : N° CV identiques pour les CV N° %d et %d !</source>
        <translation> Matching error: same kite number for kites No. %d and %d!</translation>
    </message>
    <message>
        <source>Fermeture Définitive ?</source>
        <translation>Quit for good?</translation>
    </message>
    <message>
        <source>La routine « %s » a des modifications non enregistrées.
Les enregistrer ?</source>
        <translation>The routine “%s” has unsaved changes.
Save them?</translation>
    </message>
    <message>
        <source>Dessin Trajectoires</source>
        <translation>Flight Paths</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir « %s » : %s.</source>
        <translation>Cannot open “%s”: %s.</translation>
    </message>
    <message>
        <source> Ouvrir routine</source>
        <translation> Open Routine</translation>
    </message>
    <message>
        <source>Dessin Trajectoires : %s</source>
        <translation>Flight Paths: %s</translation>
    </message>
    <message>
        <source>insertion impossible : 200 feuilles au plus</source>
        <translation>cannot insert: 200 sheets at most</translation>
    </message>
    <message>
        <source>suppression impossible : début de trajectoire</source>
        <translation>cannot delete: start of a path</translation>
    </message>
    <message>
        <source>Démo impossible : liste  vide</source>
        <translation>No demo: the list is empty</translation>
    </message>
    <message>
        <source>Sélection Vide</source>
        <translation>Empty selection</translation>
    </message>
    <message>
        <source>Coller impossible : Tampon vide</source>
        <translation>Cannot paste: nothing copied</translation>
    </message>
    <message>
        <source>Coller impossible : pas d&apos;élément sélectionné</source>
        <translation>Cannot paste: no element selected</translation>
    </message>
    <message>
        <source>construction impossible : 200 feuilles au plus, la dernière reste vide</source>
        <translation>cannot draw: 200 sheets at most, the last one stays empty</translation>
    </message>
    <message>
        <source>Sélection sur plusieurs fenêtres impossible</source>
        <translation>A selection cannot span several sheets</translation>
    </message>
    <message>
        <source>Impossible : une figure ne peut contenir qu&apos;une trajectoire</source>
        <translation>Impossible: a figure holds one path only</translation>
    </message>
    <message>
        <source>Enregistrer figure</source>
        <translation>Save Figure</translation>
    </message>
    <message>
        <source>fichier existe : écraser ? </source>
        <translation>file exists: overwrite? </translation>
    </message>
    <message>
        <source>%d ligne(s) de ce fichier n&apos;ont pas pu être lues à l&apos;ouverture : les écraser les perdra.
Écraser le fichier ?</source>
        <translation>%d line(s) of this file could not be read when it was opened: overwriting will lose them.
Overwrite the file?</translation>
    </message>
    <message>
        <source>, il en reste %s</source>
        <translation>, %s is left</translation>
    </message>
    <message>
        <source>Problème d&apos;enregistrement : le disque est plein (il faut %s pour ce fichier%s), le fichier est resté tel qu&apos;il était.</source>
        <translation>Saving failed: the disk is full (this file needs %s%s), the file is as it was.</translation>
    </message>
    <message>
        <source>Problème d&apos;enregistrement : %s, le fichier est resté tel qu&apos;il était.</source>
        <translation>Saving failed: %s, the file is as it was.</translation>
    </message>
    <message>
        <source>Problème d&apos;enregistrement : le dossier &apos;%s&apos; ne peut pas être écrit, le fichier est resté tel qu&apos;il était.
Enregistrer ailleurs ?</source>
        <translation>Saving failed: the folder &apos;%s&apos; cannot be written to, the file is as it was.
Save somewhere else?</translation>
    </message>
    <message>
        <source>Problème d&apos;enregistrement du fichier annexe &apos;%s&apos; : la routine est enregistrée, mais pas son tempo ni les réglages de sa chronologie</source>
        <translation>Saving the companion file &apos;%s&apos; failed: the routine is saved, but not its tempo nor its timeline settings</translation>
    </message>
    <message>
        <source> Enregistrer routine</source>
        <translation> Save Routine</translation>
    </message>
    <message>
        <source>Le fichier « %s » a été modifié depuis que la routine en a été lue ou y a été enregistrée.
L&apos;écraser ?</source>
        <translation>The file “%s” has changed since the routine was read from it or saved to it.
Overwrite it?</translation>
    </message>
    <message>
        <source>Pb Enregistrer feuilles</source>
        <translation>Save Sheets Problem</translation>
    </message>
    <message>
        <source>Enregistrer feuilles %d à %d </source>
        <translation>Save sheets %d to %d </translation>
    </message>
    <message>
        <source>Enregistrement de la sélection impossible : vide</source>
        <translation>Cannot save the selection: it is empty</translation>
    </message>
    <message>
        <source>Le nom d&apos;une figure ne peut pas contenir d&apos;espace</source>
        <translation>A figure&apos;s name cannot hold a space</translation>
    </message>
    <message>
        <source>Enregistrer Figure</source>
        <translation>Save Figure</translation>
    </message>
    <message>
        <source>des figures imbriquées sur plus de %d niveaux</source>
        <translation>figures nested more than %d levels deep</translation>
    </message>
    <message>
        <source> Figure %d  : fichier &apos;%s&apos; inexistant</source>
        <translation> Figure %d  : no file &apos;%s&apos;</translation>
    </message>
    <message>
        <source> Figure %d  : la figure &apos;%s&apos; se contient elle-même</source>
        <translation> Figure %d  : the figure &apos;%s&apos; holds itself</translation>
    </message>
    <message>
        <source>Musique refusée : le chemin &apos;%s&apos; contient un guillemet (&quot;), que la commande de lecture ne peut pas transmettre</source>
        <translation>Music refused: the path &apos;%s&apos; holds a double quote (&quot;), which the playback command cannot pass on</translation>
    </message>
    <message>
        <source>plus de %ld éléments apportés par les figures</source>
        <translation>more than %ld elements brought in by the figures</translation>
    </message>
    <message>
        <source> Figure %d  : lecture arrêtée devant %s, figure ignorée</source>
        <translation> Figure %d  : reading stopped at %s, figure left out</translation>
    </message>
    <message>
        <source>Problème d&apos;ouverture !!! </source>
        <translation>Cannot open the file!!! </translation>
    </message>
    <message>
        <source>Problème d&apos;ouverture figure &apos;!!! </source>
        <translation>Cannot open the figure!!! </translation>
    </message>
    <message>
        <source> Ouvrir Figure</source>
        <translation> Open Figure</translation>
    </message>
    <message>
        <source>Lecture de la figure arrêtée devant %s.</source>
        <translation>Reading the figure stopped at %s.</translation>
    </message>
    <message>
        <source>Aucun CV n&apos;existe !!!</source>
        <translation>There is no kite!!!</translation>
    </message>
    <message>
        <source>Pb Insérer Fichier</source>
        <translation>Insert File Problem</translation>
    </message>
    <message>
        <source>Problème d&apos;ouverture fichier !!! </source>
        <translation>Cannot open the file!!! </translation>
    </message>
    <message>
        <source> Inserer Fichier </source>
        <translation> Insert File </translation>
    </message>
    <message>
        <source>Insertion impossible : 200 feuilles au plus</source>
        <translation>Cannot insert: 200 sheets at most</translation>
    </message>
    <message>
        <source>Liste Vide</source>
        <translation>Empty List</translation>
    </message>
    <message>
        <source>OuvrirFeuille()</source>
        <translation>OuvrirFeuille()</translation>
    </message>
    <message>
        <source>Supprimer la feuille active avec tous ses éléments ?</source>
        <translation>Delete the active sheet with all its elements?</translation>
    </message>
    <message>
        <source>Suppression feuille</source>
        <translation>Delete Sheet</translation>
    </message>
    <message>
        <source>Le minutage n&apos;a pas été exporté : %s.</source>
        <translation>The timing was not exported: %s.</translation>
    </message>
    <message>
        <source> Exporter le minutage</source>
        <translation> Export Timing</translation>
    </message>
    <message>
        <source>insertion impossible : début de trajectoire</source>
        <translation>cannot insert: start of a path</translation>
    </message>
    <message>
        <source>Ouvrir Fichier Figure</source>
        <translation>Open Figure File</translation>
    </message>
    <message>
        <source>Créer un élément en zone graphique</source>
        <translation>Draw an element on the sheet</translation>
    </message>
    <message>
        <source>Ajout du CV n°%d</source>
        <translation>Adding kite No. %d</translation>
    </message>
    <message>
        <source>suppression impossible : synchronisation</source>
        <translation>cannot delete: synchronised</translation>
    </message>
    <message>
        <source> Synchronisation : sélectionnez un élément auparavant</source>
        <translation> Sync: select an element first</translation>
    </message>
    <message>
        <source>impossible : élément déjà synchronisé</source>
        <translation>impossible: element already synchronised</translation>
    </message>
    <message>
        <source>impossible à supprimer  : élément synchronisant</source>
        <translation>cannot delete  : other elements are synchronised with it</translation>
    </message>
    <message>
        <source>pE = NULL</source>
        <translation>pE = NULL</translation>
    </message>
    <message>
        <source>MiseAJourV</source>
        <translation>MiseAJourV</translation>
    </message>
    <message>
        <source>Vérification : valeur incorrecte (%s)</source>
        <translation>Check: wrong value (%s)</translation>
    </message>
    <message>
        <source>EvLButton()</source>
        <translation>EvLButton()</translation>
    </message>
    <message>
        <source>%d alerte%s</source>
        <translation>%d alert%s</translation>
    </message>
    <message>
        <source>Terrain : valeur incorrecte (%s)</source>
        <translation>Field: wrong value (%s)</translation>
    </message>
    <message>
        <source>Terrain : valeurs de %g à %g m</source>
        <translation>Field: values from %g to %g m</translation>
    </message>
    <message>
        <source>fichier CV%d.x inexistant</source>
        <translation>no file CV%d.x</translation>
    </message>
    <message>
        <source>Ouvrir fichier CV.x</source>
        <translation>Open File CV.x</translation>
    </message>
    <message>
        <source>
Le modèle %s fourni avec le programme le remplace.</source>
        <translation>
The model %s that comes with the program stands in for it.</translation>
    </message>
    <message>
        <source>Echec chargement CV%d.x : ça va planter!!!</source>
        <translation>Loading CV%d.x failed: this will crash!!!</translation>
    </message>
    <message>
        <source>fichier %s sans frame %s</source>
        <translation>file %s without frame %s</translation>
    </message>
    <message>
        <source>play ou stop  raté :%d </source>
        <translation>play or stop  failed :%d </translation>
    </message>
    <message>
        <source>fonction go()</source>
        <translation>fonction go()</translation>
    </message>
    <message>
        <source>Pas = %d</source>
        <translation>Step = %d</translation>
    </message>
    <message>
        <source>échec stop</source>
        <translation>stop failed</translation>
    </message>
    <message>
        <source>Musique</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>échec fermeture fichier</source>
        <translation>closing the file failed</translation>
    </message>
    <message>
        <source>Echec ouverture Musique</source>
        <translation>Opening the Music Failed</translation>
    </message>
    <message>
        <source>Element N°%d : Synchro impossible :  N°CV trop faible</source>
        <translation>Element No. %d : Cannot sync:  kite number too low</translation>
    </message>
    <message>
        <source>Element N°%d : Synchro impossible : pas sur la même feuille</source>
        <translation>Element No. %d : Cannot sync: not on the same sheet</translation>
    </message>
    <message>
        <source>Impossible :CV déjà synchro / cet élément</source>
        <translation>Impossible: kite already synchronised with this element</translation>
    </message>
    <message>
        <source>Synchro impossible : trop de CV fils</source>
        <translation>Cannot sync: too many kites synchronised</translation>
    </message>
    <message>
        <source>Erreur possible élément N°%d : t2&lt;t1</source>
        <translation>Possible error element No. %d : t2&lt;t1</translation>
    </message>
    <message>
        <source>type contrainte non-prévu</source>
        <translation>unexpected constraint kind</translation>
    </message>
    <message>
        <source> Erreur de correspondance : N° CV inséré trop élevé pour le CV N° %d ! (&#xa0;max&#xa0;=&#xa0;%d&#xa0;)</source>
        <translation> Matching error: inserted kite number too high for kite No. %d! (&#xa0;max&#xa0;=&#xa0;%d&#xa0;)</translation>
    </message>
</context>
</TS>

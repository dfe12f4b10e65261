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
    <name>Chronologie</name>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>%1 temps</source>
        <translation>%1 beats</translation>
    </message>
    <message>
        <source>1er temps</source>
        <translation>First beat</translation>
    </message>
    <message>
        <source>Taper le tempo</source>
        <translation>Tap the tempo</translation>
    </message>
    <message>
        <source>Tapez sur ce bouton (ou sur Espace) à chaque temps de la musique</source>
        <translation>Tap this button (or Space) on every beat of the music</translation>
    </message>
    <message>
        <source>Aimanter aux temps</source>
        <translation>Snap to beats</translation>
    </message>
    <message>
        <source>Maj enfoncée : pas d&apos;aimantation</source>
        <translation>Hold Shift: no snapping</translation>
    </message>
    <message>
        <source>Tout voir</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>Pas de musique (menu Fichier, Musique)</source>
        <translation>No music (File menu, Music)</translation>
    </message>
    <message>
        <source>Analyse de la musique…</source>
        <translation>Analysing the music…</translation>
    </message>
    <message>
        <source>Feuille %1</source>
        <translation>Sheet %1</translation>
    </message>
    <message>
        <source>Ajouter un appel</source>
        <translation>Add a Call</translation>
    </message>
    <message>
        <source>Modifier l&apos;appel…</source>
        <translation>Edit the Call…</translation>
    </message>
    <message>
        <source>Supprimer l&apos;appel</source>
        <translation>Delete the Call</translation>
    </message>
    <message>
        <source>, tous les cerfs-volants</source>
        <translation>, all kites</translation>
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
    <message>
        <source>Ajouter un appel</source>
        <translation>Add a Call</translation>
    </message>
    <message>
        <source>Modifier l&apos;appel</source>
        <translation>Edit the Call</translation>
    </message>
    <message>
        <source>Export de la vidéo</source>
        <translation>Video Export</translation>
    </message>
    <message>
        <source>Appel :</source>
        <translation>Call:</translation>
    </message>
    <message>
        <source>CV%1</source>
        <translation>Kite %1</translation>
    </message>
    <message>
        <source>Pour :</source>
        <translation>For:</translation>
    </message>
    <message>
        <source>Temps :</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Exporter la vidéo</source>
        <translation>Export the Video</translation>
    </message>
    <message>
        <source>Parcourir…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>Fichier :</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Vidéo MP4 | *.mp4|Vidéo WebM | *.webm|Vidéo MKV | *.mkv|</source>
        <translation>MP4 video | *.mp4|WebM video | *.webm|MKV video | *.mkv|</translation>
    </message>
    <message>
        <source>Taille de la vue (%1 × %2)</source>
        <translation>Size of the view (%1 × %2)</translation>
    </message>
    <message>
        <source>Taille :</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Images par seconde :</source>
        <translation>Frames per second:</translation>
    </message>
    <message>
        <source>Toute la routine</source>
        <translation>The whole routine</translation>
    </message>
    <message>
        <source>Du temps de début (%1) à :</source>
        <translation>From the start time (%1) to:</translation>
    </message>
    <message>
        <source>Plage :</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>La vue telle qu&apos;elle est</source>
        <translation>The view as it is</translation>
    </message>
    <message>
        <source>Vue des pilotes</source>
        <translation>The pilots&apos; view</translation>
    </message>
    <message>
        <source>Caméra :</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Temps (mm:ss.cc)</source>
        <translation>Time (mm:ss.cc)</translation>
    </message>
    <message>
        <source>Mesure.temps (quand le tempo est connu)</source>
        <translation>Bar.beat (when the tempo is known)</translation>
    </message>
    <message>
        <source>Numéros des cerfs-volants</source>
        <translation>Kite numbers</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Trails</translation>
    </message>
    <message>
        <source>Prochain appel (quand il y a des appels)</source>
        <translation>Next call (when there are calls)</translation>
    </message>
    <message>
        <source>Incrustations :</source>
        <translation>Overlays:</translation>
    </message>
    <message>
        <source>fichiers routine ROU | *.rou|fichiers routine FIG | *.fig|</source>
        <translation>routine files ROU | *.rou|routine files FIG | *.fig|</translation>
    </message>
    <message>
        <source>fichiers routine ROU | *.rou|</source>
        <translation>routine files ROU | *.rou|</translation>
    </message>
    <message>
        <source>fichiers figures FIG | *.fig</source>
        <translation>figure files FIG | *.fig</translation>
    </message>
    <message>
        <source>fichiers routine ROU | *.rou|fichiers figure  FIG | *.fig|</source>
        <translation>routine files ROU | *.rou|figure files  FIG | *.fig|</translation>
    </message>
    <message>
        <source>fichiers musique | *.wav *.flac *.ogg *.oga *.opus *.mp3|fichiers musique WAV | *.wav|</source>
        <translation>music files | *.wav *.flac *.ogg *.oga *.opus *.mp3|music files WAV | *.wav|</translation>
    </message>
    <message>
        <source>minutage CSV | *.csv|</source>
        <translation>timing CSV | *.csv|</translation>
    </message>
    <message>
        <source>Faire glisser pour changer la taille de la feuille</source>
        <translation>Drag to change the size of the sheet</translation>
    </message>
    <message>
        <source>carnets PDF | *.pdf|</source>
        <translation>flight books PDF | *.pdf|</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Aperçu avant impression</source>
        <translation>Print Preview</translation>
    </message>
</context>
<context>
    <name>Etape</name>
    <message>
        <source>ajout d&apos;appel</source>
        <translation>add call</translation>
    </message>
    <message>
        <source>modification d&apos;appel</source>
        <translation>edit call</translation>
    </message>
    <message>
        <source>déplacement d&apos;appel</source>
        <translation>move call</translation>
    </message>
    <message>
        <source>suppression d&apos;appel</source>
        <translation>delete call</translation>
    </message>
    <message>
        <source>temps</source>
        <translation>time</translation>
    </message>
    <message>
        <source>valeur</source>
        <translation>value</translation>
    </message>
    <message>
        <source>contrainte</source>
        <translation>constraint</translation>
    </message>
    <message>
        <source>type d&apos;arc</source>
        <translation>arc type</translation>
    </message>
    <message>
        <source>sens</source>
        <translation>direction</translation>
    </message>
    <message>
        <source>transformation</source>
        <translation>transformation</translation>
    </message>
    <message>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <source>insertion de feuille</source>
        <translation>insert sheet</translation>
    </message>
    <message>
        <source>suppression de feuille</source>
        <translation>delete sheet</translation>
    </message>
    <message>
        <source>collage</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>point de départ</source>
        <translation>start point</translation>
    </message>
    <message>
        <source>musique</source>
        <translation>music</translation>
    </message>
    <message>
        <source>insertion de fichier</source>
        <translation>insert file</translation>
    </message>
    <message>
        <source>ajout CV</source>
        <translation>add kite</translation>
    </message>
    <message>
        <source>suppression</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>synchronisation</source>
        <translation>sync</translation>
    </message>
    <message>
        <source>suppression de synchro</source>
        <translation>remove sync</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>History</translation>
    </message>
    <message>
        <source>&lt;routine ouverte&gt;</source>
        <translation>&lt;routine opened&gt;</translation>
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
    <message>
        <source>l&apos;option %s attend une valeur</source>
        <translation>the option %s takes a value</translation>
    </message>
    <message>
        <source>la taille « %s » n&apos;est pas de la forme 1280x720</source>
        <translation>the size “%s” is not of the form 1280x720</translation>
    </message>
    <message>
        <source>« %s » n&apos;est pas un nombre d&apos;images par seconde</source>
        <translation>“%s” is not a number of frames per second</translation>
    </message>
    <message>
        <source>option inconnue : %s</source>
        <translation>unknown option: %s</translation>
    </message>
    <message>
        <source>une seule routine à la fois</source>
        <translation>one routine at a time</translation>
    </message>
    <message>
        <source>l&apos;option --exporter-video attend le fichier vidéo à écrire</source>
        <translation>the option --exporter-video takes the video file to write</translation>
    </message>
    <message>
        <source>la routine (.rou) à exporter manque</source>
        <translation>the routine (.rou) to export is missing</translation>
    </message>
    <message>
        <source>aucun affichage X pour dessiner les images (OpenGL), et Xvfb ne démarre pas</source>
        <translation>no X display to draw the frames (OpenGL), and Xvfb does not start</translation>
    </message>
    <message>
        <source>la routine « %s » n&apos;a pu être ouverte</source>
        <translation>the routine “%s” could not be opened</translation>
    </message>
    <message>
        <source>la routine « %s » n&apos;a pas de démonstration : un cerf-volant n&apos;a pas de trajectoire</source>
        <translation>the routine “%s” has no demonstration: a kite has no path</translation>
    </message>
    <message>
        <source>argument incorrect « %s »</source>
        <translation>wrong argument “%s”</translation>
    </message>
    <message>
        <source>Usage : voltige --verifier [--distance M] ROUTINE.rou</source>
        <translation>Usage: voltige --verifier [--distance M] ROUTINE.rou</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir « %s » : %s.</source>
        <translation>Cannot open “%s”: %s.</translation>
    </message>
    <message>
        <source>Usage : voltige --exporter-minutage MINUTAGE.csv ROUTINE.rou</source>
        <translation>Usage: voltige --exporter-minutage TIMING.csv ROUTINE.rou</translation>
    </message>
    <message>
        <source>aucun minutage écrit</source>
        <translation>no timing written</translation>
    </message>
    <message>
        <source>minutage non écrit</source>
        <translation>timing not written</translation>
    </message>
    <message>
        <source>Usage : voltige --exporter-carnets CARNETS.pdf ROUTINE.rou</source>
        <translation>Usage: voltige --exporter-carnets BOOKS.pdf ROUTINE.rou</translation>
    </message>
    <message>
        <source>aucun carnet écrit</source>
        <translation>no flight book written</translation>
    </message>
    <message>
        <source>carnets non écrits</source>
        <translation>flight books not written</translation>
    </message>
    <message>
        <source>impossible d&apos;ouvrir « %s » : %s, %s</source>
        <translation>cannot open “%s”: %s, %s</translation>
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
    <message>
        <source>&amp;Annuler : </source>
        <translation>&amp;Undo: </translation>
    </message>
    <message>
        <source>&amp;Rétablir : </source>
        <translation>&amp;Redo: </translation>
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
        <translation>Element #%d : Cannot sync:  kite number too low</translation>
    </message>
    <message>
        <source>Element N°%d : Synchro impossible : pas sur la même feuille</source>
        <translation>Element #%d : Cannot sync: not on the same sheet</translation>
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
        <translation>Possible error in element #%d : t2&lt;t1</translation>
    </message>
    <message>
        <source>type contrainte non-prévu</source>
        <translation>unexpected constraint kind</translation>
    </message>
    <message>
        <source> Erreur de correspondance : N° CV inséré trop élevé pour le CV N° %d ! (&#xa0;max&#xa0;=&#xa0;%d&#xa0;)</source>
        <translation> Matching error: inserted kite number too high for kite No. %d! (&#xa0;max&#xa0;=&#xa0;%d&#xa0;)</translation>
    </message>
    <message>
        <source>Export de la vidéo annulé</source>
        <translation>Video export cancelled</translation>
    </message>
    <message>
        <source>N°</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Cliquez pour aller à l&apos;élément</source>
        <translation>Click to go to the element</translation>
    </message>
    <message>
        <source>Exporter la vidéo</source>
        <translation>Export the Video</translation>
    </message>
    <message>
        <source>distance entre CV</source>
        <translation>distance between kites</translation>
    </message>
    <message>
        <source>distance entre lignes</source>
        <translation>distance between lines</translation>
    </message>
    <message>
        <source>vitesse minimale</source>
        <translation>minimum speed</translation>
    </message>
    <message>
        <source>vitesse maximale</source>
        <translation>maximum speed</translation>
    </message>
    <message>
        <source>écart de vitesse</source>
        <translation>speed change</translation>
    </message>
    <message>
        <source>durée de compétition</source>
        <translation>competition length</translation>
    </message>
    <message>
        <source>longueur des lignes</source>
        <translation>line length</translation>
    </message>
    <message>
        <source>envergure</source>
        <translation>wingspan</translation>
    </message>
    <message>
        <source>écart entre les pilotes</source>
        <translation>spacing between pilots</translation>
    </message>
    <message>
        <source>- Copie de la sélection</source>
        <translation>- Copy of the selection</translation>
    </message>
    <message>
        <source>- Modification -</source>
        <translation>- Editing -</translation>
    </message>
    <message>
        <source>Enregistrer Fichier Routine</source>
        <translation>Save Routine File</translation>
    </message>
    <message>
        <source>Enregistrer une Figure</source>
        <translation>Save a Figure</translation>
    </message>
    <message>
        <source>Ouvrir Fichier Routine</source>
        <translation>Open Routine File</translation>
    </message>
    <message>
        <source>Ouvrir Fichier Musique</source>
        <translation>Open Music File</translation>
    </message>
    <message>
        <source>Insérer Fichier Routine</source>
        <translation>Insert Routine File</translation>
    </message>
    <message>
        <source>- Relance Démonstration -</source>
        <translation>- Demonstration Restarted -</translation>
    </message>
    <message>
        <source>Exporter le minutage</source>
        <translation>Export the Timing</translation>
    </message>
    <message>
        <source>- Synchronisation - Cliquez les éléments à synchroniser</source>
        <translation>- Sync - Click the elements to synchronise</translation>
    </message>
    <message>
        <source>- Cliquez les synchronisations à supprimer</source>
        <translation>- Click the syncs to remove</translation>
    </message>
    <message>
        <source>- Rétablissement de l&apos;opération annulée</source>
        <translation>- Redoing the undone action</translation>
    </message>
    <message>
        <source>- Annulation de la dernière opération</source>
        <translation>- Undoing the last action</translation>
    </message>
    <message>
        <source>Aucune action à rétablir</source>
        <translation>No action to redo</translation>
    </message>
    <message>
        <source>Aucune action mémorisée</source>
        <translation>No action to undo</translation>
    </message>
    <message>
        <source>Vérification de la routine...</source>
        <translation>Checking the routine...</translation>
    </message>
    <message>
        <source>Vérifier la routine</source>
        <translation>Check the Routine</translation>
    </message>
    <message>
        <source>- Vérification annulée -</source>
        <translation>- Check cancelled -</translation>
    </message>
    <message>
        <source>- Vérification de la routine -</source>
        <translation>- Routine check -</translation>
    </message>
    <message>
        <source>9999 alertes</source>
        <translation>9999 alerts</translation>
    </message>
    <message>
        <source>aucune alerte</source>
        <translation>no alert</translation>
    </message>
    <message>
        <source>écriture de « %s » impossible : %s</source>
        <translation>cannot write “%s”: %s</translation>
    </message>
    <message>
        <source>le format %s n&apos;est pas disponible</source>
        <translation>the format %s is not available</translation>
    </message>
    <message>
        <source>l&apos;encodeur %s n&apos;est pas disponible</source>
        <translation>the encoder %s is not available</translation>
    </message>
    <message>
        <source>l&apos;encodeur %s refuse la taille %d × %d</source>
        <translation>the encoder %s refuses the size %d × %d</translation>
    </message>
    <message>
        <source>l&apos;encodeur %s refuse la musique</source>
        <translation>the encoder %s refuses the music</translation>
    </message>
    <message>
        <source>l&apos;encodage a échoué (%s)</source>
        <translation>encoding failed (%s)</translation>
    </message>
    <message>
        <source>« %s » n&apos;est pas un fichier .mp4, .webm ou .mkv</source>
        <translation>“%s” is not a .mp4, .webm or .mkv file</translation>
    </message>
    <message>
        <source>la taille %d × %d n&apos;est pas une taille de vidéo (paire, d&apos;au moins 16 × 16)</source>
        <translation>the size %d × %d is not a video size (even, at least 16 × 16)</translation>
    </message>
    <message>
        <source>%d images par seconde n&apos;est pas une fréquence de vidéo</source>
        <translation>%d frames per second is not a video frame rate</translation>
    </message>
    <message>
        <source>la musique « %s » ne peut être lue : %s</source>
        <translation>the music “%s” cannot be read: %s</translation>
    </message>
    <message>
        <source>l&apos;image de %d × %d ne peut être dessinée (OpenGL)</source>
        <translation>the %d × %d frame cannot be drawn (OpenGL)</translation>
    </message>
    <message>
        <source>l&apos;image à %s ne peut être dessinée (OpenGL)</source>
        <translation>the frame at %s cannot be drawn (OpenGL)</translation>
    </message>
    <message>
        <source>Fonction Segment N°%d : durée &lt;= 0!!!</source>
        <translation>Straight line #%d : duration &lt;= 0!!!</translation>
    </message>
    <message>
        <source>Fonction Segment de la FigureN°%d : durée &lt;= 0!!!</source>
        <translation>Straight line of figure #%d : duration &lt;= 0!!!</translation>
    </message>
    <message>
        <source>Fonction Segment N°%d: longueur nulle!!!</source>
        <translation>Straight line #%d: zero length!!!</translation>
    </message>
    <message>
        <source>Fonction SegRevo N°%d : durée &lt;= 0!!!</source>
        <translation>Rev straight line #%d : duration &lt;= 0!!!</translation>
    </message>
    <message>
        <source>Fonction SegRevo de la FigureN°%d : durée &lt;= 0!!!</source>
        <translation>Rev straight line of figure #%d : duration &lt;= 0!!!</translation>
    </message>
    <message>
        <source>Fonction SegRevo N°%d: longueur nulle!!!</source>
        <translation>Rev straight line #%d: zero length!!!</translation>
    </message>
    <message>
        <source>Elément N°%d : trajectoire trop longue pour la démonstration, arcs et rotations simplifiés à partir d&apos;ici</source>
        <translation>Element #%d : path too long for the demonstration, arcs and rotations simplified from here</translation>
    </message>
    <message>
        <source>Figure N°%d : trajectoire trop longue pour la démonstration, arcs et rotations simplifiés à partir d&apos;ici</source>
        <translation>Figure #%d : path too long for the demonstration, arcs and rotations simplified from here</translation>
    </message>
    <message>
        <source>Fonction Arc N°%d : durée &lt;= 0!!!</source>
        <translation>Arc #%d : duration &lt;= 0!!!</translation>
    </message>
    <message>
        <source>Fonction Arc de la Figure N°%d : durée &lt;= 0!!!</source>
        <translation>Arc of figure #%d : duration &lt;= 0!!!</translation>
    </message>
    <message>
        <source>Fonction Arc N°%d : rayon nul!!!</source>
        <translation>Arc #%d : zero radius!!!</translation>
    </message>
    <message>
        <source>Fonction ArcRevo N°%d : durée &lt;= 0!!!</source>
        <translation>Rev arc #%d : duration &lt;= 0!!!</translation>
    </message>
    <message>
        <source>Fonction ArcREvo de la Figure N°%d : durée &lt;= 0!!!</source>
        <translation>Rev arc of figure #%d : duration &lt;= 0!!!</translation>
    </message>
    <message>
        <source>Fonction ArcRevo N°%d : rayon nul!!!</source>
        <translation>Rev arc #%d : zero radius!!!</translation>
    </message>
    <message>
        <source>Fonction Dérapage N°%d : durée &lt;= 0!!!</source>
        <translation>Slide #%d : duration &lt;= 0!!!</translation>
    </message>
    <message>
        <source>Fonction Dérapage de la Figure N°%d : durée &lt;= 0!!!</source>
        <translation>Slide of figure #%d : duration &lt;= 0!!!</translation>
    </message>
    <message>
        <source>Fonction Dérapage N°%d: longueur nulle!!!</source>
        <translation>Slide #%d: zero length!!!</translation>
    </message>
    <message>
        <source>Fonction Dérapage de la Figure N°%d: longueur nulle!!!</source>
        <translation>Slide of figure #%d: zero length!!!</translation>
    </message>
    <message>
        <source>Fonction Posé2 N°%d : durée trop faible!!!</source>
        <translation>Two-tip landing #%d : duration too short!!!</translation>
    </message>
    <message>
        <source>Fonction Posé2 de la Figure N°%d : durée trop faible!!!</source>
        <translation>Two-tip landing of figure #%d : duration too short!!!</translation>
    </message>
    <message>
        <source>Fonction Posé Gauche N°%d : durée trop faible!!!</source>
        <translation>Left tip landing #%d : duration too short!!!</translation>
    </message>
    <message>
        <source>Fonction Posé Gauche de la Figure N°%d : durée trop faible!!!</source>
        <translation>Left tip landing of figure #%d : duration too short!!!</translation>
    </message>
    <message>
        <source>Fonction Posé Droite N°%d : durée trop faible!!!</source>
        <translation>Right tip landing #%d : duration too short!!!</translation>
    </message>
    <message>
        <source>Fonction Posé Droite de la Figure N°%d : durée trop faible!!!</source>
        <translation>Right tip landing of figure #%d : duration too short!!!</translation>
    </message>
    <message>
        <source>Fonction AxelG N°%d: Pb Durée Axel!!!</source>
        <translation>Left Axel #%d: Axel duration problem!!!</translation>
    </message>
    <message>
        <source>Fonction AxelG de la Figure N°%d: Pb Durée Axel!!!</source>
        <translation>Left Axel of figure #%d: Axel duration problem!!!</translation>
    </message>
    <message>
        <source>Fonction AxelD N°%d: Pb Temps Axel Droite!!!</source>
        <translation>Right Axel #%d: right Axel time problem!!!</translation>
    </message>
    <message>
        <source>Fonction AxelD de la Figure N°%d: Pb Temps Axel Droite!!!</source>
        <translation>Right Axel of figure #%d: right Axel time problem!!!</translation>
    </message>
    <message>
        <source>Fonction 540 N°%d: Pb Temps 540 Gauche!!!</source>
        <translation>Flat 540 #%d: left flat 540 time problem!!!</translation>
    </message>
    <message>
        <source>Fonction 540 de la Figure N°%d: Pb Temps 540 Gauche!!!</source>
        <translation>Flat 540 of figure #%d: left flat 540 time problem!!!</translation>
    </message>
    <message>
        <source>Fonction 540D N°%d: Pb Temps 540 Droite!!!</source>
        <translation>Right flat 540 #%d: right flat 540 time problem!!!</translation>
    </message>
    <message>
        <source>Fonction 540D de la Figure  N°%d: Pb Temps 540 Droite!!!</source>
        <translation>Right flat 540 of figure  #%d: right flat 540 time problem!!!</translation>
    </message>
    <message>
        <source>Fonction Stop N°%d : durée  &lt;= 0!!!</source>
        <translation>Stop #%d : duration  &lt;= 0!!!</translation>
    </message>
    <message>
        <source>Fonction Stop de la Figureb N°%d : durée  &lt;= 0!!!</source>
        <translation>Stop of figure #%d : duration  &lt;= 0!!!</translation>
    </message>
    <message>
        <source>Fonction Rotation N°%d : durée  &lt;= 0!!!</source>
        <translation>Rotation #%d : duration  &lt;= 0!!!</translation>
    </message>
    <message>
        <source>Fonction Rotation de la Figureb N°%d : durée  &lt;= 0!!!</source>
        <translation>Rotation of figure #%d : duration  &lt;= 0!!!</translation>
    </message>
    <message>
        <source>Fonction Aller A N°%d : durée &lt;= 0!!!</source>
        <translation>Go to #%d : duration &lt;= 0!!!</translation>
    </message>
    <message>
        <source>Fonction Aller A fe la figure N°%d : durée &lt;= 0!!!</source>
        <translation>Go to of figure #%d : duration &lt;= 0!!!</translation>
    </message>
    <message>
        <source>la routine finit avec la musique</source>
        <translation>the routine ends with the music</translation>
    </message>
    <message>
        <source>la routine finit %s s %s la fin de la musique</source>
        <translation>the routine ends %s s %s the end of the music</translation>
    </message>
    <message>
        <source>avant</source>
        <translation>before</translation>
    </message>
    <message>
        <source>après</source>
        <translation>after</translation>
    </message>
    <message>
        <source>t = %s s, feuille %d</source>
        <translation>t = %s s, sheet %d</translation>
    </message>
    <message>
        <source>croisement de lignes CV%d / CV%d à %s</source>
        <translation>lines of kite %d / kite %d cross at %s</translation>
    </message>
    <message>
        <source>CV%d traverse les lignes de CV%d à %s</source>
        <translation>kite %d flies through the lines of kite %d at %s</translation>
    </message>
    <message>
        <source>CV%d : %s m/s, moins que %s m/s : %s</source>
        <translation>kite %d: %s m/s, slower than %s m/s: %s</translation>
    </message>
    <message>
        <source>CV%d : %s m/s, plus que %s m/s : %s</source>
        <translation>kite %d: %s m/s, faster than %s m/s: %s</translation>
    </message>
    <message>
        <source>CV%d : la vitesse passe de %s à %s m/s : %s</source>
        <translation>kite %d: the speed changes from %s to %s m/s: %s</translation>
    </message>
    <message>
        <source>CV%d sort de la fenêtre (%s = %s) : %s</source>
        <translation>kite %d leaves the wind window (%s = %s): %s</translation>
    </message>
    <message>
        <source>la routine dure %s, hors de la durée de compétition (%s à %s)</source>
        <translation>the routine lasts %s, outside the competition length (%s to %s)</translation>
    </message>
    <message>
        <source>Aucun CV dans la routine</source>
        <translation>No kite in the routine</translation>
    </message>
    <message>
        <source>CV%d : pas de trajectoire</source>
        <translation>kite %d: no path</translation>
    </message>
    <message>
        <source>CV%d : aucune vrille</source>
        <translation>kite %d: no line twist</translation>
    </message>
    <message>
        <source>CV%d : %+d vrille%s</source>
        <translation>kite %d: %+d line twist%s</translation>
    </message>
    <message>
        <source>Rapprochements à moins de %s m, bout d&apos;aile à bout d&apos;aile :</source>
        <translation>Kites closer than %s m, wingtip to wingtip:</translation>
    </message>
    <message>
        <source>Aucun rapprochement à moins de %s m</source>
        <translation>No kites closer than %s m</translation>
    </message>
    <message>
        <source>Aucun croisement de lignes à moins de %s m</source>
        <translation>No lines crossing closer than %s m</translation>
    </message>
    <message>
        <source>Vitesses de %s à %s m/s, sans saut de plus de %s m/s</source>
        <translation>Speeds from %s to %s m/s, no jump over %s m/s</translation>
    </message>
    <message>
        <source>Aucune sortie de la fenêtre</source>
        <translation>No kite leaves the wind window</translation>
    </message>
    <message>
        <source>Musique illisible : %s</source>
        <translation>Unreadable music: %s</translation>
    </message>
    <message>
        <source>la routine dure %s, dans la durée de compétition (%s à %s)</source>
        <translation>the routine lasts %s, within the competition length (%s to %s)</translation>
    </message>
    <message>
        <source>V = 1 (normal)</source>
        <translation>V = 1 (normal)</translation>
    </message>
    <message>
        <source>Pause Lecture</source>
        <translation>Playback Paused</translation>
    </message>
    <message>
        <source>Aucune sortie audio : la démonstration joue sans musique</source>
        <translation>No audio output: the demonstration plays without music</translation>
    </message>
    <message>
        <source>Tout n&apos;a pas pu être chargé de « %s » :
</source>
        <translation>Not everything could be loaded from “%s”:
</translation>
    </message>
    <message>
        <source>&apos;%s&apos; n&apos;est pas une routine : aucune de ses lignes n&apos;est une ligne de routine</source>
        <translation>&apos;%s&apos; is not a routine: none of its lines is a routine line</translation>
    </message>
    <message>
        <source>accès refusé au dossier</source>
        <translation>access to the folder denied</translation>
    </message>
    <message>
        <source>ce fichier n&apos;existe pas</source>
        <translation>this file does not exist</translation>
    </message>
    <message>
        <source>c&apos;est un dossier, pas un fichier</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>lecture non autorisée</source>
        <translation>reading not allowed</translation>
    </message>
    <message>
        <source>ce fichier ne peut pas être ouvert</source>
        <translation>this file cannot be opened</translation>
    </message>
    <message>
        <source>le dossier n&apos;existe pas</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>le disque est en lecture seule</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>le fichier dépasse la taille de fichier permise</source>
        <translation>the file is over the allowed file size</translation>
    </message>
    <message>
        <source>erreur d&apos;écriture sur le disque</source>
        <translation>disk write error</translation>
    </message>
    <message>
        <source>%ju octet%s</source>
        <translation>%ju byte%s</translation>
    </message>
    <message>
        <source>Ko</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>To</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>Première feuille incorrecte !!!</source>
        <translation>Wrong first sheet!!!</translation>
    </message>
    <message>
        <source>Dernière feuille incorrecte !!!</source>
        <translation>Wrong last sheet!!!</translation>
    </message>
    <message>
        <source>N° dernière feuille &lt; N° première feuille !!!</source>
        <translation>last sheet number &lt; first sheet number!!!</translation>
    </message>
    <message>
        <source>le fichier n&apos;existe pas</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier de son lisible</source>
        <translation>it is not a readable sound file</translation>
    </message>
    <message>
        <source>la mémoire manque pour le lire</source>
        <translation>there is not enough memory to read it</translation>
    </message>
    <message>
        <source>sa fréquence d&apos;échantillonnage n&apos;est pas comprise entre 8 et 384 kHz</source>
        <translation>its sample rate is not between 8 and 384 kHz</translation>
    </message>
    <message>
        <source>il n&apos;a pas de 1 à 8 canaux</source>
        <translation>it does not have 1 to 8 channels</translation>
    </message>
    <message>
        <source>il ne contient aucun son</source>
        <translation>it holds no sound</translation>
    </message>
    <message>
        <source>Pas de musique</source>
        <translation>No music</translation>
    </message>
    <message>
        <source>Musique : </source>
        <translation>Music: </translation>
    </message>
    <message>
        <source>Exporter les carnets des pilotes</source>
        <translation>Export the Pilots&apos; Flight Books</translation>
    </message>
    <message>
        <source>Carnets des pilotes...</source>
        <translation>Pilots&apos; flight books...</translation>
    </message>
    <message>
        <source>- Export des carnets annulé -</source>
        <translation>- Flight books export cancelled -</translation>
    </message>
    <message>
        <source>Les carnets n&apos;ont pas été exportés : %s.</source>
        <translation>The flight books were not exported: %s.</translation>
    </message>
    <message>
        <source> Exporter les carnets des pilotes</source>
        <translation> Export the Pilots&apos; Flight Books</translation>
    </message>
    <message>
        <source>le dossier « %s » ne peut pas être écrit</source>
        <translation>the folder “%s” cannot be written to</translation>
    </message>
    <message>
        <source>le fichier « %s » ne peut pas être écrit</source>
        <translation>the file “%s” cannot be written</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>XSCREENSAVER_WINDOW=&quot;%1&quot; names no window</source>
        <translation>XSCREENSAVER_WINDOW=&quot;%1&quot; ne désigne aucune fenêtre</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>%1 needs a window id</source>
        <translation>%1 demande un identifiant de fenêtre</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>« %1 » inattendu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a window id</source>
        <translation>« %1 » n&apos;est pas un identifiant de fenêtre</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise %APPDATA%\Lumora\lumora.ini, first copied from a
lumora.ini beside the programs when there is one. Both programs use the same
file.
</source>
        <translation>Réglages : « lumora.ini » à côté des programmes quand vous pouvez écrire dans ce
dossier (ou ce fichier), sinon %APPDATA%\Lumora\lumora.ini, d&apos;abord copié d&apos;un
lumora.ini à côté des programmes s&apos;il y en a un. Les deux programmes utilisent
le même fichier.
</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini), first copied from a lumora.ini beside the
programs when there is one. Both programs use the same file.
</source>
        <translation>Réglages : « lumora.ini » à côté des programmes quand vous pouvez écrire dans ce
dossier (ou ce fichier), sinon $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini), d&apos;abord copié d&apos;un lumora.ini à côté des
programmes s&apos;il y en a un. Les deux programmes utilisent le même fichier.
</translation>
    </message>
    <message>
        <source>Usage: lumorasetup
       lumorasetup --help | --version

Opens the settings dialog of the Lumora screen saver.

</source>
        <translation>Usage : lumorasetup
        lumorasetup --help | --version

Ouvre la boîte de dialogue des réglages de l&apos;économiseur d&apos;écran Lumora.

</translation>
    </message>
    <message>
        <source>A picture-slideshow screen saver.
  /S              run the show on every screen; a key or the mouse ends it
  /C              open the settings dialog (as lumorasetup does)
  /P              end at once: there is no preview
                  Only the first two characters count (/s, /c:123); anything
                  else ends at once.
</source>
        <translation>Un économiseur d&apos;écran en diaporama d&apos;images.
  /S              lancer le diaporama sur chaque écran ; une touche ou la souris
                  y met fin
  /C              ouvrir la boîte de dialogue des réglages (comme lumorasetup)
  /P              terminer aussitôt : il n&apos;y a pas d&apos;aperçu
                  Seuls les deux premiers caractères comptent (/s, /c:123) ;
                  tout le reste termine aussitôt.
</translation>
    </message>
    <message>
        <source>  --help          show this text
  --version       show the version

</source>
        <translation>  --help          afficher ce texte
  --version       afficher la version

</translation>
    </message>
    <message>
        <source>Usage: lumora.scr /S | /C | /P
       lumora.scr --help | --version

</source>
        <translation>Usage : lumora.scr /S | /C | /P
        lumora.scr --help | --version

</translation>
    </message>
    <message>
        <source>Usage: lumora /S | /C | /P
       lumora --root | --window-id ID
       lumora --help | --version

</source>
        <translation>Usage : lumora /S | /C | /P
        lumora --root | --window-id ID
        lumora --help | --version

</translation>
    </message>
    <message>
        <source>  --root          run the show in the window XSCREENSAVER_WINDOW names, or on
                  the root window; the saver host (XScreenSaver,
                  mate-screensaver) ends it
  --window-id ID  run the show in window ID (decimal, or hexadecimal after 0x)
                  -root and -window-id ID work too; with XSCREENSAVER_WINDOW
                  set, /S runs the show in that window
  --install-xscreensaver
                  make Lumora XScreenSaver&apos;s one saver in ~/.xscreensaver
  --uninstall-xscreensaver
                  give ~/.xscreensaver back as it was before
</source>
        <translation>  --root          lancer le diaporama dans la fenêtre que désigne
                  XSCREENSAVER_WINDOW, ou sur la fenêtre racine ; l&apos;hôte
                  (XScreenSaver, mate-screensaver) y met fin
  --window-id ID  lancer le diaporama dans la fenêtre ID (décimal, ou hexadécimal
                  après 0x) ; -root et -window-id ID marchent aussi ; avec
                  XSCREENSAVER_WINDOW défini, /S le lance dans cette fenêtre
  --install-xscreensaver
                  faire de Lumora le seul économiseur de ~/.xscreensaver
  --uninstall-xscreensaver
                  rendre ~/.xscreensaver tel qu&apos;il était avant
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument incorrect</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>L&apos;indice n&apos;appartient pas à la sélection</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Incompatibilité de type</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin d&apos;accès introuvable</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Image incorrecte</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Annuler a été choisi.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l&apos;application ou par l&apos;objet</translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>To choose pictures, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save, which makes this file.</source>
        <translation>Pour choisir des images, lancez lumorasetup (Lumora Screen Saver Settings dans le menu), ajoutez-les avec « Ajouter une image » et appuyez sur « Enregistrer », ce qui crée ce fichier.</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

It looked for its settings in %1, and there is no such file.

%2</source>
        <translation>Lumora n&apos;a encore aucune image à afficher.

Il a cherché ses réglages dans %1, et ce fichier n&apos;existe pas.

%2</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

Its settings in %1 list no pictures.

To choose some, run lumorasetup (Lumora Screen Saver Settings in the menu) or lumora /C, add them with Add image and press Save.</source>
        <translation>Lumora n&apos;a encore aucune image à afficher.

Ses réglages dans %1 ne contiennent aucune image.

Pour en choisir, lancez lumorasetup (Lumora Screen Saver Settings dans le menu) ou lumora /C, ajoutez-les avec « Ajouter une image » et appuyez sur « Enregistrer ».</translation>
    </message>
    <message>
        <source>Lumora cannot read its settings in %1:
%2

To choose pictures again, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save.</source>
        <translation>Lumora ne peut pas lire ses réglages dans %1 :
%2

Pour choisir à nouveau des images, lancez lumorasetup (Lumora Screen Saver Settings dans le menu), ajoutez-les avec « Ajouter une image » et appuyez sur « Enregistrer ».</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>Line %1 is too long to be part of a settings file</source>
        <translation>La ligne %1 est trop longue pour un fichier de réglages</translation>
    </message>
    <message>
        <source>Not a settings file (it holds a NUL byte)</source>
        <translation>Ce n&apos;est pas un fichier de réglages (il contient un octet NUL)</translation>
    </message>
    <message>
        <source>Too large to be a settings file</source>
        <translation>Trop grand pour être un fichier de réglages</translation>
    </message>
    <message>
        <source>Overflow: %1 is out of range (%2)</source>
        <translation>Dépassement de capacité : %1 est hors limites (%2)</translation>
    </message>
    <message>
        <source>Type mismatch: %1 is not a number (%2)</source>
        <translation>Incompatibilité de type : %1 n&apos;est pas un nombre (%2)</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>il contient un saut de ligne</translation>
    </message>
    <message>
        <source>it holds a NUL character</source>
        <translation>il contient un caractère NUL</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: %2</source>
        <translation>%1 ne peut pas être enregistré dans un fichier de réglages : %2</translation>
    </message>
    <message>
        <source>it holds a double quote and needs quotes</source>
        <translation>il contient un guillemet et demanderait des guillemets</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>il est trop long</translation>
    </message>
    <message>
        <source>The caption heading</source>
        <translation>Le titre de la légende</translation>
    </message>
    <message>
        <source>it is longer than a path can be</source>
        <translation>il est plus long qu&apos;un chemin ne peut l&apos;être</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: it is out of range (%2)</source>
        <translation>%1 ne peut pas être enregistré dans un fichier de réglages : hors limites (%2)</translation>
    </message>
    <message>
        <source>the stretch option</source>
        <translation>l&apos;option d&apos;ajustement</translation>
    </message>
    <message>
        <source>the display time</source>
        <translation>la durée d&apos;affichage</translation>
    </message>
    <message>
        <source>the caption option</source>
        <translation>l&apos;option de légende</translation>
    </message>
    <message>
        <source>the picture count</source>
        <translation>le nombre d&apos;images</translation>
    </message>
    <message>
        <source>Type mismatch: the picture count is not a number (%1)</source>
        <translation>Incompatibilité de type : le nombre d&apos;images n&apos;est pas un nombre (%1)</translation>
    </message>
    <message>
        <source>Subscript out of range: the picture count is negative (%1)</source>
        <translation>L&apos;indice n&apos;appartient pas à la sélection : le nombre d&apos;images est négatif (%1)</translation>
    </message>
    <message>
        <source>the reserved value</source>
        <translation>la valeur réservée</translation>
    </message>
    <message>
        <source>the caption colour</source>
        <translation>la couleur de la légende</translation>
    </message>
    <message>
        <source>the tile option</source>
        <translation>l&apos;option de mosaïque</translation>
    </message>
    <message>
        <source>a reserved value</source>
        <translation>une valeur réservée</translation>
    </message>
    <message>
        <source>The stretch option</source>
        <translation>L&apos;option d&apos;ajustement</translation>
    </message>
    <message>
        <source>The display time</source>
        <translation>La durée d&apos;affichage</translation>
    </message>
    <message>
        <source>The caption option</source>
        <translation>L&apos;option de légende</translation>
    </message>
    <message>
        <source>The picture path %1</source>
        <translation>Le chemin d&apos;image %1</translation>
    </message>
    <message>
        <source>The caption of picture %1</source>
        <translation>La légende de l&apos;image %1</translation>
    </message>
    <message>
        <source>Line %1 holds a picture path of %2 bytes, longer than any file name can be</source>
        <translation>La ligne %1 contient un chemin d&apos;image de %2 octets, plus long qu&apos;aucun nom de fichier ne peut l&apos;être</translation>
    </message>
</context>
<context>
    <name>PictureList</name>
    <message>
        <source>Looking for pictures in %1</source>
        <translation>Recherche d&apos;images dans %1</translation>
    </message>
    <message>
        <source>Adding pictures: %1 of %2</source>
        <translation>Ajout des images : %1 sur %2</translation>
    </message>
    <message>
        <source>%1.
The picture was not added.</source>
        <translation>%1.
L&apos;image n&apos;a pas été ajoutée.</translation>
    </message>
    <message>
        <source>This file is not a picture that can be shown, and was not added:</source>
        <translation>Ce fichier n&apos;est pas une image affichable et n&apos;a pas été ajouté :</translation>
    </message>
    <message>
        <source>These %1 files are not pictures that can be shown, and were not added:</source>
        <translation>Ces %1 fichiers ne sont pas des images affichables et n&apos;ont pas été ajoutés :</translation>
    </message>
    <message>
        <source>
(and %1 more)</source>
        <translation>
(et %1 de plus)</translation>
    </message>
    <message>
        <source>
Pictures are read from %1 files.</source>
        <translation>
Les images sont lues à partir de fichiers %1.</translation>
    </message>
    <message>
        <source>Adding stopped after 1 picture.</source>
        <translation>L&apos;ajout s&apos;est arrêté après 1 image.</translation>
    </message>
    <message>
        <source>Adding stopped after %1 pictures.</source>
        <translation>L&apos;ajout s&apos;est arrêté après %1 images.</translation>
    </message>
</context>
<context>
    <name>Saver</name>
    <message>
        <source>A host&apos;s window is an X window: this needs an X display</source>
        <translation>La fenêtre d&apos;un hôte est une fenêtre X : il faut un affichage X</translation>
    </message>
    <message>
        <source>Cannot use window 0x%1</source>
        <translation>Impossible d&apos;utiliser la fenêtre 0x%1</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>%1  *** %2 *** not found</source>
        <translation>%1  *** %2 *** introuvable</translation>
    </message>
    <message>
        <source>%1  *** %2 *** cannot be shown</source>
        <translation>%1  *** %2 *** ne peut pas être affiché</translation>
    </message>
    <message>
        <source>There are no pictures to show.</source>
        <translation>Il n&apos;y a aucune image à afficher.</translation>
    </message>
    <message>
        <source>Add some with lumorasetup or lumora /C.</source>
        <translation>Ajoutez-en avec lumorasetup ou lumora /C.</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Written, but the folder could not be synced to the disk</source>
        <translation>Écrit, mais le dossier n&apos;a pas pu être synchronisé sur le disque</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;</source>
        <translation>Impossible d&apos;ouvrir l&apos;affichage X « %1 »</translation>
    </message>
    <message>
        <source>There is no window %1 on this display</source>
        <translation>Il n&apos;y a pas de fenêtre %1 sur cet affichage</translation>
    </message>
    <message>
        <source>Window %1 takes input only: nothing can be drawn in it</source>
        <translation>La fenêtre %1 ne reçoit que des saisies : rien ne peut y être dessiné</translation>
    </message>
    <message>
        <source>Window 0x%1 cannot be used: a host&apos;s window is an X window</source>
        <translation>La fenêtre 0x%1 est inutilisable : la fenêtre d&apos;un hôte est une fenêtre X</translation>
    </message>
</context>
<context>
    <name>XScreenSaver</name>
    <message>
        <source>Another program keeps rewriting the file; nothing was changed. Try again when it is done</source>
        <translation>Un autre programme réécrit sans cesse le fichier ; rien n&apos;a été modifié. Réessayez quand il aura fini</translation>
    </message>
    <message>
        <source>%1: Lumora added and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1 : Lumora ajouté et sélectionné, mode « Only One Screen Saver » ; le fichier tel qu&apos;il était est conservé dans %2 (lumora --uninstall-xscreensaver le rend). Si XScreenSaver tourne : xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>%1: Lumora was listed; enabled and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1 : Lumora était déjà listé ; activé et sélectionné, mode « Only One Screen Saver » ; le fichier tel qu&apos;il était est conservé dans %2 (lumora --uninstall-xscreensaver le rend). Si XScreenSaver tourne : xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>No backup of the file before lumora --install-xscreensaver; nothing was changed</source>
        <translation>Aucune sauvegarde du fichier d&apos;avant lumora --install-xscreensaver ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>%1 is gone; nothing to give back</source>
        <translation>%1 n&apos;existe plus ; rien à rendre</translation>
    </message>
    <message>
        <source>%1: removed, as Lumora made it</source>
        <translation>%1 : supprimé, car Lumora l&apos;avait créé</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver</source>
        <translation>%1 : Lumora retiré, le reste tel qu&apos;avant lumora --install-xscreensaver</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver, with the changes since</source>
        <translation>%1 : Lumora retiré, le reste tel qu&apos;avant lumora --install-xscreensaver, avec les modifications faites depuis</translation>
    </message>
    <message>
        <source>. If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>. Si XScreenSaver tourne : xscreensaver-command -restart</translation>
    </message>
</context>
<context>
    <name>lumora::ExtrasDialog</name>
    <message>
        <source>More options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Shuffle the pictures</source>
        <translation>Mélanger les images</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Fondu enchaîné</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Panoramique et zoom</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Durée de la transition</translation>
    </message>
    <message>
        <source>Transition time in milliseconds</source>
        <translation>Durée de la transition en millisecondes</translation>
    </message>
    <message>
        <source>Show the date the photo was taken</source>
        <translation>Afficher la date de prise de vue</translation>
    </message>
    <message>
        <source>Pictures on every screen</source>
        <translation>Images sur chaque écran</translation>
    </message>
    <message>
        <source>Black background</source>
        <translation>Fond noir</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Each show begins</source>
        <translation>Chaque diaporama commence</translation>
    </message>
    <message>
        <source>Where it stopped, under a saver manager</source>
        <translation>Là où il s&apos;est arrêté, sous un gestionnaire d&apos;économiseur</translation>
    </message>
    <message>
        <source>Where the last show stopped</source>
        <translation>Là où le dernier diaporama s&apos;est arrêté</translation>
    </message>
    <message>
        <source>At the first picture</source>
        <translation>À la première image</translation>
    </message>
    <message>
        <source>Saver managers such as XScreenSaver restart the show every few minutes: going on where it stopped shows the whole list over time</source>
        <translation>Les gestionnaires comme XScreenSaver relancent le diaporama toutes les quelques minutes : reprendre là où il s&apos;est arrêté montre toute la liste au fil du temps</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>lumora::Form1</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>lumora::HelpWindow</name>
    <message>
        <source>Lumora Help</source>
        <translation>Aide de Lumora</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
    <message>
        <source>The help text is not installed: lumorahlp.txt was not found in share/lumora beside the programs.</source>
        <translation>Le texte d&apos;aide n&apos;est pas installé : lumorahlp.txt est introuvable dans share/lumora à côté des programmes.</translation>
    </message>
    <message>
        <source>The help text %1 cannot be read.</source>
        <translation>Le texte d&apos;aide %1 ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>lumora::lmreg</name>
    <message>
        <source>About Zorvik Screensaver</source>
        <translation>À propos de l&apos;économiseur d&apos;écran Zorvik</translation>
    </message>
    <message>
        <source>More screen savers, picture packs and the registration of your copy await you on our web site: click below.</source>
        <translation>D&apos;autres économiseurs d&apos;écran, des collections d&apos;images et l&apos;enregistrement de votre copie vous attendent sur notre site : cliquez ci-dessous.</translation>
    </message>
    <message>
        <source>More screen savers</source>
        <translation>Autres économiseurs</translation>
    </message>
    <message>
        <source>Opens the page of our other screen savers in your browser</source>
        <translation>Ouvre la page de nos autres économiseurs d&apos;écran dans votre navigateur</translation>
    </message>
    <message>
        <source>Picture packs</source>
        <translation>Collections d&apos;images</translation>
    </message>
    <message>
        <source>Opens the page of picture collections to show with this saver</source>
        <translation>Ouvre la page des collections d&apos;images à afficher avec cet économiseur</translation>
    </message>
    <message>
        <source>Register your copy</source>
        <translation>Enregistrer votre copie</translation>
    </message>
    <message>
        <source>Opens the page where you register Zorvik Screensaver</source>
        <translation>Ouvre la page où vous enregistrez l&apos;économiseur d&apos;écran Zorvik</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Quitter</translation>
    </message>
</context>
<context>
    <name>lumora::lmset</name>
    <message>
        <source>All pictures (%1)</source>
        <translation>Toutes les images (%1)</translation>
    </message>
    <message>
        <source>Zorvik Screensaver setup</source>
        <translation>Configuration de l&apos;économiseur d&apos;écran Zorvik</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Click to edit other settings</source>
        <translation>Cliquez pour modifier d&apos;autres réglages</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Display time (1000 to 20000 msec)</source>
        <translation>Durée d&apos;affichage (1000 à 20000 ms)</translation>
    </message>
    <message>
        <source>Caption color</source>
        <translation>Couleur de la légende</translation>
    </message>
    <message>
        <source>Image Display</source>
        <translation>Affichage des images</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>Afficher la légende</translation>
    </message>
    <message>
        <source>Tile images</source>
        <translation>Images en mosaïque</translation>
    </message>
    <message>
        <source>Cycles thru images, showing 4 onscreen</source>
        <translation>Fait défiler les images, 4 à l&apos;écran</translation>
    </message>
    <message>
        <source>Right click to delete an image</source>
        <translation>Clic droit pour supprimer une image</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Put another image in the list</source>
        <translation>Ajoute une autre image à la liste</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Put a folder in the list: each show takes the pictures it holds then</source>
        <translation>Ajoute un dossier à la liste : chaque diaporama prend les images qu&apos;il contient à ce moment-là</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save curent settings</source>
        <translation>Enregistre les réglages actuels</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Leave without saving changes</source>
        <translation>Quitter sans enregistrer les modifications</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Plus...</translation>
    </message>
    <message>
        <source>Shuffle, transitions and other extras</source>
        <translation>Ordre aléatoire, transitions et autres options</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Caption color sample</source>
        <translation>Exemple de couleur de légende</translation>
    </message>
    <message>
        <source>  Version </source>
        <translation>  Version </translation>
    </message>
    <message>
        <source>counting pictures</source>
        <translation>décompte des images</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 image</translation>
    </message>
    <message>
        <source>%L1 pictures</source>
        <translation>%L1 images</translation>
    </message>
    <message>
        <source>Counting the pictures of %1</source>
        <translation>Décompte des images de %1</translation>
    </message>
    <message>
        <source>No pictures in %1</source>
        <translation>Aucune image dans %1</translation>
    </message>
    <message>
        <source>Add images to screensaver list</source>
        <translation>Ajouter des images à la liste de l&apos;économiseur</translation>
    </message>
    <message>
        <source> Image Files (bmp, jpg or gif)</source>
        <translation> Fichiers image (bmp, jpg ou gif)</translation>
    </message>
    <message>
        <source>Add a folder to screensaver list</source>
        <translation>Ajouter un dossier à la liste de l&apos;économiseur</translation>
    </message>
    <message>
        <source>%1 ends like the name of a picture, so the list would take it for one.
Rename the folder, or add its pictures with Add image.</source>
        <translation>%1 se termine comme le nom d&apos;une image : la liste le prendrait pour une image.
Renommez le dossier, ou ajoutez ses images avec « Ajouter une image ».</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>%1.
The folder was not added.</source>
        <translation>%1.
Le dossier n&apos;a pas été ajouté.</translation>
    </message>
    <message>
        <source>%1 has folders in it. Add the pictures in them too?</source>
        <translation>%1 contient des dossiers. Ajouter aussi les images qu&apos;ils contiennent ?</translation>
    </message>
    <message>
        <source>Remove this image from screensaver</source>
        <translation>Retirer cette image de l&apos;économiseur d&apos;écran</translation>
    </message>
    <message>
        <source>

The file that could not be read was kept as %1</source>
        <translation>

Le fichier qui n&apos;a pas pu être lu a été conservé sous %1</translation>
    </message>
    <message>
        <source>Current Screensaver options saved</source>
        <translation>Réglages actuels de l&apos;économiseur d&apos;écran enregistrés</translation>
    </message>
    <message>
        <source>%1 saved.  Also make this the current screen saver?</source>
        <translation>%1 enregistré.  En faire aussi les réglages actuels de l&apos;économiseur d&apos;écran ?</translation>
    </message>
    <message>
        <source>%1 stored, but screen saver unchanged</source>
        <translation>%1 enregistré, mais l&apos;économiseur d&apos;écran reste inchangé</translation>
    </message>
    <message>
        <source>Open Screensaver Options</source>
        <translation>Ouvrir des réglages de l&apos;économiseur d&apos;écran</translation>
    </message>
    <message>
        <source> Screensaver Option Files (*.csv)</source>
        <translation> Fichiers de réglages de l&apos;économiseur (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be read, and was not saved over because it could not be kept: %2</source>
        <translation>%1 n&apos;a pas pu être lu, et n&apos;a pas été écrasé car il n&apos;a pas pu être conservé : %2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
</TS>

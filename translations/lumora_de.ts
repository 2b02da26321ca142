<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Einlesen hinter Dateiende</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Abbrechen wurde gewählt.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>To choose pictures, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save, which makes this file.</source>
        <translation>Um Bilder zu wählen, starten Sie lumorasetup (Lumora Screen Saver Settings im Menü), fügen Sie sie mit „Bild hinzufügen“ hinzu und drücken Sie „Speichern“; das legt diese Datei an.</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

It looked for its settings in %1, and there is no such file.

%2</source>
        <translation>Lumora hat noch keine Bilder zum Zeigen.

Es hat seine Einstellungen in %1 gesucht, und diese Datei gibt es nicht.

%2</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

Its settings in %1 list no pictures.

To choose some, run lumorasetup (Lumora Screen Saver Settings in the menu) or lumora /C, add them with Add image and press Save.</source>
        <translation>Lumora hat noch keine Bilder zum Zeigen.

Seine Einstellungen in %1 nennen keine Bilder.

Um welche zu wählen, starten Sie lumorasetup (Lumora Screen Saver Settings im Menü) oder lumora /C, fügen Sie sie mit „Bild hinzufügen“ hinzu und drücken Sie „Speichern“.</translation>
    </message>
    <message>
        <source>Lumora cannot read its settings in %1:
%2

To choose pictures again, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save.</source>
        <translation>Lumora kann seine Einstellungen in %1 nicht lesen:
%2

Um wieder Bilder zu wählen, starten Sie lumorasetup (Lumora Screen Saver Settings im Menü), fügen Sie sie mit „Bild hinzufügen“ hinzu und drücken Sie „Speichern“.</translation>
    </message>
</context>
<context>
    <name>PictureList</name>
    <message>
        <source>Looking for pictures in %1</source>
        <translation>Bilder werden gesucht in %1</translation>
    </message>
    <message>
        <source>Adding pictures: %1 of %2</source>
        <translation>Bilder werden hinzugefügt: %1 von %2</translation>
    </message>
    <message>
        <source>%1.
The picture was not added.</source>
        <translation>%1.
Das Bild wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>This file is not a picture that can be shown, and was not added:</source>
        <translation>Diese Datei ist kein Bild, das gezeigt werden kann, und wurde nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>These %1 files are not pictures that can be shown, and were not added:</source>
        <translation>Diese %1 Dateien sind keine Bilder, die gezeigt werden können, und wurden nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>
(and %1 more)</source>
        <translation>
(und %1 weitere)</translation>
    </message>
    <message>
        <source>
Pictures are read from %1 files.</source>
        <translation>
Bilder werden aus %1-Dateien gelesen.</translation>
    </message>
    <message>
        <source>Adding stopped after 1 picture.</source>
        <translation>Das Hinzufügen wurde nach 1 Bild angehalten.</translation>
    </message>
    <message>
        <source>Adding stopped after %1 pictures.</source>
        <translation>Das Hinzufügen wurde nach %1 Bildern angehalten.</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>%1  *** %2 *** not found</source>
        <translation>%1  *** %2 *** nicht gefunden</translation>
    </message>
    <message>
        <source>%1  *** %2 *** cannot be shown</source>
        <translation>%1  *** %2 *** kann nicht gezeigt werden</translation>
    </message>
    <message>
        <source>There are no pictures to show.</source>
        <translation>Es gibt keine Bilder zum Zeigen.</translation>
    </message>
    <message>
        <source>Add some with lumorasetup or lumora /C.</source>
        <translation>Fügen Sie welche mit lumorasetup oder lumora /C hinzu.</translation>
    </message>
</context>
<context>
    <name>lumora::ExtrasDialog</name>
    <message>
        <source>More options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Shuffle the pictures</source>
        <translation>Bilder in zufälliger Reihenfolge</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Schwenken und zoomen</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Dauer des Übergangs</translation>
    </message>
    <message>
        <source>Transition time in milliseconds</source>
        <translation>Dauer des Übergangs in Millisekunden</translation>
    </message>
    <message>
        <source>Show the date the photo was taken</source>
        <translation>Aufnahmedatum des Fotos zeigen</translation>
    </message>
    <message>
        <source>Pictures on every screen</source>
        <translation>Bilder auf jedem Bildschirm</translation>
    </message>
    <message>
        <source>Black background</source>
        <translation>Schwarzer Hintergrund</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Each show begins</source>
        <translation>Jede Vorführung beginnt</translation>
    </message>
    <message>
        <source>Where it stopped, under a saver manager</source>
        <translation>Wo sie stehen blieb, unter einem Bildschirmschoner-Dienst</translation>
    </message>
    <message>
        <source>Where the last show stopped</source>
        <translation>Wo die letzte Vorführung stehen blieb</translation>
    </message>
    <message>
        <source>At the first picture</source>
        <translation>Beim ersten Bild</translation>
    </message>
    <message>
        <source>Saver managers such as XScreenSaver restart the show every few minutes: going on where it stopped shows the whole list over time</source>
        <translation>Bildschirmschoner-Dienste wie XScreenSaver starten die Vorführung alle paar Minuten neu: Wer dort weitermacht, wo sie stehen blieb, sieht mit der Zeit die ganze Liste</translation>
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
        <translation>Lumora-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>The help text is not installed: lumorahlp.txt was not found in share/lumora beside the programs.</source>
        <translation>Der Hilfetext ist nicht installiert: lumorahlp.txt wurde in share/lumora neben den Programmen nicht gefunden.</translation>
    </message>
    <message>
        <source>The help text %1 cannot be read.</source>
        <translation>Der Hilfetext %1 kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>lumora::lmreg</name>
    <message>
        <source>About Zorvik Screensaver</source>
        <translation>Über Zorvik Bildschirmschoner</translation>
    </message>
    <message>
        <source>More screen savers, picture packs and the registration of your copy await you on our web site: click below.</source>
        <translation>Weitere Bildschirmschoner, Bilderpakete und die Registrierung Ihrer Kopie finden Sie auf unserer Website: klicken Sie unten.</translation>
    </message>
    <message>
        <source>More screen savers</source>
        <translation>Weitere Bildschirmschoner</translation>
    </message>
    <message>
        <source>Opens the page of our other screen savers in your browser</source>
        <translation>Öffnet die Seite unserer anderen Bildschirmschoner in Ihrem Browser</translation>
    </message>
    <message>
        <source>Picture packs</source>
        <translation>Bilderpakete</translation>
    </message>
    <message>
        <source>Opens the page of picture collections to show with this saver</source>
        <translation>Öffnet die Seite der Bildersammlungen für diesen Bildschirmschoner</translation>
    </message>
    <message>
        <source>Register your copy</source>
        <translation>Kopie registrieren</translation>
    </message>
    <message>
        <source>Opens the page where you register Zorvik Screensaver</source>
        <translation>Öffnet die Seite, auf der Sie Zorvik Bildschirmschoner registrieren</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Beenden</translation>
    </message>
</context>
</TS>

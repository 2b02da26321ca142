<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>XSCREENSAVER_WINDOW=&quot;%1&quot; names no window</source>
        <translation>XSCREENSAVER_WINDOW=&quot;%1&quot; nennt kein Fenster</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 needs a window id</source>
        <translation>%1 braucht eine Fenster-ID</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>unerwartetes „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a window id</source>
        <translation>„%1“ ist keine Fenster-ID</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise %APPDATA%\Lumora\lumora.ini, first copied from a
lumora.ini beside the programs when there is one. Both programs use the same
file.
</source>
        <translation>Einstellungen: &quot;lumora.ini&quot; neben den Programmen, wenn Sie diesen Ordner (oder
die Datei) beschreiben dürfen, sonst %APPDATA%\Lumora\lumora.ini, zuerst
kopiert von einer lumora.ini neben den Programmen, wenn es eine gibt. Beide
Programme verwenden dieselbe Datei.
</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini), first copied from a lumora.ini beside the
programs when there is one. Both programs use the same file.
</source>
        <translation>Einstellungen: &quot;lumora.ini&quot; neben den Programmen, wenn Sie diesen Ordner (oder
die Datei) beschreiben dürfen, sonst $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini), zuerst kopiert von einer lumora.ini neben den
Programmen, wenn es eine gibt. Beide Programme verwenden dieselbe Datei.
</translation>
    </message>
    <message>
        <source>Usage: lumorasetup
       lumorasetup --help | --version

Opens the settings dialog of the Lumora screen saver.

</source>
        <translation>Aufruf: lumorasetup
        lumorasetup --help | --version

Öffnet den Einstellungsdialog des Bildschirmschoners Lumora.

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
        <translation>Ein Bildschirmschoner, der Bilder als Diashow zeigt.
  /S              die Vorführung auf jedem Bildschirm zeigen; eine Taste oder die
                  Maus beendet sie
  /C              den Einstellungsdialog öffnen (wie lumorasetup)
  /P              sofort enden: es gibt keine Vorschau
                  Nur die ersten zwei Zeichen zählen (/s, /c:123); alles andere
                  endet sofort.
</translation>
    </message>
    <message>
        <source>  --help          show this text
  --version       show the version

</source>
        <translation>  --help          diesen Text zeigen
  --version       die Version zeigen

</translation>
    </message>
    <message>
        <source>Usage: lumora.scr /S | /C | /P
       lumora.scr --help | --version

</source>
        <translation>Aufruf: lumora.scr /S | /C | /P
        lumora.scr --help | --version

</translation>
    </message>
    <message>
        <source>Usage: lumora /S | /C | /P
       lumora --root | --window-id ID
       lumora --help | --version

</source>
        <translation>Aufruf: lumora /S | /C | /P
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
        <translation>  --root          die Vorführung im Fenster zeigen, das XSCREENSAVER_WINDOW nennt,
                  oder im Wurzelfenster; der Gastgeber (XScreenSaver,
                  mate-screensaver) beendet sie
  --window-id ID  die Vorführung im Fenster ID zeigen (dezimal, oder hexadezimal
                  nach 0x); -root und -window-id ID gehen auch; ist
                  XSCREENSAVER_WINDOW gesetzt, zeigt /S sie in diesem Fenster
  --install-xscreensaver
                  Lumora zum einzigen Bildschirmschoner in ~/.xscreensaver machen
  --uninstall-xscreensaver
                  ~/.xscreensaver so zurückgeben, wie es vorher war
</translation>
    </message>
</context>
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
    <name>Module1</name>
    <message>
        <source>Line %1 is too long to be part of a settings file</source>
        <translation>Zeile %1 ist zu lang für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>Not a settings file (it holds a NUL byte)</source>
        <translation>Keine Einstellungsdatei (sie enthält ein NUL-Byte)</translation>
    </message>
    <message>
        <source>Too large to be a settings file</source>
        <translation>Zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>Overflow: %1 is out of range (%2)</source>
        <translation>Überlauf: %1 liegt außerhalb des Bereichs (%2)</translation>
    </message>
    <message>
        <source>Type mismatch: %1 is not a number (%2)</source>
        <translation>Typen unverträglich: %1 ist keine Zahl (%2)</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>er enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>it holds a NUL character</source>
        <translation>er enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: %2</source>
        <translation>%1 kann nicht in einer Einstellungsdatei gespeichert werden: %2</translation>
    </message>
    <message>
        <source>it holds a double quote and needs quotes</source>
        <translation>er enthält ein Anführungszeichen und bräuchte selbst welche</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>er ist zu lang</translation>
    </message>
    <message>
        <source>The caption heading</source>
        <translation>Die Überschrift der Beschriftung</translation>
    </message>
    <message>
        <source>it is longer than a path can be</source>
        <translation>er ist länger, als ein Pfad sein kann</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: it is out of range (%2)</source>
        <translation>%1 kann nicht in einer Einstellungsdatei gespeichert werden: außerhalb des Bereichs (%2)</translation>
    </message>
    <message>
        <source>the stretch option</source>
        <translation>die Option Einpassen</translation>
    </message>
    <message>
        <source>the display time</source>
        <translation>die Anzeigedauer</translation>
    </message>
    <message>
        <source>the caption option</source>
        <translation>die Option Beschriftung</translation>
    </message>
    <message>
        <source>the picture count</source>
        <translation>die Anzahl der Bilder</translation>
    </message>
    <message>
        <source>Type mismatch: the picture count is not a number (%1)</source>
        <translation>Typen unverträglich: die Anzahl der Bilder ist keine Zahl (%1)</translation>
    </message>
    <message>
        <source>Subscript out of range: the picture count is negative (%1)</source>
        <translation>Index außerhalb des gültigen Bereichs: die Anzahl der Bilder ist negativ (%1)</translation>
    </message>
    <message>
        <source>the reserved value</source>
        <translation>der reservierte Wert</translation>
    </message>
    <message>
        <source>the caption colour</source>
        <translation>die Schriftfarbe</translation>
    </message>
    <message>
        <source>the tile option</source>
        <translation>die Option Kacheln</translation>
    </message>
    <message>
        <source>a reserved value</source>
        <translation>ein reservierter Wert</translation>
    </message>
    <message>
        <source>The stretch option</source>
        <translation>Die Option Einpassen</translation>
    </message>
    <message>
        <source>The display time</source>
        <translation>Die Anzeigedauer</translation>
    </message>
    <message>
        <source>The caption option</source>
        <translation>Die Option Beschriftung</translation>
    </message>
    <message>
        <source>The picture path %1</source>
        <translation>Der Bildpfad %1</translation>
    </message>
    <message>
        <source>The caption of picture %1</source>
        <translation>Die Beschriftung von Bild %1</translation>
    </message>
    <message>
        <source>Line %1 holds a picture path of %2 bytes, longer than any file name can be</source>
        <translation>Zeile %1 enthält einen Bildpfad von %2 Bytes, länger als jeder Dateiname sein kann</translation>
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
    <name>Saver</name>
    <message>
        <source>A host&apos;s window is an X window: this needs an X display</source>
        <translation>Das Fenster eines Gastgebers ist ein X-Fenster: Dafür braucht es eine X-Anzeige</translation>
    </message>
    <message>
        <source>Cannot use window 0x%1</source>
        <translation>Fenster 0x%1 kann nicht verwendet werden</translation>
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
    <name>System</name>
    <message>
        <source>Written, but the folder could not be synced to the disk</source>
        <translation>Geschrieben, aber der Ordner konnte nicht auf die Festplatte übertragen werden</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;</source>
        <translation>Die X-Anzeige „%1“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>There is no window %1 on this display</source>
        <translation>Auf dieser Anzeige gibt es kein Fenster %1</translation>
    </message>
    <message>
        <source>Window %1 takes input only: nothing can be drawn in it</source>
        <translation>Fenster %1 nimmt nur Eingaben an: darin kann nichts gezeichnet werden</translation>
    </message>
    <message>
        <source>Window 0x%1 cannot be used: a host&apos;s window is an X window</source>
        <translation>Fenster 0x%1 kann nicht verwendet werden: das Fenster eines Gastgebers ist ein X-Fenster</translation>
    </message>
</context>
<context>
    <name>XScreenSaver</name>
    <message>
        <source>Another program keeps rewriting the file; nothing was changed. Try again when it is done</source>
        <translation>Ein anderes Programm schreibt die Datei immer wieder neu; nichts wurde geändert. Versuchen Sie es erneut, wenn es fertig ist</translation>
    </message>
    <message>
        <source>%1: Lumora added and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1: Lumora hinzugefügt und ausgewählt, Modus &quot;Only One Screen Saver&quot;; die Datei, wie sie war, liegt in %2 (lumora --uninstall-xscreensaver gibt sie zurück). Läuft XScreenSaver: xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>%1: Lumora was listed; enabled and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1: Lumora war schon aufgeführt; eingeschaltet und ausgewählt, Modus &quot;Only One Screen Saver&quot;; die Datei, wie sie war, liegt in %2 (lumora --uninstall-xscreensaver gibt sie zurück). Läuft XScreenSaver: xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>No backup of the file before lumora --install-xscreensaver; nothing was changed</source>
        <translation>Keine Sicherung der Datei von vor lumora --install-xscreensaver; nichts wurde geändert</translation>
    </message>
    <message>
        <source>%1 is gone; nothing to give back</source>
        <translation>%1 gibt es nicht mehr; nichts zurückzugeben</translation>
    </message>
    <message>
        <source>%1: removed, as Lumora made it</source>
        <translation>%1: entfernt, da Lumora sie angelegt hatte</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver</source>
        <translation>%1: Lumora herausgenommen, der Rest wie vor lumora --install-xscreensaver</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver, with the changes since</source>
        <translation>%1: Lumora herausgenommen, der Rest wie vor lumora --install-xscreensaver, mit den Änderungen seither</translation>
    </message>
    <message>
        <source>. If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>. Läuft XScreenSaver: xscreensaver-command -restart</translation>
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
    <name>lumora::Form1</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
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
<context>
    <name>lumora::lmset</name>
    <message>
        <source>All pictures (%1)</source>
        <translation>Alle Bilder (%1)</translation>
    </message>
    <message>
        <source>Zorvik Screensaver setup</source>
        <translation>Zorvik Bildschirmschoner einrichten</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Click to edit other settings</source>
        <translation>Klicken, um andere Einstellungen zu bearbeiten</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Display time (1000 to 20000 msec)</source>
        <translation>Anzeigedauer (1000 bis 20000 ms)</translation>
    </message>
    <message>
        <source>Caption color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Image Display</source>
        <translation>Bildanzeige</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>Beschriftung zeigen</translation>
    </message>
    <message>
        <source>Tile images</source>
        <translation>Bilder kacheln</translation>
    </message>
    <message>
        <source>Cycles thru images, showing 4 onscreen</source>
        <translation>Zeigt die Bilder der Reihe nach, 4 auf einmal</translation>
    </message>
    <message>
        <source>Right click to delete an image</source>
        <translation>Rechtsklick entfernt ein Bild</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Put another image in the list</source>
        <translation>Ein weiteres Bild in die Liste aufnehmen</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Put a folder in the list: each show takes the pictures it holds then</source>
        <translation>Einen Ordner in die Liste aufnehmen: Jede Vorführung nimmt die Bilder, die er dann enthält</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save curent settings</source>
        <translation>Aktuelle Einstellungen speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Leave without saving changes</source>
        <translation>Beenden, ohne Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Mehr...</translation>
    </message>
    <message>
        <source>Shuffle, transitions and other extras</source>
        <translation>Zufallsreihenfolge, Übergänge und weitere Extras</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Caption color sample</source>
        <translation>Muster der Schriftfarbe</translation>
    </message>
    <message>
        <source>  Version </source>
        <translation>  Version </translation>
    </message>
    <message>
        <source>counting pictures</source>
        <translation>Bilder werden gezählt</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 Bild</translation>
    </message>
    <message>
        <source>%L1 pictures</source>
        <translation>%L1 Bilder</translation>
    </message>
    <message>
        <source>Counting the pictures of %1</source>
        <translation>Die Bilder in %1 werden gezählt</translation>
    </message>
    <message>
        <source>No pictures in %1</source>
        <translation>Keine Bilder in %1</translation>
    </message>
    <message>
        <source>Add images to screensaver list</source>
        <translation>Bilder zur Liste des Bildschirmschoners hinzufügen</translation>
    </message>
    <message>
        <source> Image Files (bmp, jpg or gif)</source>
        <translation> Bilddateien (bmp, jpg oder gif)</translation>
    </message>
    <message>
        <source>Add a folder to screensaver list</source>
        <translation>Einen Ordner zur Liste des Bildschirmschoners hinzufügen</translation>
    </message>
    <message>
        <source>%1 ends like the name of a picture, so the list would take it for one.
Rename the folder, or add its pictures with Add image.</source>
        <translation>%1 endet wie der Name eines Bildes, daher würde die Liste ihn für eines halten.
Benennen Sie den Ordner um oder fügen Sie seine Bilder mit „Bild hinzufügen“ hinzu.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>%1.
The folder was not added.</source>
        <translation>%1.
Der Ordner wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 has folders in it. Add the pictures in them too?</source>
        <translation>%1 enthält Ordner. Die Bilder darin auch hinzufügen?</translation>
    </message>
    <message>
        <source>Remove this image from screensaver</source>
        <translation>Dieses Bild aus dem Bildschirmschoner entfernen</translation>
    </message>
    <message>
        <source>

The file that could not be read was kept as %1</source>
        <translation>

Die Datei, die nicht gelesen werden konnte, wurde als %1 aufbewahrt</translation>
    </message>
    <message>
        <source>Current Screensaver options saved</source>
        <translation>Aktuelle Einstellungen des Bildschirmschoners gespeichert</translation>
    </message>
    <message>
        <source>%1 saved.  Also make this the current screen saver?</source>
        <translation>%1 gespeichert.  Auch zu den aktuellen Einstellungen des Bildschirmschoners machen?</translation>
    </message>
    <message>
        <source>%1 stored, but screen saver unchanged</source>
        <translation>%1 gespeichert, der Bildschirmschoner bleibt unverändert</translation>
    </message>
    <message>
        <source>Open Screensaver Options</source>
        <translation>Einstellungen des Bildschirmschoners öffnen</translation>
    </message>
    <message>
        <source> Screensaver Option Files (*.csv)</source>
        <translation> Einstellungsdateien des Bildschirmschoners (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be read, and was not saved over because it could not be kept: %2</source>
        <translation>%1 konnte nicht gelesen werden und wurde nicht überschrieben, weil sie nicht aufbewahrt werden konnte: %2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>XSCREENSAVER_WINDOW=&quot;%1&quot; names no window</source>
        <translation>XSCREENSAVER_WINDOW=&quot;%1&quot; noemt geen venster</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>onbekende optie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs a window id</source>
        <translation>%1 heeft een venster-id nodig</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>onverwacht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a window id</source>
        <translation>&quot;%1&quot; is geen venster-id</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise %APPDATA%\Lumora\lumora.ini, first copied from a
lumora.ini beside the programs when there is one. Both programs use the same
file.
</source>
        <translation>Instellingen: &quot;lumora.ini&quot; naast de programma&apos;s als u in die map (of dat
bestand) mag schrijven, anders %APPDATA%\Lumora\lumora.ini, eerst gekopieerd
van een lumora.ini naast de programma&apos;s als die er is. Beide programma&apos;s
gebruiken hetzelfde bestand.
</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini), first copied from a lumora.ini beside the
programs when there is one. Both programs use the same file.
</source>
        <translation>Instellingen: &quot;lumora.ini&quot; naast de programma&apos;s als u in die map (of dat
bestand) mag schrijven, anders $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini), eerst gekopieerd van een lumora.ini naast de
programma&apos;s als die er is. Beide programma&apos;s gebruiken hetzelfde bestand.
</translation>
    </message>
    <message>
        <source>Usage: lumorasetup
       lumorasetup --help | --version

Opens the settings dialog of the Lumora screen saver.

</source>
        <translation>Gebruik: lumorasetup
         lumorasetup --help | --version

Opent het instellingenvenster van de schermbeveiliging Lumora.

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
        <translation>Een schermbeveiliging die afbeeldingen als diavoorstelling toont.
  /S              de voorstelling op elk scherm tonen; een toets of de muis
                  beëindigt haar
  /C              het instellingenvenster openen (zoals lumorasetup)
  /P              meteen stoppen: er is geen voorbeeld
                  Alleen de eerste twee tekens tellen (/s, /c:123); al het
                  andere stopt meteen.
</translation>
    </message>
    <message>
        <source>  --help          show this text
  --version       show the version

</source>
        <translation>  --help          deze tekst tonen
  --version       de versie tonen

</translation>
    </message>
    <message>
        <source>Usage: lumora.scr /S | /C | /P
       lumora.scr --help | --version

</source>
        <translation>Gebruik: lumora.scr /S | /C | /P
         lumora.scr --help | --version

</translation>
    </message>
    <message>
        <source>Usage: lumora /S | /C | /P
       lumora --root | --window-id ID
       lumora --help | --version

</source>
        <translation>Gebruik: lumora /S | /C | /P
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
        <translation>  --root          de voorstelling tonen in het venster dat XSCREENSAVER_WINDOW
                  noemt, of in het hoofdvenster; de gastheer (XScreenSaver,
                  mate-screensaver) beëindigt haar
  --window-id ID  de voorstelling tonen in venster ID (decimaal, of hexadecimaal
                  na 0x); -root en -window-id ID werken ook; met
                  XSCREENSAVER_WINDOW ingesteld toont /S haar in dat venster
  --install-xscreensaver
                  Lumora de enige schermbeveiliging in ~/.xscreensaver maken
  --uninstall-xscreensaver
                  ~/.xscreensaver teruggeven zoals het eerst was
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ongeldige procedure-aanroep of ongeldig argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subscript valt buiten het bereik</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen komen niet overeen</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Invoer voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fout bij toegang tot pad/bestand</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pad niet gevonden</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ongeldige afbeelding</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Annuleren is gekozen.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Door de toepassing of het object gedefinieerde fout</translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>To choose pictures, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save, which makes this file.</source>
        <translation>Om afbeeldingen te kiezen: start lumorasetup (Lumora Screen Saver Settings in het menu), voeg ze toe met ‘Afbeelding toevoegen’ en druk op ‘Opslaan’; dat maakt dit bestand.</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

It looked for its settings in %1, and there is no such file.

%2</source>
        <translation>Lumora heeft nog geen afbeeldingen om te tonen.

Het zocht zijn instellingen in %1, en dat bestand bestaat niet.

%2</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

Its settings in %1 list no pictures.

To choose some, run lumorasetup (Lumora Screen Saver Settings in the menu) or lumora /C, add them with Add image and press Save.</source>
        <translation>Lumora heeft nog geen afbeeldingen om te tonen.

Zijn instellingen in %1 bevatten geen afbeeldingen.

Om er te kiezen: start lumorasetup (Lumora Screen Saver Settings in het menu) of lumora /C, voeg ze toe met ‘Afbeelding toevoegen’ en druk op ‘Opslaan’.</translation>
    </message>
    <message>
        <source>Lumora cannot read its settings in %1:
%2

To choose pictures again, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save.</source>
        <translation>Lumora kan zijn instellingen in %1 niet lezen:
%2

Om opnieuw afbeeldingen te kiezen: start lumorasetup (Lumora Screen Saver Settings in het menu), voeg ze toe met ‘Afbeelding toevoegen’ en druk op ‘Opslaan’.</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>Line %1 is too long to be part of a settings file</source>
        <translation>Regel %1 is te lang voor een instellingenbestand</translation>
    </message>
    <message>
        <source>Not a settings file (it holds a NUL byte)</source>
        <translation>Geen instellingenbestand (het bevat een NUL-byte)</translation>
    </message>
    <message>
        <source>Too large to be a settings file</source>
        <translation>Te groot voor een instellingenbestand</translation>
    </message>
    <message>
        <source>Overflow: %1 is out of range (%2)</source>
        <translation>Overloop: %1 valt buiten het bereik (%2)</translation>
    </message>
    <message>
        <source>Type mismatch: %1 is not a number (%2)</source>
        <translation>Typen komen niet overeen: %1 is geen getal (%2)</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>het bevat een regeleinde</translation>
    </message>
    <message>
        <source>it holds a NUL character</source>
        <translation>het bevat een NUL-teken</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: %2</source>
        <translation>%1 kan niet in een instellingenbestand worden bewaard: %2</translation>
    </message>
    <message>
        <source>it holds a double quote and needs quotes</source>
        <translation>het bevat een dubbel aanhalingsteken en zou aanhalingstekens nodig hebben</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>het is te lang</translation>
    </message>
    <message>
        <source>The caption heading</source>
        <translation>De kop van het bijschrift</translation>
    </message>
    <message>
        <source>it is longer than a path can be</source>
        <translation>het is langer dan een pad kan zijn</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: it is out of range (%2)</source>
        <translation>%1 kan niet in een instellingenbestand worden bewaard: buiten het bereik (%2)</translation>
    </message>
    <message>
        <source>the stretch option</source>
        <translation>de optie uitrekken</translation>
    </message>
    <message>
        <source>the display time</source>
        <translation>de weergavetijd</translation>
    </message>
    <message>
        <source>the caption option</source>
        <translation>de optie bijschrift</translation>
    </message>
    <message>
        <source>the picture count</source>
        <translation>het aantal afbeeldingen</translation>
    </message>
    <message>
        <source>Type mismatch: the picture count is not a number (%1)</source>
        <translation>Typen komen niet overeen: het aantal afbeeldingen is geen getal (%1)</translation>
    </message>
    <message>
        <source>Subscript out of range: the picture count is negative (%1)</source>
        <translation>Subscript valt buiten het bereik: het aantal afbeeldingen is negatief (%1)</translation>
    </message>
    <message>
        <source>the reserved value</source>
        <translation>de gereserveerde waarde</translation>
    </message>
    <message>
        <source>the caption colour</source>
        <translation>de kleur van het bijschrift</translation>
    </message>
    <message>
        <source>the tile option</source>
        <translation>de optie tegelen</translation>
    </message>
    <message>
        <source>a reserved value</source>
        <translation>een gereserveerde waarde</translation>
    </message>
    <message>
        <source>The stretch option</source>
        <translation>De optie uitrekken</translation>
    </message>
    <message>
        <source>The display time</source>
        <translation>De weergavetijd</translation>
    </message>
    <message>
        <source>The caption option</source>
        <translation>De optie bijschrift</translation>
    </message>
    <message>
        <source>The picture path %1</source>
        <translation>Het afbeeldingspad %1</translation>
    </message>
    <message>
        <source>The caption of picture %1</source>
        <translation>Het bijschrift van afbeelding %1</translation>
    </message>
    <message>
        <source>Line %1 holds a picture path of %2 bytes, longer than any file name can be</source>
        <translation>Regel %1 bevat een afbeeldingspad van %2 bytes, langer dan een bestandsnaam kan zijn</translation>
    </message>
</context>
<context>
    <name>PictureList</name>
    <message>
        <source>Looking for pictures in %1</source>
        <translation>Afbeeldingen zoeken in %1</translation>
    </message>
    <message>
        <source>Adding pictures: %1 of %2</source>
        <translation>Afbeeldingen toevoegen: %1 van %2</translation>
    </message>
    <message>
        <source>%1.
The picture was not added.</source>
        <translation>%1.
De afbeelding is niet toegevoegd.</translation>
    </message>
    <message>
        <source>This file is not a picture that can be shown, and was not added:</source>
        <translation>Dit bestand is geen afbeelding die getoond kan worden en is niet toegevoegd:</translation>
    </message>
    <message>
        <source>These %1 files are not pictures that can be shown, and were not added:</source>
        <translation>Deze %1 bestanden zijn geen afbeeldingen die getoond kunnen worden en zijn niet toegevoegd:</translation>
    </message>
    <message>
        <source>
(and %1 more)</source>
        <translation>
(en nog %1)</translation>
    </message>
    <message>
        <source>
Pictures are read from %1 files.</source>
        <translation>
Afbeeldingen worden gelezen uit %1-bestanden.</translation>
    </message>
    <message>
        <source>Adding stopped after 1 picture.</source>
        <translation>Het toevoegen is gestopt na 1 afbeelding.</translation>
    </message>
    <message>
        <source>Adding stopped after %1 pictures.</source>
        <translation>Het toevoegen is gestopt na %1 afbeeldingen.</translation>
    </message>
</context>
<context>
    <name>Saver</name>
    <message>
        <source>A host&apos;s window is an X window: this needs an X display</source>
        <translation>Het venster van een gastheer is een X-venster: daarvoor is een X-scherm nodig</translation>
    </message>
    <message>
        <source>Cannot use window 0x%1</source>
        <translation>Venster 0x%1 kan niet worden gebruikt</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>%1  *** %2 *** not found</source>
        <translation>%1  *** %2 *** niet gevonden</translation>
    </message>
    <message>
        <source>%1  *** %2 *** cannot be shown</source>
        <translation>%1  *** %2 *** kan niet worden getoond</translation>
    </message>
    <message>
        <source>There are no pictures to show.</source>
        <translation>Er zijn geen afbeeldingen om te tonen.</translation>
    </message>
    <message>
        <source>Add some with lumorasetup or lumora /C.</source>
        <translation>Voeg er enkele toe met lumorasetup of lumora /C.</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Written, but the folder could not be synced to the disk</source>
        <translation>Geschreven, maar de map kon niet naar de schijf worden gesynchroniseerd</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;</source>
        <translation>Het X-scherm &quot;%1&quot; kan niet worden geopend</translation>
    </message>
    <message>
        <source>There is no window %1 on this display</source>
        <translation>Er is geen venster %1 op dit scherm</translation>
    </message>
    <message>
        <source>Window %1 takes input only: nothing can be drawn in it</source>
        <translation>Venster %1 neemt alleen invoer aan: er kan niets in worden getekend</translation>
    </message>
    <message>
        <source>Window 0x%1 cannot be used: a host&apos;s window is an X window</source>
        <translation>Venster 0x%1 kan niet worden gebruikt: het venster van een gastheer is een X-venster</translation>
    </message>
</context>
<context>
    <name>XScreenSaver</name>
    <message>
        <source>Another program keeps rewriting the file; nothing was changed. Try again when it is done</source>
        <translation>Een ander programma herschrijft het bestand steeds; er is niets gewijzigd. Probeer het opnieuw als het klaar is</translation>
    </message>
    <message>
        <source>%1: Lumora added and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1: Lumora toegevoegd en gekozen, modus &quot;Only One Screen Saver&quot;; het bestand zoals het was, is bewaard in %2 (lumora --uninstall-xscreensaver geeft het terug). Als XScreenSaver draait: xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>%1: Lumora was listed; enabled and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1: Lumora stond er al in; ingeschakeld en gekozen, modus &quot;Only One Screen Saver&quot;; het bestand zoals het was, is bewaard in %2 (lumora --uninstall-xscreensaver geeft het terug). Als XScreenSaver draait: xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>No backup of the file before lumora --install-xscreensaver; nothing was changed</source>
        <translation>Geen reservekopie van het bestand van vóór lumora --install-xscreensaver; er is niets gewijzigd</translation>
    </message>
    <message>
        <source>%1 is gone; nothing to give back</source>
        <translation>%1 is weg; niets terug te geven</translation>
    </message>
    <message>
        <source>%1: removed, as Lumora made it</source>
        <translation>%1: verwijderd, omdat Lumora het had gemaakt</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver</source>
        <translation>%1: Lumora eruit gehaald, de rest zoals vóór lumora --install-xscreensaver</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver, with the changes since</source>
        <translation>%1: Lumora eruit gehaald, de rest zoals vóór lumora --install-xscreensaver, met de wijzigingen sindsdien</translation>
    </message>
    <message>
        <source>. If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>. Als XScreenSaver draait: xscreensaver-command -restart</translation>
    </message>
</context>
<context>
    <name>lumora::ExtrasDialog</name>
    <message>
        <source>More options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>Shuffle the pictures</source>
        <translation>Afbeeldingen in willekeurige volgorde</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Overvloeien</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Pannen en zoomen</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Overgang</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Duur van de overgang</translation>
    </message>
    <message>
        <source>Transition time in milliseconds</source>
        <translation>Duur van de overgang in milliseconden</translation>
    </message>
    <message>
        <source>Show the date the photo was taken</source>
        <translation>Datum tonen waarop de foto is genomen</translation>
    </message>
    <message>
        <source>Pictures on every screen</source>
        <translation>Afbeeldingen op elk scherm</translation>
    </message>
    <message>
        <source>Black background</source>
        <translation>Zwarte achtergrond</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Verhoudingen behouden</translation>
    </message>
    <message>
        <source>Each show begins</source>
        <translation>Elke voorstelling begint</translation>
    </message>
    <message>
        <source>Where it stopped, under a saver manager</source>
        <translation>Waar hij stopte, onder een schermbeveiligingsbeheerder</translation>
    </message>
    <message>
        <source>Where the last show stopped</source>
        <translation>Waar de vorige voorstelling stopte</translation>
    </message>
    <message>
        <source>At the first picture</source>
        <translation>Bij de eerste afbeelding</translation>
    </message>
    <message>
        <source>Saver managers such as XScreenSaver restart the show every few minutes: going on where it stopped shows the whole list over time</source>
        <translation>Beheerders zoals XScreenSaver herstarten de voorstelling om de paar minuten: doorgaan waar hij stopte toont na verloop van tijd de hele lijst</translation>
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
        <translation>Lumora-help</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Helptekst</translation>
    </message>
    <message>
        <source>The help text is not installed: lumorahlp.txt was not found in share/lumora beside the programs.</source>
        <translation>De helptekst is niet geïnstalleerd: lumorahlp.txt is niet gevonden in share/lumora naast de programma&apos;s.</translation>
    </message>
    <message>
        <source>The help text %1 cannot be read.</source>
        <translation>De helptekst %1 kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>lumora::lmreg</name>
    <message>
        <source>About Zorvik Screensaver</source>
        <translation>Over Zorvik schermbeveiliging</translation>
    </message>
    <message>
        <source>More screen savers, picture packs and the registration of your copy await you on our web site: click below.</source>
        <translation>Meer schermbeveiligingen, afbeeldingspakketten en de registratie van uw exemplaar vindt u op onze website: klik hieronder.</translation>
    </message>
    <message>
        <source>More screen savers</source>
        <translation>Meer schermbeveiligingen</translation>
    </message>
    <message>
        <source>Opens the page of our other screen savers in your browser</source>
        <translation>Opent de pagina van onze andere schermbeveiligingen in uw browser</translation>
    </message>
    <message>
        <source>Picture packs</source>
        <translation>Afbeeldingspakketten</translation>
    </message>
    <message>
        <source>Opens the page of picture collections to show with this saver</source>
        <translation>Opent de pagina met afbeeldingscollecties voor deze schermbeveiliging</translation>
    </message>
    <message>
        <source>Register your copy</source>
        <translation>Uw exemplaar registreren</translation>
    </message>
    <message>
        <source>Opens the page where you register Zorvik Screensaver</source>
        <translation>Opent de pagina waar u Zorvik schermbeveiliging registreert</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Afsluiten</translation>
    </message>
</context>
<context>
    <name>lumora::lmset</name>
    <message>
        <source>All pictures (%1)</source>
        <translation>Alle afbeeldingen (%1)</translation>
    </message>
    <message>
        <source>Zorvik Screensaver setup</source>
        <translation>Zorvik schermbeveiliging instellen</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>Click to edit other settings</source>
        <translation>Klik om andere instellingen te bewerken</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Bijschrift</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Display time (1000 to 20000 msec)</source>
        <translation>Weergavetijd (1000 tot 20000 ms)</translation>
    </message>
    <message>
        <source>Caption color</source>
        <translation>Kleur bijschrift</translation>
    </message>
    <message>
        <source>Image Display</source>
        <translation>Weergave afbeeldingen</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>Uitrekken</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>Bijschrift tonen</translation>
    </message>
    <message>
        <source>Tile images</source>
        <translation>Afbeeldingen tegelen</translation>
    </message>
    <message>
        <source>Cycles thru images, showing 4 onscreen</source>
        <translation>Toont de afbeeldingen om de beurt, 4 tegelijk</translation>
    </message>
    <message>
        <source>Right click to delete an image</source>
        <translation>Klik met rechts om een afbeelding te verwijderen</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Afbeelding toevoegen</translation>
    </message>
    <message>
        <source>Put another image in the list</source>
        <translation>Nog een afbeelding aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Map toevoegen</translation>
    </message>
    <message>
        <source>Put a folder in the list: each show takes the pictures it holds then</source>
        <translation>Een map aan de lijst toevoegen: elke voorstelling neemt de afbeeldingen die er dan in staan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save curent settings</source>
        <translation>Huidige instellingen opslaan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Leave without saving changes</source>
        <translation>Afsluiten zonder wijzigingen op te slaan</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Meer...</translation>
    </message>
    <message>
        <source>Shuffle, transitions and other extras</source>
        <translation>Willekeurige volgorde, overgangen en andere extra&apos;s</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Caption color sample</source>
        <translation>Voorbeeld van de kleur van het bijschrift</translation>
    </message>
    <message>
        <source>  Version </source>
        <translation>  Versie </translation>
    </message>
    <message>
        <source>counting pictures</source>
        <translation>afbeeldingen tellen</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 afbeelding</translation>
    </message>
    <message>
        <source>%L1 pictures</source>
        <translation>%L1 afbeeldingen</translation>
    </message>
    <message>
        <source>Counting the pictures of %1</source>
        <translation>De afbeeldingen in %1 worden geteld</translation>
    </message>
    <message>
        <source>No pictures in %1</source>
        <translation>Geen afbeeldingen in %1</translation>
    </message>
    <message>
        <source>Add images to screensaver list</source>
        <translation>Afbeeldingen aan de lijst van de schermbeveiliging toevoegen</translation>
    </message>
    <message>
        <source> Image Files (bmp, jpg or gif)</source>
        <translation> Afbeeldingsbestanden (bmp, jpg of gif)</translation>
    </message>
    <message>
        <source>Add a folder to screensaver list</source>
        <translation>Een map aan de lijst van de schermbeveiliging toevoegen</translation>
    </message>
    <message>
        <source>%1 ends like the name of a picture, so the list would take it for one.
Rename the folder, or add its pictures with Add image.</source>
        <translation>%1 eindigt als de naam van een afbeelding, dus de lijst zou hem voor een afbeelding houden.
Geef de map een andere naam of voeg de afbeeldingen toe met ‘Afbeelding toevoegen’.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 is geen map.</translation>
    </message>
    <message>
        <source>%1.
The folder was not added.</source>
        <translation>%1.
De map is niet toegevoegd.</translation>
    </message>
    <message>
        <source>%1 has folders in it. Add the pictures in them too?</source>
        <translation>%1 bevat mappen. De afbeeldingen daarin ook toevoegen?</translation>
    </message>
    <message>
        <source>Remove this image from screensaver</source>
        <translation>Deze afbeelding uit de schermbeveiliging verwijderen</translation>
    </message>
    <message>
        <source>

The file that could not be read was kept as %1</source>
        <translation>

Het bestand dat niet gelezen kon worden, is bewaard als %1</translation>
    </message>
    <message>
        <source>Current Screensaver options saved</source>
        <translation>Huidige opties van de schermbeveiliging opgeslagen</translation>
    </message>
    <message>
        <source>%1 saved.  Also make this the current screen saver?</source>
        <translation>%1 opgeslagen.  Dit ook de huidige schermbeveiliging maken?</translation>
    </message>
    <message>
        <source>%1 stored, but screen saver unchanged</source>
        <translation>%1 bewaard, maar de schermbeveiliging is ongewijzigd</translation>
    </message>
    <message>
        <source>Open Screensaver Options</source>
        <translation>Opties van de schermbeveiliging openen</translation>
    </message>
    <message>
        <source> Screensaver Option Files (*.csv)</source>
        <translation> Optiebestanden van de schermbeveiliging (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be read, and was not saved over because it could not be kept: %2</source>
        <translation>%1 kon niet worden gelezen en is niet overschreven, omdat het niet bewaard kon worden: %2</translation>
    </message>
</context>
</TS>

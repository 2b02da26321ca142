<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
</TS>

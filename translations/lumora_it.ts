<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chiamata di routine o argomento non valido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice non compreso nell&apos;intervallo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Input oltre la fine del file</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Autorizzazione negata</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Errore di accesso al percorso o al file</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Impossibile trovare il percorso</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Immagine non valida</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>È stato scelto Annulla.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Errore definito dall&apos;applicazione o dall&apos;oggetto</translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>To choose pictures, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save, which makes this file.</source>
        <translation>Per scegliere le immagini, avvia lumorasetup (Lumora Screen Saver Settings nel menu), aggiungile con «Aggiungi immagine» e premi «Salva», che crea questo file.</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

It looked for its settings in %1, and there is no such file.

%2</source>
        <translation>Lumora non ha ancora immagini da mostrare.

Ha cercato le sue impostazioni in %1, e quel file non esiste.

%2</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

Its settings in %1 list no pictures.

To choose some, run lumorasetup (Lumora Screen Saver Settings in the menu) or lumora /C, add them with Add image and press Save.</source>
        <translation>Lumora non ha ancora immagini da mostrare.

Le sue impostazioni in %1 non elencano immagini.

Per sceglierne, avvia lumorasetup (Lumora Screen Saver Settings nel menu) o lumora /C, aggiungile con «Aggiungi immagine» e premi «Salva».</translation>
    </message>
    <message>
        <source>Lumora cannot read its settings in %1:
%2

To choose pictures again, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save.</source>
        <translation>Lumora non riesce a leggere le sue impostazioni in %1:
%2

Per scegliere di nuovo le immagini, avvia lumorasetup (Lumora Screen Saver Settings nel menu), aggiungile con «Aggiungi immagine» e premi «Salva».</translation>
    </message>
</context>
<context>
    <name>PictureList</name>
    <message>
        <source>Looking for pictures in %1</source>
        <translation>Ricerca di immagini in %1</translation>
    </message>
    <message>
        <source>Adding pictures: %1 of %2</source>
        <translation>Aggiunta delle immagini: %1 di %2</translation>
    </message>
    <message>
        <source>%1.
The picture was not added.</source>
        <translation>%1.
L&apos;immagine non è stata aggiunta.</translation>
    </message>
    <message>
        <source>This file is not a picture that can be shown, and was not added:</source>
        <translation>Questo file non è un&apos;immagine visualizzabile e non è stato aggiunto:</translation>
    </message>
    <message>
        <source>These %1 files are not pictures that can be shown, and were not added:</source>
        <translation>Questi %1 file non sono immagini visualizzabili e non sono stati aggiunti:</translation>
    </message>
    <message>
        <source>
(and %1 more)</source>
        <translation>
(e altri %1)</translation>
    </message>
    <message>
        <source>
Pictures are read from %1 files.</source>
        <translation>
Le immagini vengono lette da file %1.</translation>
    </message>
    <message>
        <source>Adding stopped after 1 picture.</source>
        <translation>L&apos;aggiunta si è fermata dopo 1 immagine.</translation>
    </message>
    <message>
        <source>Adding stopped after %1 pictures.</source>
        <translation>L&apos;aggiunta si è fermata dopo %1 immagini.</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>%1  *** %2 *** not found</source>
        <translation>%1  *** %2 *** non trovato</translation>
    </message>
    <message>
        <source>%1  *** %2 *** cannot be shown</source>
        <translation>%1  *** %2 *** non può essere mostrato</translation>
    </message>
    <message>
        <source>There are no pictures to show.</source>
        <translation>Non ci sono immagini da mostrare.</translation>
    </message>
    <message>
        <source>Add some with lumorasetup or lumora /C.</source>
        <translation>Aggiungine con lumorasetup o lumora /C.</translation>
    </message>
</context>
<context>
    <name>lumora::ExtrasDialog</name>
    <message>
        <source>More options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Shuffle the pictures</source>
        <translation>Ordine casuale delle immagini</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Dissolvenza incrociata</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Panoramica e zoom</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transizione</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Durata della transizione</translation>
    </message>
    <message>
        <source>Transition time in milliseconds</source>
        <translation>Durata della transizione in millisecondi</translation>
    </message>
    <message>
        <source>Show the date the photo was taken</source>
        <translation>Mostra la data dello scatto</translation>
    </message>
    <message>
        <source>Pictures on every screen</source>
        <translation>Immagini su ogni schermo</translation>
    </message>
    <message>
        <source>Black background</source>
        <translation>Sfondo nero</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Mantieni le proporzioni</translation>
    </message>
    <message>
        <source>Each show begins</source>
        <translation>Ogni presentazione inizia</translation>
    </message>
    <message>
        <source>Where it stopped, under a saver manager</source>
        <translation>Dove si era fermata, con un gestore di salvaschermi</translation>
    </message>
    <message>
        <source>Where the last show stopped</source>
        <translation>Dove si è fermata l&apos;ultima presentazione</translation>
    </message>
    <message>
        <source>At the first picture</source>
        <translation>Dalla prima immagine</translation>
    </message>
    <message>
        <source>Saver managers such as XScreenSaver restart the show every few minutes: going on where it stopped shows the whole list over time</source>
        <translation>I gestori come XScreenSaver riavviano la presentazione ogni pochi minuti: riprendere da dove si era fermata mostra nel tempo tutto l&apos;elenco</translation>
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
        <translation>Guida di Lumora</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo della guida</translation>
    </message>
    <message>
        <source>The help text is not installed: lumorahlp.txt was not found in share/lumora beside the programs.</source>
        <translation>Il testo della guida non è installato: lumorahlp.txt non è stato trovato in share/lumora accanto ai programmi.</translation>
    </message>
    <message>
        <source>The help text %1 cannot be read.</source>
        <translation>Impossibile leggere il testo della guida %1.</translation>
    </message>
</context>
<context>
    <name>lumora::lmreg</name>
    <message>
        <source>About Zorvik Screensaver</source>
        <translation>Informazioni sul salvaschermo Zorvik</translation>
    </message>
    <message>
        <source>More screen savers, picture packs and the registration of your copy await you on our web site: click below.</source>
        <translation>Altri salvaschermi, raccolte di immagini e la registrazione della tua copia ti aspettano sul nostro sito: fai clic qui sotto.</translation>
    </message>
    <message>
        <source>More screen savers</source>
        <translation>Altri salvaschermi</translation>
    </message>
    <message>
        <source>Opens the page of our other screen savers in your browser</source>
        <translation>Apre nel browser la pagina dei nostri altri salvaschermi</translation>
    </message>
    <message>
        <source>Picture packs</source>
        <translation>Raccolte di immagini</translation>
    </message>
    <message>
        <source>Opens the page of picture collections to show with this saver</source>
        <translation>Apre la pagina delle raccolte di immagini da mostrare con questo salvaschermo</translation>
    </message>
    <message>
        <source>Register your copy</source>
        <translation>Registra la tua copia</translation>
    </message>
    <message>
        <source>Opens the page where you register Zorvik Screensaver</source>
        <translation>Apre la pagina in cui registrare il salvaschermo Zorvik</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Esci</translation>
    </message>
</context>
</TS>

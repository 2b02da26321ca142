<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>XSCREENSAVER_WINDOW=&quot;%1&quot; names no window</source>
        <translation>XSCREENSAVER_WINDOW=&quot;%1&quot; non indica alcuna finestra</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opzione sconosciuta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs a window id</source>
        <translation>%1 richiede un id di finestra</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>&quot;%1&quot; inatteso</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a window id</source>
        <translation>&quot;%1&quot; non è un id di finestra</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise %APPDATA%\Lumora\lumora.ini, first copied from a
lumora.ini beside the programs when there is one. Both programs use the same
file.
</source>
        <translation>Impostazioni: &quot;lumora.ini&quot; accanto ai programmi quando puoi scrivere in quella
cartella (o nel file), altrimenti %APPDATA%\Lumora\lumora.ini, copiato prima da
un lumora.ini accanto ai programmi se c&apos;è. Entrambi i programmi usano lo stesso
file.
</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini), first copied from a lumora.ini beside the
programs when there is one. Both programs use the same file.
</source>
        <translation>Impostazioni: &quot;lumora.ini&quot; accanto ai programmi quando puoi scrivere in quella
cartella (o nel file), altrimenti $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini), copiato prima da un lumora.ini accanto ai
programmi se c&apos;è. Entrambi i programmi usano lo stesso file.
</translation>
    </message>
    <message>
        <source>Usage: lumorasetup
       lumorasetup --help | --version

Opens the settings dialog of the Lumora screen saver.

</source>
        <translation>Uso: lumorasetup
     lumorasetup --help | --version

Apre la finestra delle impostazioni del salvaschermo Lumora.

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
        <translation>Un salvaschermo che mostra immagini in presentazione.
  /S              mostra la presentazione su ogni schermo; un tasto o il mouse
                  la termina
  /C              apre la finestra delle impostazioni (come lumorasetup)
  /P              termina subito: non c&apos;è anteprima
                  Contano solo i primi due caratteri (/s, /c:123); tutto il
                  resto termina subito.
</translation>
    </message>
    <message>
        <source>  --help          show this text
  --version       show the version

</source>
        <translation>  --help          mostra questo testo
  --version       mostra la versione

</translation>
    </message>
    <message>
        <source>Usage: lumora.scr /S | /C | /P
       lumora.scr --help | --version

</source>
        <translation>Uso: lumora.scr /S | /C | /P
     lumora.scr --help | --version

</translation>
    </message>
    <message>
        <source>Usage: lumora /S | /C | /P
       lumora --root | --window-id ID
       lumora --help | --version

</source>
        <translation>Uso: lumora /S | /C | /P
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
        <translation>  --root          mostra la presentazione nella finestra indicata da
                  XSCREENSAVER_WINDOW, o nella finestra radice; l&apos;host
                  (XScreenSaver, mate-screensaver) la termina
  --window-id ID  mostra la presentazione nella finestra ID (decimale, o
                  esadecimale dopo 0x); valgono anche -root e -window-id ID; con
                  XSCREENSAVER_WINDOW impostato, /S la mostra in quella finestra
  --install-xscreensaver
                  rende Lumora l&apos;unico salvaschermo di ~/.xscreensaver
  --uninstall-xscreensaver
                  restituisce ~/.xscreensaver com&apos;era prima
</translation>
    </message>
</context>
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
    <name>Module1</name>
    <message>
        <source>Line %1 is too long to be part of a settings file</source>
        <translation>La riga %1 è troppo lunga per un file di impostazioni</translation>
    </message>
    <message>
        <source>Not a settings file (it holds a NUL byte)</source>
        <translation>Non è un file di impostazioni (contiene un byte NUL)</translation>
    </message>
    <message>
        <source>Too large to be a settings file</source>
        <translation>Troppo grande per essere un file di impostazioni</translation>
    </message>
    <message>
        <source>Overflow: %1 is out of range (%2)</source>
        <translation>Overflow: %1 è fuori dall&apos;intervallo (%2)</translation>
    </message>
    <message>
        <source>Type mismatch: %1 is not a number (%2)</source>
        <translation>Tipo non corrispondente: %1 non è un numero (%2)</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>contiene un a capo</translation>
    </message>
    <message>
        <source>it holds a NUL character</source>
        <translation>contiene un carattere NUL</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: %2</source>
        <translation>%1 non può essere memorizzato in un file di impostazioni: %2</translation>
    </message>
    <message>
        <source>it holds a double quote and needs quotes</source>
        <translation>contiene virgolette doppie e avrebbe bisogno di virgolette</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>è troppo lungo</translation>
    </message>
    <message>
        <source>The caption heading</source>
        <translation>L&apos;intestazione della didascalia</translation>
    </message>
    <message>
        <source>it is longer than a path can be</source>
        <translation>è più lungo di quanto possa essere un percorso</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: it is out of range (%2)</source>
        <translation>%1 non può essere memorizzato in un file di impostazioni: fuori dall&apos;intervallo (%2)</translation>
    </message>
    <message>
        <source>the stretch option</source>
        <translation>l&apos;opzione di adattamento</translation>
    </message>
    <message>
        <source>the display time</source>
        <translation>il tempo di visualizzazione</translation>
    </message>
    <message>
        <source>the caption option</source>
        <translation>l&apos;opzione della didascalia</translation>
    </message>
    <message>
        <source>the picture count</source>
        <translation>il numero di immagini</translation>
    </message>
    <message>
        <source>Type mismatch: the picture count is not a number (%1)</source>
        <translation>Tipo non corrispondente: il numero di immagini non è un numero (%1)</translation>
    </message>
    <message>
        <source>Subscript out of range: the picture count is negative (%1)</source>
        <translation>Indice non compreso nell&apos;intervallo: il numero di immagini è negativo (%1)</translation>
    </message>
    <message>
        <source>the reserved value</source>
        <translation>il valore riservato</translation>
    </message>
    <message>
        <source>the caption colour</source>
        <translation>il colore della didascalia</translation>
    </message>
    <message>
        <source>the tile option</source>
        <translation>l&apos;opzione di affiancamento</translation>
    </message>
    <message>
        <source>a reserved value</source>
        <translation>un valore riservato</translation>
    </message>
    <message>
        <source>The stretch option</source>
        <translation>L&apos;opzione di adattamento</translation>
    </message>
    <message>
        <source>The display time</source>
        <translation>Il tempo di visualizzazione</translation>
    </message>
    <message>
        <source>The caption option</source>
        <translation>L&apos;opzione della didascalia</translation>
    </message>
    <message>
        <source>The picture path %1</source>
        <translation>Il percorso dell&apos;immagine %1</translation>
    </message>
    <message>
        <source>The caption of picture %1</source>
        <translation>La didascalia dell&apos;immagine %1</translation>
    </message>
    <message>
        <source>Line %1 holds a picture path of %2 bytes, longer than any file name can be</source>
        <translation>La riga %1 contiene un percorso d&apos;immagine di %2 byte, più lungo di qualsiasi nome di file</translation>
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
    <name>Saver</name>
    <message>
        <source>A host&apos;s window is an X window: this needs an X display</source>
        <translation>La finestra di un host è una finestra X: serve un display X</translation>
    </message>
    <message>
        <source>Cannot use window 0x%1</source>
        <translation>Impossibile usare la finestra 0x%1</translation>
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
    <name>System</name>
    <message>
        <source>Written, but the folder could not be synced to the disk</source>
        <translation>Scritto, ma non è stato possibile sincronizzare la cartella sul disco</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;</source>
        <translation>Impossibile aprire il display X &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is no window %1 on this display</source>
        <translation>Non c&apos;è alcuna finestra %1 su questo display</translation>
    </message>
    <message>
        <source>Window %1 takes input only: nothing can be drawn in it</source>
        <translation>La finestra %1 riceve solo input: non vi si può disegnare nulla</translation>
    </message>
    <message>
        <source>Window 0x%1 cannot be used: a host&apos;s window is an X window</source>
        <translation>Impossibile usare la finestra 0x%1: la finestra di un ospite è una finestra X</translation>
    </message>
</context>
<context>
    <name>XScreenSaver</name>
    <message>
        <source>Another program keeps rewriting the file; nothing was changed. Try again when it is done</source>
        <translation>Un altro programma continua a riscrivere il file; non è stato cambiato nulla. Riprova quando ha finito</translation>
    </message>
    <message>
        <source>%1: Lumora added and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1: Lumora aggiunto e selezionato, modalità &quot;Only One Screen Saver&quot;; il file com&apos;era è conservato in %2 (lumora --uninstall-xscreensaver lo restituisce). Se XScreenSaver è in esecuzione: xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>%1: Lumora was listed; enabled and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1: Lumora era già elencato; attivato e selezionato, modalità &quot;Only One Screen Saver&quot;; il file com&apos;era è conservato in %2 (lumora --uninstall-xscreensaver lo restituisce). Se XScreenSaver è in esecuzione: xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>No backup of the file before lumora --install-xscreensaver; nothing was changed</source>
        <translation>Nessuna copia del file di prima di lumora --install-xscreensaver; non è stato cambiato nulla</translation>
    </message>
    <message>
        <source>%1 is gone; nothing to give back</source>
        <translation>%1 non esiste più; niente da restituire</translation>
    </message>
    <message>
        <source>%1: removed, as Lumora made it</source>
        <translation>%1: rimosso, perché l&apos;aveva creato Lumora</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver</source>
        <translation>%1: Lumora tolto, il resto com&apos;era prima di lumora --install-xscreensaver</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver, with the changes since</source>
        <translation>%1: Lumora tolto, il resto com&apos;era prima di lumora --install-xscreensaver, con le modifiche successive</translation>
    </message>
    <message>
        <source>. If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>. Se XScreenSaver è in esecuzione: xscreensaver-command -restart</translation>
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
<context>
    <name>lumora::lmset</name>
    <message>
        <source>All pictures (%1)</source>
        <translation>Tutte le immagini (%1)</translation>
    </message>
    <message>
        <source>Zorvik Screensaver setup</source>
        <translation>Configurazione del salvaschermo Zorvik</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Click to edit other settings</source>
        <translation>Fare clic per modificare altre impostazioni</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Didascalia</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Display time (1000 to 20000 msec)</source>
        <translation>Tempo di visualizzazione (da 1000 a 20000 ms)</translation>
    </message>
    <message>
        <source>Caption color</source>
        <translation>Colore didascalia</translation>
    </message>
    <message>
        <source>Image Display</source>
        <translation>Visualizzazione immagini</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>Mostra didascalia</translation>
    </message>
    <message>
        <source>Tile images</source>
        <translation>Immagini affiancate</translation>
    </message>
    <message>
        <source>Cycles thru images, showing 4 onscreen</source>
        <translation>Scorre le immagini, 4 sullo schermo</translation>
    </message>
    <message>
        <source>Right click to delete an image</source>
        <translation>Clic destro per eliminare un&apos;immagine</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>Put another image in the list</source>
        <translation>Aggiunge un&apos;altra immagine all&apos;elenco</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Put a folder in the list: each show takes the pictures it holds then</source>
        <translation>Aggiunge una cartella all&apos;elenco: ogni presentazione prende le immagini che contiene in quel momento</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save curent settings</source>
        <translation>Salva le impostazioni correnti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Leave without saving changes</source>
        <translation>Esci senza salvare le modifiche</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Altro...</translation>
    </message>
    <message>
        <source>Shuffle, transitions and other extras</source>
        <translation>Ordine casuale, transizioni e altri extra</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Caption color sample</source>
        <translation>Esempio del colore della didascalia</translation>
    </message>
    <message>
        <source>  Version </source>
        <translation>  Versione </translation>
    </message>
    <message>
        <source>counting pictures</source>
        <translation>conteggio delle immagini</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 immagine</translation>
    </message>
    <message>
        <source>%L1 pictures</source>
        <translation>%L1 immagini</translation>
    </message>
    <message>
        <source>Counting the pictures of %1</source>
        <translation>Conteggio delle immagini di %1</translation>
    </message>
    <message>
        <source>No pictures in %1</source>
        <translation>Nessuna immagine in %1</translation>
    </message>
    <message>
        <source>Add images to screensaver list</source>
        <translation>Aggiungi immagini all&apos;elenco del salvaschermo</translation>
    </message>
    <message>
        <source> Image Files (bmp, jpg or gif)</source>
        <translation> File immagine (bmp, jpg o gif)</translation>
    </message>
    <message>
        <source>Add a folder to screensaver list</source>
        <translation>Aggiungi una cartella all&apos;elenco del salvaschermo</translation>
    </message>
    <message>
        <source>%1 ends like the name of a picture, so the list would take it for one.
Rename the folder, or add its pictures with Add image.</source>
        <translation>%1 termina come il nome di un&apos;immagine, quindi l&apos;elenco lo prenderebbe per una.
Rinomina la cartella o aggiungi le sue immagini con «Aggiungi immagine».</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 non è una cartella.</translation>
    </message>
    <message>
        <source>%1.
The folder was not added.</source>
        <translation>%1.
La cartella non è stata aggiunta.</translation>
    </message>
    <message>
        <source>%1 has folders in it. Add the pictures in them too?</source>
        <translation>%1 contiene delle cartelle. Aggiungere anche le immagini in esse?</translation>
    </message>
    <message>
        <source>Remove this image from screensaver</source>
        <translation>Rimuovere questa immagine dal salvaschermo</translation>
    </message>
    <message>
        <source>

The file that could not be read was kept as %1</source>
        <translation>

Il file che non è stato possibile leggere è stato conservato come %1</translation>
    </message>
    <message>
        <source>Current Screensaver options saved</source>
        <translation>Opzioni correnti del salvaschermo salvate</translation>
    </message>
    <message>
        <source>%1 saved.  Also make this the current screen saver?</source>
        <translation>%1 salvato.  Renderlo anche il salvaschermo corrente?</translation>
    </message>
    <message>
        <source>%1 stored, but screen saver unchanged</source>
        <translation>%1 memorizzato, ma il salvaschermo resta invariato</translation>
    </message>
    <message>
        <source>Open Screensaver Options</source>
        <translation>Apri opzioni del salvaschermo</translation>
    </message>
    <message>
        <source> Screensaver Option Files (*.csv)</source>
        <translation> File di opzioni del salvaschermo (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be read, and was not saved over because it could not be kept: %2</source>
        <translation>%1 non è stato letto, e non è stato sovrascritto perché non si è potuto conservarlo: %2</translation>
    </message>
</context>
</TS>

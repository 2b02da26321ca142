<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>XSCREENSAVER_WINDOW=&quot;%1&quot; names no window</source>
        <translation>XSCREENSAVER_WINDOW=&quot;%1&quot; nie wskazuje okna</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>%1 needs a window id</source>
        <translation>%1 wymaga identyfikatora okna</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>nieoczekiwane „%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a window id</source>
        <translation>„%1” nie jest identyfikatorem okna</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise %APPDATA%\Lumora\lumora.ini, first copied from a
lumora.ini beside the programs when there is one. Both programs use the same
file.
</source>
        <translation>Ustawienia: &quot;lumora.ini&quot; obok programów, jeśli możesz zapisywać w tym folderze
(lub pliku), w przeciwnym razie %APPDATA%\Lumora\lumora.ini, najpierw
skopiowany z lumora.ini obok programów, jeśli taki jest. Oba programy używają
tego samego pliku.
</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini), first copied from a lumora.ini beside the
programs when there is one. Both programs use the same file.
</source>
        <translation>Ustawienia: &quot;lumora.ini&quot; obok programów, jeśli możesz zapisywać w tym folderze
(lub pliku), w przeciwnym razie $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini), najpierw skopiowany z lumora.ini obok
programów, jeśli taki jest. Oba programy używają tego samego pliku.
</translation>
    </message>
    <message>
        <source>Usage: lumorasetup
       lumorasetup --help | --version

Opens the settings dialog of the Lumora screen saver.

</source>
        <translation>Użycie: lumorasetup
        lumorasetup --help | --version

Otwiera okno ustawień wygaszacza ekranu Lumora.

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
        <translation>Wygaszacz ekranu pokazujący obrazy jako pokaz slajdów.
  /S              pokaż pokaz na każdym ekranie; klawisz lub mysz go kończy
  /C              otwórz okno ustawień (jak lumorasetup)
  /P              zakończ od razu: nie ma podglądu
                  Liczą się tylko pierwsze dwa znaki (/s, /c:123); wszystko
                  inne kończy od razu.
</translation>
    </message>
    <message>
        <source>  --help          show this text
  --version       show the version

</source>
        <translation>  --help          pokaż ten tekst
  --version       pokaż wersję

</translation>
    </message>
    <message>
        <source>Usage: lumora.scr /S | /C | /P
       lumora.scr --help | --version

</source>
        <translation>Użycie: lumora.scr /S | /C | /P
        lumora.scr --help | --version

</translation>
    </message>
    <message>
        <source>Usage: lumora /S | /C | /P
       lumora --root | --window-id ID
       lumora --help | --version

</source>
        <translation>Użycie: lumora /S | /C | /P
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
        <translation>  --root          pokaż pokaz w oknie wskazanym przez XSCREENSAVER_WINDOW
                  lub w oknie głównym; kończy go gospodarz (XScreenSaver,
                  mate-screensaver)
  --window-id ID  pokaż pokaz w oknie ID (dziesiętnie lub szesnastkowo po 0x);
                  działają też -root i -window-id ID; gdy ustawiono
                  XSCREENSAVER_WINDOW, /S pokazuje go w tym oknie
  --install-xscreensaver
                  ustaw Lumora jako jedyny wygaszacz w ~/.xscreensaver
  --uninstall-xscreensaver
                  przywróć ~/.xscreensaver do stanu sprzed instalacji
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Nieprawidłowe wywołanie procedury lub argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indeks poza zakresem</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Niezgodność typów</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk pełny</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Odmowa dostępu</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Błąd dostępu do ścieżki/pliku</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Nie znaleziono ścieżki</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Nieprawidłowy obraz</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Wybrano Anuluj.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Błąd zdefiniowany przez aplikację lub obiekt</translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>To choose pictures, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save, which makes this file.</source>
        <translation>Aby wybrać obrazy, uruchom lumorasetup (Lumora Screen Saver Settings w menu), dodaj je przyciskiem „Dodaj obraz” i naciśnij „Zapisz”, co utworzy ten plik.</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

It looked for its settings in %1, and there is no such file.

%2</source>
        <translation>Lumora nie ma jeszcze obrazów do pokazania.

Szukał swoich ustawień w %1, a taki plik nie istnieje.

%2</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

Its settings in %1 list no pictures.

To choose some, run lumorasetup (Lumora Screen Saver Settings in the menu) or lumora /C, add them with Add image and press Save.</source>
        <translation>Lumora nie ma jeszcze obrazów do pokazania.

Jego ustawienia w %1 nie zawierają obrazów.

Aby je wybrać, uruchom lumorasetup (Lumora Screen Saver Settings w menu) lub lumora /C, dodaj je przyciskiem „Dodaj obraz” i naciśnij „Zapisz”.</translation>
    </message>
    <message>
        <source>Lumora cannot read its settings in %1:
%2

To choose pictures again, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save.</source>
        <translation>Lumora nie może odczytać swoich ustawień w %1:
%2

Aby ponownie wybrać obrazy, uruchom lumorasetup (Lumora Screen Saver Settings w menu), dodaj je przyciskiem „Dodaj obraz” i naciśnij „Zapisz”.</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>Line %1 is too long to be part of a settings file</source>
        <translation>Wiersz %1 jest za długi jak na plik ustawień</translation>
    </message>
    <message>
        <source>Not a settings file (it holds a NUL byte)</source>
        <translation>To nie jest plik ustawień (zawiera bajt NUL)</translation>
    </message>
    <message>
        <source>Too large to be a settings file</source>
        <translation>Za duży jak na plik ustawień</translation>
    </message>
    <message>
        <source>Overflow: %1 is out of range (%2)</source>
        <translation>Przepełnienie: %1 jest poza zakresem (%2)</translation>
    </message>
    <message>
        <source>Type mismatch: %1 is not a number (%2)</source>
        <translation>Niezgodność typów: %1 nie jest liczbą (%2)</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>zawiera znak nowego wiersza</translation>
    </message>
    <message>
        <source>it holds a NUL character</source>
        <translation>zawiera znak NUL</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: %2</source>
        <translation>%1 nie może być zapisane w pliku ustawień: %2</translation>
    </message>
    <message>
        <source>it holds a double quote and needs quotes</source>
        <translation>zawiera cudzysłów i wymagałby cudzysłowów</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>jest za długi</translation>
    </message>
    <message>
        <source>The caption heading</source>
        <translation>Nagłówek podpisu</translation>
    </message>
    <message>
        <source>it is longer than a path can be</source>
        <translation>jest dłuższy, niż może być ścieżka</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: it is out of range (%2)</source>
        <translation>%1 nie może być zapisane w pliku ustawień: poza zakresem (%2)</translation>
    </message>
    <message>
        <source>the stretch option</source>
        <translation>opcja dopasowania</translation>
    </message>
    <message>
        <source>the display time</source>
        <translation>czas wyświetlania</translation>
    </message>
    <message>
        <source>the caption option</source>
        <translation>opcja podpisu</translation>
    </message>
    <message>
        <source>the picture count</source>
        <translation>liczba obrazów</translation>
    </message>
    <message>
        <source>Type mismatch: the picture count is not a number (%1)</source>
        <translation>Niezgodność typów: liczba obrazów nie jest liczbą (%1)</translation>
    </message>
    <message>
        <source>Subscript out of range: the picture count is negative (%1)</source>
        <translation>Indeks poza zakresem: liczba obrazów jest ujemna (%1)</translation>
    </message>
    <message>
        <source>the reserved value</source>
        <translation>wartość zastrzeżona</translation>
    </message>
    <message>
        <source>the caption colour</source>
        <translation>kolor podpisu</translation>
    </message>
    <message>
        <source>the tile option</source>
        <translation>opcja sąsiadująco</translation>
    </message>
    <message>
        <source>a reserved value</source>
        <translation>wartość zastrzeżona</translation>
    </message>
    <message>
        <source>The stretch option</source>
        <translation>Opcja dopasowania</translation>
    </message>
    <message>
        <source>The display time</source>
        <translation>Czas wyświetlania</translation>
    </message>
    <message>
        <source>The caption option</source>
        <translation>Opcja podpisu</translation>
    </message>
    <message>
        <source>The picture path %1</source>
        <translation>Ścieżka obrazu %1</translation>
    </message>
    <message>
        <source>The caption of picture %1</source>
        <translation>Podpis obrazu %1</translation>
    </message>
    <message>
        <source>Line %1 holds a picture path of %2 bytes, longer than any file name can be</source>
        <translation>Wiersz %1 zawiera ścieżkę obrazu o długości %2 bajtów, dłuższą niż może być jakakolwiek nazwa pliku</translation>
    </message>
</context>
<context>
    <name>PictureList</name>
    <message>
        <source>Looking for pictures in %1</source>
        <translation>Szukanie obrazów w %1</translation>
    </message>
    <message>
        <source>Adding pictures: %1 of %2</source>
        <translation>Dodawanie obrazów: %1 z %2</translation>
    </message>
    <message>
        <source>%1.
The picture was not added.</source>
        <translation>%1.
Obrazu nie dodano.</translation>
    </message>
    <message>
        <source>This file is not a picture that can be shown, and was not added:</source>
        <translation>Ten plik nie jest obrazem, który można pokazać, i nie został dodany:</translation>
    </message>
    <message>
        <source>These %1 files are not pictures that can be shown, and were not added:</source>
        <translation>Te pliki (%1) nie są obrazami, które można pokazać, i nie zostały dodane:</translation>
    </message>
    <message>
        <source>
(and %1 more)</source>
        <translation>
(i %1 więcej)</translation>
    </message>
    <message>
        <source>
Pictures are read from %1 files.</source>
        <translation>
Obrazy są odczytywane z plików %1.</translation>
    </message>
    <message>
        <source>Adding stopped after 1 picture.</source>
        <translation>Dodawanie zatrzymano po 1 obrazie.</translation>
    </message>
    <message>
        <source>Adding stopped after %1 pictures.</source>
        <translation>Dodawanie zatrzymano po %1 obrazach.</translation>
    </message>
</context>
<context>
    <name>Saver</name>
    <message>
        <source>A host&apos;s window is an X window: this needs an X display</source>
        <translation>Okno gospodarza jest oknem X: potrzebny jest ekran X</translation>
    </message>
    <message>
        <source>Cannot use window 0x%1</source>
        <translation>Nie można użyć okna 0x%1</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>%1  *** %2 *** not found</source>
        <translation>%1  *** %2 *** nie znaleziono</translation>
    </message>
    <message>
        <source>%1  *** %2 *** cannot be shown</source>
        <translation>%1  *** %2 *** nie można pokazać</translation>
    </message>
    <message>
        <source>There are no pictures to show.</source>
        <translation>Nie ma obrazów do pokazania.</translation>
    </message>
    <message>
        <source>Add some with lumorasetup or lumora /C.</source>
        <translation>Dodaj je za pomocą lumorasetup lub lumora /C.</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Written, but the folder could not be synced to the disk</source>
        <translation>Zapisano, ale nie udało się zsynchronizować folderu z dyskiem</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;</source>
        <translation>Nie można otworzyć ekranu X „%1”</translation>
    </message>
    <message>
        <source>There is no window %1 on this display</source>
        <translation>Na tym ekranie nie ma okna %1</translation>
    </message>
    <message>
        <source>Window %1 takes input only: nothing can be drawn in it</source>
        <translation>Okno %1 przyjmuje tylko dane wejściowe: nie można w nim nic rysować</translation>
    </message>
    <message>
        <source>Window 0x%1 cannot be used: a host&apos;s window is an X window</source>
        <translation>Nie można użyć okna 0x%1: okno gospodarza jest oknem X</translation>
    </message>
</context>
<context>
    <name>XScreenSaver</name>
    <message>
        <source>Another program keeps rewriting the file; nothing was changed. Try again when it is done</source>
        <translation>Inny program wciąż zapisuje ten plik od nowa; niczego nie zmieniono. Spróbuj ponownie, gdy skończy</translation>
    </message>
    <message>
        <source>%1: Lumora added and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1: dodano i wybrano Lumora, tryb „Only One Screen Saver”; plik w poprzedniej postaci zachowano w %2 (lumora --uninstall-xscreensaver go przywraca). Jeśli XScreenSaver działa: xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>%1: Lumora was listed; enabled and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1: Lumora był już na liście; włączono i wybrano go, tryb „Only One Screen Saver”; plik w poprzedniej postaci zachowano w %2 (lumora --uninstall-xscreensaver go przywraca). Jeśli XScreenSaver działa: xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>No backup of the file before lumora --install-xscreensaver; nothing was changed</source>
        <translation>Brak kopii pliku sprzed lumora --install-xscreensaver; niczego nie zmieniono</translation>
    </message>
    <message>
        <source>%1 is gone; nothing to give back</source>
        <translation>%1 już nie istnieje; nie ma czego przywracać</translation>
    </message>
    <message>
        <source>%1: removed, as Lumora made it</source>
        <translation>%1: usunięto, bo utworzył go Lumora</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver</source>
        <translation>%1: usunięto Lumora, reszta jak przed lumora --install-xscreensaver</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver, with the changes since</source>
        <translation>%1: usunięto Lumora, reszta jak przed lumora --install-xscreensaver, ze zmianami wprowadzonymi później</translation>
    </message>
    <message>
        <source>. If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>. Jeśli XScreenSaver działa: xscreensaver-command -restart</translation>
    </message>
</context>
<context>
    <name>lumora::ExtrasDialog</name>
    <message>
        <source>More options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>Shuffle the pictures</source>
        <translation>Losowa kolejność obrazów</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Przenikanie</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Przesuwanie i powiększanie</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Przejście</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Czas przejścia</translation>
    </message>
    <message>
        <source>Transition time in milliseconds</source>
        <translation>Czas przejścia w milisekundach</translation>
    </message>
    <message>
        <source>Show the date the photo was taken</source>
        <translation>Pokaż datę wykonania zdjęcia</translation>
    </message>
    <message>
        <source>Pictures on every screen</source>
        <translation>Obrazy na każdym ekranie</translation>
    </message>
    <message>
        <source>Black background</source>
        <translation>Czarne tło</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Each show begins</source>
        <translation>Każdy pokaz zaczyna się</translation>
    </message>
    <message>
        <source>Where it stopped, under a saver manager</source>
        <translation>Tam, gdzie się zatrzymał, pod menedżerem wygaszaczy</translation>
    </message>
    <message>
        <source>Where the last show stopped</source>
        <translation>Tam, gdzie zatrzymał się ostatni pokaz</translation>
    </message>
    <message>
        <source>At the first picture</source>
        <translation>Od pierwszego obrazu</translation>
    </message>
    <message>
        <source>Saver managers such as XScreenSaver restart the show every few minutes: going on where it stopped shows the whole list over time</source>
        <translation>Menedżery takie jak XScreenSaver co kilka minut uruchamiają pokaz od nowa: kontynuowanie tam, gdzie się zatrzymał, z czasem pokazuje całą listę</translation>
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
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>lumora::HelpWindow</name>
    <message>
        <source>Lumora Help</source>
        <translation>Pomoc programu Lumora</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
    <message>
        <source>The help text is not installed: lumorahlp.txt was not found in share/lumora beside the programs.</source>
        <translation>Tekst pomocy nie jest zainstalowany: nie znaleziono pliku lumorahlp.txt w share/lumora obok programów.</translation>
    </message>
    <message>
        <source>The help text %1 cannot be read.</source>
        <translation>Nie można odczytać tekstu pomocy %1.</translation>
    </message>
</context>
<context>
    <name>lumora::lmreg</name>
    <message>
        <source>About Zorvik Screensaver</source>
        <translation>O wygaszaczu ekranu Zorvik</translation>
    </message>
    <message>
        <source>More screen savers, picture packs and the registration of your copy await you on our web site: click below.</source>
        <translation>Więcej wygaszaczy ekranu, pakiety obrazów i rejestracja Twojej kopii czekają na naszej stronie: kliknij poniżej.</translation>
    </message>
    <message>
        <source>More screen savers</source>
        <translation>Więcej wygaszaczy</translation>
    </message>
    <message>
        <source>Opens the page of our other screen savers in your browser</source>
        <translation>Otwiera w przeglądarce stronę naszych innych wygaszaczy ekranu</translation>
    </message>
    <message>
        <source>Picture packs</source>
        <translation>Pakiety obrazów</translation>
    </message>
    <message>
        <source>Opens the page of picture collections to show with this saver</source>
        <translation>Otwiera stronę kolekcji obrazów do pokazywania w tym wygaszaczu</translation>
    </message>
    <message>
        <source>Register your copy</source>
        <translation>Zarejestruj swoją kopię</translation>
    </message>
    <message>
        <source>Opens the page where you register Zorvik Screensaver</source>
        <translation>Otwiera stronę, na której zarejestrujesz wygaszacz ekranu Zorvik</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Zakończ</translation>
    </message>
</context>
<context>
    <name>lumora::lmset</name>
    <message>
        <source>All pictures (%1)</source>
        <translation>Wszystkie obrazy (%1)</translation>
    </message>
    <message>
        <source>Zorvik Screensaver setup</source>
        <translation>Ustawienia wygaszacza ekranu Zorvik</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Click to edit other settings</source>
        <translation>Kliknij, aby edytować inne ustawienia</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Podpis</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Odstęp</translation>
    </message>
    <message>
        <source>Display time (1000 to 20000 msec)</source>
        <translation>Czas wyświetlania (od 1000 do 20000 ms)</translation>
    </message>
    <message>
        <source>Caption color</source>
        <translation>Kolor podpisu</translation>
    </message>
    <message>
        <source>Image Display</source>
        <translation>Wyświetlanie obrazów</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>Dopasuj do ekranu</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>Pokaż podpis</translation>
    </message>
    <message>
        <source>Tile images</source>
        <translation>Obrazy sąsiadująco</translation>
    </message>
    <message>
        <source>Cycles thru images, showing 4 onscreen</source>
        <translation>Pokazuje obrazy po kolei, 4 na ekranie</translation>
    </message>
    <message>
        <source>Right click to delete an image</source>
        <translation>Kliknij prawym przyciskiem, aby usunąć obraz</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Dodaj obraz</translation>
    </message>
    <message>
        <source>Put another image in the list</source>
        <translation>Dodaje kolejny obraz do listy</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>Put a folder in the list: each show takes the pictures it holds then</source>
        <translation>Dodaje folder do listy: każdy pokaz bierze obrazy, które wtedy zawiera</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save curent settings</source>
        <translation>Zapisuje bieżące ustawienia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Leave without saving changes</source>
        <translation>Zakończ bez zapisywania zmian</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Więcej...</translation>
    </message>
    <message>
        <source>Shuffle, transitions and other extras</source>
        <translation>Losowa kolejność, przejścia i inne dodatki</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Caption color sample</source>
        <translation>Próbka koloru podpisu</translation>
    </message>
    <message>
        <source>  Version </source>
        <translation>  Wersja </translation>
    </message>
    <message>
        <source>counting pictures</source>
        <translation>liczenie obrazów</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 obraz</translation>
    </message>
    <message>
        <source>%L1 pictures</source>
        <translation>Obrazy: %L1</translation>
    </message>
    <message>
        <source>Counting the pictures of %1</source>
        <translation>Liczenie obrazów w %1</translation>
    </message>
    <message>
        <source>No pictures in %1</source>
        <translation>Brak obrazów w %1</translation>
    </message>
    <message>
        <source>Add images to screensaver list</source>
        <translation>Dodaj obrazy do listy wygaszacza</translation>
    </message>
    <message>
        <source> Image Files (bmp, jpg or gif)</source>
        <translation> Pliki obrazów (bmp, jpg lub gif)</translation>
    </message>
    <message>
        <source>Add a folder to screensaver list</source>
        <translation>Dodaj folder do listy wygaszacza</translation>
    </message>
    <message>
        <source>%1 ends like the name of a picture, so the list would take it for one.
Rename the folder, or add its pictures with Add image.</source>
        <translation>%1 kończy się jak nazwa obrazu, więc lista wzięłaby go za obraz.
Zmień nazwę folderu albo dodaj jego obrazy przyciskiem „Dodaj obraz”.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 nie jest folderem.</translation>
    </message>
    <message>
        <source>%1.
The folder was not added.</source>
        <translation>%1.
Folderu nie dodano.</translation>
    </message>
    <message>
        <source>%1 has folders in it. Add the pictures in them too?</source>
        <translation>%1 zawiera foldery. Dodać także obrazy z nich?</translation>
    </message>
    <message>
        <source>Remove this image from screensaver</source>
        <translation>Usunąć ten obraz z wygaszacza ekranu</translation>
    </message>
    <message>
        <source>

The file that could not be read was kept as %1</source>
        <translation>

Plik, którego nie udało się odczytać, zachowano jako %1</translation>
    </message>
    <message>
        <source>Current Screensaver options saved</source>
        <translation>Zapisano bieżące opcje wygaszacza ekranu</translation>
    </message>
    <message>
        <source>%1 saved.  Also make this the current screen saver?</source>
        <translation>Zapisano %1.  Czy ustawić to również jako bieżący wygaszacz ekranu?</translation>
    </message>
    <message>
        <source>%1 stored, but screen saver unchanged</source>
        <translation>Zapisano %1, ale wygaszacz ekranu bez zmian</translation>
    </message>
    <message>
        <source>Open Screensaver Options</source>
        <translation>Otwórz opcje wygaszacza ekranu</translation>
    </message>
    <message>
        <source> Screensaver Option Files (*.csv)</source>
        <translation> Pliki opcji wygaszacza (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be read, and was not saved over because it could not be kept: %2</source>
        <translation>Nie udało się odczytać %1 i nie nadpisano go, bo nie dało się go zachować: %2</translation>
    </message>
</context>
</TS>

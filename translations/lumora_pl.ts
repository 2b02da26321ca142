<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
</TS>

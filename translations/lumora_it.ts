<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
</TS>

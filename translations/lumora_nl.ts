<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
</TS>

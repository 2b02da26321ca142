<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>lumora::HelpWindow</name>
    <message>
        <source>Lumora Help</source>
        <translation>Ayuda de Lumora</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>The help text is not installed: lumorahlp.txt was not found in share/lumora beside the programs.</source>
        <translation>El texto de ayuda no está instalado: no se encontró lumorahlp.txt en share/lumora junto a los programas.</translation>
    </message>
    <message>
        <source>The help text %1 cannot be read.</source>
        <translation>No se puede leer el texto de ayuda %1.</translation>
    </message>
</context>
</TS>

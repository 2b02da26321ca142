<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>lumora::HelpWindow</name>
    <message>
        <source>Lumora Help</source>
        <translation>Ajuda do Lumora</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ajuda</translation>
    </message>
    <message>
        <source>The help text is not installed: lumorahlp.txt was not found in share/lumora beside the programs.</source>
        <translation>O texto de ajuda não está instalado: lumorahlp.txt não foi encontrado em share/lumora ao lado dos programas.</translation>
    </message>
    <message>
        <source>The help text %1 cannot be read.</source>
        <translation>Não é possível ler o texto de ajuda %1.</translation>
    </message>
</context>
</TS>

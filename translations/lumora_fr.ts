<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>lumora::HelpWindow</name>
    <message>
        <source>Lumora Help</source>
        <translation>Aide de Lumora</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
    <message>
        <source>The help text is not installed: lumorahlp.txt was not found in share/lumora beside the programs.</source>
        <translation>Le texte d&apos;aide n&apos;est pas installé : lumorahlp.txt est introuvable dans share/lumora à côté des programmes.</translation>
    </message>
    <message>
        <source>The help text %1 cannot be read.</source>
        <translation>Le texte d&apos;aide %1 ne peut pas être lu.</translation>
    </message>
</context>
</TS>

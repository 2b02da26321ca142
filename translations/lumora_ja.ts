<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>lumora::HelpWindow</name>
    <message>
        <source>Lumora Help</source>
        <translation>Lumora ヘルプ</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>ヘルプの本文</translation>
    </message>
    <message>
        <source>The help text is not installed: lumorahlp.txt was not found in share/lumora beside the programs.</source>
        <translation>ヘルプがインストールされていません: プログラムの隣の share/lumora に lumorahlp.txt が見つかりません。</translation>
    </message>
    <message>
        <source>The help text %1 cannot be read.</source>
        <translation>ヘルプ %1 を読み込めません。</translation>
    </message>
</context>
</TS>

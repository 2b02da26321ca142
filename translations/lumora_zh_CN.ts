<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>lumora::HelpWindow</name>
    <message>
        <source>Lumora Help</source>
        <translation>Lumora 帮助</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>帮助文本</translation>
    </message>
    <message>
        <source>The help text is not installed: lumorahlp.txt was not found in share/lumora beside the programs.</source>
        <translation>未安装帮助文本：在程序旁的 share/lumora 中找不到 lumorahlp.txt。</translation>
    </message>
    <message>
        <source>The help text %1 cannot be read.</source>
        <translation>无法读取帮助文本 %1。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>无效的过程调用或参数</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>溢出</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>下标越界</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>类型不匹配</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>文件未找到</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>输入超出文件尾</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>路径/文件访问错误</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>路径未找到</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>无效图片</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>已选择“取消”。</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>应用程序定义或对象定义的错误</translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>To choose pictures, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save, which makes this file.</source>
        <translation>要选择图片，请运行 lumorasetup（菜单中的 Lumora Screen Saver Settings），用“添加图像”添加图片，然后按“保存”，即可创建此文件。</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

It looked for its settings in %1, and there is no such file.

%2</source>
        <translation>Lumora 还没有可显示的图片。

它在 %1 中查找设置，但该文件不存在。

%2</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

Its settings in %1 list no pictures.

To choose some, run lumorasetup (Lumora Screen Saver Settings in the menu) or lumora /C, add them with Add image and press Save.</source>
        <translation>Lumora 还没有可显示的图片。

%1 中的设置没有列出任何图片。

要选择图片，请运行 lumorasetup（菜单中的 Lumora Screen Saver Settings）或 lumora /C，用“添加图像”添加图片，然后按“保存”。</translation>
    </message>
    <message>
        <source>Lumora cannot read its settings in %1:
%2

To choose pictures again, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save.</source>
        <translation>Lumora 无法读取 %1 中的设置：
%2

要重新选择图片，请运行 lumorasetup（菜单中的 Lumora Screen Saver Settings），用“添加图像”添加图片，然后按“保存”。</translation>
    </message>
</context>
<context>
    <name>PictureList</name>
    <message>
        <source>Looking for pictures in %1</source>
        <translation>正在 %1 中查找图片</translation>
    </message>
    <message>
        <source>Adding pictures: %1 of %2</source>
        <translation>正在添加图片：第 %1 张，共 %2 张</translation>
    </message>
    <message>
        <source>%1.
The picture was not added.</source>
        <translation>%1。
未添加该图片。</translation>
    </message>
    <message>
        <source>This file is not a picture that can be shown, and was not added:</source>
        <translation>此文件不是可以显示的图片，未添加：</translation>
    </message>
    <message>
        <source>These %1 files are not pictures that can be shown, and were not added:</source>
        <translation>以下 %1 个文件不是可以显示的图片，未添加：</translation>
    </message>
    <message>
        <source>
(and %1 more)</source>
        <translation>
（另有 %1 个）</translation>
    </message>
    <message>
        <source>
Pictures are read from %1 files.</source>
        <translation>
可读取的图片文件：%1。</translation>
    </message>
    <message>
        <source>Adding stopped after 1 picture.</source>
        <translation>添加 1 张图片后已停止。</translation>
    </message>
    <message>
        <source>Adding stopped after %1 pictures.</source>
        <translation>添加 %1 张图片后已停止。</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>%1  *** %2 *** not found</source>
        <translation>%1  *** %2 *** 未找到</translation>
    </message>
    <message>
        <source>%1  *** %2 *** cannot be shown</source>
        <translation>%1  *** %2 *** 无法显示</translation>
    </message>
    <message>
        <source>There are no pictures to show.</source>
        <translation>没有可显示的图片。</translation>
    </message>
    <message>
        <source>Add some with lumorasetup or lumora /C.</source>
        <translation>请用 lumorasetup 或 lumora /C 添加。</translation>
    </message>
</context>
<context>
    <name>lumora::ExtrasDialog</name>
    <message>
        <source>More options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <source>Shuffle the pictures</source>
        <translation>随机播放图片</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>交叉淡化</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>平移和缩放</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>过渡效果</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>过渡时间</translation>
    </message>
    <message>
        <source>Transition time in milliseconds</source>
        <translation>过渡时间（毫秒）</translation>
    </message>
    <message>
        <source>Show the date the photo was taken</source>
        <translation>显示照片拍摄日期</translation>
    </message>
    <message>
        <source>Pictures on every screen</source>
        <translation>在每个屏幕上显示图片</translation>
    </message>
    <message>
        <source>Black background</source>
        <translation>黑色背景</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>保持比例</translation>
    </message>
    <message>
        <source>Each show begins</source>
        <translation>每次放映开始于</translation>
    </message>
    <message>
        <source>Where it stopped, under a saver manager</source>
        <translation>在屏保管理器下从停止处开始</translation>
    </message>
    <message>
        <source>Where the last show stopped</source>
        <translation>从上次放映停止处开始</translation>
    </message>
    <message>
        <source>At the first picture</source>
        <translation>从第一张图片开始</translation>
    </message>
    <message>
        <source>Saver managers such as XScreenSaver restart the show every few minutes: going on where it stopped shows the whole list over time</source>
        <translation>XScreenSaver 等屏保管理器每隔几分钟就会重新开始放映：从停止处继续，可随时间显示整个列表</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
</context>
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
<context>
    <name>lumora::lmreg</name>
    <message>
        <source>About Zorvik Screensaver</source>
        <translation>关于 Zorvik 屏幕保护程序</translation>
    </message>
    <message>
        <source>More screen savers, picture packs and the registration of your copy await you on our web site: click below.</source>
        <translation>更多屏幕保护程序、图片包以及您副本的注册都在我们的网站上：请单击下方。</translation>
    </message>
    <message>
        <source>More screen savers</source>
        <translation>更多屏幕保护程序</translation>
    </message>
    <message>
        <source>Opens the page of our other screen savers in your browser</source>
        <translation>在浏览器中打开我们其他屏幕保护程序的页面</translation>
    </message>
    <message>
        <source>Picture packs</source>
        <translation>图片包</translation>
    </message>
    <message>
        <source>Opens the page of picture collections to show with this saver</source>
        <translation>打开可用此屏幕保护程序显示的图片集页面</translation>
    </message>
    <message>
        <source>Register your copy</source>
        <translation>注册您的副本</translation>
    </message>
    <message>
        <source>Opens the page where you register Zorvik Screensaver</source>
        <translation>打开注册 Zorvik 屏幕保护程序的页面</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> 退出</translation>
    </message>
</context>
</TS>

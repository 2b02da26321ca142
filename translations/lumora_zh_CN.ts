<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>XSCREENSAVER_WINDOW=&quot;%1&quot; names no window</source>
        <translation>XSCREENSAVER_WINDOW=&quot;%1&quot; 未指定任何窗口</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>未知选项 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs a window id</source>
        <translation>%1 需要一个窗口 ID</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>意外的 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a window id</source>
        <translation>&quot;%1&quot; 不是窗口 ID</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise %APPDATA%\Lumora\lumora.ini, first copied from a
lumora.ini beside the programs when there is one. Both programs use the same
file.
</source>
        <translation>设置：如果您可以写入程序所在的文件夹（或该文件），则为程序旁的 &quot;lumora.ini&quot;，
否则为 %APPDATA%\Lumora\lumora.ini，若程序旁有 lumora.ini，则先从它复制。
两个程序使用同一个文件。
</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini), first copied from a lumora.ini beside the
programs when there is one. Both programs use the same file.
</source>
        <translation>设置：如果您可以写入程序所在的文件夹（或该文件），则为程序旁的 &quot;lumora.ini&quot;，
否则为 $XDG_CONFIG_HOME/lumora/lumora.ini（~/.config/lumora/lumora.ini），
若程序旁有 lumora.ini，则先从它复制。两个程序使用同一个文件。
</translation>
    </message>
    <message>
        <source>Usage: lumorasetup
       lumorasetup --help | --version

Opens the settings dialog of the Lumora screen saver.

</source>
        <translation>用法：lumorasetup
      lumorasetup --help | --version

打开 Lumora 屏幕保护程序的设置对话框。

</translation>
    </message>
    <message>
        <source>A picture-slideshow screen saver.
  /S              run the show on every screen; a key or the mouse ends it
  /C              open the settings dialog (as lumorasetup does)
  /P              end at once: there is no preview
                  Only the first two characters count (/s, /c:123); anything
                  else ends at once.
</source>
        <translation>一个以幻灯片方式显示图片的屏幕保护程序。
  /S              在每个屏幕上放映；按键或鼠标即可结束
  /C              打开设置对话框（与 lumorasetup 相同）
  /P              立即结束：没有预览
                  只有前两个字符有效（/s、/c:123）；其他任何内容都会
                  立即结束。
</translation>
    </message>
    <message>
        <source>  --help          show this text
  --version       show the version

</source>
        <translation>  --help          显示此文本
  --version       显示版本

</translation>
    </message>
    <message>
        <source>Usage: lumora.scr /S | /C | /P
       lumora.scr --help | --version

</source>
        <translation>用法：lumora.scr /S | /C | /P
      lumora.scr --help | --version

</translation>
    </message>
    <message>
        <source>Usage: lumora /S | /C | /P
       lumora --root | --window-id ID
       lumora --help | --version

</source>
        <translation>用法：lumora /S | /C | /P
      lumora --root | --window-id ID
      lumora --help | --version

</translation>
    </message>
    <message>
        <source>  --root          run the show in the window XSCREENSAVER_WINDOW names, or on
                  the root window; the saver host (XScreenSaver,
                  mate-screensaver) ends it
  --window-id ID  run the show in window ID (decimal, or hexadecimal after 0x)
                  -root and -window-id ID work too; with XSCREENSAVER_WINDOW
                  set, /S runs the show in that window
  --install-xscreensaver
                  make Lumora XScreenSaver&apos;s one saver in ~/.xscreensaver
  --uninstall-xscreensaver
                  give ~/.xscreensaver back as it was before
</source>
        <translation>  --root          在 XSCREENSAVER_WINDOW 指定的窗口或根窗口中放映；
                  由宿主（XScreenSaver、mate-screensaver）结束
  --window-id ID  在窗口 ID 中放映（十进制，或 0x 后的十六进制）
                  -root 和 -window-id ID 同样可用；设置了
                  XSCREENSAVER_WINDOW 时，/S 在该窗口中放映
  --install-xscreensaver
                  将 Lumora 设为 ~/.xscreensaver 中唯一的屏幕保护程序
  --uninstall-xscreensaver
                  将 ~/.xscreensaver 恢复为之前的样子
</translation>
    </message>
</context>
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
    <name>Module1</name>
    <message>
        <source>Line %1 is too long to be part of a settings file</source>
        <translation>第 %1 行太长，不可能属于设置文件</translation>
    </message>
    <message>
        <source>Not a settings file (it holds a NUL byte)</source>
        <translation>不是设置文件（其中含有 NUL 字节）</translation>
    </message>
    <message>
        <source>Too large to be a settings file</source>
        <translation>太大，不可能是设置文件</translation>
    </message>
    <message>
        <source>Overflow: %1 is out of range (%2)</source>
        <translation>溢出：%1 超出范围（%2）</translation>
    </message>
    <message>
        <source>Type mismatch: %1 is not a number (%2)</source>
        <translation>类型不匹配：%1 不是数字（%2）</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>其中含有换行符</translation>
    </message>
    <message>
        <source>it holds a NUL character</source>
        <translation>其中含有 NUL 字符</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: %2</source>
        <translation>%1 无法保存在设置文件中：%2</translation>
    </message>
    <message>
        <source>it holds a double quote and needs quotes</source>
        <translation>其中含有双引号，且需要加引号</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>太长</translation>
    </message>
    <message>
        <source>The caption heading</source>
        <translation>标题的首行</translation>
    </message>
    <message>
        <source>it is longer than a path can be</source>
        <translation>超过了路径所能具有的长度</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: it is out of range (%2)</source>
        <translation>%1 无法保存在设置文件中：超出范围（%2）</translation>
    </message>
    <message>
        <source>the stretch option</source>
        <translation>拉伸选项</translation>
    </message>
    <message>
        <source>the display time</source>
        <translation>显示时间</translation>
    </message>
    <message>
        <source>the caption option</source>
        <translation>标题选项</translation>
    </message>
    <message>
        <source>the picture count</source>
        <translation>图片数量</translation>
    </message>
    <message>
        <source>Type mismatch: the picture count is not a number (%1)</source>
        <translation>类型不匹配：图片数量不是数字（%1）</translation>
    </message>
    <message>
        <source>Subscript out of range: the picture count is negative (%1)</source>
        <translation>下标越界：图片数量为负数（%1）</translation>
    </message>
    <message>
        <source>the reserved value</source>
        <translation>保留值</translation>
    </message>
    <message>
        <source>the caption colour</source>
        <translation>标题颜色</translation>
    </message>
    <message>
        <source>the tile option</source>
        <translation>平铺选项</translation>
    </message>
    <message>
        <source>a reserved value</source>
        <translation>一个保留值</translation>
    </message>
    <message>
        <source>The stretch option</source>
        <translation>拉伸选项</translation>
    </message>
    <message>
        <source>The display time</source>
        <translation>显示时间</translation>
    </message>
    <message>
        <source>The caption option</source>
        <translation>标题选项</translation>
    </message>
    <message>
        <source>The picture path %1</source>
        <translation>图片路径 %1</translation>
    </message>
    <message>
        <source>The caption of picture %1</source>
        <translation>图片 %1 的标题</translation>
    </message>
    <message>
        <source>Line %1 holds a picture path of %2 bytes, longer than any file name can be</source>
        <translation>第 %1 行的图片路径长 %2 字节，超过了任何文件名所能具有的长度</translation>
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
    <name>Saver</name>
    <message>
        <source>A host&apos;s window is an X window: this needs an X display</source>
        <translation>宿主窗口是 X 窗口：需要 X 显示</translation>
    </message>
    <message>
        <source>Cannot use window 0x%1</source>
        <translation>无法使用窗口 0x%1</translation>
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
    <name>System</name>
    <message>
        <source>Written, but the folder could not be synced to the disk</source>
        <translation>已写入，但无法将文件夹同步到磁盘</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;</source>
        <translation>无法打开 X 显示 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is no window %1 on this display</source>
        <translation>此显示上没有窗口 %1</translation>
    </message>
    <message>
        <source>Window %1 takes input only: nothing can be drawn in it</source>
        <translation>窗口 %1 仅接收输入：无法在其中绘制任何内容</translation>
    </message>
    <message>
        <source>Window 0x%1 cannot be used: a host&apos;s window is an X window</source>
        <translation>无法使用窗口 0x%1：宿主窗口是 X 窗口</translation>
    </message>
</context>
<context>
    <name>XScreenSaver</name>
    <message>
        <source>Another program keeps rewriting the file; nothing was changed. Try again when it is done</source>
        <translation>另一个程序正在不断重写该文件；未做任何更改。请在它完成后重试</translation>
    </message>
    <message>
        <source>%1: Lumora added and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1：已添加并选中 Lumora，模式为 &quot;Only One Screen Saver&quot;；原来的文件保存在 %2（lumora --uninstall-xscreensaver 可将其恢复）。如果 XScreenSaver 正在运行：xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>%1: Lumora was listed; enabled and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1：Lumora 已在列表中；已启用并选中，模式为 &quot;Only One Screen Saver&quot;；原来的文件保存在 %2（lumora --uninstall-xscreensaver 可将其恢复）。如果 XScreenSaver 正在运行：xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>No backup of the file before lumora --install-xscreensaver; nothing was changed</source>
        <translation>没有 lumora --install-xscreensaver 之前的文件备份；未做任何更改</translation>
    </message>
    <message>
        <source>%1 is gone; nothing to give back</source>
        <translation>%1 已不存在；无需恢复</translation>
    </message>
    <message>
        <source>%1: removed, as Lumora made it</source>
        <translation>%1：已删除，因为它是 Lumora 创建的</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver</source>
        <translation>%1：已移除 Lumora，其余恢复为 lumora --install-xscreensaver 之前的样子</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver, with the changes since</source>
        <translation>%1：已移除 Lumora，其余恢复为 lumora --install-xscreensaver 之前的样子，并保留此后的更改</translation>
    </message>
    <message>
        <source>. If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>。如果 XScreenSaver 正在运行：xscreensaver-command -restart</translation>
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
    <name>lumora::Form1</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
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
<context>
    <name>lumora::lmset</name>
    <message>
        <source>All pictures (%1)</source>
        <translation>所有图片 (%1)</translation>
    </message>
    <message>
        <source>Zorvik Screensaver setup</source>
        <translation>Zorvik 屏幕保护程序设置</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Click to edit other settings</source>
        <translation>单击以编辑其他设置</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Display time (1000 to 20000 msec)</source>
        <translation>显示时间（1000 到 20000 毫秒）</translation>
    </message>
    <message>
        <source>Caption color</source>
        <translation>标题颜色</translation>
    </message>
    <message>
        <source>Image Display</source>
        <translation>图像显示</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>拉伸以适应</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>显示标题</translation>
    </message>
    <message>
        <source>Tile images</source>
        <translation>平铺图像</translation>
    </message>
    <message>
        <source>Cycles thru images, showing 4 onscreen</source>
        <translation>轮流显示图像，屏幕上同时显示 4 张</translation>
    </message>
    <message>
        <source>Right click to delete an image</source>
        <translation>右键单击可删除图像</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>添加图像</translation>
    </message>
    <message>
        <source>Put another image in the list</source>
        <translation>向列表中再添加一张图像</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Put a folder in the list: each show takes the pictures it holds then</source>
        <translation>将文件夹加入列表：每次放映都使用其中当时的图片</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save curent settings</source>
        <translation>保存当前设置</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Leave without saving changes</source>
        <translation>退出而不保存更改</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>更多(&amp;M)...</translation>
    </message>
    <message>
        <source>Shuffle, transitions and other extras</source>
        <translation>随机播放、过渡效果及其他附加选项</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Caption color sample</source>
        <translation>标题颜色示例</translation>
    </message>
    <message>
        <source>  Version </source>
        <translation>  版本 </translation>
    </message>
    <message>
        <source>counting pictures</source>
        <translation>正在统计图片</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 张图片</translation>
    </message>
    <message>
        <source>%L1 pictures</source>
        <translation>%L1 张图片</translation>
    </message>
    <message>
        <source>Counting the pictures of %1</source>
        <translation>正在统计 %1 中的图片</translation>
    </message>
    <message>
        <source>No pictures in %1</source>
        <translation>%1 中没有图片</translation>
    </message>
    <message>
        <source>Add images to screensaver list</source>
        <translation>向屏幕保护程序列表添加图像</translation>
    </message>
    <message>
        <source> Image Files (bmp, jpg or gif)</source>
        <translation> 图像文件（bmp、jpg 或 gif）</translation>
    </message>
    <message>
        <source>Add a folder to screensaver list</source>
        <translation>向屏幕保护程序列表添加文件夹</translation>
    </message>
    <message>
        <source>%1 ends like the name of a picture, so the list would take it for one.
Rename the folder, or add its pictures with Add image.</source>
        <translation>%1 的结尾像图片名称，列表会把它当作图片。
请重命名该文件夹，或用“添加图像”添加其中的图片。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 不是文件夹。</translation>
    </message>
    <message>
        <source>%1.
The folder was not added.</source>
        <translation>%1。
未添加该文件夹。</translation>
    </message>
    <message>
        <source>%1 has folders in it. Add the pictures in them too?</source>
        <translation>%1 中包含文件夹。是否也添加其中的图片？</translation>
    </message>
    <message>
        <source>Remove this image from screensaver</source>
        <translation>从屏幕保护程序中删除此图像</translation>
    </message>
    <message>
        <source>

The file that could not be read was kept as %1</source>
        <translation>

无法读取的文件已保留为 %1</translation>
    </message>
    <message>
        <source>Current Screensaver options saved</source>
        <translation>已保存当前屏幕保护程序选项</translation>
    </message>
    <message>
        <source>%1 saved.  Also make this the current screen saver?</source>
        <translation>已保存 %1。  是否同时将其设为当前屏幕保护程序？</translation>
    </message>
    <message>
        <source>%1 stored, but screen saver unchanged</source>
        <translation>已存储 %1，但屏幕保护程序未更改</translation>
    </message>
    <message>
        <source>Open Screensaver Options</source>
        <translation>打开屏幕保护程序选项</translation>
    </message>
    <message>
        <source> Screensaver Option Files (*.csv)</source>
        <translation> 屏幕保护程序选项文件 (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be read, and was not saved over because it could not be kept: %2</source>
        <translation>无法读取 %1，且因无法保留它而未覆盖：%2</translation>
    </message>
</context>
</TS>

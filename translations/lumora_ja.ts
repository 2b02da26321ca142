<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>XSCREENSAVER_WINDOW=&quot;%1&quot; names no window</source>
        <translation>XSCREENSAVER_WINDOW=&quot;%1&quot; はウィンドウを指していません</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>不明なオプション &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs a window id</source>
        <translation>%1 にはウィンドウ ID が必要です</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>予期しない &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a window id</source>
        <translation>&quot;%1&quot; はウィンドウ ID ではありません</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise %APPDATA%\Lumora\lumora.ini, first copied from a
lumora.ini beside the programs when there is one. Both programs use the same
file.
</source>
        <translation>設定: そのフォルダー (またはファイル) に書き込めるときはプログラムの隣の
&quot;lumora.ini&quot;、それ以外は %APPDATA%\Lumora\lumora.ini で、プログラムの隣に
lumora.ini があれば最初にそれをコピーします。両方のプログラムが同じファイルを
使います。
</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini), first copied from a lumora.ini beside the
programs when there is one. Both programs use the same file.
</source>
        <translation>設定: そのフォルダー (またはファイル) に書き込めるときはプログラムの隣の
&quot;lumora.ini&quot;、それ以外は $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini) で、プログラムの隣に lumora.ini があれば最初に
それをコピーします。両方のプログラムが同じファイルを使います。
</translation>
    </message>
    <message>
        <source>Usage: lumorasetup
       lumorasetup --help | --version

Opens the settings dialog of the Lumora screen saver.

</source>
        <translation>使い方: lumorasetup
        lumorasetup --help | --version

Lumora スクリーンセーバーの設定ダイアログを開きます。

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
        <translation>画像をスライドショーで表示するスクリーンセーバーです。
  /S              すべての画面で表示します。キーかマウスで終わります
  /C              設定ダイアログを開きます (lumorasetup と同じ)
  /P              すぐに終了します: プレビューはありません
                  最初の 2 文字だけが意味を持ちます (/s、/c:123)。それ以外は
                  すぐに終了します。
</translation>
    </message>
    <message>
        <source>  --help          show this text
  --version       show the version

</source>
        <translation>  --help          このテキストを表示
  --version       バージョンを表示

</translation>
    </message>
    <message>
        <source>Usage: lumora.scr /S | /C | /P
       lumora.scr --help | --version

</source>
        <translation>使い方: lumora.scr /S | /C | /P
        lumora.scr --help | --version

</translation>
    </message>
    <message>
        <source>Usage: lumora /S | /C | /P
       lumora --root | --window-id ID
       lumora --help | --version

</source>
        <translation>使い方: lumora /S | /C | /P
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
        <translation>  --root          XSCREENSAVER_WINDOW が指すウィンドウ、またはルート
                  ウィンドウに表示します。ホスト (XScreenSaver、
                  mate-screensaver) が終了させます
  --window-id ID  ウィンドウ ID に表示します (10 進数、または 0x の後に 16 進数)
                  -root と -window-id ID も使えます。XSCREENSAVER_WINDOW が
                  設定されていれば、/S はそのウィンドウに表示します
  --install-xscreensaver
                  Lumora を ~/.xscreensaver の唯一のスクリーンセーバーにします
  --uninstall-xscreensaver
                  ~/.xscreensaver を以前の状態に戻します
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>プロシージャの呼び出し、または引数が不正です</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>オーバーフロー</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>インデックスが有効範囲にありません</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>型が一致しません</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>ファイルの終わりを越えて読み込もうとしました</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>パスまたはファイルへのアクセス エラーです</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>パスが見つかりません</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>画像が無効です</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>キャンセルが選択されました。</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>アプリケーション定義またはオブジェクト定義のエラーです</translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>To choose pictures, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save, which makes this file.</source>
        <translation>画像を選ぶには lumorasetup (メニューの Lumora Screen Saver Settings) を起動し、「画像を追加」で追加して「保存」を押してください。このファイルが作成されます。</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

It looked for its settings in %1, and there is no such file.

%2</source>
        <translation>Lumora にはまだ表示する画像がありません。

設定を %1 で探しましたが、そのファイルはありません。

%2</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

Its settings in %1 list no pictures.

To choose some, run lumorasetup (Lumora Screen Saver Settings in the menu) or lumora /C, add them with Add image and press Save.</source>
        <translation>Lumora にはまだ表示する画像がありません。

%1 の設定には画像がありません。

画像を選ぶには lumorasetup (メニューの Lumora Screen Saver Settings) または lumora /C を起動し、「画像を追加」で追加して「保存」を押してください。</translation>
    </message>
    <message>
        <source>Lumora cannot read its settings in %1:
%2

To choose pictures again, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save.</source>
        <translation>Lumora は %1 の設定を読み込めません:
%2

画像を選び直すには lumorasetup (メニューの Lumora Screen Saver Settings) を起動し、「画像を追加」で追加して「保存」を押してください。</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>Line %1 is too long to be part of a settings file</source>
        <translation>%1 行目は設定ファイルとしては長すぎます</translation>
    </message>
    <message>
        <source>Not a settings file (it holds a NUL byte)</source>
        <translation>設定ファイルではありません (NUL バイトを含みます)</translation>
    </message>
    <message>
        <source>Too large to be a settings file</source>
        <translation>設定ファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>Overflow: %1 is out of range (%2)</source>
        <translation>オーバーフロー: %1 が範囲外です (%2)</translation>
    </message>
    <message>
        <source>Type mismatch: %1 is not a number (%2)</source>
        <translation>型が一致しません: %1 は数値ではありません (%2)</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>改行を含んでいます</translation>
    </message>
    <message>
        <source>it holds a NUL character</source>
        <translation>NUL 文字を含んでいます</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: %2</source>
        <translation>%1 は設定ファイルに保存できません: %2</translation>
    </message>
    <message>
        <source>it holds a double quote and needs quotes</source>
        <translation>二重引用符を含み、引用符が必要です</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>長すぎます</translation>
    </message>
    <message>
        <source>The caption heading</source>
        <translation>キャプションの見出し</translation>
    </message>
    <message>
        <source>it is longer than a path can be</source>
        <translation>パスとして許される長さを超えています</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: it is out of range (%2)</source>
        <translation>%1 は設定ファイルに保存できません: 範囲外です (%2)</translation>
    </message>
    <message>
        <source>the stretch option</source>
        <translation>画面に合わせる設定</translation>
    </message>
    <message>
        <source>the display time</source>
        <translation>表示時間</translation>
    </message>
    <message>
        <source>the caption option</source>
        <translation>キャプションの設定</translation>
    </message>
    <message>
        <source>the picture count</source>
        <translation>画像の数</translation>
    </message>
    <message>
        <source>Type mismatch: the picture count is not a number (%1)</source>
        <translation>型が一致しません: 画像の数が数値ではありません (%1)</translation>
    </message>
    <message>
        <source>Subscript out of range: the picture count is negative (%1)</source>
        <translation>インデックスが有効範囲にありません: 画像の数が負です (%1)</translation>
    </message>
    <message>
        <source>the reserved value</source>
        <translation>予約された値</translation>
    </message>
    <message>
        <source>the caption colour</source>
        <translation>キャプションの色</translation>
    </message>
    <message>
        <source>the tile option</source>
        <translation>並べる設定</translation>
    </message>
    <message>
        <source>a reserved value</source>
        <translation>予約された値</translation>
    </message>
    <message>
        <source>The stretch option</source>
        <translation>画面に合わせる設定</translation>
    </message>
    <message>
        <source>The display time</source>
        <translation>表示時間</translation>
    </message>
    <message>
        <source>The caption option</source>
        <translation>キャプションの設定</translation>
    </message>
    <message>
        <source>The picture path %1</source>
        <translation>画像のパス %1</translation>
    </message>
    <message>
        <source>The caption of picture %1</source>
        <translation>画像 %1 のキャプション</translation>
    </message>
    <message>
        <source>Line %1 holds a picture path of %2 bytes, longer than any file name can be</source>
        <translation>%1 行目の画像のパスは %2 バイトで、どのファイル名よりも長すぎます</translation>
    </message>
</context>
<context>
    <name>PictureList</name>
    <message>
        <source>Looking for pictures in %1</source>
        <translation>%1 で画像を探しています</translation>
    </message>
    <message>
        <source>Adding pictures: %1 of %2</source>
        <translation>画像を追加しています: %1 / %2</translation>
    </message>
    <message>
        <source>%1.
The picture was not added.</source>
        <translation>%1。
画像は追加されませんでした。</translation>
    </message>
    <message>
        <source>This file is not a picture that can be shown, and was not added:</source>
        <translation>このファイルは表示できる画像ではないため、追加されませんでした:</translation>
    </message>
    <message>
        <source>These %1 files are not pictures that can be shown, and were not added:</source>
        <translation>次の %1 個のファイルは表示できる画像ではないため、追加されませんでした:</translation>
    </message>
    <message>
        <source>
(and %1 more)</source>
        <translation>
(ほか %1 個)</translation>
    </message>
    <message>
        <source>
Pictures are read from %1 files.</source>
        <translation>
画像は %1 ファイルから読み込まれます。</translation>
    </message>
    <message>
        <source>Adding stopped after 1 picture.</source>
        <translation>1 枚の画像を追加したところで止まりました。</translation>
    </message>
    <message>
        <source>Adding stopped after %1 pictures.</source>
        <translation>%1 枚の画像を追加したところで止まりました。</translation>
    </message>
</context>
<context>
    <name>Saver</name>
    <message>
        <source>A host&apos;s window is an X window: this needs an X display</source>
        <translation>ホストのウィンドウは X のウィンドウです: X ディスプレイが必要です</translation>
    </message>
    <message>
        <source>Cannot use window 0x%1</source>
        <translation>ウィンドウ 0x%1 を使えません</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>%1  *** %2 *** not found</source>
        <translation>%1  *** %2 *** が見つかりません</translation>
    </message>
    <message>
        <source>%1  *** %2 *** cannot be shown</source>
        <translation>%1  *** %2 *** は表示できません</translation>
    </message>
    <message>
        <source>There are no pictures to show.</source>
        <translation>表示する画像がありません。</translation>
    </message>
    <message>
        <source>Add some with lumorasetup or lumora /C.</source>
        <translation>lumorasetup または lumora /C で追加してください。</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Written, but the folder could not be synced to the disk</source>
        <translation>書き込みましたが、フォルダーをディスクに同期できませんでした</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;</source>
        <translation>X ディスプレイ &quot;%1&quot; を開けません</translation>
    </message>
    <message>
        <source>There is no window %1 on this display</source>
        <translation>このディスプレイにウィンドウ %1 はありません</translation>
    </message>
    <message>
        <source>Window %1 takes input only: nothing can be drawn in it</source>
        <translation>ウィンドウ %1 は入力専用です: 何も描画できません</translation>
    </message>
    <message>
        <source>Window 0x%1 cannot be used: a host&apos;s window is an X window</source>
        <translation>ウィンドウ 0x%1 は使えません: ホストのウィンドウは X のウィンドウです</translation>
    </message>
</context>
<context>
    <name>XScreenSaver</name>
    <message>
        <source>Another program keeps rewriting the file; nothing was changed. Try again when it is done</source>
        <translation>別のプログラムがファイルを書き換え続けています。何も変更していません。終わってからもう一度試してください</translation>
    </message>
    <message>
        <source>%1: Lumora added and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1: Lumora を追加して選択し、モードを &quot;Only One Screen Saver&quot; にしました。元のファイルは %2 に保存しています (lumora --uninstall-xscreensaver で戻せます)。XScreenSaver が動作中なら: xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>%1: Lumora was listed; enabled and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1: Lumora は登録済みでした。有効にして選択し、モードを &quot;Only One Screen Saver&quot; にしました。元のファイルは %2 に保存しています (lumora --uninstall-xscreensaver で戻せます)。XScreenSaver が動作中なら: xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>No backup of the file before lumora --install-xscreensaver; nothing was changed</source>
        <translation>lumora --install-xscreensaver の前のファイルのバックアップがありません。何も変更していません</translation>
    </message>
    <message>
        <source>%1 is gone; nothing to give back</source>
        <translation>%1 はもうありません。戻すものはありません</translation>
    </message>
    <message>
        <source>%1: removed, as Lumora made it</source>
        <translation>%1: Lumora が作成したファイルなので削除しました</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver</source>
        <translation>%1: Lumora を取り除き、ほかは lumora --install-xscreensaver の前の状態に戻しました</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver, with the changes since</source>
        <translation>%1: Lumora を取り除き、ほかは lumora --install-xscreensaver の前の状態に戻しました (その後の変更は残しています)</translation>
    </message>
    <message>
        <source>. If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>。XScreenSaver が動作中なら: xscreensaver-command -restart</translation>
    </message>
</context>
<context>
    <name>lumora::ExtrasDialog</name>
    <message>
        <source>More options</source>
        <translation>その他のオプション</translation>
    </message>
    <message>
        <source>Shuffle the pictures</source>
        <translation>画像をシャッフル</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>クロスフェード</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>パンとズーム</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>切り替え効果</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>切り替え時間</translation>
    </message>
    <message>
        <source>Transition time in milliseconds</source>
        <translation>切り替え時間 (ミリ秒)</translation>
    </message>
    <message>
        <source>Show the date the photo was taken</source>
        <translation>写真の撮影日を表示</translation>
    </message>
    <message>
        <source>Pictures on every screen</source>
        <translation>すべての画面に画像を表示</translation>
    </message>
    <message>
        <source>Black background</source>
        <translation>黒い背景</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>縦横比を保つ</translation>
    </message>
    <message>
        <source>Each show begins</source>
        <translation>表示の開始位置</translation>
    </message>
    <message>
        <source>Where it stopped, under a saver manager</source>
        <translation>スクリーンセーバー管理下では止まった所から</translation>
    </message>
    <message>
        <source>Where the last show stopped</source>
        <translation>前回止まった所から</translation>
    </message>
    <message>
        <source>At the first picture</source>
        <translation>最初の画像から</translation>
    </message>
    <message>
        <source>Saver managers such as XScreenSaver restart the show every few minutes: going on where it stopped shows the whole list over time</source>
        <translation>XScreenSaver などの管理プログラムは数分ごとに表示をやり直します。止まった所から続けると、時間をかけてリスト全体が表示されます</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ミリ秒</translation>
    </message>
</context>
<context>
    <name>lumora::Form1</name>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
</context>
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
<context>
    <name>lumora::lmreg</name>
    <message>
        <source>About Zorvik Screensaver</source>
        <translation>Zorvik スクリーンセーバーについて</translation>
    </message>
    <message>
        <source>More screen savers, picture packs and the registration of your copy await you on our web site: click below.</source>
        <translation>ほかのスクリーンセーバー、画像パック、製品の登録は当社のウェブサイトで: 下をクリックしてください。</translation>
    </message>
    <message>
        <source>More screen savers</source>
        <translation>ほかのスクリーンセーバー</translation>
    </message>
    <message>
        <source>Opens the page of our other screen savers in your browser</source>
        <translation>当社のほかのスクリーンセーバーのページをブラウザーで開きます</translation>
    </message>
    <message>
        <source>Picture packs</source>
        <translation>画像パック</translation>
    </message>
    <message>
        <source>Opens the page of picture collections to show with this saver</source>
        <translation>このスクリーンセーバーで表示する画像コレクションのページを開きます</translation>
    </message>
    <message>
        <source>Register your copy</source>
        <translation>製品を登録</translation>
    </message>
    <message>
        <source>Opens the page where you register Zorvik Screensaver</source>
        <translation>Zorvik スクリーンセーバーを登録するページを開きます</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> 終了</translation>
    </message>
</context>
<context>
    <name>lumora::lmset</name>
    <message>
        <source>All pictures (%1)</source>
        <translation>すべての画像 (%1)</translation>
    </message>
    <message>
        <source>Zorvik Screensaver setup</source>
        <translation>Zorvik スクリーンセーバーの設定</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>Click to edit other settings</source>
        <translation>クリックすると別の設定を編集します</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>キャプション</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Display time (1000 to 20000 msec)</source>
        <translation>表示時間 (1000～20000 ミリ秒)</translation>
    </message>
    <message>
        <source>Caption color</source>
        <translation>キャプションの色</translation>
    </message>
    <message>
        <source>Image Display</source>
        <translation>画像の表示</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>キャプションを表示</translation>
    </message>
    <message>
        <source>Tile images</source>
        <translation>画像を並べる</translation>
    </message>
    <message>
        <source>Cycles thru images, showing 4 onscreen</source>
        <translation>画像を順に 4 枚ずつ表示します</translation>
    </message>
    <message>
        <source>Right click to delete an image</source>
        <translation>右クリックで画像を削除します</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>Put another image in the list</source>
        <translation>リストに画像を追加します</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Put a folder in the list: each show takes the pictures it holds then</source>
        <translation>フォルダーをリストに追加します。表示のたびに、その時点でフォルダーにある画像を使います</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save curent settings</source>
        <translation>現在の設定を保存します</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Leave without saving changes</source>
        <translation>変更を保存せずに終了します</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>詳細(&amp;M)...</translation>
    </message>
    <message>
        <source>Shuffle, transitions and other extras</source>
        <translation>シャッフル、切り替え効果などの追加設定</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Caption color sample</source>
        <translation>キャプションの色の見本</translation>
    </message>
    <message>
        <source>  Version </source>
        <translation>  バージョン </translation>
    </message>
    <message>
        <source>counting pictures</source>
        <translation>画像を数えています</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 枚の画像</translation>
    </message>
    <message>
        <source>%L1 pictures</source>
        <translation>%L1 枚の画像</translation>
    </message>
    <message>
        <source>Counting the pictures of %1</source>
        <translation>%1 の画像を数えています</translation>
    </message>
    <message>
        <source>No pictures in %1</source>
        <translation>%1 に画像がありません</translation>
    </message>
    <message>
        <source>Add images to screensaver list</source>
        <translation>スクリーンセーバーのリストに画像を追加</translation>
    </message>
    <message>
        <source> Image Files (bmp, jpg or gif)</source>
        <translation> 画像ファイル (bmp、jpg、gif)</translation>
    </message>
    <message>
        <source>Add a folder to screensaver list</source>
        <translation>スクリーンセーバーのリストにフォルダーを追加</translation>
    </message>
    <message>
        <source>%1 ends like the name of a picture, so the list would take it for one.
Rename the folder, or add its pictures with Add image.</source>
        <translation>%1 は画像の名前のように終わるため、リストは画像と見なします。
フォルダーの名前を変えるか、「画像を追加」でその中の画像を追加してください。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 はフォルダーではありません。</translation>
    </message>
    <message>
        <source>%1.
The folder was not added.</source>
        <translation>%1。
フォルダーは追加されませんでした。</translation>
    </message>
    <message>
        <source>%1 has folders in it. Add the pictures in them too?</source>
        <translation>%1 にはフォルダーがあります。その中の画像も追加しますか?</translation>
    </message>
    <message>
        <source>Remove this image from screensaver</source>
        <translation>この画像をスクリーンセーバーから削除します</translation>
    </message>
    <message>
        <source>

The file that could not be read was kept as %1</source>
        <translation>

読み込めなかったファイルは %1 として保存されました</translation>
    </message>
    <message>
        <source>Current Screensaver options saved</source>
        <translation>現在のスクリーンセーバーの設定を保存しました</translation>
    </message>
    <message>
        <source>%1 saved.  Also make this the current screen saver?</source>
        <translation>%1 を保存しました。  これを現在のスクリーンセーバーにもしますか?</translation>
    </message>
    <message>
        <source>%1 stored, but screen saver unchanged</source>
        <translation>%1 を保存しましたが、スクリーンセーバーは変更されていません</translation>
    </message>
    <message>
        <source>Open Screensaver Options</source>
        <translation>スクリーンセーバーの設定を開く</translation>
    </message>
    <message>
        <source> Screensaver Option Files (*.csv)</source>
        <translation> スクリーンセーバー設定ファイル (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be read, and was not saved over because it could not be kept: %2</source>
        <translation>%1 を読み込めず、保存もできなかったため上書きしませんでした: %2</translation>
    </message>
</context>
</TS>

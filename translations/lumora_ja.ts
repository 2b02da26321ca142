<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
</TS>

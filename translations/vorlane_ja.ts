<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>EditWindow</name>
    <message>
        <source>Edit Record</source>
        <translation>レコードの編集</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>セット名</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>親セット</translation>
    </message>
    <message>
        <source>Title En</source>
        <translation>タイトル（英語）</translation>
    </message>
    <message>
        <source>Title Jp</source>
        <translation>タイトル（日本語）</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>FavoritesWindow</name>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Remove the selected favorites</source>
        <translation>選択したお気に入りを削除します</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Open the selected game&apos;s page on the information site chosen in the preferences</source>
        <translation>選択したゲームのページを、設定で選んだ情報サイトで開きます</translation>
    </message>
    <message>
        <source>Info Site</source>
        <translation>情報サイト</translation>
    </message>
    <message>
        <source>Grow or shrink the window</source>
        <translation>ウインドウを拡大・縮小します</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vorlane Help</source>
        <translation>Vorlane ヘルプ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>ヘルプテキスト</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>ヒストリー</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>セット名</translation>
    </message>
    <message>
        <source>Parent:</source>
        <translation>親セット:</translation>
    </message>
    <message>
        <source>History and mameinfo text</source>
        <translation>ヒストリーと mameinfo のテキスト</translation>
    </message>
    <message>
        <source>Look up the set in the Parent field again</source>
        <translation>親セット欄のセットをもう一度調べます</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Filter by set name or title</source>
        <translation>セット名またはタイトルで絞り込み</translation>
    </message>
    <message>
        <source>Playable only</source>
        <translation>遊べるものだけ</translation>
    </message>
    <message>
        <source>Show only the games the emulator&apos;s ROM check found everything for</source>
        <translation>エミュレーターの ROM チェックで必要なものがすべて見つかったゲームだけを表示します</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Language of the title column</source>
        <translation>タイトル列の言語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Aspect ratio of the picture</source>
        <translation>画像の縦横比</translation>
    </message>
    <message>
        <source>Driver status</source>
        <translation>ドライバーの状態</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>セット名</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>親セット</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>プレイ</translation>
    </message>
</context>
<context>
    <name>MiniWindow</name>
    <message>
        <source>Set name</source>
        <translation>セット名</translation>
    </message>
    <message>
        <source>Back to the main window</source>
        <translation>メインウインドウに戻ります</translation>
    </message>
    <message>
        <source>Main Window</source>
        <translation>メインウインドウ</translation>
    </message>
    <message>
        <source>Start the typed set in the chosen emulator</source>
        <translation>入力したセットを選んだエミュレーターで起動します</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>起動</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Launch games using:</source>
        <translation>ゲームの起動に使うもの:</translation>
    </message>
    <message>
        <source>SDLMAME program:</source>
        <translation>SDLMAME プログラム:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <source>MAME OS X application:</source>
        <translation>MAME OS X アプリケーション:</translation>
    </message>
    <message>
        <source>MAME OS X identifier:</source>
        <translation>MAME OS X の識別子:</translation>
    </message>
    <message>
        <source>MacMAME application:</source>
        <translation>MacMAME アプリケーション:</translation>
    </message>
    <message>
        <source>ROM folder:</source>
        <translation>ROM フォルダー:</translation>
    </message>
    <message>
        <source>Use this ROM folder: colour the rows by the files found and pass it to the emulator</source>
        <translation>この ROM フォルダーを使う: 見つかったファイルに応じて行を色分けし、エミュレーターに渡します</translation>
    </message>
    <message>
        <source>Snapshot folder:</source>
        <translation>スナップショットのフォルダー:</translation>
    </message>
    <message>
        <source>Title screen folder:</source>
        <translation>タイトル画面のフォルダー:</translation>
    </message>
    <message>
        <source>Flyer folder:</source>
        <translation>チラシのフォルダー:</translation>
    </message>
    <message>
        <source>Picture folder:</source>
        <translation>画像フォルダー:</translation>
    </message>
    <message>
        <source>No parent set&apos;s picture for a clone</source>
        <translation>クローンに親セットの画像を使わない</translation>
    </message>
    <message>
        <source>history.dat:</source>
        <translation>history.dat:</translation>
    </message>
    <message>
        <source>mameinfo.dat:</source>
        <translation>mameinfo.dat:</translation>
    </message>
    <message>
        <source>Show Program</source>
        <translation>プログラムを表示</translation>
    </message>
    <message>
        <source>Show ROM</source>
        <translation>ROM を表示</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>画像を表示</translation>
    </message>
    <message>
        <source>Reset Preferences</source>
        <translation>設定をリセット</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Video output:</source>
        <translation>ビデオ出力:</translation>
    </message>
    <message>
        <source>Display mode:</source>
        <translation>表示モード:</translation>
    </message>
    <message>
        <source>Prescale:</source>
        <translation>プリスケール:</translation>
    </message>
    <message>
        <source>Maximize windows</source>
        <translation>ウインドウを最大化</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>縦横比を保つ</translation>
    </message>
    <message>
        <source>Uneven stretch</source>
        <translation>不均等に引き伸ばす</translation>
    </message>
    <message>
        <source>Switch resolution</source>
        <translation>解像度を切り替える</translation>
    </message>
    <message>
        <source>Wait for vertical sync</source>
        <translation>垂直同期を待つ</translation>
    </message>
    <message>
        <source>Multithreading</source>
        <translation>マルチスレッド</translation>
    </message>
    <message>
        <source>Frame skip:</source>
        <translation>フレームスキップ:</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>回転:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>反転:</translation>
    </message>
    <message>
        <source>Bilinear filter</source>
        <translation>バイリニアフィルター</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>Use effect</source>
        <translation>エフェクトを使う</translation>
    </message>
    <message>
        <source>Effect file:</source>
        <translation>エフェクトファイル:</translation>
    </message>
    <message>
        <source>Scale option:</source>
        <translation>スケールのオプション:</translation>
    </message>
    <message>
        <source>Scale mode:</source>
        <translation>スケールモード:</translation>
    </message>
    <message>
        <source>Crop artwork</source>
        <translation>アートワークを切り抜く</translation>
    </message>
    <message>
        <source>Backdrops</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Bezels</source>
        <translation>ベゼル</translation>
    </message>
    <message>
        <source>Antialiased vectors</source>
        <translation>アンチエイリアスのベクター</translation>
    </message>
    <message>
        <source>Beam width:</source>
        <translation>ビームの幅:</translation>
    </message>
    <message>
        <source>Vector flicker:</source>
        <translation>ベクターのちらつき:</translation>
    </message>
    <message>
        <source>AV</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>Sound output</source>
        <translation>サウンド出力</translation>
    </message>
    <message>
        <source>Volume (dB):</source>
        <translation>音量 (dB):</translation>
    </message>
    <message>
        <source>Sample rate:</source>
        <translation>サンプリングレート:</translation>
    </message>
    <message>
        <source>Audio latency:</source>
        <translation>オーディオの遅延:</translation>
    </message>
    <message>
        <source>Use samples</source>
        <translation>サンプルを使う</translation>
    </message>
    <message>
        <source>Record sound / movie</source>
        <translation>サウンド／動画を記録</translation>
    </message>
    <message>
        <source>WAV file name:</source>
        <translation>WAV のファイル名:</translation>
    </message>
    <message>
        <source>MNG file name:</source>
        <translation>MNG のファイル名:</translation>
    </message>
    <message>
        <source>AVI file name:</source>
        <translation>AVI のファイル名:</translation>
    </message>
    <message>
        <source>I/O Port</source>
        <translation>入出力ポート</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>ジョイスティック</translation>
    </message>
    <message>
        <source>Light gun</source>
        <translation>ガンコントローラー</translation>
    </message>
    <message>
        <source>Offscreen reload</source>
        <translation>画面外でリロード</translation>
    </message>
    <message>
        <source>Steady key</source>
        <translation>ステディキー</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Logging:</source>
        <translation>ログ出力:</translation>
    </message>
    <message>
        <source>BIOS:</source>
        <translation>BIOS:</translation>
    </message>
    <message>
        <source>Record / replay input</source>
        <translation>入力の記録／再生</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Record file name:</source>
        <translation>記録ファイル名:</translation>
    </message>
    <message>
        <source>Playback file:</source>
        <translation>再生ファイル:</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>チート</translation>
    </message>
    <message>
        <source>Skip game information</source>
        <translation>ゲーム情報を飛ばす</translation>
    </message>
    <message>
        <source>Automatic save state</source>
        <translation>自動ステートセーブ</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Export list:</source>
        <translation>リストのエクスポート:</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>エクスポート...</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Information site:</source>
        <translation>情報サイト:</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Web page:</source>
        <translation>Web ページ:</translation>
    </message>
    <message>
        <source>Other site:</source>
        <translation>その他のサイト:</translation>
    </message>
    <message>
        <source>Download site:</source>
        <translation>ダウンロードサイト:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Snapshots:</source>
        <translation>スナップショット:</translation>
    </message>
    <message>
        <source>Title screens:</source>
        <translation>タイトル画面:</translation>
    </message>
    <message>
        <source>Flyers:</source>
        <translation>チラシ:</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>ウインドウ</translation>
    </message>
    <message>
        <source>Window:</source>
        <translation>ウインドウ:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>テキスト:</translation>
    </message>
    <message>
        <source>Window body:</source>
        <translation>ウインドウの本体:</translation>
    </message>
    <message>
        <source>Dark main window</source>
        <translation>メインウインドウを暗く</translation>
    </message>
    <message>
        <source>The main, preferences and record windows in the dark look of the other windows</source>
        <translation>メイン、設定、レコードの各ウインドウをほかのウインドウと同じ暗い外観にします</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Table text:</source>
        <translation>テーブルのテキスト:</translation>
    </message>
    <message>
        <source>Table text, ROM missing:</source>
        <translation>テーブルのテキスト（ROM なし）:</translation>
    </message>
    <message>
        <source>Table text, unpacked set:</source>
        <translation>テーブルのテキスト（展開済みセット）:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>フォントサイズ:</translation>
    </message>
    <message>
        <source>Table font:</source>
        <translation>テーブルのフォント:</translation>
    </message>
    <message>
        <source>The face of the game table (Edit &gt; Show Fonts chooses it)</source>
        <translation>ゲームテーブルの書体（「編集」&gt;「フォントを表示」で選びます）</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Log text:</source>
        <translation>ログのテキスト:</translation>
    </message>
    <message>
        <source>Log background:</source>
        <translation>ログの背景:</translation>
    </message>
    <message>
        <source>Category files:</source>
        <translation>カテゴリーファイル:</translation>
    </message>
    <message>
        <source>The emulator&apos;s categorypath (its ui.ini)</source>
        <translation>エミュレーターの categorypath（ui.ini から）</translation>
    </message>
    <message>
        <source>The folder of catver.ini, nplayers.ini and the folder-format category files (genre.ini, series.ini, …) the filter panel reads; empty for the emulator&apos;s own categorypath</source>
        <translation>フィルター欄が読む catver.ini、nplayers.ini とフォルダー形式のカテゴリーファイル（genre.ini、series.ini など）のフォルダー。空欄ならエミュレーター自身の categorypath を使います</translation>
    </message>
    <message>
        <source>Take every art folder the emulator&apos;s own ui.ini and mame.ini name (folders already set are kept)</source>
        <translation>エミュレーター自身の ui.ini と mame.ini に書かれたアートのフォルダーをすべて使います（設定済みのフォルダーはそのまま）</translation>
    </message>
    <message>
        <source>Find Picture Folders</source>
        <translation>画像フォルダーを探す</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Record</source>
        <translation>レコードを追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Remove Records</source>
        <translation>レコードを削除</translation>
    </message>
</context>
<context>
    <name>SoftwareWindow</name>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>List:</source>
        <translation>リスト:</translation>
    </message>
    <message>
        <source>Software list</source>
        <translation>ソフトウェアリスト</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>システム:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Filter by name or title</source>
        <translation>名前またはタイトルで絞り込み</translation>
    </message>
    <message>
        <source>Available only</source>
        <translation>使用可能なもののみ</translation>
    </message>
    <message>
        <source>Usage and history</source>
        <translation>使い方とヒストリー</translation>
    </message>
    <message>
        <source>Check Files</source>
        <translation>ファイルをチェック</translation>
    </message>
    <message>
        <source>Let the emulator check the files of this list&apos;s software (-verifysoftlist)</source>
        <translation>このリストのソフトウェアのファイルをエミュレーターでチェックします (-verifysoftlist)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Run On…</source>
        <translation>実行するマシン…</translation>
    </message>
    <message>
        <source>Choose the machine that runs the selected software</source>
        <translation>選択したソフトウェアを実行するマシンを選びます</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
</context>
<context>
    <name>UtilityWindow</name>
    <message>
        <source>Utility</source>
        <translation>ユーティリティ</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>カタログ</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>元のファイル</translation>
    </message>
    <message>
        <source>-listxml output:</source>
        <translation>-listxml の出力:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>mame32jp.lst:</source>
        <translation>mame32jp.lst:</translation>
    </message>
    <message>
        <source>Import from Emulator…</source>
        <translation>エミュレーターから読み込む…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Convert…</source>
        <translation>変換…</translation>
    </message>
    <message>
        <source>Convert builds a new catalogue file from a saved -listxml output and mame32jp.lst.
Import runs the emulator&apos;s -listxml and installs the result as the game catalogue.</source>
        <translation>「変換」は保存した -listxml の出力と mame32jp.lst から新しいカタログファイルを作ります。
「読み込む」はエミュレーターの -listxml を実行し、その結果をゲームカタログにします。</translation>
    </message>
    <message>
        <source>ROM Existence</source>
        <translation>ROM の有無</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>-listfull output:</source>
        <translation>-listfull の出力:</translation>
    </message>
    <message>
        <source>ROMs folder:</source>
        <translation>ROM フォルダー:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>レポートを保存…</translation>
    </message>
    <message>
        <source>ROM existence report</source>
        <translation>ROM の有無のレポート</translation>
    </message>
    <message>
        <source>ROM Separation</source>
        <translation>ROM の仕分け</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Move to folder:</source>
        <translation>移動先のフォルダー:</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>仕分ける</translation>
    </message>
    <message>
        <source>ROM separation list</source>
        <translation>ROM の仕分けリスト</translation>
    </message>
    <message>
        <source>Verifyroms</source>
        <translation>Verifyroms</translation>
    </message>
    <message>
        <source>-verifyroms output:</source>
        <translation>-verifyroms の出力:</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Launch Script</source>
        <translation>起動スクリプト</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>Emulator:</source>
        <translation>エミュレーター:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Emulator programs (from the preferences)</source>
        <translation>エミュレーターのプログラム（設定から）</translation>
    </message>
    <message>
        <source>SDLMAME:</source>
        <translation>SDLMAME:</translation>
    </message>
    <message>
        <source>MAME OS X:</source>
        <translation>MAME OS X:</translation>
    </message>
    <message>
        <source>MacMAME:</source>
        <translation>MacMAME:</translation>
    </message>
    <message>
        <source>The script starts the game selected in the game table.</source>
        <translation>スクリプトはゲームテーブルで選んだゲームを起動します。</translation>
    </message>
    <message>
        <source>Make Script…</source>
        <translation>スクリプトを作成…</translation>
    </message>
</context>
<context>
    <name>vorlane::Application</name>
    <message>
        <source>The ROM check was cancelled.</source>
        <translation>ROM チェックをキャンセルしました。</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>絞り込み中</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Quit Vorlane</source>
        <translation>Vorlane を終了</translation>
    </message>
    <message>
        <source>Check ROMs</source>
        <translation>ROM をチェック</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Main Window</source>
        <translation>メインウインドウ</translation>
    </message>
    <message>
        <source>Mini Window</source>
        <translation>ミニウインドウ</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Log Window</source>
        <translation>ログウインドウ</translation>
    </message>
    <message>
        <source>Favorites Window</source>
        <translation>お気に入りウインドウ</translation>
    </message>
    <message>
        <source>Help Window</source>
        <translation>ヘルプウインドウ</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>ウインドウの配置をリセット</translation>
    </message>
    <message>
        <source>About Vorlane</source>
        <translation>Vorlane について</translation>
    </message>
    <message>
        <source>Version %1
A front end for the MAME arcade emulator.</source>
        <translation>バージョン %1
アーケードエミュレーター MAME のフロントエンドです。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウインドウ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Could not save changes while quitting. Quit anyway?</source>
        <translation>終了時に変更を保存できませんでした。それでも終了しますか?</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>それでも終了</translation>
    </message>
    <message>
        <source>Software for this system…</source>
        <translation>このシステムのソフトウェア…</translation>
    </message>
    <message>
        <source>Vorlane Help</source>
        <translation>Vorlane ヘルプ</translation>
    </message>
</context>
<context>
    <name>vorlane::AtomicFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>ファイルが開かれていません</translation>
    </message>
</context>
<context>
    <name>vorlane::CatalogueBuilderController</name>
    <message>
        <source>Install the imported catalogue?</source>
        <translation>読み込んだカタログを使いますか?</translation>
    </message>
    <message>
        <source>%1 games were read from the emulator. They replace the game catalogue at %2.</source>
        <translation>エミュレーターから %1 ゲームを読み込みました。これで %2 のゲームカタログを置き換えます。</translation>
    </message>
    <message>
        <source>%1 games were read from the emulator. They become the game catalogue at %2.</source>
        <translation>エミュレーターから %1 ゲームを読み込みました。これを %2 のゲームカタログにします。</translation>
    </message>
    <message>
        <source> Unsaved changes to the game catalogue are lost.</source>
        <translation> ゲームカタログの未保存の変更は失われます。</translation>
    </message>
    <message>
        <source>Save XMLlist file</source>
        <translation>XML リストの保存</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>vorlane::CatalogueFile</name>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>it declares the encoding %1, which cannot be read</source>
        <translation>読み込めないエンコーディング %1 が宣言されています</translation>
    </message>
    <message>
        <source>it is not valid %1 text</source>
        <translation>有効な %1 テキストではありません</translation>
    </message>
    <message>
        <source>it is not a well-formed XML file (%1 at byte %2)</source>
        <translation>整形式の XML ファイルではありません（%2 バイト目で %1）</translation>
    </message>
    <message>
        <source>its document type declares entities of its own, which a catalogue file never does</source>
        <translation>文書型で独自のエンティティが宣言されていますが、カタログファイルでは決して使われません</translation>
    </message>
    <message>
        <source>it is not a catalogue file (its root element is &lt;%1&gt;, not &lt;database&gt;)</source>
        <translation>カタログファイルではありません（ルート要素が &lt;database&gt; ではなく &lt;%1&gt; です）</translation>
    </message>
    <message>
        <source>it holds text that is not valid UTF-8</source>
        <translation>有効な UTF-8 ではないテキストが含まれています</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>読み込めません（%1）</translation>
    </message>
</context>
<context>
    <name>vorlane::CatalogueStore</name>
    <message>
        <source>No catalogue file is open.</source>
        <translation>カタログファイルが開かれていません。</translation>
    </message>
    <message>
        <source>The catalogue file “%1” could not be read when it was opened, so it is not overwritten.</source>
        <translation>カタログファイル「%1」は開いたときに読み込めなかったため、上書きしません。</translation>
    </message>
    <message>
        <source>The catalogue could not be saved to “%1”: another program is writing it.</source>
        <translation>カタログを「%1」に保存できませんでした: ほかのプログラムが書き込み中です。</translation>
    </message>
    <message>
        <source>The catalogue file “%1” was changed by another program since it was read, so it is not overwritten; reopen it to see that catalogue.</source>
        <translation>カタログファイル「%1」は読み込んだ後にほかのプログラムが変更したため、上書きしません。そのカタログを見るには開き直してください。</translation>
    </message>
    <message>
        <source>The catalogue could not be saved to “%1”: %2.</source>
        <translation>カタログを「%1」に保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>The catalogue file “%1” could not be read: %2.</source>
        <translation>カタログファイル「%1」を読み込めませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>vorlane::CatalogueSummary</name>
    <message>
        <source>%1 game</source>
        <translation>%1 ゲーム</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 ゲーム</translation>
    </message>
    <message>
        <source>%1 of %2 game</source>
        <translation>%2 ゲーム中 %1</translation>
    </message>
    <message>
        <source>%1 of %2 games</source>
        <translation>%2 ゲーム中 %1</translation>
    </message>
    <message>
        <source>%1 playable</source>
        <translation>遊べるもの %1</translation>
    </message>
    <message>
        <source>no Japanese titles</source>
        <translation>日本語タイトルなし</translation>
    </message>
    <message>
        <source>The language of the title column.</source>
        <translation>タイトル列の言語です。</translation>
    </message>
    <message>
        <source>The language of the title column. This catalogue has no Japanese titles (it was built without a mame32jp.lst), so Title Jp shows the English titles.</source>
        <translation>タイトル列の言語です。このカタログには日本語タイトルがない（mame32jp.lst なしで作られた）ため、「タイトル（日本語）」には英語タイトルを表示します。</translation>
    </message>
</context>
<context>
    <name>vorlane::CommandLine</name>
    <message>
        <source>No rotation</source>
        <translation>回転なし</translation>
    </message>
    <message>
        <source>Game orientation</source>
        <translation>ゲームの向き</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>No flip</source>
        <translation>反転なし</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Flip X and Y</source>
        <translation>上下左右反転</translation>
    </message>
    <message>
        <source>No logging</source>
        <translation>ログなし</translation>
    </message>
    <message>
        <source>Emulator setting</source>
        <translation>エミュレーターの設定</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Debugger</source>
        <translation>デバッガー</translation>
    </message>
    <message>
        <source>OS log</source>
        <translation>OS のログ</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>セット名</translation>
    </message>
    <message>
        <source>English title</source>
        <translation>英語タイトル</translation>
    </message>
    <message>
        <source>Japanese title</source>
        <translation>日本語タイトル</translation>
    </message>
</context>
<context>
    <name>vorlane::DividerGrip</name>
    <message>
        <source>Drag to resize the picture pane</source>
        <translation>ドラッグして画像欄の大きさを変えます</translation>
    </message>
</context>
<context>
    <name>vorlane::EmulatorFavorites</name>
    <message>
        <source>line %1: the last entry is cut short (%2 of %3 lines)</source>
        <translation>%1 行目: 最後の項目が途中で切れています（%3 行中 %2 行）</translation>
    </message>
    <message>
        <source>line %1: longer than the emulator reads (%2 bytes at most)</source>
        <translation>%1 行目: エミュレーターが読める長さを超えています（最大 %2 バイト）</translation>
    </message>
    <message>
        <source>line %1: unknown driver “%2”</source>
        <translation>%1 行目: 不明なドライバー「%2」</translation>
    </message>
    <message>
        <source>%1 kept changing while it was written</source>
        <translation>%1 は書き込み中に変更され続けました</translation>
    </message>
    <message>
        <source>1 favorite added</source>
        <translation>お気に入りを 1 件追加</translation>
    </message>
    <message>
        <source>%1 favorites added</source>
        <translation>お気に入りを %1 件追加</translation>
    </message>
    <message>
        <source>1 already there</source>
        <translation>1 件は登録済み</translation>
    </message>
    <message>
        <source>%1 already there</source>
        <translation>%1 件は登録済み</translation>
    </message>
    <message>
        <source>1 software entry left out</source>
        <translation>ソフトウェアの項目 1 件を除外</translation>
    </message>
    <message>
        <source>%1 software entries left out</source>
        <translation>ソフトウェアの項目 %1 件を除外</translation>
    </message>
    <message>
        <source> (Vorlane&apos;s favorites hold machines)</source>
        <translation>（Vorlane のお気に入りはマシンのみ）</translation>
    </message>
    <message>
        <source>1 entry that is no game of the list</source>
        <translation>リストのゲームではない項目 1 件</translation>
    </message>
    <message>
        <source>%1 entries that are no games of the list</source>
        <translation>リストのゲームではない項目 %1 件</translation>
    </message>
    <message>
        <source>%1 to %2.</source>
        <translation>%2 へ: %1。</translation>
    </message>
</context>
<context>
    <name>vorlane::EmulatorFavoritesController</name>
    <message>
        <source>Import the Emulator’s Favorites</source>
        <translation>エミュレーターのお気に入りを読み込む</translation>
    </message>
    <message>
        <source>Export to the Emulator’s Favorites</source>
        <translation>エミュレーターのお気に入りへエクスポート</translation>
    </message>
    <message>
        <source>The emulator&apos;s favorites.ini</source>
        <translation>エミュレーターの favorites.ini</translation>
    </message>
    <message>
        <source>The emulator&apos;s favorites could not be read.</source>
        <translation>エミュレーターのお気に入りを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The emulator&apos;s favorites were imported.</source>
        <translation>エミュレーターのお気に入りを読み込みました。</translation>
    </message>
    <message>
        <source>The emulator&apos;s favorites could not be written.</source>
        <translation>エミュレーターのお気に入りを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The favorites were exported to the emulator&apos;s.</source>
        <translation>お気に入りをエミュレーターのお気に入りへエクスポートしました。</translation>
    </message>
</context>
<context>
    <name>vorlane::EmulatorPaths</name>
    <message>
        <source>%1 has no readable Contents/Info.plist.</source>
        <translation>%1 には読み込める Contents/Info.plist がありません。</translation>
    </message>
    <message>
        <source>%1: Contents/Info.plist names no executable (CFBundleExecutable).</source>
        <translation>%1: Contents/Info.plist に実行ファイル（CFBundleExecutable）の指定がありません。</translation>
    </message>
    <message>
        <source>%1: its executable Contents/MacOS/%2 is missing or not executable.</source>
        <translation>%1: 実行ファイル Contents/MacOS/%2 がないか、実行できません。</translation>
    </message>
    <message>
        <source>No program is chosen.</source>
        <translation>プログラムが選ばれていません。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 がありません。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a program.</source>
        <translation>%1 はフォルダーで、プログラムではありません。</translation>
    </message>
    <message>
        <source>%1 is not executable.</source>
        <translation>%1 は実行できません。</translation>
    </message>
    <message>
        <source>Please select the execution file and preserve path.</source>
        <translation>実行ファイルを選んでください。そのパスを保存します。</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>The execution file of SDLMAME is not found.</source>
        <translation>SDLMAME の実行ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The execution file of MAME OS X is not found.</source>
        <translation>MAME OS X の実行ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The execution file of MacMAME is not found.</source>
        <translation>MacMAME の実行ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>MacMAME was not able to launch it.</source>
        <translation>MacMAME で起動できませんでした。</translation>
    </message>
    <message>
        <source>ROM is not found or ROM directory is wrong.
~/Documents/MacMAME User Data/ROMs</source>
        <translation>ROM が見つからないか、ROM フォルダーが正しくありません。
~/Documents/MacMAME User Data/ROMs</translation>
    </message>
</context>
<context>
    <name>vorlane::EmulatorRunner</name>
    <message>
        <source>Problem generation in MAME.
terminationStatus %1</source>
        <translation>MAME で問題が発生しました。
終了ステータス %1</translation>
    </message>
    <message>
        <source>Please refer to &apos;Log&apos; for details.</source>
        <translation>詳しくは「ログ」を見てください。</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
</context>
<context>
    <name>vorlane::EmulatorTask</name>
    <message>
        <source>The emulator was stopped by signal %1.</source>
        <translation>エミュレーターはシグナル %1 で停止しました。</translation>
    </message>
</context>
<context>
    <name>vorlane::ExistenceReportController</name>
    <message>
        <source>Save Report file</source>
        <translation>レポートファイルの保存</translation>
    </message>
    <message>
        <source>ROM Existence Report.txt</source>
        <translation>ROM の有無レポート.txt</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Existence</source>
        <translation>有無</translation>
    </message>
</context>
<context>
    <name>vorlane::FavoritesFile</name>
    <message>
        <source>Could not write %1 - the folder %2 could not be created</source>
        <translation>%1 を書き込めませんでした - フォルダー %2 を作れませんでした</translation>
    </message>
    <message>
        <source>Could not write %1 - another program (process %2 on %3) keeps it locked; if none is running, remove %4</source>
        <translation>%1 を書き込めませんでした - ほかのプログラム（%3 のプロセス %2）がロックしています。何も動いていなければ %4 を削除してください</translation>
    </message>
    <message>
        <source>Could not write %1 - another program keeps it locked (%2)</source>
        <translation>%1 を書き込めませんでした - ほかのプログラムがロックしています（%2）</translation>
    </message>
    <message>
        <source>The favorites could not be turned into a property list.</source>
        <translation>お気に入りをプロパティリストにできませんでした。</translation>
    </message>
    <message>
        <source>Could not move the unreadable favorites file %1 aside to %2 - %3</source>
        <translation>読み込めないお気に入りファイル %1 を %2 へ移せませんでした - %3</translation>
    </message>
    <message>
        <source>Could not write %1 - %2</source>
        <translation>%1 を書き込めませんでした - %2</translation>
    </message>
</context>
<context>
    <name>vorlane::FavoritesTableModel</name>
    <message>
        <source>Title Jp</source>
        <translation>タイトル（日本語）</translation>
    </message>
    <message>
        <source>Title En</source>
        <translation>タイトル（英語）</translation>
    </message>
</context>
<context>
    <name>vorlane::FavoritesWindowController</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>The favorites could not be read.</source>
        <translation>お気に入りを読み込めませんでした。</translation>
    </message>
    <message>
        <source>%1

The list starts empty. The file is kept: before the list is next saved, it is moved to %2.</source>
        <translation>%1

リストは空で始まります。ファイルは残し、次にリストを保存する前に %2 へ移します。</translation>
    </message>
    <message>
        <source>%1

The list starts empty. The file is left as it is.</source>
        <translation>%1

リストは空で始まります。ファイルはそのままにします。</translation>
    </message>
    <message>
        <source>The favorites could not be saved.</source>
        <translation>お気に入りを保存できませんでした。</translation>
    </message>
    <message>
        <source>Could not save favorites while quitting. Quit anyway?</source>
        <translation>終了時にお気に入りを保存できませんでした。それでも終了しますか?</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>それでも終了</translation>
    </message>
    <message>
        <source>Last played: never</source>
        <translation>最終プレイ: なし</translation>
    </message>
    <message>
        <source>Last played: %1 (%2)</source>
        <translation>最終プレイ: %1（%2）</translation>
    </message>
</context>
<context>
    <name>vorlane::FilterPanelController</name>
    <message>
        <source>Views</source>
        <translation>ビュー</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>フィルターを表示</translation>
    </message>
    <message>
        <source>Save View…</source>
        <translation>ビューを保存…</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>フィルターをクリア</translation>
    </message>
    <message>
        <source>Delete View</source>
        <translation>ビューを削除</translation>
    </message>
    <message>
        <source>Name of the view</source>
        <translation>ビューの名前</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>ビューを保存</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Show all games</source>
        <translation>すべてのゲームを表示</translation>
    </message>
    <message>
        <source>Not known until the catalogue is imported again</source>
        <translation>カタログを読み込み直すまで不明</translation>
    </message>
    <message>
        <source>Not known here</source>
        <translation>ここでは不明</translation>
    </message>
    <message>
        <source>From-to, e.g. 1980-1989</source>
        <translation>範囲（例: 1980-1989）</translation>
    </message>
    <message>
        <source>Years from-to</source>
        <translation>年の範囲</translation>
    </message>
    <message>
        <source>Category files: the emulator&apos;s categorypath</source>
        <translation>カテゴリーファイル: エミュレーターの categorypath</translation>
    </message>
    <message>
        <source>Category files: %1</source>
        <translation>カテゴリーファイル: %1</translation>
    </message>
    <message>
        <source> (not known)</source>
        <translation>（不明）</translation>
    </message>
    <message>
        <source> • %1 chosen</source>
        <translation> • %1 件選択</translation>
    </message>
    <message>
        <source>%1 of %2 games shown</source>
        <translation>%2 ゲーム中 %1 を表示</translation>
    </message>
    <message>
        <source>Parents only</source>
        <translation>親セットのみ</translation>
    </message>
    <message>
        <source>Files present</source>
        <translation>ファイルあり</translation>
    </message>
    <message>
        <source>Playable (ROM check)</source>
        <translation>遊べる（ROM チェック）</translation>
    </message>
    <message>
        <source>Arcade (takes coins)</source>
        <translation>アーケード（コイン投入）</translation>
    </message>
    <message>
        <source>Software-list systems</source>
        <translation>ソフトウェアリストのシステム</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>最近追加</translation>
    </message>
    <message>
        <source>BIOS sets</source>
        <translation>BIOS セット</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>メカニカル</translation>
    </message>
    <message>
        <source>Screenless</source>
        <translation>画面なし</translation>
    </message>
    <message>
        <source>Needing a CHD</source>
        <translation>CHD が必要</translation>
    </message>
    <message>
        <source>Needing samples</source>
        <translation>サンプルが必要</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>成人向け</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>表示するもの</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Find a %1</source>
        <translation>%1 を検索</translation>
    </message>
    <message>
        <source>Chosen in the preferences, on the General page</source>
        <translation>設定の「一般」ページで選びます</translation>
    </message>
</context>
<context>
    <name>vorlane::GameCommands</name>
    <message>
        <source>Random Pick</source>
        <translation>ランダムに選ぶ</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <translation>先頭へスクロール</translation>
    </message>
    <message>
        <source>Scroll to End</source>
        <translation>末尾へスクロール</translation>
    </message>
</context>
<context>
    <name>vorlane::GameFilter</name>
    <message>
        <source>Files present</source>
        <translation>ファイルあり</translation>
    </message>
    <message>
        <source>Playable (ROM check)</source>
        <translation>遊べる（ROM チェック）</translation>
    </message>
    <message>
        <source>Driver status</source>
        <translation>ドライバーの状態</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>親セット</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>メカニカル</translation>
    </message>
    <message>
        <source>Screenless</source>
        <translation>画面なし</translation>
    </message>
    <message>
        <source>Needs CHD</source>
        <translation>CHD が必要</translation>
    </message>
    <message>
        <source>Needs samples</source>
        <translation>サンプルが必要</translation>
    </message>
    <message>
        <source>Takes coins</source>
        <translation>コイン投入</translation>
    </message>
    <message>
        <source>Software-list system</source>
        <translation>ソフトウェアリストのシステム</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>最近追加</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>成人向け</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>プレイ人数</translation>
    </message>
    <message>
        <source>Control type</source>
        <translation>操作タイプ</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>ソースファイル</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 人</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 人</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>プレイ済み</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>すべてのゲーム</translation>
    </message>
    <message>
        <source>Arcade games: working parents</source>
        <translation>アーケードゲーム: 動作する親セット</translation>
    </message>
    <message>
        <source>Consoles and computers</source>
        <translation>ゲーム機とコンピューター</translation>
    </message>
    <message>
        <source>Recently played</source>
        <translation>最近プレイ</translation>
    </message>
    <message>
        <source>Most played</source>
        <translation>よくプレイ</translation>
    </message>
</context>
<context>
    <name>vorlane::GameTableController</name>
    <message>
        <source>There are no games in the catalogue yet.

Vorlane builds it from the games the installed emulator knows. The same import is in the Utility window (Window &gt; Utility), on its Catalogue tab.</source>
        <translation>カタログにはまだゲームがありません。

Vorlane はインストールされたエミュレーターが知っているゲームからカタログを作ります。同じ読み込みはユーティリティウインドウ（「ウインドウ」&gt;「ユーティリティ」）の「カタログ」タブにもあります。</translation>
    </message>
    <message>
        <source>Import from the emulator…</source>
        <translation>エミュレーターから読み込む…</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
</context>
<context>
    <name>vorlane::GameTableModel</name>
    <message>
        <source>Set name</source>
        <translation>セット名</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>親セット</translation>
    </message>
    <message>
        <source>Title En</source>
        <translation>タイトル（英語）</translation>
    </message>
    <message>
        <source>Title Jp</source>
        <translation>タイトル（日本語）</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Playable</source>
        <translation>遊べる</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>未チェック</translation>
    </message>
    <message>
        <source>The emulator&apos;s ROM check found what this set needs</source>
        <translation>エミュレーターの ROM チェックでこのセットに必要なものが見つかりました</translation>
    </message>
    <message>
        <source>The emulator&apos;s ROM check did not find what this set needs</source>
        <translation>エミュレーターの ROM チェックでこのセットに必要なものが見つかりませんでした</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>最終プレイ</translation>
    </message>
    <message>
        <source>Play count</source>
        <translation>プレイ回数</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>プレイ時間</translation>
    </message>
</context>
<context>
    <name>vorlane::HelpWindowController</name>
    <message>
        <source>Vorlane Help</source>
        <translation>Vorlane ヘルプ</translation>
    </message>
</context>
<context>
    <name>vorlane::HistoryLookup</name>
    <message>
        <source>%1  could not be read (%2).</source>
        <translation>%1  を読み込めませんでした（%2）。</translation>
    </message>
    <message>
        <source>%1  is not well-formed XML (%2 at line %3).</source>
        <translation>%1  は正しい形式の XML ではありません（%3 行目: %2）。</translation>
    </message>
</context>
<context>
    <name>vorlane::HistoryWindowController</name>
    <message>
        <source>History Window</source>
        <translation>ヒストリーウインドウ</translation>
    </message>
    <message>
        <source>Look Up History</source>
        <translation>ヒストリーを調べる</translation>
    </message>
</context>
<context>
    <name>vorlane::HudWindow</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>しまう</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
</context>
<context>
    <name>vorlane::InfoCommandsController</name>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Run Command</source>
        <translation>コマンドを実行</translation>
    </message>
    <message>
        <source>Export List…</source>
        <translation>リストをエクスポート…</translation>
    </message>
    <message>
        <source>Verify ROMs</source>
        <translation>ROM を検証</translation>
    </message>
    <message>
        <source>Verify Samples</source>
        <translation>サンプルを検証</translation>
    </message>
    <message>
        <source>List ROMs</source>
        <translation>ROM の一覧</translation>
    </message>
    <message>
        <source>List Samples</source>
        <translation>サンプルの一覧</translation>
    </message>
    <message>
        <source>List Clones</source>
        <translation>クローンの一覧</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>使い方を表示</translation>
    </message>
</context>
<context>
    <name>vorlane::LaunchController</name>
    <message>
        <source>Open ROM File…</source>
        <translation>ROM ファイルを開く…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>最近使った項目</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Show Program</source>
        <translation>プログラムを表示</translation>
    </message>
    <message>
        <source>Show ROM</source>
        <translation>ROM を表示</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>画像を表示</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>メニューを消去</translation>
    </message>
    <message>
        <source>%1 cannot be shown.</source>
        <translation>%1 を表示できません。</translation>
    </message>
    <message>
        <source>No file manager answered: install one (for example Nautilus, Thunar or PCManFM) to show files from here.</source>
        <translation>ファイルマネージャーが応答しません。ここからファイルを表示するには、ファイルマネージャー（Nautilus、Thunar、PCManFM など）をインストールしてください。</translation>
    </message>
    <message>
        <source>No folder is set for it in the preferences.</source>
        <translation>設定でそのフォルダーが指定されていません。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 がありません。</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Nothing exists at %1.</source>
        <translation>%1 には何もありません。</translation>
    </message>
</context>
<context>
    <name>vorlane::LaunchFailure</name>
    <message>
        <source>1 ROM file not found</source>
        <translation>1 個の ROM ファイルが見つかりません</translation>
    </message>
    <message>
        <source>%1 ROM files not found</source>
        <translation>%1 個の ROM ファイルが見つかりません</translation>
    </message>
    <message>
        <source> in </source>
        <translation>、フォルダー: </translation>
    </message>
</context>
<context>
    <name>vorlane::LaunchPlan</name>
    <message>
        <source>The ROM archive %1.zip is not in %2/ROMs.</source>
        <translation>ROM アーカイブ %1.zip が %2/ROMs にありません。</translation>
    </message>
    <message>
        <source>Software from the software lists is launched with SDL MAME only.</source>
        <translation>ソフトウェアリストのソフトウェアは SDL MAME でのみ起動します。</translation>
    </message>
</context>
<context>
    <name>vorlane::LogPane</name>
    <message>
        <source>The log&apos;s temporary file in %1 could not be written, and the window no longer holds the run&apos;s first lines.</source>
        <translation>%1 にあるログの一時ファイルを書き込めず、ウインドウにも実行の最初の行がもう残っていません。</translation>
    </message>
</context>
<context>
    <name>vorlane::LogWindowController</name>
    <message>
        <source>Save Log…</source>
        <translation>ログを保存…</translation>
    </message>
    <message>
        <source>Bring Log to Front</source>
        <translation>ログを前面に表示</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>ログの保存</translation>
    </message>
    <message>
        <source>Log output.txt</source>
        <translation>ログ出力.txt</translation>
    </message>
    <message>
        <source>The log could not be saved to %1.</source>
        <translation>ログを %1 に保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>vorlane::MachineFactsTable</name>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>The machine facts file “%1” could not be read: %2.</source>
        <translation>マシン情報ファイル「%1」を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>The machine facts file “%1” could not be read (%2); it was moved to “%3”.</source>
        <translation>マシン情報ファイル「%1」を読み込めませんでした（%2）。「%3」へ移しました。</translation>
    </message>
    <message>
        <source>The machine facts file “%1” could not be read (%2).</source>
        <translation>マシン情報ファイル「%1」を読み込めませんでした（%2）。</translation>
    </message>
</context>
<context>
    <name>vorlane::MainSplitBody</name>
    <message>
        <source>Collapse or expand the picture pane</source>
        <translation>画像欄を折りたたむ・広げる</translation>
    </message>
    <message>
        <source>Picture pane</source>
        <translation>画像欄</translation>
    </message>
</context>
<context>
    <name>vorlane::MainWindowController</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>History</source>
        <translation>ヒストリー</translation>
    </message>
    <message>
        <source>Game &gt; Look Up History shows the selected game&apos;s history here.</source>
        <translation>「ゲーム」&gt;「ヒストリーを調べる」で、選んだゲームのヒストリーがここに表示されます。</translation>
    </message>
    <message>
        <source>Mameinfo</source>
        <translation>Mameinfo</translation>
    </message>
    <message>
        <source>Its mameinfo entry appears here.</source>
        <translation>その mameinfo の項目がここに表示されます。</translation>
    </message>
    <message>
        <source>No history.dat or mameinfo.dat file is set.

Choose them in the preferences, on the General page (the history.dat and mameinfo.dat fields). Game &gt; Look Up History then shows the selected game&apos;s entries here.</source>
        <translation>history.dat と mameinfo.dat のファイルが設定されていません。

設定の「一般」ページ（history.dat と mameinfo.dat の欄）で選んでください。その後「ゲーム」&gt;「ヒストリーを調べる」で、選んだゲームの項目がここに表示されます。</translation>
    </message>
    <message>
        <source>Open Preferences…</source>
        <translation>設定を開く…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Edit Record…</source>
        <translation>レコードを編集…</translation>
    </message>
    <message>
        <source>Remove Record…</source>
        <translation>レコードを削除…</translation>
    </message>
    <message>
        <source>Show Fonts</source>
        <translation>フォントを表示</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>大きく</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>小さく</translation>
    </message>
    <message>
        <source>Collapse First Split</source>
        <translation>最初の区切りを折りたたむ</translation>
    </message>
    <message>
        <source>Hide Middle Split</source>
        <translation>中央の区切りを隠す</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>フォント</translation>
    </message>
</context>
<context>
    <name>vorlane::MappedFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 (%2 MB; at most %3 MB)</source>
        <translation>%1（%2 MB、最大 %3 MB）</translation>
    </message>
    <message>
        <source>it became shorter while it was read</source>
        <translation>読み込み中に短くなりました</translation>
    </message>
</context>
<context>
    <name>vorlane::MiniWindowController</name>
    <message>
        <source>“%1” is not a set of the game list.</source>
        <translation>「%1」はゲームリストのセットではありません。</translation>
    </message>
    <message>
        <source>Type a set name as the game table&apos;s Set name column shows it (for example pacman); Window &gt; Main Window brings the table back to look for it.</source>
        <translation>ゲームテーブルのセット名列に表示されるとおりにセット名を入力してください（例: pacman）。「ウインドウ」&gt;「メインウインドウ」でテーブルを表示して探せます。</translation>
    </message>
</context>
<context>
    <name>vorlane::OptionTranslator</name>
    <message>
        <source>%1 is not an executable program.</source>
        <translation>%1 は実行できるプログラムではありません。</translation>
    </message>
    <message>
        <source>%1 could not be started to learn its options.</source>
        <translation>オプションを調べるために %1 を起動できませんでした。</translation>
    </message>
    <message>
        <source>%1 named no options.</source>
        <translation>%1 はオプションを何も示しませんでした。</translation>
    </message>
</context>
<context>
    <name>vorlane::PictureAreaController</name>
    <message>
        <source>Aspect Ratio</source>
        <translation>縦横比</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Show the next picture folder: snapshots, title screens, flyers</source>
        <translation>次の画像フォルダーを表示します: スナップショット、タイトル画面、チラシ</translation>
    </message>
</context>
<context>
    <name>vorlane::PictureKinds</name>
    <message>
        <source>Snapshot</source>
        <translation>スナップ</translation>
    </message>
    <message>
        <source>Title Screen</source>
        <translation>タイトル画面</translation>
    </message>
    <message>
        <source>Flyer</source>
        <translation>チラシ</translation>
    </message>
    <message>
        <source>Cabinet</source>
        <translation>筐体</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>コントロールパネル</translation>
    </message>
    <message>
        <source>PCB</source>
        <translation>基板</translation>
    </message>
    <message>
        <source>Marquee</source>
        <translation>マーキー</translation>
    </message>
    <message>
        <source>Artwork Preview</source>
        <translation>アートワークのプレビュー</translation>
    </message>
    <message>
        <source>Boss</source>
        <translation>ボス</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>エンディング</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>ゲームオーバー</translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Select Screen</source>
        <translation>セレクト画面</translation>
    </message>
    <message>
        <source>Versus</source>
        <translation>対戦画面</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>カバー</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
</context>
<context>
    <name>vorlane::PictureLoader</name>
    <message>
        <source>No file at %1</source>
        <translation>%1 にファイルがありません</translation>
    </message>
    <message>
        <source>The picture file %1 is empty</source>
        <translation>画像ファイル %1 は空です</translation>
    </message>
    <message>
        <source>The picture %1 is too large to show (%2 x %3 pixels)</source>
        <translation>画像 %1 は大きすぎて表示できません（%2 × %3 ピクセル）</translation>
    </message>
    <message>
        <source>Could not read the picture %1: %2</source>
        <translation>画像 %1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>The picture %1 is empty</source>
        <translation>画像 %1 は空です</translation>
    </message>
</context>
<context>
    <name>vorlane::PictureRule</name>
    <message>
        <source>Snapshot</source>
        <translation>スナップ</translation>
    </message>
    <message>
        <source>Title Snapshot</source>
        <translation>タイトル画面</translation>
    </message>
    <message>
        <source>Game Flyer</source>
        <translation>チラシ</translation>
    </message>
</context>
<context>
    <name>vorlane::Platform</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Remove selected data?</source>
        <translation>選択したデータを削除しますか?</translation>
    </message>
    <message>
        <source>If you stop processing, please choose Cancel.</source>
        <translation>中止するには「キャンセル」を選んでください。</translation>
    </message>
    <message>
        <source>%1 will be removed. %2</source>
        <translation>%1 を削除します。%2</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 ゲーム</translation>
    </message>
    <message>
        <source>The page cannot be opened.</source>
        <translation>ページを開けません。</translation>
    </message>
    <message>
        <source>No web browser answered: install one (for example Firefox or Chromium) to open web pages from here. The address: %1</source>
        <translation>Web ブラウザーが応答しません。ここから Web ページを開くには、ブラウザー（Firefox や Chromium など）をインストールしてください。アドレス: %1</translation>
    </message>
</context>
<context>
    <name>vorlane::PlayFigures</name>
    <message>
        <source>never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>once</source>
        <translation>1 回</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 in all, last on %3</source>
        <translation>%1、合計 %2、最終 %3</translation>
    </message>
</context>
<context>
    <name>vorlane::PlayHistory</name>
    <message>
        <source>The play history could not be opened</source>
        <translation>プレイ履歴を開けませんでした</translation>
    </message>
    <message>
        <source>The play history “%1” is not a file.</source>
        <translation>プレイ履歴「%1」はファイルではありません。</translation>
    </message>
    <message>
        <source>The play history could not be read</source>
        <translation>プレイ履歴を読み込めませんでした</translation>
    </message>
    <message>
        <source>The damaged play history “%1” could not be moved aside.</source>
        <translation>破損したプレイ履歴「%1」を退避できませんでした。</translation>
    </message>
    <message>
        <source>The play history “%1” can only be read.</source>
        <translation>プレイ履歴「%1」は読み取り専用です。</translation>
    </message>
    <message>
        <source>The play history could not be updated</source>
        <translation>プレイ履歴を更新できませんでした</translation>
    </message>
    <message>
        <source>The play history could not be repaired</source>
        <translation>プレイ履歴を修復できませんでした</translation>
    </message>
    <message>
        <source>The session could not be recorded</source>
        <translation>セッションを記録できませんでした</translation>
    </message>
    <message>
        <source>The session could not be completed</source>
        <translation>セッションを完了できませんでした</translation>
    </message>
    <message>
        <source>The play history could not be changed</source>
        <translation>プレイ履歴を変更できませんでした</translation>
    </message>
    <message>
        <source>The play history could not be read: %1</source>
        <translation>プレイ履歴を読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>vorlane::PlayHistoryController</name>
    <message>
        <source>Forget Play History</source>
        <translation>プレイ履歴を消去</translation>
    </message>
    <message>
        <source>Forget All Play History…</source>
        <translation>すべてのプレイ履歴を消去…</translation>
    </message>
    <message>
        <source>The play history could not be read.</source>
        <translation>プレイ履歴を読み込めませんでした。</translation>
    </message>
    <message>
        <source>It was moved to “%1” and a new one was started.</source>
        <translation>「%1」へ移動し、新しい履歴を開始しました。</translation>
    </message>
    <message>
        <source>The play history could not be written: %1</source>
        <translation>プレイ履歴を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Forget the play history of “%1”?</source>
        <translation>「%1」のプレイ履歴を消去しますか？</translation>
    </message>
    <message>
        <source>Its session and its play time are removed. This cannot be undone.</source>
        <translation>セッションとプレイ時間が削除されます。元に戻すことはできません。</translation>
    </message>
    <message numerus="yes">
        <source>Its %n sessions and their play time are removed. This cannot be undone.</source>
        <translation>
            <numerusform>%n 回のセッションとそのプレイ時間が削除されます。元に戻すことはできません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The play history could not be changed.</source>
        <translation>プレイ履歴を変更できませんでした。</translation>
    </message>
    <message>
        <source>Forget the play history of every game?</source>
        <translation>すべてのゲームのプレイ履歴を消去しますか？</translation>
    </message>
    <message>
        <source>Every session, play count and play time is removed. This cannot be undone.</source>
        <translation>すべてのセッション、プレイ回数、プレイ時間が削除されます。元に戻すことはできません。</translation>
    </message>
    <message>
        <source>Forget All</source>
        <translation>すべて消去</translation>
    </message>
</context>
<context>
    <name>vorlane::PreferencesWindowController</name>
    <message>
        <source>Emulator builds for macOS</source>
        <translation>macOS 用のエミュレーター</translation>
    </message>
    <message>
        <source>MAME OS X and MacMAME, the two emulator builds that run on macOS only</source>
        <translation>macOS でのみ動く 2 つのエミュレーター、MAME OS X と MacMAME</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Title screens</source>
        <translation>タイトル画面</translation>
    </message>
    <message>
        <source>Flyers</source>
        <translation>チラシ</translation>
    </message>
    <message>
        <source>System font</source>
        <translation>システムフォント</translation>
    </message>
</context>
<context>
    <name>vorlane::RomSeparationController</name>
    <message>
        <source>ROM File</source>
        <translation>ROM ファイル</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
</context>
<context>
    <name>vorlane::RomVerification</name>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 is not a playable-sets file of this emulator and folder.</source>
        <translation>%1 はこのエミュレーターとフォルダーの遊べるセットのファイルではありません。</translation>
    </message>
    <message>
        <source>The ROM check could not start the emulator: %1 is not a program.</source>
        <translation>ROM チェックでエミュレーターを起動できませんでした: %1 はプログラムではありません。</translation>
    </message>
    <message>
        <source>The ROM check could not start the emulator: %1</source>
        <translation>ROM チェックでエミュレーターを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>The ROM check was stopped by a signal.</source>
        <translation>ROM チェックはシグナルで停止しました。</translation>
    </message>
    <message>
        <source>The ROM check failed (exit status %1)%2</source>
        <translation>ROM チェックに失敗しました（終了ステータス %1）%2</translation>
    </message>
</context>
<context>
    <name>vorlane::ScriptMakerController</name>
    <message>
        <source>Now making...</source>
        <translation>作成中...</translation>
    </message>
    <message>
        <source>Game is not selected.</source>
        <translation>ゲームが選ばれていません。</translation>
    </message>
    <message>
        <source>Save Script file</source>
        <translation>スクリプトファイルの保存</translation>
    </message>
    <message>
        <source>Saved a Script file.</source>
        <translation>スクリプトファイルを保存しました。</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>キャンセルしました。</translation>
    </message>
</context>
<context>
    <name>vorlane::SettingsStore</name>
    <message>
        <source>The settings could not be read.</source>
        <translation>設定を読み込めませんでした。</translation>
    </message>
    <message>
        <source>it holds NUL bytes, so it is not UTF-8 text</source>
        <translation>NUL バイトを含むため UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>line %1 holds a control character</source>
        <translation>%1 行目に制御文字があります</translation>
    </message>
    <message>
        <source>line %1 is a section name cut short</source>
        <translation>%1 行目のセクション名が途中で切れています</translation>
    </message>
    <message>
        <source>line %1 is not a key and a value</source>
        <translation>%1 行目がキーと値になっていません</translation>
    </message>
    <message>
        <source>line %1 has a quoted value cut short</source>
        <translation>%1 行目の引用符付きの値が途中で切れています</translation>
    </message>
    <message>
        <source>line %1 has a typed value cut short</source>
        <translation>%1 行目の型付きの値が途中で切れています</translation>
    </message>
    <message>
        <source>the initial settings are used and no settings are saved in this run.</source>
        <translation>このセッションでは初期設定を使い、設定は保存しません。</translation>
    </message>
    <message>
        <source>The settings file %1 is not a file; %2</source>
        <translation>設定ファイル %1 はファイルではありません。%2</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2); %3</source>
        <translation>設定ファイル %1 を読み込めませんでした（%2）。%3</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (%2) and could not be kept aside; %3</source>
        <translation>設定ファイル %1 は壊れていて（%2）、別に保管できませんでした。%3</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged (%2). It was kept as %3, and the initial settings are used.</source>
        <translation>設定ファイル %1 は壊れていました（%2）。%3 として保管し、初期設定を使います。</translation>
    </message>
</context>
<context>
    <name>vorlane::SnapDownload</name>
    <message>
        <source>No picture folder is set.</source>
        <translation>画像フォルダーが設定されていません。</translation>
    </message>
    <message>
        <source>Choose the folder of the pictures shown (Preferences, picture folders) before downloading a picture into it.</source>
        <translation>画像をダウンロードする前に、表示する画像のフォルダー（設定の画像フォルダー）を選んでください。</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not a valid URL.</source>
        <translation>アドレス「%1」は正しい URL ではありません。</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; does not end in a picture file name.</source>
        <translation>アドレス「%1」の末尾が画像ファイル名ではありません。</translation>
    </message>
    <message>
        <source>There is a snapshot of the same name.</source>
        <translation>同じ名前のスナップショットがあります。</translation>
    </message>
    <message>
        <source>Do you overwrite?</source>
        <translation>上書きしますか?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Could not write the picture %1: %2</source>
        <translation>画像 %1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>要求がタイムアウトしました。</translation>
    </message>
    <message>
        <source>The connection closed after %1 of the %2 bytes announced.</source>
        <translation>予告された %2 バイトのうち %1 バイトで接続が切れました。</translation>
    </message>
    <message>
        <source>The snapshot was not found.</source>
        <translation>スナップショットが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>vorlane::SnapshotController</name>
    <message>
        <source>Next Picture Folder</source>
        <translation>次の画像フォルダー</translation>
    </message>
    <message>
        <source>Download Picture</source>
        <translation>画像をダウンロード</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>The kinds of picture this game has</source>
        <translation>このゲームにある画像の種類</translation>
    </message>
    <message>
        <source>Picture kind</source>
        <translation>画像の種類</translation>
    </message>
    <message>
        <source>No pictures</source>
        <translation>画像なし</translation>
    </message>
    <message numerus="yes">
        <source>%n kinds</source>
        <translation>
            <numerusform>%n 種類</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · no %2</source>
        <translation>%1 · %2 なし</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
</context>
<context>
    <name>vorlane::SoftwareAudit</name>
    <message>
        <source>%1 of %2 available</source>
        <translation>%2 件中 %1 件あり</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 is not a software audit of this emulator and folder.</source>
        <translation>%1 はこのエミュレーターとフォルダーのソフトウェアチェックではありません。</translation>
    </message>
    <message>
        <source>The software check could not start the emulator: %1 is not a program.</source>
        <translation>ソフトウェアチェックでエミュレーターを起動できませんでした: %1 はプログラムではありません。</translation>
    </message>
    <message>
        <source>The software check could not start the emulator: %1</source>
        <translation>ソフトウェアチェックでエミュレーターを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>The software check of %1 was stopped by a signal.</source>
        <translation>%1 のソフトウェアチェックはシグナルで停止しました。</translation>
    </message>
    <message>
        <source>The software check of %1 ended without its summary (exit status %2)%3</source>
        <translation>%1 のソフトウェアチェックは結果の要約なしで終了しました（終了ステータス %2）%3</translation>
    </message>
    <message>
        <source>: it printed nothing.</source>
        <translation>: 何も出力されませんでした。</translation>
    </message>
</context>
<context>
    <name>vorlane::SoftwareLaunch</name>
    <message>
        <source>The names “%1”, “%2” and “%3” cannot all name files; nothing is launched.</source>
        <translation>「%1」「%2」「%3」のすべてをファイル名にはできないため、何も起動しません。</translation>
    </message>
    <message>
        <source>%1 has no parts to mount.</source>
        <translation>%1 にはマウントするパーツがありません。</translation>
    </message>
    <message>
        <source>%1 has no part &quot;%2&quot;.</source>
        <translation>%1 にはパーツ「%2」がありません。</translation>
    </message>
    <message>
        <source>%1 has no device that takes %2 (the interface of %3), so it cannot run %3.</source>
        <translation>%1 には %2（%3 のインターフェース）を受け付けるデバイスがないため、%3 を実行できません。</translation>
    </message>
</context>
<context>
    <name>vorlane::SoftwareList</name>
    <message>
        <source>The software list %1 cannot be read: %2</source>
        <translation>ソフトウェアリスト %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>The software list %1 is left out: its name “%2” cannot name a folder</source>
        <translation>ソフトウェアリスト %1 は除外されます: 名前「%2」はフォルダー名にできません</translation>
    </message>
    <message>
        <source>The hash folder %1 is not a folder that can be read</source>
        <translation>ハッシュフォルダー %1 は読み込めるフォルダーではありません</translation>
    </message>
    <message>
        <source>The software list cache %1 cannot be read (%2); it is left as it is</source>
        <translation>ソフトウェアリストのキャッシュ %1 を読み込めません（%2）。そのまま残します</translation>
    </message>
    <message>
        <source>The software list cache %1 cannot be written: %2</source>
        <translation>ソフトウェアリストのキャッシュ %1 を書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>vorlane::SoftwarePaths</name>
    <message>
        <source>The emulator %1 names no hash folder (its hashpath is empty) and none is chosen in the preferences.</source>
        <translation>エミュレーター %1 はハッシュフォルダーを指定しておらず（hashpath が空）、設定でも選ばれていません。</translation>
    </message>
    <message>
        <source>No emulator can be asked for its hash folder and none is chosen in the preferences.</source>
        <translation>ハッシュフォルダーを問い合わせられるエミュレーターがなく、設定でも選ばれていません。</translation>
    </message>
</context>
<context>
    <name>vorlane::SoftwareSearch</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Japanese Title</source>
        <translation>日本語タイトル</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>対応</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>あり</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
</context>
<context>
    <name>vorlane::SoftwareTableModel</name>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>partial</source>
        <translation>一部</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Japanese Title</source>
        <translation>日本語タイトル</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>対応</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>あり</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
</context>
<context>
    <name>vorlane::SoftwareWindowController</name>
    <message>
        <source>Software Lists</source>
        <translation>ソフトウェアリスト</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The check of %1 was cancelled.</source>
        <translation>%1 のチェックを中止しました。</translation>
    </message>
    <message>
        <source>Reading the software lists…</source>
        <translation>ソフトウェアリストを読み込んでいます…</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>すべてのリスト</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (no file in the hash folders)</source>
        <translation>%1 （ハッシュフォルダーにファイルがありません）</translation>
    </message>
    <message>
        <source>Any system</source>
        <translation>すべてのシステム</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation>%2 件中 %1 件を表示</translation>
    </message>
    <message>
        <source>%1 with files</source>
        <translation>ファイルあり %1 件</translation>
    </message>
    <message>
        <source>%1: not checked</source>
        <translation>%1: 未チェック</translation>
    </message>
    <message>
        <source>%1
%2:%3</source>
        <translation>%1
%2:%3</translation>
    </message>
    <message>
        <source>Clone of %1</source>
        <translation>%1 のクローン</translation>
    </message>
    <message>
        <source>Parts: %1</source>
        <translation>パーツ: %1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>No history entry.</source>
        <translation>ヒストリーの項目はありません。</translation>
    </message>
    <message>
        <source>No machine of the catalogue runs %1:%2. Import the catalogue in the utility window so that the machines and their software lists are known.</source>
        <translation>カタログに %1:%2 を実行できるマシンがありません。マシンとそのソフトウェアリストがわかるように、ユーティリティウインドウでカタログを読み込んでください。</translation>
    </message>
    <message>
        <source>Compatible</source>
        <translation>互換</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>The catalogue does not know the machine %1.</source>
        <translation>カタログにマシン %1 がありません。</translation>
    </message>
    <message>
        <source>Not launched: %1</source>
        <translation>起動しませんでした: %1</translation>
    </message>
    <message>
        <source>%1 has no free device for the other parts of %2: %3</source>
        <translation>%1 には %2 の残りのパーツを入れる空きデバイスがありません: %3</translation>
    </message>
    <message>
        <source>Checking the files of %1…</source>
        <translation>%1 のファイルをチェックしています…</translation>
    </message>
</context>
<context>
    <name>vorlane::UtilityText</name>
    <message>
        <source>The conversion work is finished.  ( %1 games )</source>
        <translation>変換が終わりました。（%1 ゲーム）</translation>
    </message>
    <message>
        <source>The list is not complete: %1. The catalogue was not changed.</source>
        <translation>リストが完全ではありません: %1。カタログは変更していません。</translation>
    </message>
    <message>
        <source>it holds no game</source>
        <translation>ゲームがひとつもありません</translation>
    </message>
    <message>
        <source>another program is writing it</source>
        <translation>ほかのプログラムが書き込み中です</translation>
    </message>
    <message>
        <source>Now converting...</source>
        <translation>変換中...</translation>
    </message>
    <message>
        <source>listxml.xml file is not found.</source>
        <translation>listxml.xml ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>mame32jp.lst file is not found.</source>
        <translation>mame32jp.lst ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The conversion was cancelled.</source>
        <translation>変換をキャンセルしました。</translation>
    </message>
    <message>
        <source>Now importing...  ( %1 MB read, %2 games )</source>
        <translation>読み込み中...（%1 MB 読み込み、%2 ゲーム）</translation>
    </message>
    <message>
        <source>The SDLMAME program could not be started - %1</source>
        <translation>SDLMAME プログラムを起動できませんでした - %1</translation>
    </message>
    <message>
        <source>The SDLMAME program ended with status %1.</source>
        <translation>SDLMAME プログラムがステータス %1 で終了しました。</translation>
    </message>
    <message>
        <source>The SDLMAME program printed nothing for %1 seconds and was stopped.</source>
        <translation>SDLMAME プログラムが %1 秒間何も出力しなかったため停止しました。</translation>
    </message>
    <message>
        <source>The SDLMAME program printed more than %1 MB, far more than any game list, and was stopped.</source>
        <translation>SDLMAME プログラムがどのゲームリストよりもはるかに多い %1 MB を超えて出力したため停止しました。</translation>
    </message>
    <message>
        <source>The SDLMAME program did not finish within %1 seconds and was stopped.</source>
        <translation>SDLMAME プログラムが %1 秒以内に終わらなかったため停止しました。</translation>
    </message>
    <message>
        <source>Now importing...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>The SDLMAME program is not found.</source>
        <translation>SDLMAME プログラムが見つかりません。</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>読み込みをキャンセルしました。</translation>
    </message>
    <message>
        <source>%1 ROMs ( Found: %2 / Not found: %3 )</source>
        <translation>%1 ROM（あり: %2 / なし: %3）</translation>
    </message>
    <message>
        <source>Error writing file at %1
%2</source>
        <translation>ファイル %1 の書き込みでエラーが起きました
%2</translation>
    </message>
    <message>
        <source>Now Checking...</source>
        <translation>チェック中...</translation>
    </message>
    <message>
        <source>listfull.txt file is not found.</source>
        <translation>listfull.txt ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>ROMs folder is not found.</source>
        <translation>ROM フォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>No Report file.</source>
        <translation>レポートファイルがありません。</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>チェックをキャンセルしました。</translation>
    </message>
    <message>
        <source>Checking ROMs…</source>
        <translation>ROM をチェック中…</translation>
    </message>
    <message>
        <source>Checking ROMs… %1 of %2 sets</source>
        <translation>ROM をチェック中… %2 セット中 %1</translation>
    </message>
    <message>
        <source>Most lines of the listfull file (%1 of %2) are not a set name and its description; nothing was moved.</source>
        <translation>listfull ファイルのほとんどの行（%2 行中 %1 行）がセット名と説明になっていません。何も移動しませんでした。</translation>
    </message>
    <message>
        <source>listfull.txt line %1 is not a set name and its description: %2</source>
        <translation>listfull.txt の %1 行目がセット名と説明になっていません: %2</translation>
    </message>
    <message>
        <source>listfull.txt: %1 more lines are not a set name and its description</source>
        <translation>listfull.txt: ほかに %1 行がセット名と説明になっていません</translation>
    </message>
    <message>
        <source>Removed %1 from %2: an unfinished copy left by a separation that was stopped.</source>
        <translation>中断された仕分けが残した未完成のコピー %1 を %2 から削除しました。</translation>
    </message>
    <message>
        <source>Could not remove %1 from %2, an unfinished copy left by a separation that was stopped - %3</source>
        <translation>中断された仕分けが残した未完成のコピー %1 を %2 から削除できませんでした - %3</translation>
    </message>
    <message>
        <source>%1 ROMs ( Support: %2 / Moved: %3 / Failed: %4 )</source>
        <translation>%1 ROM（対応: %2 / 移動: %3 / 失敗: %4）</translation>
    </message>
    <message>
        <source>%1 ROMs ( Support: %2 / Moved: %3 )</source>
        <translation>%1 ROM（対応: %2 / 移動: %3）</translation>
    </message>
    <message>
        <source>Now Separating...</source>
        <translation>仕分け中...</translation>
    </message>
    <message>
        <source>Move folder is not found.</source>
        <translation>移動先のフォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>No Separating file.</source>
        <translation>仕分けファイルがありません。</translation>
    </message>
    <message>
        <source>The listfull file holds no set names; nothing was moved.</source>
        <translation>listfull ファイルにセット名がありません。何も移動しませんでした。</translation>
    </message>
    <message>
        <source>The separation was cancelled.</source>
        <translation>仕分けをキャンセルしました。</translation>
    </message>
    <message>
        <source>Command file (.tool)</source>
        <translation>コマンドファイル (.tool)</translation>
    </message>
    <message>
        <source>Shell script (.sh)</source>
        <translation>シェルスクリプト (.sh)</translation>
    </message>
    <message>
        <source>AppleScript (.scpt)</source>
        <translation>AppleScript (.scpt)</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>セット名</translation>
    </message>
    <message>
        <source>English title</source>
        <translation>英語タイトル</translation>
    </message>
    <message>
        <source>Japanese title</source>
        <translation>日本語タイトル</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Emulator_Set name</source>
        <translation>エミュレーター_セット名</translation>
    </message>
    <message>
        <source>Emulator_English title</source>
        <translation>エミュレーター_英語タイトル</translation>
    </message>
    <message>
        <source>Emulator_Japanese title</source>
        <translation>エミュレーター_日本語タイトル</translation>
    </message>
    <message>
        <source>With emulator options</source>
        <translation>エミュレーターのオプション付き</translation>
    </message>
    <message>
        <source>Without options</source>
        <translation>オプションなし</translation>
    </message>
    <message>
        <source>The file&apos;s permissions could not be set.</source>
        <translation>ファイルのアクセス権を設定できませんでした。</translation>
    </message>
    <message>
        <source>Now Extracting...</source>
        <translation>抽出中...</translation>
    </message>
    <message>
        <source>verifyroms.txt file is not found.</source>
        <translation>verifyroms.txt ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>見つかりません。</translation>
    </message>
    <message>
        <source>Cancel.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>Saved a Verifyroms text.</source>
        <translation>Verifyroms のテキストを保存しました。</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>あり</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>All: %1 ROMs</source>
        <translation>すべて: %1 ROM</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>対応</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Not moved</source>
        <translation>移動せず</translation>
    </message>
    <message>
        <source>Error reading file at %1 - %2</source>
        <translation>ファイル %1 の読み込みエラー - %2</translation>
    </message>
    <message>
        <source>Error writing file at %1 - %2</source>
        <translation>ファイル %1 の書き込みエラー - %2</translation>
    </message>
</context>
<context>
    <name>vorlane::UtilityWindowController</name>
    <message>
        <source>There is no game catalogue yet.</source>
        <translation>ゲームカタログがまだありません。</translation>
    </message>
    <message>
        <source>Vorlane can build it from the games the installed emulator knows (%1). This takes a minute. You can do it later in the Utility window.</source>
        <translation>Vorlane はインストールされたエミュレーター（%1）が知っているゲームからカタログを作れます。1 分ほどかかります。後でユーティリティウインドウから行うこともできます。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>ユーティリティ</translation>
    </message>
</context>
<context>
    <name>vorlane::VerifyromsConverterController</name>
    <message>
        <source>Save Verifyroms text</source>
        <translation>Verifyroms のテキストの保存</translation>
    </message>
</context>
<context>
    <name>vorlane::VideoSnapController</name>
    <message>
        <source>The video snap %1 could not be played: %2</source>
        <translation>ビデオスナップ %1 を再生できませんでした: %2</translation>
    </message>
    <message>
        <source>Video snap sound</source>
        <translation>ビデオスナップの音声</translation>
    </message>
    <message>
        <source>Video snaps play with sound (click to mute them)</source>
        <translation>ビデオスナップは音声付きで再生されます（クリックで消音）</translation>
    </message>
    <message>
        <source>Video snaps play without sound (click for sound)</source>
        <translation>ビデオスナップは音声なしで再生されます（クリックで音声あり）</translation>
    </message>
</context>
<context>
    <name>vorlane::ViewRules</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>AV</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>I/O Port</source>
        <translation>入出力ポート</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Collapse First Split</source>
        <translation>最初の区切りを折りたたむ</translation>
    </message>
    <message>
        <source>Expand First Split</source>
        <translation>最初の区切りを広げる</translation>
    </message>
    <message>
        <source>Show Middle Split</source>
        <translation>中央の区切りを表示</translation>
    </message>
    <message>
        <source>Hide Middle Split</source>
        <translation>中央の区切りを隠す</translation>
    </message>
</context>
<context>
    <name>vorlane::WebSitesController</name>
    <message>
        <source>Open Information Site</source>
        <translation>情報サイトを開く</translation>
    </message>
    <message>
        <source>Open Web Page</source>
        <translation>Web ページを開く</translation>
    </message>
</context>
<context>
    <name>vorlane::ZipArchive</name>
    <message>
        <source>Could not read the archive %1: %2</source>
        <translation>アーカイブ %1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>there is no file there</source>
        <translation>そこにファイルがありません</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Could not read %1 from %2: %3</source>
        <translation>%2 から %1 を読み込めませんでした: %3</translation>
    </message>
    <message>
        <source>the archive has no such member</source>
        <translation>アーカイブにその項目がありません</translation>
    </message>
    <message>
        <source>it ends early (%1)</source>
        <translation>途中で終わっています（%1）</translation>
    </message>
    <message>
        <source>it holds more than it announces</source>
        <translation>予告より多くのデータがあります</translation>
    </message>
    <message>
        <source>Could not read the archive %1: there is no file there</source>
        <translation>アーカイブ %1 を読み込めませんでした: そこにファイルがありません</translation>
    </message>
</context>
</TS>

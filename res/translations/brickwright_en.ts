<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>bw</name>
    <message>
        <source>ｴﾐｭﾚｰﾀ</source>
        <translation>Emulator</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄ ﾘｽﾄ</source>
        <translation>Object List</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄ ﾋﾞｭｰ</source>
        <translation>Object View</translation>
    </message>
    <message>
        <source>%s &lt;%d-%dﾍﾟｰｼﾞ&gt;</source>
        <translation>%s &lt;pages %d-%d&gt;</translation>
    </message>
    <message>
        <source>%s &lt;%dﾍﾟｰｼﾞ&gt;</source>
        <translation>%s &lt;page %d&gt;</translation>
    </message>
    <message>
        <source>ﾊﾞｲﾅﾘ</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞ</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U) %s</source>
        <translation>&amp;Undo %s</translation>
    </message>
    <message>
        <source>変更を保存しますか？</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>上書き保存しますか？</source>
        <translation>Do you want to overwrite the file?</translation>
    </message>
    <message>
        <source>上書き保存できません。</source>
        <translation>The file cannot be overwritten.</translation>
    </message>
    <message>
        <source>保存できません。</source>
        <translation>The file cannot be saved.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙに保存しました。</source>
        <translation>Saved to the file.</translation>
    </message>
    <message>
        <source>ｾｰﾌﾞされました。</source>
        <translation>State saved.</translation>
    </message>
    <message>
        <source>ﾛｰﾄﾞしました。</source>
        <translation>State loaded.</translation>
    </message>
    <message>
        <source>ﾜｰﾙﾄﾞの区分の更新を行います。</source>
        <translation>The world divisions will be updated.</translation>
    </message>
    <message>
        <source>ﾃﾞﾓのﾚｺｰﾃﾞｨﾝｸﾞを開始します。</source>
        <translation>Demo recording starts.</translation>
    </message>
    <message>
        <source>未編集の元のROMｲﾒｰｼﾞの選択</source>
        <translation>Choose the Unmodified Original Image</translation>
    </message>
    <message>
        <source>ﾊﾟｯﾁの保存</source>
        <translation>Save Patch</translation>
    </message>
    <message>
        <source>当てるﾊﾟｯﾁの選択</source>
        <translation>Choose the Patch to Apply</translation>
    </message>
    <message>
        <source>BPS ﾊﾟｯﾁ (*.bps)</source>
        <translation>BPS patch (*.bps)</translation>
    </message>
    <message>
        <source>IPS ﾊﾟｯﾁ (*.ips)</source>
        <translation>IPS patch (*.ips)</translation>
    </message>
    <message>
        <source>ﾊﾟｯﾁ (*.bps *.ips)</source>
        <translation>Patches (*.bps *.ips)</translation>
    </message>
    <message>
        <source>%sにﾊﾟｯﾁを保存しました。</source>
        <translation>Saved the patch to %s.</translation>
    </message>
    <message>
        <source>%sに%sを当てたｲﾒｰｼﾞ</source>
        <translation>%s patched with %s</translation>
    </message>
    <message>
        <source>無題</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀ</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝ</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄﾋﾞｭｰ</source>
        <translation>Object View</translation>
    </message>
    <message>
        <source>MMXを有効にする。</source>
        <translation>Enable MMX.</translation>
    </message>
    <message>
        <source>ｼﾞｮｲｽﾃｨｯｸを使用しない。</source>
        <translation>Do not use a joystick.</translation>
    </message>
    <message>
        <source>ﾙｰﾑごとのｵﾌﾞｼﾞｪｸﾄの保護機能を有効にする。</source>
        <translation>Enable the per-room object protection.</translation>
    </message>
    <message>
        <source>上書き保存時に、確認ﾒｯｾｰｼﾞﾎﾞｯｸｽを表示する。</source>
        <translation>Show a confirmation message when overwriting.</translation>
    </message>
    <message>
        <source>補助ﾋﾞｯﾄﾏｯﾌﾟを非表示にする。</source>
        <translation>Hide the assist bitmaps.</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄ選択ﾎﾟｯﾌﾟｱｯﾌﾟを使用しない。</source>
        <translation>Do not use the object selection popup.</translation>
    </message>
    <message>
        <source>その他の設定</source>
        <translation>Other Settings</translation>
    </message>
    <message>
        <source>ﾜｰﾌﾟｿﾞｰﾝ</source>
        <translation>Warp Zone</translation>
    </message>
    <message>
        <source>1UPｷﾉｺ</source>
        <translation>1UP Mushroom</translation>
    </message>
    <message>
        <source>ｸｯﾊﾟ</source>
        <translation>Bowser</translation>
    </message>
    <message>
        <source>ﾜｰﾙﾄﾞ</source>
        <translation>World</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>ﾜｰﾌﾟｿﾞｰﾝの行き先ﾜｰﾙﾄﾞ</source>
        <translation>Destination worlds of the warp zones</translation>
    </message>
    <message>
        <source>ﾜｰﾌﾟｿﾞｰﾝ 1</source>
        <translation>Warp zone 1</translation>
    </message>
    <message>
        <source>ﾜｰﾌﾟｿﾞｰﾝ 2</source>
        <translation>Warp zone 2</translation>
    </message>
    <message>
        <source>ﾜｰﾌﾟｿﾞｰﾝ 3</source>
        <translation>Warp zone 3</translation>
    </message>
    <message>
        <source>隠れﾌﾞﾛｯｸの1UPｷﾉｺのためのｺｲﾝの枚数</source>
        <translation>Coins needed for the 1UP mushroom of hidden blocks</translation>
    </message>
    <message>
        <source>ﾜｰﾙﾄﾞ%d</source>
        <translation>World %d</translation>
    </message>
    <message>
        <source>ﾊﾝﾏｰを出し始めるﾜｰﾙﾄﾞ</source>
        <translation>World from which hammers are thrown</translation>
    </message>
    <message>
        <source>ｸｯﾊﾟの正体</source>
        <translation>Bowser&apos;s true form</translation>
    </message>
    <message>
        <source>難易度の境目</source>
        <translation>Difficulty threshold</translation>
    </message>
    <message>
        <source>ｴﾘｱ</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>海面のﾌﾞﾛｯｸが城のﾌﾞﾛｯｸになるﾜｰﾙﾄﾞ</source>
        <translation>World where sea blocks become castle blocks</translation>
    </message>
    <message>
        <source>ﾏﾘｵの初期人数</source>
        <translation>Mario&apos;s starting lives</translation>
    </message>
    <message>
        <source>ﾊﾟｯｸﾝﾌﾗﾜｰ</source>
        <translation>Piranha Plant</translation>
    </message>
    <message>
        <source>1-1からﾊﾟｯｸﾝﾌﾗﾜｰを出す。</source>
        <translation>Piranha plants from 1-1 on.</translation>
    </message>
    <message>
        <source>縦に並んだ丸ｷｬﾗのｸﾞﾗﾌｨｯｸ</source>
        <translation>Graphics of the vertical round objects</translation>
    </message>
    <message>
        <source>残り時間</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>不明</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>文字列の編集</source>
        <translation>Edit Strings</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>String</translation>
    </message>
    <message>
        <source>文字まで</source>
        <translation>characters</translation>
    </message>
    <message>
        <source>書きこみ</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>ﾙｰﾌﾟの編集</source>
        <translation>Edit Loops</translation>
    </message>
    <message>
        <source>%1 は読み取り専用です。</source>
        <translation>%1 is read-only.</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ﾃｽﾄﾌﾟﾚｲの設定</source>
        <translation>Test Play Settings</translation>
    </message>
    <message>
        <source>裏面として出す。</source>
        <translation>Play as the second quest.</translation>
    </message>
    <message>
        <source>ﾏﾘｵの状態</source>
        <translation>Mario&apos;s state</translation>
    </message>
    <message>
        <source>ﾏﾘｵ</source>
        <translation>Mario</translation>
    </message>
    <message>
        <source>ｽｰﾊﾟｰﾏﾘｵ</source>
        <translation>Super Mario</translation>
    </message>
    <message>
        <source>ﾌｧｲｱｰﾏﾘｵ</source>
        <translation>Fire Mario</translation>
    </message>
    <message>
        <source>開始ﾍﾟｰｼﾞの敵も出現させる。</source>
        <translation>Also show the enemies of the start page.</translation>
    </message>
    <message>
        <source>無敵状態にする。</source>
        <translation>Make Mario invincible.</translation>
    </message>
    <message>
        <source>選択しているｵﾌﾞｼﾞｪｸﾄのあるﾍﾟｰｼﾞから</source>
        <translation>From the page of the selected object</translation>
    </message>
    <message>
        <source>指定したﾍﾟｰｼﾞから</source>
        <translation>From the page given</translation>
    </message>
    <message>
        <source>途中開始ページに設定</source>
        <translation>Set as the halfway page</translation>
    </message>
    <message>
        <source>横位置</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>縦位置</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>無効</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>ﾄﾞｯﾄ</source>
        <translation>Dots</translation>
    </message>
    <message>
        <source>ﾃﾞﾓのﾚｺｰﾃﾞｨﾝｸﾞを終了しました。</source>
        <translation>Demo recording finished.</translation>
    </message>
    <message>
        <source>種類を+1</source>
        <translation>Type +1</translation>
    </message>
    <message>
        <source>種類を-1</source>
        <translation>Type -1</translation>
    </message>
    <message>
        <source>種類を+16</source>
        <translation>Type +16</translation>
    </message>
    <message>
        <source>種類を-16</source>
        <translation>Type -16</translation>
    </message>
    <message>
        <source>位置を上へ</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>位置を下へ</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>位置を左へ</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>位置を右へ</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>次のﾍﾟｰｼﾞへ</source>
        <translation>To the next page</translation>
    </message>
    <message>
        <source>前のﾍﾟｰｼﾞへ</source>
        <translation>To the previous page</translation>
    </message>
    <message>
        <source>次のｵﾌﾞｼﾞｪｸﾄへ</source>
        <translation>To the next object</translation>
    </message>
    <message>
        <source>前のｵﾌﾞｼﾞｪｸﾄへ</source>
        <translation>To the previous object</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ: 上書き保存</source>
        <translation>File: Save</translation>
    </message>
    <message>
        <source>編集: 元に戻す</source>
        <translation>Edit: Undo</translation>
    </message>
    <message>
        <source>編集: ﾙｰﾑを開く</source>
        <translation>Edit: Change room</translation>
    </message>
    <message>
        <source>編集: 敵</source>
        <translation>Edit: Enemies</translation>
    </message>
    <message>
        <source>編集: 地形</source>
        <translation>Edit: Terrain</translation>
    </message>
    <message>
        <source>ｴﾐｭﾚｰﾀ: ﾃｽﾄﾌﾟﾚｲ</source>
        <translation>Emulator: Test play</translation>
    </message>
    <message>
        <source>ｴﾐｭﾚｰﾀ: ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ</source>
        <translation>Emulator: Page test play</translation>
    </message>
    <message>
        <source>ｴﾐｭﾚｰﾀ: 途中ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ</source>
        <translation>Emulator: Halfway page test play</translation>
    </message>
    <message>
        <source>ｴﾐｭﾚｰﾀ: 停止</source>
        <translation>Emulator: Stop</translation>
    </message>
    <message>
        <source>ｴﾐｭﾚｰﾀ: ｾｰﾌﾞ</source>
        <translation>Emulator: Save state</translation>
    </message>
    <message>
        <source>ｴﾐｭﾚｰﾀ: ﾛｰﾄﾞ</source>
        <translation>Emulator: Load state</translation>
    </message>
    <message>
        <source>ｴﾐｭﾚｰﾀ: ﾃｽﾄﾌﾟﾚｲの設定</source>
        <translation>Emulator: Test play settings</translation>
    </message>
    <message>
        <source>ｳｲﾝﾄﾞｳ: 次へ</source>
        <translation>Window: Next</translation>
    </message>
    <message>
        <source>ｳｲﾝﾄﾞｳ: 前へ</source>
        <translation>Window: Previous</translation>
    </message>
    <message>
        <source>Aﾎﾞﾀﾝ</source>
        <translation>A button</translation>
    </message>
    <message>
        <source>Bﾎﾞﾀﾝ</source>
        <translation>B button</translation>
    </message>
    <message>
        <source>ｾﾚｸﾄﾎﾞﾀﾝ</source>
        <translation>Select button</translation>
    </message>
    <message>
        <source>ｽﾀｰﾄﾎﾞﾀﾝ</source>
        <translation>Start button</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>ｷｰﾎﾞｰﾄﾞｱｸｾﾗﾚｰﾀ</source>
        <translation>Keyboard accelerators</translation>
    </message>
    <message>
        <source>ﾃﾞｽｸﾄｯﾌﾟ(ﾃﾝｷｰ編集)</source>
        <translation>Desktop (numeric keypad editing)</translation>
    </message>
    <message>
        <source>ﾉｰﾄ(文字ｷｰ編集)</source>
        <translation>Notebook (letter key editing)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>+ｺﾝﾄﾛｰﾙ</source>
        <translation>+Ctrl</translation>
    </message>
    <message>
        <source>+ｼﾌﾄ</source>
        <translation>+Shift</translation>
    </message>
    <message>
        <source>+ｼﾌﾄ+ｺﾝﾄﾛｰﾙ</source>
        <translation>+Shift+Ctrl</translation>
    </message>
    <message>
        <source>種類を増減1</source>
        <translation>Type up/down by 1</translation>
    </message>
    <message>
        <source>種類を増減16</source>
        <translation>Type up/down by 16</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞごとの移動</source>
        <translation>Move by page</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄごとの移動</source>
        <translation>Move by object</translation>
    </message>
    <message>
        <source>ｶｽﾀﾏｲｽﾞ</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>ｷｰﾎﾞｰﾄﾞ</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>ﾏｳｽﾎｲｰﾙ</source>
        <translation>Mouse Wheel</translation>
    </message>
    <message>
        <source>対象</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>ﾌﾟﾘｾｯﾄ ｷｰ</source>
        <translation>Preset Keys</translation>
    </message>
    <message>
        <source>ﾛｰﾄﾞ</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>同時ｷｰ</source>
        <translation>Modifiers</translation>
    </message>
    <message>
        <source>%sの&quot;%s&quot;と重複しています。</source>
        <translation>Duplicates &quot;%2$s&quot; of %1$s.</translation>
    </message>
    <message>
        <source>ﾌﾟﾘｾｯﾄｷｰをﾛｰﾄﾞします。よろしいですか?</source>
        <translation>Load the preset keys. Are you sure?</translation>
    </message>
    <message>
        <source>次回の起動から有効になります。</source>
        <translation>Takes effect from the next start.</translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝの終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ﾙｰﾑの変更(&amp;A)...</source>
        <translation>Ch&amp;ange Room...</translation>
    </message>
    <message>
        <source>ﾙｰﾑ/ｴﾘｱの設定(&amp;S)...</source>
        <translation>Room/Area &amp;Settings...</translation>
    </message>
    <message>
        <source>地形(&amp;M)</source>
        <translation>Terrai&amp;n</translation>
    </message>
    <message>
        <source>敵(&amp;B)</source>
        <translation>&amp;Enemies</translation>
    </message>
    <message>
        <source>その他の設定(&amp;O)...</source>
        <translation>&amp;Other Settings...</translation>
    </message>
    <message>
        <source>文字列(&amp;S)...</source>
        <translation>&amp;Strings...</translation>
    </message>
    <message>
        <source>ｷｬﾗｸﾀﾛﾑの読みこみ(&amp;C)...</source>
        <translation>Load &amp;Character ROM...</translation>
    </message>
    <message>
        <source>ﾙｰﾌﾟ(&amp;B)...</source>
        <translation>Loo&amp;ps...</translation>
    </message>
    <message>
        <source>ｴﾘｱの開始ﾙｰﾑ(&amp;N)...</source>
        <translation>Area Start Roo&amp;ms...</translation>
    </message>
    <message>
        <source>ﾊﾟｯﾁの作成(&amp;P)...</source>
        <translation>Create &amp;Patch...</translation>
    </message>
    <message>
        <source>ﾊﾟｯﾁの適用(&amp;Y)...</source>
        <translation>Appl&amp;y Patch...</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ(&amp;P)</source>
        <translation>&amp;Page Test Play</translation>
    </message>
    <message>
        <source>ﾃｽﾄﾌﾟﾚｲ(&amp;T)</source>
        <translation>&amp;Test Play</translation>
    </message>
    <message>
        <source>通常起動(&amp;B)</source>
        <translation>Normal &amp;Boot</translation>
    </message>
    <message>
        <source>ﾃｽﾄﾌﾟﾚｲの設定(&amp;C)...</source>
        <translation>Test Play Setting&amp;s...</translation>
    </message>
    <message>
        <source>ｾｰﾌﾞ(&amp;S)</source>
        <translation>&amp;Save State</translation>
    </message>
    <message>
        <source>ﾛｰﾄﾞ(&amp;L)</source>
        <translation>&amp;Load State</translation>
    </message>
    <message>
        <source>停止(&amp;E)</source>
        <translation>Sto&amp;p</translation>
    </message>
    <message>
        <source>次へ(&amp;N)</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>前へ(&amp;P)</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>すべて最小化(&amp;L)</source>
        <translation>Minimize A&amp;ll</translation>
    </message>
    <message>
        <source>重ねて表示(&amp;C)</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>全般の設定(&amp;L)...</source>
        <translation>Genera&amp;l Settings...</translation>
    </message>
    <message>
        <source>ﾜｰﾙﾄﾞの区分の更新(&amp;U)</source>
        <translation>&amp;Update World Divisions</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>ﾃﾞﾓ ﾚｺｰﾀﾞｰ(&amp;D)</source>
        <translation>&amp;Demo Recorder</translation>
    </message>
    <message>
        <source>ｶｽﾀﾏｲｽﾞ(&amp;C)...</source>
        <translation>&amp;Customize...</translation>
    </message>
    <message>
        <source>途中ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ</source>
        <translation>Halfway Page Test Play</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;V)</source>
        <translation>&amp;Version Information</translation>
    </message>
    <message>
        <source>ﾂｰﾙﾊﾞｰ(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽﾊﾞｰ(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>ﾛｸﾞﾋﾞｭｰ(&amp;L)</source>
        <translation>&amp;Log View</translation>
    </message>
    <message>
        <source>次のﾍﾟｰｼﾞへ(&amp;N)</source>
        <translation>&amp;Next Page</translation>
    </message>
    <message>
        <source>前のﾍﾟｰｼﾞへ(&amp;P)</source>
        <translation>&amp;Previous Page</translation>
    </message>
    <message>
        <source>ｱｸﾃｨﾌﾞｵﾌﾞｼﾞｪｸﾄを編集(&amp;E)...</source>
        <translation>&amp;Edit Active Object...</translation>
    </message>
    <message>
        <source>ｱｸﾃｨﾌﾞｵﾌﾞｼﾞｪｸﾄを他ﾙｰﾑへ送る(&amp;M)...</source>
        <translation>&amp;Move Active Object to Another Room...</translation>
    </message>
    <message>
        <source>この位置からﾃｽﾄﾌﾟﾚｲ(&amp;T)</source>
        <translation>&amp;Test Play from Here</translation>
    </message>
    <message>
        <source>編集モードの切り替え(&amp;S)</source>
        <translation>&amp;Switch Edit Mode</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>表示（&amp;V）</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>ｴﾐｭﾚｰﾀ(&amp;E)</source>
        <translation>E&amp;mulator</translation>
    </message>
    <message>
        <source>ﾂｰﾙ（&amp;T）</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳ(&amp;W)</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>ﾙｰﾑの変更</source>
        <translation>Change room</translation>
    </message>
    <message>
        <source>敵</source>
        <translation>Enemies</translation>
    </message>
    <message>
        <source>地形</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>ﾃｽﾄﾌﾟﾚｲ</source>
        <translation>Test play</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ</source>
        <translation>Page test play</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>青いﾉｺﾉｺ</source>
        <translation>Green Koopa Troopa</translation>
    </message>
    <message>
        <source>赤いﾉｺﾉｺ</source>
        <translation>Red Koopa Troopa</translation>
    </message>
    <message>
        <source>ﾒｯﾄ</source>
        <translation>Buzzy Beetle</translation>
    </message>
    <message>
        <source>赤いﾉｺﾉｺ(往復)</source>
        <translation>Red Koopa Troopa (pacing)</translation>
    </message>
    <message>
        <source>青いﾉｺﾉｺ(停止)</source>
        <translation>Green Koopa Troopa (standing)</translation>
    </message>
    <message>
        <source>ﾊﾝﾏｰﾌﾞﾛｽ</source>
        <translation>Hammer Bro</translation>
    </message>
    <message>
        <source>ｸﾘﾎﾞｰ</source>
        <translation>Goomba</translation>
    </message>
    <message>
        <source>ｹﾞｯｿｰ</source>
        <translation>Blooper</translation>
    </message>
    <message>
        <source>ｷﾗｰ</source>
        <translation>Bullet Bill</translation>
    </message>
    <message>
        <source>青いﾊﾟﾀﾊﾟﾀ(停止)</source>
        <translation>Green Paratroopa (standing)</translation>
    </message>
    <message>
        <source>青いﾌﾟｸﾌﾟｸ(直進)</source>
        <translation>Green Cheep Cheep (straight)</translation>
    </message>
    <message>
        <source>赤いﾌﾟｸﾌﾟｸ(直進)</source>
        <translation>Red Cheep Cheep (straight)</translation>
    </message>
    <message>
        <source>ﾊﾞﾌﾞﾙ</source>
        <translation>Podoboo</translation>
    </message>
    <message>
        <source>青いﾊﾟﾀﾊﾟﾀ(跳ねる)</source>
        <translation>Green Paratroopa (hopping)</translation>
    </message>
    <message>
        <source>赤いﾊﾟﾀﾊﾟﾀ(上下)</source>
        <translation>Red Paratroopa (up and down)</translation>
    </message>
    <message>
        <source>青いﾊﾟﾀﾊﾟﾀ(左右)</source>
        <translation>Green Paratroopa (left and right)</translation>
    </message>
    <message>
        <source>ｼﾞｭｹﾞﾑ</source>
        <translation>Lakitu</translation>
    </message>
    <message>
        <source>ﾄｹﾞｿﾞｰ(停止)</source>
        <translation>Spiny (standing)</translation>
    </message>
    <message>
        <source>赤いﾌﾟｸﾌﾟｸ(空飛、連続)</source>
        <translation>Red Cheep Cheep (flying, continuous)</translation>
    </message>
    <message>
        <source>ｸｯﾊﾟの炎</source>
        <translation>Bowser&apos;s fire</translation>
    </message>
    <message>
        <source>*暴走</source>
        <translation>*runaway</translation>
    </message>
    <message>
        <source>ｷﾗｰ(ﾌﾟｸﾌﾟｸ)連続</source>
        <translation>Bullet Bill (Cheep Cheep) continuous</translation>
    </message>
    <message>
        <source>*無し</source>
        <translation>*nothing</translation>
    </message>
    <message>
        <source>ﾌｧｲｱｰﾊﾞｰ(右回転)</source>
        <translation>Fire bar (clockwise)</translation>
    </message>
    <message>
        <source>ﾌｧｲｱｰﾊﾞｰ(右高速回転)</source>
        <translation>Fire bar (fast clockwise)</translation>
    </message>
    <message>
        <source>ﾌｧｲｱｰﾊﾞｰ(左回転)</source>
        <translation>Fire bar (counterclockwise)</translation>
    </message>
    <message>
        <source>ﾌｧｲｱｰﾊﾞｰ(左高速回転)</source>
        <translation>Fire bar (fast counterclockwise)</translation>
    </message>
    <message>
        <source>ﾛﾝｸﾞﾌｧｲｱｰﾊﾞｰ（右回転)</source>
        <translation>Long fire bar (clockwise)</translation>
    </message>
    <message>
        <source>ﾌｧｲｱｰﾊﾞｰ</source>
        <translation>Fire bar</translation>
    </message>
    <message>
        <source>ﾘﾌﾄ(天秤)</source>
        <translation>Lift (balance)</translation>
    </message>
    <message>
        <source>ﾘﾌﾄ(上下)</source>
        <translation>Lift (up and down)</translation>
    </message>
    <message>
        <source>ﾘﾌﾄ(上昇)</source>
        <translation>Lift (rising)</translation>
    </message>
    <message>
        <source>ﾘﾌﾄ(下降)</source>
        <translation>Lift (falling)</translation>
    </message>
    <message>
        <source>ﾘﾌﾄ(左右)</source>
        <translation>Lift (left and right)</translation>
    </message>
    <message>
        <source>ﾘﾌﾄ(落下)</source>
        <translation>Lift (dropping)</translation>
    </message>
    <message>
        <source>ﾘﾌﾄ(前進)</source>
        <translation>Lift (forward)</translation>
    </message>
    <message>
        <source>小さいﾘﾌﾄ(上昇)</source>
        <translation>Small lift (rising)</translation>
    </message>
    <message>
        <source>小さいﾘﾌﾄ(下降)</source>
        <translation>Small lift (falling)</translation>
    </message>
    <message>
        <source>*生きているｷﾉｺ</source>
        <translation>*live mushroom</translation>
    </message>
    <message>
        <source>にせｼﾞｬﾝﾌﾟ台</source>
        <translation>Fake springboard</translation>
    </message>
    <message>
        <source>ｷﾉﾋﾟｵ(ﾋﾟｰﾁ姫)</source>
        <translation>Toad (Princess Peach)</translation>
    </message>
    <message>
        <source>2体のｸﾘﾎﾞｰ(縦位置10)</source>
        <translation>2 Goombas (row 10)</translation>
    </message>
    <message>
        <source>3体のｸﾘﾎﾞｰ(縦位置10)</source>
        <translation>3 Goombas (row 10)</translation>
    </message>
    <message>
        <source>2体のｸﾘﾎﾞｰ(縦位置6)</source>
        <translation>2 Goombas (row 6)</translation>
    </message>
    <message>
        <source>3体のｸﾘﾎﾞｰ(縦位置6)</source>
        <translation>3 Goombas (row 6)</translation>
    </message>
    <message>
        <source>2体の青いﾉｺﾉｺ(縦位置10)</source>
        <translation>2 Green Koopa Troopas (row 10)</translation>
    </message>
    <message>
        <source>3体の青いﾉｺﾉｺ(縦位置10)</source>
        <translation>3 Green Koopa Troopas (row 10)</translation>
    </message>
    <message>
        <source>2体の青いﾉｺﾉｺ(縦位置6)</source>
        <translation>2 Green Koopa Troopas (row 6)</translation>
    </message>
    <message>
        <source>3体の青いﾉｺﾉｺ(縦位置6)</source>
        <translation>3 Green Koopa Troopas (row 6)</translation>
    </message>
    <message>
        <source>?ﾌﾞﾛｯｸ(ﾊﾟﾜｰｷﾉｺ)</source>
        <translation>? block (power-up)</translation>
    </message>
    <message>
        <source>?ﾌﾞﾛｯｸ(ｺｲﾝ1枚)</source>
        <translation>? block (1 coin)</translation>
    </message>
    <message>
        <source>隠れﾌﾞﾛｯｸ(ｺｲﾝ1枚)</source>
        <translation>Hidden block (1 coin)</translation>
    </message>
    <message>
        <source>隠れﾌﾞﾛｯｸ(1UPｷﾉｺ)</source>
        <translation>Hidden block (1UP mushroom)</translation>
    </message>
    <message>
        <source>ﾚﾝｶﾞﾌﾞﾛｯｸ(ﾊﾟﾜｰｷﾉｺ)</source>
        <translation>Brick block (power-up)</translation>
    </message>
    <message>
        <source>ﾚﾝｶﾞﾌﾞﾛｯｸ(豆の木)</source>
        <translation>Brick block (beanstalk)</translation>
    </message>
    <message>
        <source>ﾚﾝｶﾞﾌﾞﾛｯｸ(ｽﾀｰ)</source>
        <translation>Brick block (star)</translation>
    </message>
    <message>
        <source>ﾚﾝｶﾞﾌﾞﾛｯｸ(10ｺｲﾝ)</source>
        <translation>Brick block (10 coins)</translation>
    </message>
    <message>
        <source>ﾚﾝｶﾞﾌﾞﾛｯｸ(1UPｷﾉｺ)</source>
        <translation>Brick block (1UP mushroom)</translation>
    </message>
    <message>
        <source>横から入る土管</source>
        <translation>Sideways pipe</translation>
    </message>
    <message>
        <source>使用済みﾌﾞﾛｯｸ</source>
        <translation>Used block</translation>
    </message>
    <message>
        <source>ｼﾞｬﾝﾌﾟ台</source>
        <translation>Springboard</translation>
    </message>
    <message>
        <source>ｷｬﾗｸﾀの１つ。ｷｬﾗｸﾀｵｰﾊﾞｰで表示されなくなると、ﾏﾘｵが挟まって出れなくなるので注意。</source>
        <translation>A sprite. When too many sprites hide it, Mario gets stuck in it; take care.</translation>
    </message>
    <message>
        <source>ｱｽﾚﾁｯｸ台(砲台)</source>
        <translation>Athletic platform (cannon)</translation>
    </message>
    <message>
        <source>横にならんだﾚﾝｶﾞﾌﾞﾛｯｸ(海草)</source>
        <translation>Row of bricks (seaweed)</translation>
    </message>
    <message>
        <source>横にならんだ壊せないﾌﾞﾛｯｸ</source>
        <translation>Row of unbreakable blocks</translation>
    </message>
    <message>
        <source>横にならんだｺｲﾝ列</source>
        <translation>Row of coins</translation>
    </message>
    <message>
        <source>縦にならんだﾚﾝｶﾞﾌﾞﾛｯｸ(海草)</source>
        <translation>Column of bricks (seaweed)</translation>
    </message>
    <message>
        <source>縦にならんだ壊せないﾌﾞﾛｯｸ</source>
        <translation>Column of unbreakable blocks</translation>
    </message>
    <message>
        <source>入れない土管</source>
        <translation>Pipe (not enterable)</translation>
    </message>
    <message>
        <source>長さを1にしても必ず2になる。</source>
        <translation>Length 1 always becomes 2.</translation>
    </message>
    <message>
        <source>入れる土管</source>
        <translation>Pipe (enterable)</translation>
    </message>
    <message>
        <source>穴</source>
        <translation>Hole</translation>
    </message>
    <message>
        <source>縦位置8から12の先指定したすべてのﾏｯﾌﾟｷｬﾗを消す。</source>
        <translation>Clears every map tile given earlier from row 8 to 12.</translation>
    </message>
    <message>
        <source>天秤ﾘﾌﾄの横ﾛｰﾌﾟ</source>
        <translation>Horizontal rope of a balance lift</translation>
    </message>
    <message>
        <source>縦位置0固定</source>
        <translation>Row 0 fixed</translation>
    </message>
    <message>
        <source>吊り橋(縦位置7)</source>
        <translation>Rope bridge (row 7)</translation>
    </message>
    <message>
        <source>吊り橋(縦位置8)</source>
        <translation>Rope bridge (row 8)</translation>
    </message>
    <message>
        <source>吊り橋(縦位置10)</source>
        <translation>Rope bridge (row 10)</translation>
    </message>
    <message>
        <source>海（縦位置10)</source>
        <translation>Water (row 10)</translation>
    </message>
    <message>
        <source>縦位置10から12の先指定したすべてのﾏｯﾌﾟｷｬﾗを消す。</source>
        <translation>Clears every map tile given earlier from row 10 to 12.</translation>
    </message>
    <message>
        <source>横に並んだ?ﾌﾞﾛｯｸ(ｺｲﾝ、縦位置3)</source>
        <translation>Row of ? blocks (coin, row 3)</translation>
    </message>
    <message>
        <source>横に並んだ?ﾌﾞﾛｯｸ(ｺｲﾝ、縦位置7)</source>
        <translation>Row of ? blocks (coin, row 7)</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞ</source>
        <translation>Page skip command</translation>
    </message>
    <message>
        <source>指定ﾍﾟｰｼﾞまでﾏｯﾌﾟを送る。</source>
        <translation>Moves the map on to the given page.</translation>
    </message>
    <message>
        <source>逆L字型土管</source>
        <translation>Reverse-L pipe</translation>
    </message>
    <message>
        <source>ﾎﾟｰﾙ</source>
        <translation>Flagpole</translation>
    </message>
    <message>
        <source>やたらと使用しない事。1ﾙｰﾑに2回以上使用すると暴走しやすくなるので注意。</source>
        <translation>Do not use it freely: more than once in a room easily makes the game run away.</translation>
    </message>
    <message>
        <source>ﾊﾝﾏｰ</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>縦位置6固定、偶数ﾍﾟｰｼﾞに設置しないと橋が落ちない。</source>
        <translation>Row 6 fixed; the bridge falls only when placed on an even page.</translation>
    </message>
    <message>
        <source>斜めのﾛｰﾌﾟ</source>
        <translation>Diagonal rope</translation>
    </message>
    <message>
        <source>縦位置7固定</source>
        <translation>Row 7 fixed</translation>
    </message>
    <message>
        <source>ｸｯﾊﾟの橋</source>
        <translation>Bowser&apos;s bridge</translation>
    </message>
    <message>
        <source>縦位置8、長さ13固定、偶数ﾍﾟｰｼﾞに設置しないと橋が落ちない。</source>
        <translation>Row 8 and length 13 fixed; the bridge falls only when placed on an even page.</translation>
    </message>
    <message>
        <source>画面ｽｸﾛｰﾙをとめる(ﾜｰﾌﾟｿﾞ-ﾝ)</source>
        <translation>Stop scrolling (warp zone)</translation>
    </message>
    <message>
        <source>画面ｽｸﾛｰﾙをとめる</source>
        <translation>Stop scrolling</translation>
    </message>
    <message>
        <source>赤いﾌﾟｸﾌﾟｸ(空飛び)</source>
        <translation>Red Cheep Cheep (flying)</translation>
    </message>
    <message>
        <source>連続出現ｷｬﾗを出なくする</source>
        <translation>Stop continuous enemies</translation>
    </message>
    <message>
        <source>連続出現ｷｬﾗを出した後、暴走を防ぐためにﾎﾟｰﾙを出す前に指定。</source>
        <translation>After continuous enemies, give this before the flagpole to keep the game from running away.</translation>
    </message>
    <message>
        <source>ﾙｰﾌﾟｺﾏﾝﾄﾞ</source>
        <translation>Loop command</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞとｾｯﾄでﾙｰﾌﾟを形成する。</source>
        <translation>Forms a loop together with a page skip command.</translation>
    </message>
    <message>
        <source>基本ﾌﾞﾛｯｸと景色の変更</source>
        <translation>Change of base blocks and scenery</translation>
    </message>
    <message>
        <source>背景の変更</source>
        <translation>Change of background</translation>
    </message>
    <message>
        <source>ﾘﾌﾄの縦ﾛｰﾌﾟ</source>
        <translation>Vertical rope of a lift</translation>
    </message>
    <message>
        <source>縦位置0、長さ13固定。指定横位置において、先指定したすべてのﾏｯﾌﾟｷｬﾗを消す。</source>
        <translation>Row 0 and length 13 fixed. Clears every map tile given earlier at the given column.</translation>
    </message>
    <message>
        <source>天秤ﾘﾌﾄの縦ﾛｰﾌﾟ</source>
        <translation>Vertical rope of a balance lift</translation>
    </message>
    <message>
        <source>縦位置1固定。指定横位置において、先指定したすべてのﾏｯﾌﾟｷｬﾗを消す。</source>
        <translation>Row 1 fixed. Clears every map tile given earlier at the given column.</translation>
    </message>
    <message>
        <source>城</source>
        <translation>Castle</translation>
    </message>
    <message>
        <source>やたらと使用しないこと。多く使用すると暴走しやすくなる。</source>
        <translation>Do not use it freely: many of them easily make the game run away.</translation>
    </message>
    <message>
        <source>幅n,高さnの階段</source>
        <translation>Stairs of width n, height n</translation>
    </message>
    <message>
        <source>幅9、高さ8の階段</source>
        <translation>Stairs of width 9, height 8</translation>
    </message>
    <message>
        <source>長さを0以外に設定すると、後のｴﾘｱの表示がおかしくなります。</source>
        <translation>A length other than 0 spoils the display of the following area.</translation>
    </message>
    <message>
        <source>長い逆L字土管</source>
        <translation>Long reverse-L pipe</translation>
    </message>
    <message>
        <source>縦に並んだ丸ｷｬﾗ</source>
        <translation>Vertical round objects</translation>
    </message>
    <message>
        <source>ﾂﾀのようにつかまって上下移動が可能。縦位置2固定</source>
        <translation>Can be climbed up and down like a vine. Row 2 fixed</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>出現位置</source>
        <translation>Start position</translation>
    </message>
    <message>
        <source>初期背景</source>
        <translation>Initial background</translation>
    </message>
    <message>
        <source>面設定</source>
        <translation>Platform style</translation>
    </message>
    <message>
        <source>初期景色</source>
        <translation>Initial scenery</translation>
    </message>
    <message>
        <source>初期基本ﾌﾞﾛｯｸ</source>
        <translation>Initial base blocks</translation>
    </message>
    <message>
        <source>無し</source>
        <translation>None</translation>
    </message>
    <message>
        <source>高さ-1、横位置1.5</source>
        <translation>Height -1, column 1.5</translation>
    </message>
    <message>
        <source>ｴﾘｱの始まり：×。他ﾙｰﾑからの移動：高さ-1、横位置1.5</source>
        <translation>Area start: x. From another room: height -1, column 1.5</translation>
    </message>
    <message>
        <source>高さ10、横位置1.5</source>
        <translation>Height 10, column 1.5</translation>
    </message>
    <message>
        <source>高さ4 、横位置1.5</source>
        <translation>Height 4, column 1.5</translation>
    </message>
    <message>
        <source>高さ10、横位置1.5(自動歩行)</source>
        <translation>Height 10, column 1.5 (walking in)</translation>
    </message>
    <message>
        <source>青空</source>
        <translation>Blue sky</translation>
    </message>
    <message>
        <source>海</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>城壁</source>
        <translation>Castle wall</translation>
    </message>
    <message>
        <source>高さ11の川</source>
        <translation>River of height 11</translation>
    </message>
    <message>
        <source>夜</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>緑色の背景色(土管や山などを白に変更)</source>
        <translation>Green background (pipes, hills and so on white)</translation>
    </message>
    <message>
        <source>青い背景色を黒に、緑色の背景色を白に変更</source>
        <translation>Blue background black, green background white</translation>
    </message>
    <message>
        <source>青い背景色を黒に、緑色の背景色を白に、茶色を白に変更</source>
        <translation>Blue background black, green background white, brown white</translation>
    </message>
    <message>
        <source>緑色のｱｽﾚﾁｯｸ面</source>
        <translation>Green athletic style</translation>
    </message>
    <message>
        <source>橙色のｱｽﾚﾁｯｸ面</source>
        <translation>Orange athletic style</translation>
    </message>
    <message>
        <source>大砲面</source>
        <translation>Cannon style</translation>
    </message>
    <message>
        <source>雲面</source>
        <translation>Cloud style</translation>
    </message>
    <message>
        <source>空</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>山</source>
        <translation>Hills</translation>
    </message>
    <message>
        <source>柵のある庭</source>
        <translation>Garden with fences</translation>
    </message>
    <message>
        <source>ﾌﾞﾛｯｸ無し</source>
        <translation>No blocks</translation>
    </message>
    <message>
        <source>地面にﾌﾞﾛｯｸ</source>
        <translation>Blocks on the ground</translation>
    </message>
    <message>
        <source>地面と天井にﾌﾞﾛｯｸ</source>
        <translation>Blocks on the ground and ceiling</translation>
    </message>
    <message>
        <source>地面と天井(3)にﾌﾞﾛｯｸ</source>
        <translation>Blocks on the ground and ceiling (3)</translation>
    </message>
    <message>
        <source>地面と天井(4)にﾌﾞﾛｯｸ</source>
        <translation>Blocks on the ground and ceiling (4)</translation>
    </message>
    <message>
        <source>地面と天井(8)にﾌﾞﾛｯｸ</source>
        <translation>Blocks on the ground and ceiling (8)</translation>
    </message>
    <message>
        <source>地面(4)と天井にﾌﾞﾛｯｸ</source>
        <translation>Blocks on the ground (4) and ceiling</translation>
    </message>
    <message>
        <source>地面(4)と天井(3)にﾌﾞﾛｯｸ</source>
        <translation>Blocks on the ground (4) and ceiling (3)</translation>
    </message>
    <message>
        <source>地面(4)と天井(4)にﾌﾞﾛｯｸ</source>
        <translation>Blocks on the ground (4) and ceiling (4)</translation>
    </message>
    <message>
        <source>地面(5)と天井にﾌﾞﾛｯｸ</source>
        <translation>Blocks on the ground (5) and ceiling</translation>
    </message>
    <message>
        <source>天井にﾌﾞﾛｯｸ</source>
        <translation>Blocks on the ceiling</translation>
    </message>
    <message>
        <source>地面(5)と天井(4)にﾌﾞﾛｯｸ</source>
        <translation>Blocks on the ground (5) and ceiling (4)</translation>
    </message>
    <message>
        <source>地面(8)と天井にﾌﾞﾛｯｸ</source>
        <translation>Blocks on the ground (8) and ceiling</translation>
    </message>
    <message>
        <source>地面と天井とその間(5)にﾌﾞﾛｯｸ</source>
        <translation>Blocks on the ground, ceiling and between (5)</translation>
    </message>
    <message>
        <source>地面と天井とその間(4)にﾌﾞﾛｯｸ</source>
        <translation>Blocks on the ground, ceiling and between (4)</translation>
    </message>
    <message>
        <source>すべてﾌﾞﾛｯｸ</source>
        <translation>Blocks everywhere</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙが見つかりません。</source>
        <translation>The file cannot be found.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙの形式にｴﾗｰがあります。</source>
        <translation>The file format has an error.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ名が長すぎます。</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙが外部ｴﾃﾞｨﾀで更新されています。
再ﾛｰﾄﾞしますか。（再ﾛｰﾄﾞすると、未保存の内容は失われます。）</source>
        <translation>The file has been changed by another editor.
Reload it? (Reloading loses unsaved changes.)</translation>
    </message>
    <message>
        <source>IPSまたはBPSのﾊﾟｯﾁではありません。</source>
        <translation>The file is not an IPS or BPS patch.</translation>
    </message>
    <message>
        <source>ﾊﾟｯﾁﾌｧｲﾙが途中で切れています。</source>
        <translation>The patch file is truncated.</translation>
    </message>
    <message>
        <source>ﾊﾟｯﾁﾌｧｲﾙが壊れています。</source>
        <translation>The patch file is damaged.</translation>
    </message>
    <message>
        <source>このﾊﾟｯﾁは別の元のﾌｧｲﾙのためのものです。</source>
        <translation>This patch is for a different original image.</translation>
    </message>
    <message>
        <source>16MiB以上のﾌｧｲﾙはIPSﾊﾟｯﾁにできません。</source>
        <translation>An image of 16 MiB or more cannot be an IPS patch.</translation>
    </message>
    <message>
        <source>ﾊﾟｯﾁのﾌｧｲﾙ名は .ips か .bps で終わる必要があります。</source>
        <translation>A patch file name must end in .ips or .bps.</translation>
    </message>
    <message>
        <source>ﾊﾟｯﾁを保存できません。</source>
        <translation>The patch cannot be saved.</translation>
    </message>
    <message>
        <source>%sを開きました。</source>
        <translation>Opened %s.</translation>
    </message>
    <message>
        <source>%sに保存しました。</source>
        <translation>Saved to %s.</translation>
    </message>
    <message>
        <source>%sから%.4xHﾊﾞｲﾄのCHRROMを読み込みました。</source>
        <translation>Loaded %2$.4xH bytes of CHR ROM from %1$s.</translation>
    </message>
    <message>
        <source>ｷｬﾗｸﾀﾛﾑの読み込み</source>
        <translation>Load Character ROM</translation>
    </message>
    <message>
        <source>ｷｬﾗｸﾀﾛﾑ全体を読み込む。</source>
        <translation>Load the whole character ROM.</translation>
    </message>
    <message>
        <source>ｷｰﾎﾞ-ﾄﾞ入力</source>
        <translation>Keyboard input</translation>
    </message>
    <message>
        <source>ﾀﾞｲｱﾛｸﾞ入力</source>
        <translation>Dialog input</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ｴﾘｱの開始ﾙｰﾑの編集</source>
        <translation>Edit area start rooms</translation>
    </message>
    <message>
        <source>ﾜｰﾙﾄﾞの区分の自動更新</source>
        <translation>Automatic update of the world divisions</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄを送る</source>
        <translation>Send object</translation>
    </message>
    <message>
        <source>ﾙｰﾌﾟの編集(ﾊﾞｲﾅﾘ)</source>
        <translation>Edit loops (binary)</translation>
    </message>
    <message>
        <source>ﾃﾞﾓ ﾚｺｰﾀﾞｰ</source>
        <translation>Demo recorder</translation>
    </message>
    <message>
        <source>送り元のｵﾌﾞｼﾞｪｸﾄは、ﾍﾟｰｼﾞの関係に影響を与えるｵﾌﾞｼﾞｪｸﾄです。</source>
        <translation>The object to send affects the page relations.</translation>
    </message>
    <message>
        <source>送り先のﾍﾟｰｼﾞには、ｵﾌﾞｼﾞｪｸﾄがありません。</source>
        <translation>The destination page has no object.</translation>
    </message>
    <message>
        <source>送り先のﾙｰﾑには、これ以上ｵﾌﾞｼﾞｪｸﾄを送ることができません。</source>
        <translation>No more objects can be sent to the destination room.</translation>
    </message>
    <message>
        <source>長さ%dの%s</source>
        <translation>%2$s of length %1$d</translation>
    </message>
    <message>
        <source>不明なｵﾌﾞｼﾞｪｸﾄ</source>
        <translation>Unknown object</translation>
    </message>
    <message>
        <source>景色:%s ﾌﾞﾛｯｸ:%s</source>
        <translation>Scenery:%s Blocks:%s</translation>
    </message>
    <message>
        <source>背景:%s</source>
        <translation>Background:%s</translation>
    </message>
    <message>
        <source>縦位置0、長さ13のリフトの縦ロープ</source>
        <translation>Vertical rope of a lift at row 0, length 13</translation>
    </message>
    <message>
        <source>長さ%dの城</source>
        <translation>Castle of length %d</translation>
    </message>
    <message>
        <source>幅%d・高さ%dの階段</source>
        <translation>Stairs of width %d, height %d</translation>
    </message>
    <message>
        <source>幅9・高さ8の階段</source>
        <translation>Stairs of width 9, height 8</translation>
    </message>
    <message>
        <source>*幅9・高さ8の階段</source>
        <translation>*Stairs of width 9, height 8</translation>
    </message>
    <message>
        <source>ﾙｰﾑ間移動の命令[%.2xH(%s),w=%d,p=%d]</source>
        <translation>Room transfer[%.2xH(%s),w=%d,p=%d]</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞ : %.2d</source>
        <translation>Page skip command : %.2d</translation>
    </message>
    <message>
        <source>（5-3以降出現）</source>
        <translation> (from 5-3 on)</translation>
    </message>
    <message>
        <source>地上</source>
        <translation>Overworld</translation>
    </message>
    <message>
        <source>地下</source>
        <translation>Underground</translation>
    </message>
    <message>
        <source>mario(ｽﾃｰﾀｽ)</source>
        <translation>mario (status)</translation>
    </message>
    <message>
        <source>mario(2P時のﾀｲﾑｱｯﾌﾟ)</source>
        <translation>mario (time up for 2P)</translation>
    </message>
    <message>
        <source>mario(ｹﾞｰﾑｵｰﾊﾞｰ時)</source>
        <translation>mario (game over)</translation>
    </message>
    <message>
        <source>luigi(ｽﾃｰﾀｽ表示/2P時のﾀｲﾑｱｯﾌﾟ/ｹﾞｰﾑｵｰﾊﾞｰ)</source>
        <translation>luigi (status / time up for 2P / game over)</translation>
    </message>
    <message>
        <source>world  time(ｽﾃｰﾀｽ)</source>
        <translation>world  time (status)</translation>
    </message>
    <message>
        <source>world(ｲﾝﾄﾛ画面)</source>
        <translation>world (intro screen)</translation>
    </message>
    <message>
        <source>著作権表示(ﾀｲﾄﾙ画面)</source>
        <translation>Copyright notice (title screen)</translation>
    </message>
    <message>
        <source>1 player game(ﾀｲﾄﾙ画面)</source>
        <translation>1 player game (title screen)</translation>
    </message>
    <message>
        <source>2 player game(ﾀｲﾄﾙ画面)</source>
        <translation>2 player game (title screen)</translation>
    </message>
    <message>
        <source>ﾜｰﾙﾄﾞ ((ﾜｰﾙﾄﾞ) -1で指定)</source>
        <translation>World (given as (world) - 1)</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞ (ﾙｰﾌﾟｺﾏﾝﾄﾞのあるﾍﾟｰｼﾞの次のﾍﾟｰｼﾞ)</source>
        <translation>Page (the page after the one with the loop command)</translation>
    </message>
    <message>
        <source>縦位置の条件 (上位4ﾋﾞｯﾄで指定。00=-1, 10=0, 20=1, …, f0=15)</source>
        <translation>Row condition (in the upper 4 bits: 00=-1, 10=0, 20=1, ..., f0=15)</translation>
    </message>
    <message>
        <source>戻り位置（地形用ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞの先頭からの0起算によるﾊﾞｲﾄ数）</source>
        <translation>Return position (byte count from the start of the terrain page skip command, from 0)</translation>
    </message>
    <message>
        <source>ﾜｰﾙﾄﾞ7のﾙｰﾌﾟの設定</source>
        <translation>Loop settings of world 7</translation>
    </message>
    <message>
        <source>ﾃﾞﾌｫﾙﾄ</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>ひも</source>
        <translation>Rope</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>改ﾍﾟｰｼﾞﾌﾗｸﾞ</source>
        <translation>New page flag</translation>
    </message>
    <message>
        <source>長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>ﾌﾞﾛｯｸ</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>景色</source>
        <translation>Scenery</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>ﾊﾞｲﾄ目</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>ﾊﾞｲﾅﾘ入力</source>
        <translation>Binary input</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄ</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>5-3以降出現</source>
        <translation>From 5-3 on</translation>
    </message>
    <message>
        <source>ﾙｰﾑ間移動の命令</source>
        <translation>Room transfer</translation>
    </message>
    <message>
        <source>ﾙｰﾑ</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>ﾌﾟﾚﾋﾞｭｰ</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>ｴﾘｱの開始ﾙｰﾑの指定</source>
        <translation>Choose the Area Start Room</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>ﾏｯﾌﾟの種類</source>
        <translation>Map type</translation>
    </message>
    <message>
        <source>途中の開始ﾍﾟｰｼﾞ</source>
        <translation>Halfway start page</translation>
    </message>
    <message>
        <source>全般の設定</source>
        <translation>General Settings</translation>
    </message>
    <message>
        <source>ｸﾘｱｰとなるﾜｰﾙﾄﾞ</source>
        <translation>World to clear</translation>
    </message>
    <message>
        <source>ｶｽﾀﾑ</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄの送り先の指定</source>
        <translation>Choose Where to Send the Object</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>ﾃﾞﾓをﾚｺｰﾃﾞｨﾝｸﾞ中です。残り%uｴﾝﾄﾘｰ</source>
        <translation>Recording the demo: %u entries left</translation>
    </message>
    <message>
        <source>*豆の木</source>
        <translation>*beanstalk</translation>
    </message>
    <message>
        <source>*逆L字型土管</source>
        <translation>*reverse-L pipe</translation>
    </message>
    <message>
        <source>*ﾎﾟｰﾙ</source>
        <translation>*flagpole</translation>
    </message>
    <message>
        <source>*ﾊﾝﾏｰ</source>
        <translation>*axe</translation>
    </message>
    <message>
        <source>*斜めのﾛｰﾌﾟ</source>
        <translation>*diagonal rope</translation>
    </message>
    <message>
        <source>やり直し(&amp;R) %s</source>
        <translation>&amp;Redo %s</translation>
    </message>
    <message>
        <source>このﾍﾟｰｼﾞにはｵﾌﾞｼﾞｪｸﾄがあります。ｵﾌﾞｼﾞｪｸﾄごと削除しますか？</source>
        <translation>This page holds objects. Delete them with the page?</translation>
    </message>
    <message>
        <source>編集: やり直し</source>
        <translation>Edit: Redo</translation>
    </message>
    <message>
        <source>編集: やり直し(2)</source>
        <translation>Edit: Redo (second key)</translation>
    </message>
    <message>
        <source>編集: 切り取り</source>
        <translation>Edit: Cut</translation>
    </message>
    <message>
        <source>編集: ｺﾋﾟｰ</source>
        <translation>Edit: Copy</translation>
    </message>
    <message>
        <source>編集: 貼り付け</source>
        <translation>Edit: Paste</translation>
    </message>
    <message>
        <source>編集: ｵﾌﾞｼﾞｪｸﾄの削除</source>
        <translation>Edit: Delete objects</translation>
    </message>
    <message>
        <source>編集: ｵﾌﾞｼﾞｪｸﾄの追加</source>
        <translation>Edit: Insert object</translation>
    </message>
    <message>
        <source>編集: ﾍﾟｰｼﾞの挿入</source>
        <translation>Edit: Insert page</translation>
    </message>
    <message>
        <source>編集: ﾍﾟｰｼﾞの削除</source>
        <translation>Edit: Remove page</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>切り取り(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>ｺﾋﾟｰ(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄの削除(&amp;D)</source>
        <translation>&amp;Delete objects</translation>
    </message>
    <message>
        <source>ここにｵﾌﾞｼﾞｪｸﾄを追加(&amp;I)...</source>
        <translation>&amp;Insert an object here...</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞの挿入(&amp;G)</source>
        <translation>Insert pa&amp;ge</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞの削除(&amp;M)</source>
        <translation>Re&amp;move page</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄの削除</source>
        <translation>Delete objects</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄの追加</source>
        <translation>Insert object</translation>
    </message>
    <message>
        <source>切り取り</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞの挿入</source>
        <translation>Insert page</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞの削除</source>
        <translation>Remove page</translation>
    </message>
    <message>
        <source>対象のｵﾌﾞｼﾞｪｸﾄがありません。</source>
        <translation>There is no such object.</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀ領域の空きが足りません。あと%uﾊﾞｲﾄ必要です。</source>
        <translation>Not enough free space in the level data: %u more bytes are needed.</translation>
    </message>
    <message>
        <source>ﾘｽﾄが255ﾊﾞｲﾄを%uﾊﾞｲﾄ超えてしまいます。</source>
        <translation>The list would exceed 255 bytes by %u bytes.</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞの構造を保てません(ﾍﾟｰｼﾞ ｽｷｯﾌﾟの届かないﾍﾟｰｼﾞです)。</source>
        <translation>The page structure cannot be kept (a page-skip cannot reach that page).</translation>
    </message>
    <message>
        <source>このﾙｰﾑのﾘｽﾄはﾃﾞｰﾀ領域の中に正しく収まっていません。</source>
        <translation>This room&apos;s list does not lie properly inside the level data.</translation>
    </message>
    <message>
        <source>このﾍﾟｰｼﾞにはｵﾌﾞｼﾞｪｸﾄがあります。</source>
        <translation>This page holds objects.</translation>
    </message>
    <message>
        <source>このﾘｽﾄに追加できるｵﾌﾞｼﾞｪｸﾄではありません。</source>
        <translation>These bytes are no object that can be added to this list.</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄのﾃｷｽﾄを読めません。%s</source>
        <translation>Cannot read the object text. %s</translation>
    </message>
    <message>
        <source>地形と敵の間では貼り付けられません。</source>
        <translation>Terrain and enemies cannot be pasted into each other.</translation>
    </message>
    <message>
        <source>1行目が terrain でも enemies でもありません。</source>
        <translation>The first line is neither terrain nor enemies.</translation>
    </message>
    <message>
        <source>%d行目: %s</source>
        <translation>Line %d: %s</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄがありません。</source>
        <translation>No objects.</translation>
    </message>
    <message>
        <source>空き %uﾊﾞｲﾄ  地形 %u/%u  敵 %u/%u</source>
        <translation>%u bytes free  terrain %u/%u  enemies %u/%u</translation>
    </message>
    <message>
        <source>全体図</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>前回の終了時に保存されていない変更がありました。
%s
復元しますか？</source>
        <translation>Unsaved changes were left when the program last ended.
%s
Restore them?</translation>
    </message>
    <message>
        <source>%sの未保存の変更を復元しました。</source>
        <translation>Restored the unsaved changes of %s.</translation>
    </message>
    <message>
        <source>このﾌｧｲﾙの前回の保存は中断されました。
保存前の内容をﾊﾞｯｸｱｯﾌﾟから戻しますか？</source>
        <translation>The last save of this file was interrupted.
Restore the content from before that save from its backup?</translation>
    </message>
    <message>
        <source>ﾊﾞｯｸｱｯﾌﾟから戻せません。</source>
        <translation>Cannot restore from the backup.</translation>
    </message>
    <message>
        <source>%s: 16進数の値を%u個、空白で区切って入力してください。</source>
        <translation>%s: enter %u hexadecimal values separated by blanks.</translation>
    </message>
    <message>
        <source>この文字列は%d文字までです（入力は%d文字）。</source>
        <translation>This string holds %d characters (%d entered).</translation>
    </message>
    <message>
        <source>入力された数値が正しくないか範囲外です。</source>
        <translation>A number is not valid or out of range.</translation>
    </message>
    <message>
        <source>%sを開けません。</source>
        <translation>Cannot open %s.</translation>
    </message>
    <message>
        <source>%sに保存できません。</source>
        <translation>Cannot save to %s.</translation>
    </message>
    <message>
        <source>ﾃｽﾄﾌﾟﾚｲ開始 (ﾙｰﾑ %.2XH)</source>
        <translation>Test play started (room %.2XH)</translation>
    </message>
    <message>
        <source>通常ｽﾀｰﾄ</source>
        <translation>Normal start</translation>
    </message>
    <message>
        <source>ｽﾃｰﾄをｾｰﾌﾞしました。</source>
        <translation>State saved.</translation>
    </message>
    <message>
        <source>ｽﾃｰﾄをﾛｰﾄﾞしました。</source>
        <translation>State loaded.</translation>
    </message>
    <message>
        <source>編集を拒否: %s</source>
        <translation>Edit refused: %s</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄを送りました (ﾙｰﾑ %.2XH, ﾍﾟｰｼﾞ %u)</source>
        <translation>Object sent (room %.2XH, page %u)</translation>
    </message>
    <message>
        <source>ﾎﾟｰｽﾞ中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>ﾐｭｰﾄ</source>
        <translation>Muted</translation>
    </message>
    <message>
        <source>巻き戻し中</source>
        <translation>Rewinding</translation>
    </message>
    <message>
        <source>早送り x%d</source>
        <translation>Fast-forward x%d</translation>
    </message>
    <message>
        <source>早送り 最大</source>
        <translation>Fast-forward, full speed</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄ %d: 空</source>
        <translation>Slot %d: empty</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄ %d: %d秒前</source>
        <translation>Slot %d: %d s ago</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄ %d: %d分前</source>
        <translation>Slot %d: %d min ago</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄ %d: %d時間前</source>
        <translation>Slot %d: %d h ago</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄ %d: ﾌｧｲﾙ</source>
        <translation>Slot %d: file</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄのﾌｧｲﾙ %s に書き込めません。</source>
        <translation>Cannot write the slot file %s.</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄのﾌｧｲﾙ %s を読めません。</source>
        <translation>Cannot read the slot file %s.</translation>
    </message>
    <message>
        <source>ｽﾛｯﾄのﾌｧｲﾙ %s はﾛｰﾄﾞできません: %s</source>
        <translation>The slot file %s cannot be loaded: %s</translation>
    </message>
    <message>
        <source>ｾｰﾌﾞﾃﾞｰﾀではありません。</source>
        <translation>it is not a saved state.</translation>
    </message>
    <message>
        <source>このﾌﾟﾛｸﾞﾗﾑの知らない新しい形式です。</source>
        <translation>it has a newer format than this program knows.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙが壊れています。</source>
        <translation>the file is damaged.</translation>
    </message>
    <message>
        <source>別のROMｲﾒｰｼﾞのｾｰﾌﾞﾃﾞｰﾀです。</source>
        <translation>it belongs to another ROM image.</translation>
    </message>
    <message>
        <source>%s に保存しました。</source>
        <translation>Saved to %s.</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝｼｮｯﾄ %s を保存できません: %s</source>
        <translation>Cannot save the screenshot %s: %s</translation>
    </message>
    <message>
        <source>音声を出さない。</source>
        <translation>No sound.</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄﾋﾞｭｰとﾘｽﾄがｱｸﾃｨﾌﾞでもｹﾞｰﾑを止めない。</source>
        <translation>Keep the game running while the object view or list is active.</translation>
    </message>
    <message>
        <source>ｾｰﾌﾞﾃﾞｰﾀをROMｲﾒｰｼﾞのそばにﾌｧｲﾙでも保存する。</source>
        <translation>Also keep saved states as files beside the ROM image.</translation>
    </message>
    <message>
        <source>早送りの速さ</source>
        <translation>Fast-forward speed</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Full speed</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝｼｮｯﾄの保存先</source>
        <translation>Screenshot folder</translation>
    </message>
    <message>
        <source>参照...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>ﾏｯﾌﾟ画像の書き出し</source>
        <translation>Export map image</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄの印</source>
        <translation>Object marks</translation>
    </message>
    <message>
        <source>ｸﾞﾘｯﾄﾞ</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>ｽﾌﾟﾗｲﾄ</source>
        <translation>Sprites</translation>
    </message>
    <message>
        <source>%s に書きこめません。</source>
        <translation>Cannot write %s.</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ操作</source>
        <translation>Play controls</translation>
    </message>
    <message>
        <source>ﾎﾟｰｽﾞ</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>ｺﾏ送り</source>
        <translation>Frame advance</translation>
    </message>
    <message>
        <source>早送り(押している間)</source>
        <translation>Fast-forward (while held)</translation>
    </message>
    <message>
        <source>巻き戻し(押している間)</source>
        <translation>Rewind (while held)</translation>
    </message>
    <message>
        <source>次のｽﾛｯﾄ</source>
        <translation>Next slot</translation>
    </message>
    <message>
        <source>前のｽﾛｯﾄ</source>
        <translation>Previous slot</translation>
    </message>
    <message>
        <source>ﾘｾｯﾄ</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝｼｮｯﾄ</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>音声のｵﾝ/ｵﾌ</source>
        <translation>Sound on/off</translation>
    </message>
    <message>
        <source>ﾏｯﾌﾟ画像の書き出し(&amp;M)...</source>
        <translation>Export map image...</translation>
    </message>
    <message>
        <source>拡大(&amp;I)</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>縮小(&amp;O)</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>全体図(&amp;W)</source>
        <translation>Room overview</translation>
    </message>
    <message>
        <source>ﾎﾟｰｽﾞ(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>ｺﾏ送り(&amp;F)</source>
        <translation>&amp;Frame advance</translation>
    </message>
    <message>
        <source>早送り(&amp;W)</source>
        <translation>Fast-for&amp;ward</translation>
    </message>
    <message>
        <source>1秒巻き戻す(&amp;R)</source>
        <translation>&amp;Rewind one second</translation>
    </message>
    <message>
        <source>次のｽﾛｯﾄ(&amp;N)</source>
        <translation>&amp;Next slot</translation>
    </message>
    <message>
        <source>前のｽﾛｯﾄ(&amp;V)</source>
        <translation>Pre&amp;vious slot</translation>
    </message>
    <message>
        <source>ﾘｾｯﾄ(&amp;T)</source>
        <translation>Rese&amp;t</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝｼｮｯﾄ(&amp;I)</source>
        <translation>Screenshot (&amp;I)</translation>
    </message>
    <message>
        <source>ﾐｭｰﾄ(&amp;M)</source>
        <translation>&amp;Mute</translation>
    </message>
    <message>
        <source>PNG画像 (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞは開けません。</source>
        <translation>A folder cannot be opened.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを読む権限がありません。</source>
        <translation>No permission to read the file.</translation>
    </message>
    <message>
        <source>ｼﾝﾎﾞﾘｯｸﾘﾝｸが循環しています。</source>
        <translation>The symbolic links form a loop.</translation>
    </message>
    <message>
        <source>ｼﾝﾎﾞﾘｯｸﾘﾝｸの先にﾌｧｲﾙがありません。</source>
        <translation>The symbolic link points to a missing file.</translation>
    </message>
    <message>
        <source>通常のﾌｧｲﾙではありません（ﾊﾟｲﾌﾟやﾃﾞﾊﾞｲｽは開けません）。</source>
        <translation>Not a regular file (pipes and devices cannot be opened).</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙが大きすぎます。</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを読み込めません。</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>iNES形式のﾌｧｲﾙではありません。</source>
        <translation>This is not an iNES file.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙの大きさは%lluﾊﾞｲﾄですが、%lluﾊﾞｲﾄ必要です。</source>
        <translation>The file has %llu bytes; %llu are needed.</translation>
    </message>
    <message>
        <source>ﾏｯﾊﾟｰ%u、PRG ROM %u×16KB、CHR ROM %u×8KBのｲﾒｰｼﾞです（ﾏｯﾊﾟｰ0、PRG ROM 2×16KB、CHR ROM 1×8KBが必要です）。</source>
        <translation>Mapper %u, PRG ROM %u x 16 KB, CHR ROM %u x 8 KB (needed: mapper 0, 2 x 16 KB, 1 x 8 KB).</translation>
    </message>
    <message>
        <source>ﾐﾗｰﾘﾝｸﾞが水平です（垂直ﾐﾗｰﾘﾝｸﾞが必要です）。</source>
        <translation>Horizontal mirroring (vertical mirroring is needed).</translation>
    </message>
    <message>
        <source>ﾘｽﾄの終端になる値は書き込めません。</source>
        <translation>A value that reads as the list&apos;s end is not written.</translation>
    </message>
    <message>
        <source>ﾚｺｰﾄﾞの長さは変えられません。</source>
        <translation>A record&apos;s length cannot change.</translation>
    </message>
    <message>
        <source>ﾙｰﾑのﾃﾞｰﾀ領域を越えるので書き込めません。</source>
        <translation>The write would go past the room&apos;s data.</translation>
    </message>
    <message>
        <source>ｱﾄﾞﾚｽ空間を越えるので書き込めません。</source>
        <translation>The write would go past the address space.</translation>
    </message>
    <message>
        <source>%lldから%lldまでの数を入力してください。</source>
        <translation>Enter a number from %lld to %lld.</translation>
    </message>
    <message>
        <source>ﾙｰﾑ番号を16進数で入力してください。</source>
        <translation>Enter the room number in hexadecimal.</translation>
    </message>
    <message>
        <source>種類を選んでください。</source>
        <translation>Choose a type.</translation>
    </message>
    <message>
        <source>ﾊﾞｲﾄを16進数で入力してください。</source>
        <translation>Enter the bytes in hexadecimal.</translation>
    </message>
    <message>
        <source>送り先のﾙｰﾑ(16進数)かﾍﾟｰｼﾞ(10進数)が正しくありません。</source>
        <translation>The destination room (hex) or page (decimal) is not valid.</translation>
    </message>
    <message>
        <source>入力されていない欄か範囲外の値があります。</source>
        <translation>A field is empty or out of range.</translation>
    </message>
    <message>
        <source>ﾛﾑが読み込まれていません。</source>
        <translation>No ROM image is loaded.</translation>
    </message>
    <message>
        <source>このﾛﾑは既に拡張されています。</source>
        <translation>This image is already expanded.</translation>
    </message>
    <message>
        <source>拡張できるのはﾏｯﾊﾟｰ0、PRG 32KB、CHR 8KB、ﾄﾚｰﾅｰなしのﾛﾑだけです。</source>
        <translation>Only mapper-0 images with 32 KiB PRG, 8 KiB CHR and no trainer can be expanded.</translation>
    </message>
    <message>
        <source>ﾌﾟﾛｸﾞﾗﾑがｹﾞｰﾑのものと異なるため拡張できません。（ｽﾃｰｼﾞﾃﾞｰﾀ以外が変更されています。）</source>
        <translation>The program differs from the game&apos;s outside the level data, so the image cannot be expanded.</translation>
    </message>
    <message>
        <source>ｽﾃｰｼﾞﾃﾞｰﾀを読む命令(%.4XH)がｹﾞｰﾑのものと異なるため拡張できません。</source>
        <translation>The instruction that reads the level data (at %.4X) differs from the game&apos;s, so the image cannot be expanded.</translation>
    </message>
    <message>
        <source>PRGの大きさは64KBか128KBです。</source>
        <translation>The PRG size must be 64 or 128 KiB.</translation>
    </message>
    <message>
        <source>ﾛﾑを拡張しました。（PRG %uKB、ｽﾃｰｼﾞﾃﾞｰﾀ用に%uﾊﾞｲﾄ）</source>
        <translation>Expanded the image (PRG %u KiB, %u bytes for level data).</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄを削除するか、ﾛﾑを拡張して空きを作ってください。</source>
        <translation> Delete objects, or expand the ROM to make room.</translation>
    </message>
    <message>
        <source>どのﾃﾞｰﾀ ﾊﾞﾝｸにもこのﾘｽﾄの入る空きがありません。あと%uﾊﾞｲﾄ必要です。</source>
        <translation>No data bank has room for this list: %u more bytes are needed.</translation>
    </message>
    <message>
        <source>PNGﾌｧｲﾙを書き込めません。</source>
        <translation>cannot write the PNG file</translation>
    </message>
    <message>
        <source>使い方: brickwright-cli COMMAND ARGUMENTS...</source>
        <translation>usage: brickwright-cli COMMAND ARGUMENTS...</translation>
    </message>
    <message>
        <source>使い方: brickwright-cli %s %s</source>
        <translation>usage: brickwright-cli %s %s</translation>
    </message>
    <message>
        <source>ｺﾏﾝﾄﾞ:</source>
        <translation>commands:</translation>
    </message>
    <message>
        <source>ﾍｯﾀﾞｰの情報、ﾄﾚｰﾅｰとﾜｰﾙﾄﾞ数</source>
        <translation>header facts, trainer and the number of worlds</translation>
    </message>
    <message>
        <source>ﾙｰﾑ選択と同じﾙｰﾑの一覧と、各ﾙｰﾑのﾃﾞｰﾀ</source>
        <translation>the room list as the room selection shows it, and every room&apos;s data</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑの20個の文字列（文字列ﾀﾞｲｱﾛｸﾞと同じ表記）</source>
        <translation>the game&apos;s twenty text strings, decoded as the string dialog shows them</translation>
    </message>
    <message>
        <source>城のﾙｰﾌﾟのﾃｰﾌﾞﾙ（ﾙｰﾌﾟﾀﾞｲｱﾛｸﾞと同じ16進の表記）</source>
        <translation>the castle loop tables in the loop dialog&apos;s hexadecimal form</translation>
    </message>
    <message>
        <source>ﾙｰﾑの地形（または敵）ｵﾌﾞｼﾞｪｸﾄ（ｵﾌﾞｼﾞｪｸﾄﾘｽﾄと同じ表記）</source>
        <translation>a room&apos;s terrain (or enemy) objects as the object list shows them</translation>
    </message>
    <message>
        <source>1ﾍﾟｰｼﾞ分の256 x 224の画像（ｵﾌﾞｼﾞｪｸﾄﾋﾞｭｰと同じ表示）</source>
        <translation>the 256 x 224 picture of one page, as the object view shows it</translation>
    </message>
    <message>
        <source>ﾙｰﾑの全ﾍﾟｰｼﾞを横に並べた画像（--marks で13-15行の帯を加える）</source>
        <translation>every page of the room side by side (--marks adds the rows 13-15 band)</translation>
    </message>
    <message>
        <source>ｽﾃｰｼﾞﾃﾞｰﾀの空きﾊﾞｲﾄと、各ﾙｰﾑのﾘｽﾄの大きさ</source>
        <translation>the free bytes of the level data and every room&apos;s list sizes</translation>
    </message>
    <message>
        <source>ｵﾌﾞｼﾞｪｸﾄの削除・挿入・貼り付けとﾍﾟｰｼﾞの挿入・削除を順に行い、すべて成功したときだけOUT.nesを書く（--delete、--insert、--paste の後の --enemies は敵のﾘｽﾄが対象）</source>
        <translation>deletes, inserts and pastes objects and inserts or removes pages, in order; writes OUT.nes only when all succeed (--enemies after --delete, --insert or --paste works on the enemy list)</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀと同じ始め方でｳｨﾝﾄﾞｳなしにﾃｽﾄﾌﾟﾚｲし、最後の画面（とRAM、音）を書く</source>
        <translation>a test play without a window, as the editor starts it; writes the last frame (and the RAM, the sound)</translation>
    </message>
    <message>
        <source>ORIGINALからのEDITEDの違いをBPSまたはIPSのﾊﾟｯﾁとして書く</source>
        <translation>writes the differences of EDITED from ORIGINAL as a BPS or IPS patch</translation>
    </message>
    <message>
        <source>ORIGINALにﾊﾟｯﾁを当てたものを書く</source>
        <translation>writes ORIGINAL with the patch applied</translation>
    </message>
    <message>
        <source>ｽﾃｰｼﾞ用の余地があるﾏｯﾊﾟｰ4のｶｰﾄﾘｯｼﾞ（PRG 64KiB、または128）にしたｲﾒｰｼﾞ</source>
        <translation>the image as a mapper-4 cartridge (64 KiB PRG, or 128) with room for levels</translation>
    </message>
    <message>
        <source>ROMはｹﾞｰﾑのiNESｲﾒｰｼﾞ、ROOMは16進のﾙｰﾑ番号（例: 25）、PAGEは0-255。
WHEREはﾙｰﾑ一覧の名前のｽﾃｰｼﾞ（例: 5-3）かﾙｰﾑ番号。入力のFILEは1ﾌﾚｰﾑ1行で、押しているﾎﾞﾀﾝを書く
（A B Select Start Up Down Left Right、または U D L R。何も押さないﾌﾚｰﾑは -）。</source>
        <translation>ROM is an iNES image of the game; ROOM is a hexadecimal room id (e.g. 25); PAGE is 0-255.
WHERE is a level as the room list names it (e.g. 5-3) or a room id. An input FILE has a line
per frame with the buttons held (A B Select Start Up Down Left Right, or U D L R; - for none).</translation>
    </message>
    <message>
        <source>--lang ja|en（どこに置いてもよい）で名前とﾒｯｾｰｼﾞの言語を選ぶ（既定: ｴﾃﾞｨﾀでの選択、なければｼｽﾃﾑのﾛｹｰﾙ）。</source>
        <translation>--lang ja|en anywhere chooses the language of names and messages (default: the editor&apos;s choice,
else the system&apos;s locale).</translation>
    </message>
    <message>
        <source>「%s」というｺﾏﾝﾄﾞはありません（--help を参照）。</source>
        <translation>unknown command &quot;%s&quot; (see --help)</translation>
    </message>
    <message>
        <source>%s には値が必要です。</source>
        <translation>%s needs a value</translation>
    </message>
    <message>
        <source>%s にはﾌｧｲﾙ名が必要です。</source>
        <translation>%s needs a file name</translation>
    </message>
    <message>
        <source>--lang には ja か en を指定してください。</source>
        <translation>--lang takes ja or en</translation>
    </message>
    <message>
        <source>16進のﾊﾞｲﾄ列ではありません（例: &quot;39 03&quot;）。</source>
        <translation>not hexadecimal bytes (e.g. &quot;39 03&quot;)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを書き込めません。</source>
        <translation>cannot write the file</translation>
    </message>
    <message>
        <source>-o OUT.nes が必要です。</source>
        <translation>needs -o OUT.nes</translation>
    </message>
    <message>
        <source>-o で書き込むﾌｧｲﾙを指定してください。</source>
        <translation>-o names the file to write</translation>
    </message>
    <message>
        <source>動作は create か apply です。</source>
        <translation>the action is create or apply</translation>
    </message>
    <message>
        <source>ｽﾃｰｼﾞ（ﾜｰﾙﾄﾞ-ｴﾘｱ、例: 5-3）でもﾙｰﾑ番号でもありません。</source>
        <translation>not a level (world-area, e.g. 5-3) nor a room id</translation>
    </message>
    <message>
        <source>このｲﾒｰｼﾞのﾙｰﾑ一覧にそのｽﾃｰｼﾞはありません（rooms ｺﾏﾝﾄﾞを参照）。</source>
        <translation>the room list of this image has no such level (see the rooms command)</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰの状態（small、big、fire）ではありません。</source>
        <translation>not a player state (small, big or fire)</translation>
    </message>
    <message>
        <source>入力ﾌｧｲﾙを読み込めません。</source>
        <translation>cannot read the input file</translation>
    </message>
    <message>
        <source>中間地点のﾍﾟｰｼﾞがあるのはｴﾘｱ自身のﾙｰﾑだけです。</source>
        <translation>only an area&apos;s own room has a halfway page</translation>
    </message>
    <message>
        <source>WAVﾌｧｲﾙを書き込めません。</source>
        <translation>cannot write the WAV file</translation>
    </message>
    <message>
        <source>RAMﾌｧｲﾙを書き込めません。</source>
        <translation>cannot write the RAM file</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞ番号（0-255）ではありません。</source>
        <translation>not a page number (0-255)</translation>
    </message>
    <message>
        <source>ﾃｽﾄﾌﾟﾚｲを開始できませんでした。</source>
        <translation>the test play could not be started</translation>
    </message>
    <message>
        <source>PNGﾌｧｲﾙを書き込めません（元のままです）。</source>
        <translation>cannot write the PNG file (left unchanged)</translation>
    </message>
    <message>
        <source>このｲﾒｰｼﾞのﾙｰﾑではありません（16進のﾙｰﾑ番号、例: 25）。</source>
        <translation>not a room of this image (a hexadecimal room id, e.g. 25)</translation>
    </message>
    <message>
        <source>ﾛﾑの拡張</source>
        <translation>Expand ROM</translation>
    </message>
    <message>
        <source>ﾛﾑをﾏｯﾊﾟｰ4（MMC3）のｶｰﾄﾘｯｼﾞに拡張します。PRGは64KB（または128KB）になり、8KBのPRG RAMが付きます。ｽﾃｰｼﾞﾃﾞｰﾀには30KB以上の空きができます。

ｹﾞｰﾑはこれまでどおりに動きます。拡張は元に戻すことができます。

拡張したﾛﾑは、MMC3に対応したｴﾐｭﾚｰﾀや基板で動きます。

ﾛﾑを拡張しますか？</source>
        <translation>Expands the image into a mapper 4 (MMC3) cartridge: 64 KiB of PRG (or 128 KiB) with 8 KiB of PRG RAM, and more than 30 KiB free for levels.

The game plays as before. The expansion can be undone.

The expanded image runs on any MMC3-capable emulator or board.

Expand the image?</translation>
    </message>
    <message>
        <source>PRGの大きさ</source>
        <translation>PRG size</translation>
    </message>
    <message>
        <source>64KB</source>
        <translation>64 KiB</translation>
    </message>
    <message>
        <source>128KB</source>
        <translation>128 KiB</translation>
    </message>
    <message>
        <source>ﾍｯﾀﾞｰ</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>NES 2.0</source>
        <translation>NES 2.0</translation>
    </message>
    <message>
        <source>iNES 1.0</source>
        <translation>iNES 1.0</translation>
    </message>
    <message>
        <source>ﾛﾑの拡張(&amp;E)...</source>
        <translation>&amp;Expand ROM...</translation>
    </message>
</context>
</TS>

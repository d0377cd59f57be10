<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>BattleScreen</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Enter / Space</source>
        <translation>Enter / Space</translation>
    </message>
    <message>
        <source>スキル発動</source>
        <translation>Use Skill</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Back to Title</translation>
    </message>
    <message>
        <source>装備武器</source>
        <translation>Weapon</translation>
    </message>
    <message>
        <source>ユーザードラッグエリア</source>
        <translation>Skill &amp; Element Icons</translation>
    </message>
    <message>
        <source>スキルコマンド</source>
        <translation>Skills</translation>
    </message>
    <message>
        <source>エレメント</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>剣</source>
        <translation>Sword</translation>
    </message>
    <message>
        <source>剣（スキル）</source>
        <translation>Sword (skill)</translation>
    </message>
    <message>
        <source>盾</source>
        <translation>Shield</translation>
    </message>
    <message>
        <source>盾（スキル）</source>
        <translation>Shield (skill)</translation>
    </message>
    <message>
        <source>パンチ</source>
        <translation>Punch</translation>
    </message>
    <message>
        <source>パンチ（スキル）</source>
        <translation>Punch (skill)</translation>
    </message>
    <message>
        <source>キック</source>
        <translation>Kick</translation>
    </message>
    <message>
        <source>キック（スキル）</source>
        <translation>Kick (skill)</translation>
    </message>
    <message>
        <source>フェイント</source>
        <translation>Feint</translation>
    </message>
    <message>
        <source>フェイント（スキル）</source>
        <translation>Feint (skill)</translation>
    </message>
    <message>
        <source>火</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>属性火（魔力）</source>
        <translation>Fire element (magic)</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>属性水（魔力）</source>
        <translation>Water element (magic)</translation>
    </message>
    <message>
        <source>風</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>属性風（魔力）</source>
        <translation>Wind element (magic)</translation>
    </message>
    <message>
        <source>土</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>属性土（魔力）</source>
        <translation>Earth element (magic)</translation>
    </message>
    <message>
        <source>ユーザードロップエリア</source>
        <translation>Skill Slots</translation>
    </message>
    <message>
        <source>スロット1</source>
        <translation>Slot 1</translation>
    </message>
    <message>
        <source>スロット2</source>
        <translation>Slot 2</translation>
    </message>
    <message>
        <source>スロット3</source>
        <translation>Slot 3</translation>
    </message>
    <message>
        <source>特殊コマンドエリア</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>普通攻撃</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>通常攻撃</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>ためる</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>説得</source>
        <translation>Persuade</translation>
    </message>
    <message>
        <source>逃げる</source>
        <translation>Flee</translation>
    </message>
    <message>
        <source>戦闘離脱</source>
        <translation>Flee</translation>
    </message>
    <message>
        <source>オーバーブレイク</source>
        <translation>Overbreak</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>使用アイテム</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>回復薬（小）</source>
        <translation>Potion (S)</translation>
    </message>
    <message>
        <source>回復薬（中）</source>
        <translation>Potion (M)</translation>
    </message>
    <message>
        <source>回復薬（大）</source>
        <translation>Potion (L)</translation>
    </message>
    <message>
        <source>魔法薬（小）</source>
        <translation>Ether (S)</translation>
    </message>
    <message>
        <source>魔法薬（中）</source>
        <translation>Ether (M)</translation>
    </message>
    <message>
        <source>魔法薬（大）</source>
        <translation>Ether (L)</translation>
    </message>
    <message>
        <source>このモンスターを攻撃します</source>
        <translation>Attacks this monster</translation>
    </message>
    <message>
        <source>このモンスターを説得します</source>
        <translation>Persuades this monster</translation>
    </message>
    <message>
        <source>選ぶのをやめて戻ります</source>
        <translation>Cancels and goes back</translation>
    </message>
    <message>
        <source>力をためてオーバーブレイクを高めます</source>
        <translation>Builds up strength to raise Overbreak</translation>
    </message>
    <message>
        <source>回復薬や魔法薬を使います</source>
        <translation>Uses a potion or an ether</translation>
    </message>
    <message>
        <source>モンスターを説得して精神体として取り込みます</source>
        <translation>Persuades a monster and takes in its spirit</translation>
    </message>
    <message>
        <source>ゲームオーバー</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>ＨＰを１０前後回復</source>
        <translation>Restores about 10 HP</translation>
    </message>
    <message>
        <source>ＨＰを５０前後回復</source>
        <translation>Restores about 50 HP</translation>
    </message>
    <message>
        <source>ＨＰを全回復</source>
        <translation>Restores all HP</translation>
    </message>
    <message>
        <source>ＭＰを１０前後回復</source>
        <translation>Restores about 10 MP</translation>
    </message>
    <message>
        <source>ＭＰを５０前後回復</source>
        <translation>Restores about 50 MP</translation>
    </message>
    <message>
        <source>ＭＰを全回復</source>
        <translation>Restores all MP</translation>
    </message>
    <message>
        <source>薬を使わずに戻ります</source>
        <translation>Goes back without using a potion</translation>
    </message>
    <message>
        <source>左の%1</source>
        <translation>%1 on the left</translation>
    </message>
    <message>
        <source>中央の%1</source>
        <translation>%1 in the middle</translation>
    </message>
    <message>
        <source>右の%1</source>
        <translation>%1 on the right</translation>
    </message>
    <message>
        <source>スロット%1：空き</source>
        <translation>Slot %1: empty</translation>
    </message>
    <message>
        <source>スロット%1：%2</source>
        <translation>Slot %1: %2</translation>
    </message>
    <message>
        <source>%1、%2個</source>
        <translation>%1, %2 left</translation>
    </message>
</context>
<context>
    <name>CharacterPanel</name>
    <message>
        <source>性別 ：</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>レベル：</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>ＨＰ：</source>
        <translation>HP:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>ＭＰ：</source>
        <translation>MP:</translation>
    </message>
    <message>
        <source>性別 : 男</source>
        <translation>Sex: Male</translation>
    </message>
    <message>
        <source>性別 : 女</source>
        <translation>Sex: Female</translation>
    </message>
    <message>
        <source>主人公の顔</source>
        <translation>The hero's face</translation>
    </message>
    <message>
        <source>ＨＰ：%1／%2</source>
        <translation>HP: %1/%2</translation>
    </message>
    <message>
        <source>ＭＰ：%1／%2</source>
        <translation>MP: %1/%2</translation>
    </message>
    <message>
        <source>%1の状態</source>
        <translation>%1's status</translation>
    </message>
    <message>
        <source>レベル：%1</source>
        <translation>Level: %1</translation>
    </message>
</context>
<context>
    <name>CreditsScreen</name>
    <message>
        <source>KORVALIS</source>
        <translation>KORVALIS</translation>
    </message>
    <message>
        <source>～ シナリオ３ ： 忘れられた砦 ～</source>
        <translation>Scenario 3: The Forgotten Fort</translation>
    </message>
    <message>
        <source>製作・企画</source>
        <translation>Produced and designed by</translation>
    </message>
    <message>
        <source>工房みなそこ</source>
        <translation>Studio Minasoko</translation>
    </message>
    <message>
        <source>プログラマー ・ 背景グラフィック ・ イベントグラフィック</source>
        <translation>Programming · Backgrounds · Event Art</translation>
    </message>
    <message>
        <source>瀬川 透</source>
        <translation>Toru Segawa</translation>
    </message>
    <message>
        <source>灯 ミナト</source>
        <translation>Minato Akari</translation>
    </message>
    <message>
        <source>テストプレイ ・ アドバイザー</source>
        <translation>Playtesting · Advice</translation>
    </message>
    <message>
        <source>深町 いずみ</source>
        <translation>Izumi Fukamachi</translation>
    </message>
    <message>
        <source>岩代 蒼</source>
        <translation>Ao Iwashiro</translation>
    </message>
    <message>
        <source>工房みなそこ 試遊会のみなさん</source>
        <translation>Everyone at the Studio Minasoko play sessions</translation>
    </message>
    <message>
        <source>スペシャルサンクス</source>
        <translation>Special Thanks</translation>
    </message>
    <message>
        <source>シナリオ１・２を遊んでくださったすべての方</source>
        <translation>Everyone who played Scenarios 1 and 2</translation>
    </message>
    <message>
        <source>グラフィック素材：工房みなそこ 描き下ろし</source>
        <translation>Artwork: drawn by Studio Minasoko</translation>
    </message>
    <message>
        <source>タイトルへ戻る</source>
        <translation>Back to Title</translation>
    </message>
    <message>
        <source>タイトル画面に戻ります</source>
        <translation>Returns to the title</translation>
    </message>
</context>
<context>
    <name>EndingScreen</name>
    <message>
        <source>ブリンダルの奥深くまで調べ尽くしても、あなたが追い続けてきた敵の姿はなかった。
だが、魔水に沈んだこの砦の一件が、あの敵と深く結びついていることを、あなたは確信している。
水の引いた砦をあとに、あなたは再び歩き出した。</source>
        <translation>You searched Brindal to its very depths, yet the enemy you have hunted for so long was nowhere to be found.
Still, you are certain that the fall of this fort, drowned in witchwater, is bound up with that enemy.
Leaving the fort behind as the waters ebb, you set out once more.</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>KORVALIS シナリオ３「忘れられた砦」は、これで終了です。
保存データ（kv_data）は次のシナリオへ引き継がれます。大切に保管してください。
保存データについては、付属のマニュアルで詳しく説明しています。
最後まで遊んでいただき、ありがとうございました。</source>
        <translation>This is the end of KORVALIS Scenario 3, "The Forgotten Fort".
Your save data (kv_data) carries on into the next scenario. Please keep it safe.
The manual that comes with the game explains the save data in detail.
Thank you for playing to the very end.</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>The End</translation>
    </message>
    <message>
        <source>エンディングの絵</source>
        <translation>Picture of the ending</translation>
    </message>
    <message>
        <source>次のページへ進みます</source>
        <translation>Goes on to the next page</translation>
    </message>
    <message>
        <source>ゲームを終了します</source>
        <translation>Quits the game</translation>
    </message>
</context>
<context>
    <name>FortressScreen</name>
    <message>
        <source> 忘れられた砦「ブリンダル」</source>
        <translation> Brindal, the Forgotten Fort</translation>
    </message>
    <message>
        <source>地下 1 階</source>
        <translation>Basement 1</translation>
    </message>
    <message>
        <source>X = 0</source>
        <translation>X = 0</translation>
    </message>
    <message>
        <source>Y = 0</source>
        <translation>Y = 0</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>ステータスを見る</source>
        <translation>Shows the status</translation>
    </message>
    <message>
        <source>保存して終了</source>
        <translation>Save and Quit</translation>
    </message>
    <message>
        <source>保存して終了する</source>
        <translation>Saves and quits the game</translation>
    </message>
    <message>
        <source>保存終了</source>
        <translation>Save and Quit</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>Fight!</translation>
    </message>
    <message>
        <source>ボスとの戦闘を始めます</source>
        <translation>Starts the fight with the boss</translation>
    </message>
    <message>
        <source>モンスターとの戦闘を始めます</source>
        <translation>Starts the fight with the monster</translation>
    </message>
    <message>
        <source>床</source>
        <translation>floor</translation>
    </message>
    <message>
        <source>壁</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>扉</source>
        <translation>door</translation>
    </message>
    <message>
        <source>鍵の掛かった扉</source>
        <translation>locked door</translation>
    </message>
    <message>
        <source>上り階段</source>
        <translation>stairs up</translation>
    </message>
    <message>
        <source>下り階段</source>
        <translation>stairs down</translation>
    </message>
    <message>
        <source>宝箱</source>
        <translation>treasure chest</translation>
    </message>
    <message>
        <source>碑文</source>
        <translation>inscription</translation>
    </message>
    <message>
        <source>立て札</source>
        <translation>signboard</translation>
    </message>
    <message>
        <source>星の印</source>
        <translation>star mark</translation>
    </message>
    <message>
        <source>何もない闇</source>
        <translation>empty darkness</translation>
    </message>
    <message>
        <source>地下%1階、X = %2、Y = %3。北は%4、東は%5、南は%6、西は%7です。</source>
        <translation>Basement %1, X = %2, Y = %3. North: %4, east: %5, south: %6, west: %7.</translation>
    </message>
    <message>
        <source>地図</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>主人公</source>
        <translation>the hero</translation>
    </message>
    <message>
        <source>北から%1行目、西から順に：%2</source>
        <translation>row %1 from the north, west to east: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>見えている地図。</source>
        <translation>The map you see. </translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <source>キー操作</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>砦の地図の記号</source>
        <translation>Symbols of the fort map</translation>
    </message>
    <message>
        <source>スキルの作り方</source>
        <translation>Composing a skill</translation>
    </message>
    <message>
        <source>ヘルプを閉じて、ゲームに戻ります</source>
        <translation>Closes the help and returns to the game</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>どの画面でも</source>
        <translation>Every screen</translation>
    </message>
    <message>
        <source>Tab／Shift+Tab</source>
        <translation>Tab / Shift+Tab</translation>
    </message>
    <message>
        <source>次の／前のボタンへ</source>
        <translation>next / previous button</translation>
    </message>
    <message>
        <source>カーソルキー</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>となりのボタンへ</source>
        <translation>neighbouring button</translation>
    </message>
    <message>
        <source>Enter／Space</source>
        <translation>Enter / Space</translation>
    </message>
    <message>
        <source>枠のついたボタンを押す</source>
        <translation>press the framed button</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>店や画面から出る・戻る、箱を閉じる（砦では何もしない）</source>
        <translation>leave a shop or screen, close a box (does nothing in the fort)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>このヘルプ</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>F11／Alt+Enter</source>
        <translation>F11 / Alt+Enter</translation>
    </message>
    <message>
        <source>全画面表示にする・戻す</source>
        <translation>full screen on / off</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>ゲームを終わる（ウィンドウを閉じるのと同じ。保存していない進行があれば確かめます）</source>
        <translation>quit (as closing the window; asks first when progress is not saved)</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Ctrl+＋／Ctrl+－</source>
        <translation>Ctrl+plus / Ctrl+minus</translation>
    </message>
    <message>
        <source>表示を一段大きく／小さく</source>
        <translation>draw one size larger / smaller</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>表示の大きさを自動に戻す</source>
        <translation>back to the automatic size</translation>
    </message>
    <message>
        <source>砦</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>主人公が歩く（どのボタンに枠があっても）</source>
        <translation>walk (whichever button is framed)</translation>
    </message>
    <message>
        <source>モンスターが現れたら戦闘へ（枠のついたボタンを押す）</source>
        <translation>start the fight when a monster appears (press the framed button)</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>見えている地図（５×５）を言葉で読み上げる</source>
        <translation>read the map you see (5 by 5) aloud in words</translation>
    </message>
    <message>
        <source>ほかのキー</source>
        <translation>Other keys</translation>
    </message>
    <message>
        <source>「カーソルキーで移動します」と案内し、その場で一歩と数える</source>
        <translation>show the hint to use the arrow keys, and count as a step where you stand</translation>
    </message>
    <message>
        <source>戦闘</source>
        <translation>Battle</translation>
    </message>
    <message>
        <source>メッセージの下のボタン（次へ、スキル発動、終了）を押す</source>
        <translation>press the button below the messages (Next, Use Skill, Quit)</translation>
    </message>
    <message>
        <source>Enter（アイコンで）</source>
        <translation>Enter (on an icon)</translation>
    </message>
    <message>
        <source>アイコンを持ち上げる</source>
        <translation>pick the icon up</translation>
    </message>
    <message>
        <source>1・2・3</source>
        <translation>1, 2, 3</translation>
    </message>
    <message>
        <source>持ち上げたアイコンをそのスロットへ置く、モンスターを選ぶ</source>
        <translation>place the icon picked up in that slot; choose a monster</translation>
    </message>
    <message>
        <source>アイコンを置く、モンスター選びや道具をやめる</source>
        <translation>put the icon down; cancel choosing a monster or an item</translation>
    </message>
    <message>
        <source>町とステータス</source>
        <translation>Town and status sheets</translation>
    </message>
    <message>
        <source>宿屋・道具屋・寺院を出る、前の画面へ戻る</source>
        <translation>leave the inn, shop or temple; back to the screen before</translation>
    </message>
    <message>
        <source>壁</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>扉（鍵の掛かった扉も同じ形）</source>
        <translation>door (a locked door looks the same)</translation>
    </message>
    <message>
        <source>上り階段（地下１階のものは町へ）</source>
        <translation>stairs up (on Basement 1: to the town)</translation>
    </message>
    <message>
        <source>下り階段</source>
        <translation>stairs down</translation>
    </message>
    <message>
        <source>宝箱</source>
        <translation>treasure chest</translation>
    </message>
    <message>
        <source>碑文</source>
        <translation>inscription</translation>
    </message>
    <message>
        <source>立て札</source>
        <translation>signboard</translation>
    </message>
    <message>
        <source>星の印（ボスの待つところ）</source>
        <translation>star mark (where a boss waits)</translation>
    </message>
    <message>
        <source>主人公</source>
        <translation>the hero</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>ゲームパッド</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>戦闘の「ユーザードラッグエリア」から、スキルコマンド（剣・盾・パンチ・キック・フェイント）とエレメント（火・水・風・土）のアイコンを三つ、「ユーザードロップエリア」の三つのスロットへドラッグします。アイコンをクリックして持ち上げ、スロットをクリックして置くこともできます（キーボードでは Enter で持ち上げ、1・2・3 でそのスロットへ。パッドではＡで持ち上げ、スロットへ移ってＡで置きます）。
スロット１・２・３の並びがスキルを決めます。三つそろうと「スキル発動」が出て、並びがスキルに合い、ＭＰが足りれば技が出ます。合わなければその番はむだになります。たとえば剣・剣・剣は「みだれ斬り」。使ったスキルはステータスの「スキル」に載ります。</source>
        <translation>In battle, drag three icons, skills (Sword, Shield, Punch, Kick, Feint) and elements (Fire, Water, Wind, Earth), into the three skill slots. You can also click an icon to pick it up and then click a slot to place it (by keyboard: Enter picks it up, 1, 2 or 3 places it in that slot; by pad: A picks it up, then move to a slot and press A to place it).
The order in slots 1, 2 and 3 decides the skill. When all three are filled, Use Skill appears; if the order makes a skill and you have the MP, it is released, otherwise the turn is wasted. For example Sword, Sword, Sword is Flurry Slash. Skills you have used are listed under Skills on the status sheet.</translation>
    </message>
    <message>
        <source>十字ボタン・左スティック</source>
        <translation>D-pad, left stick</translation>
    </message>
    <message>
        <source>カーソルキーと同じ</source>
        <translation>as the arrow keys</translation>
    </message>
    <message>
        <source>Ａ（下のボタン）</source>
        <translation>A (bottom button)</translation>
    </message>
    <message>
        <source>Enter と同じ（押す、アイコンを持ち上げる・置く）</source>
        <translation>as Enter (press; pick up or place an icon)</translation>
    </message>
    <message>
        <source>Ｂ（右のボタン）</source>
        <translation>B (right button)</translation>
    </message>
    <message>
        <source>Esc と同じ（戻る、アイコンを置く）</source>
        <translation>as Esc (back; put an icon down)</translation>
    </message>
    <message>
        <source>Ｌ／Ｒ（肩のボタン）</source>
        <translation>L / R (shoulder buttons)</translation>
    </message>
    <message>
        <source>Shift+Tab／Tab と同じ（前の／次のボタンへ）</source>
        <translation>as Shift+Tab / Tab (previous / next button)</translation>
    </message>
    <message>
        <source>START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>F1 と同じ（このヘルプ）</source>
        <translation>as F1 (this help)</translation>
    </message>
    <message>
        <source>BACK を押したまま START</source>
        <translation>Start with Back held</translation>
    </message>
    <message>
        <source>F11 と同じ（全画面表示にする・戻す）</source>
        <translation>as F11 (full screen on / off)</translation>
    </message>
</context>
<context>
    <name>ItemScreen</name>
    <message>
        <source>回復薬</source>
        <translation>Potions</translation>
    </message>
    <message>
        <source>魔法薬</source>
        <translation>Ethers</translation>
    </message>
    <message>
        <source>回復薬（小）</source>
        <translation>Potion (S)</translation>
    </message>
    <message>
        <source>ＨＰを約１０回復</source>
        <translation>Restores about 10 HP</translation>
    </message>
    <message>
        <source>回復薬（中）</source>
        <translation>Potion (M)</translation>
    </message>
    <message>
        <source>ＨＰを約５０回復</source>
        <translation>Restores about 50 HP</translation>
    </message>
    <message>
        <source>回復薬（大）</source>
        <translation>Potion (L)</translation>
    </message>
    <message>
        <source>ＨＰを全回復</source>
        <translation>Restores all HP</translation>
    </message>
    <message>
        <source>魔法薬（小）</source>
        <translation>Ether (S)</translation>
    </message>
    <message>
        <source>ＭＰを約１０回復</source>
        <translation>Restores about 10 MP</translation>
    </message>
    <message>
        <source>魔法薬（中）</source>
        <translation>Ether (M)</translation>
    </message>
    <message>
        <source>ＭＰを約５０回復</source>
        <translation>Restores about 50 MP</translation>
    </message>
    <message>
        <source>魔法薬（大）</source>
        <translation>Ether (L)</translation>
    </message>
    <message>
        <source>ＭＰを全回復</source>
        <translation>Restores all MP</translation>
    </message>
    <message>
        <source>薬のアイコンをクリックすると、その薬を使います。
アイコンの横の数字は、持っている薬の数です。
イベントアイテムをすべて集めると、何か良いことが……？</source>
        <translation>Click a potion or ether to use it.
The number beside it is how many you carry.
Collect every event item and something good might happen...</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>イベントアイテム</source>
        <translation>Event Items</translation>
    </message>
    <message>
        <source>ステータス画面に戻ります</source>
        <translation>Returns to the status sheet</translation>
    </message>
    <message>
        <source>イベントアイテムはありません</source>
        <translation>No event items</translation>
    </message>
    <message>
        <source>イベントアイテム：%1</source>
        <translation>Event items: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>OpeningScreen</name>
    <message>
        <source>あなたは一族の戦士として認められて以来、滅ぼすべき邪悪な敵の手がかりを、長く追い求めてきた。
やがてエルサーナの町にたどり着いたあなたは、国王の依頼を受けて盗賊団の頭を討ち取り、王の厚い信頼を得て、この町にとどまることになった。
知らせを待つあいだも修練を欠かさなかったあなたは、ついに己の技の極みに達した。その力は、あなたが具現化する武器そのものにまで攻撃力を与えている。</source>
        <translation>Ever since your clan named you a warrior, you have sought any trace of the evil enemy you are sworn to destroy.
In time you came to the town of Elsana, where at the King's request you struck down the bandit chief. Having won the King's deep trust, you stayed on in the town.
While you waited for news you never let your training slip, and at last you reached the height of your art. Its power now lends strength even to the weapon you call into being.</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>それから数か月が過ぎたある日、城内が騒然となった。
国王は語った。国境の地下要塞「ブリンダル」が、何者かに率いられた魔物の軍勢に占拠され、魔法で引き起こされた大洪水によって壊滅したのだという。
その背後にあの敵の気配を感じたあなたは、ブリンダルの調査を自ら引き受けた。</source>
        <translation>One day, some months later, the castle was thrown into uproar.
The King told you that Brindal, the underground fortress on the border, had been seized by an army of monsters led by someone unknown, and laid waste by a great flood raised by magic.
Sensing that enemy behind it all, you took it upon yourself to investigate Brindal.</translation>
    </message>
    <message>
        <source>エルサーナ城下町へ</source>
        <translation>To Elsana Castle Town</translation>
    </message>
    <message>
        <source>エルサーナの町にいる主人公の絵</source>
        <translation>Picture of the hero in the town of Elsana</translation>
    </message>
    <message>
        <source>次のページへ進みます</source>
        <translation>Goes on to the next page</translation>
    </message>
    <message>
        <source>騒然とする城内の絵</source>
        <translation>Picture of the castle in uproar</translation>
    </message>
    <message>
        <source>エルサーナ城下町へ向かいます</source>
        <translation>Sets out for Elsana Castle Town</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>まだ保存していない進行があります。保存せずに終了しますか？</source>
        <translation>Some progress is not saved yet. Quit without saving?</translation>
    </message>
    <message>
        <source>ゲームに戻る</source>
        <translation>Back to the game</translation>
    </message>
    <message>
        <source>保存せずに終了</source>
        <translation>Quit without saving</translation>
    </message>
</context>
<context>
    <name>SizeKeys</name>
    <message>
        <source>これより小さくは表示できません。</source>
        <translation>The game cannot be shown any smaller.</translation>
    </message>
    <message>
        <source>この画面では、これより大きくは表示できません。</source>
        <translation>The game cannot be shown any larger on this screen.</translation>
    </message>
    <message>
        <source>画面が小さいため、ゲームを読みやすい大きさより小さく縮めて表示します。</source>
        <translation>This screen is too small for the game at a readable size: it is shown smaller to fit.</translation>
    </message>
</context>
<context>
    <name>SkillScreen</name>
    <message>
        <source>発動アイコン</source>
        <translation>Combo</translation>
    </message>
    <message>
        <source>スキル名</source>
        <translation>Skill</translation>
    </message>
    <message>
        <source>消費ＭＰ</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>フェイント（スキル）</source>
        <translation>Feint (skill)</translation>
    </message>
    <message>
        <source>盾（スキル）</source>
        <translation>Shield (skill)</translation>
    </message>
    <message>
        <source>剣（スキル）</source>
        <translation>Sword (skill)</translation>
    </message>
    <message>
        <source>剣技・霞</source>
        <translation>Sword Art: Kasumi</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>みだれ斬り</source>
        <translation>Flurry Slash</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>パンチ（スキル）</source>
        <translation>Punch (skill)</translation>
    </message>
    <message>
        <source>みだれ打ち</source>
        <translation>Flurry Strike</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>キック（スキル）</source>
        <translation>Kick (skill)</translation>
    </message>
    <message>
        <source>みだれ蹴り</source>
        <translation>Flurry Kick</translation>
    </message>
    <message>
        <source>掌技・朔夜</source>
        <translation>Palm Art: Sakuya</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>蹴技・皐月</source>
        <translation>Kick Art: Satsuki</translation>
    </message>
    <message>
        <source>属性火（魔力）</source>
        <translation>Fire element (magic)</translation>
    </message>
    <message>
        <source>ファイアーボール</source>
        <translation>Fireball</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>属性水（魔力）</source>
        <translation>Water element (magic)</translation>
    </message>
    <message>
        <source>アイスジャベリン</source>
        <translation>Ice Javelin</translation>
    </message>
    <message>
        <source>属性風（魔力）</source>
        <translation>Wind element (magic)</translation>
    </message>
    <message>
        <source>ウィンドカッター</source>
        <translation>Wind Cutter</translation>
    </message>
    <message>
        <source>属性土（魔力）</source>
        <translation>Earth element (magic)</translation>
    </message>
    <message>
        <source>ストーンクラッシュ</source>
        <translation>Stone Crush</translation>
    </message>
    <message>
        <source>精霊の歌</source>
        <translation>Spirit Song</translation>
    </message>
    <message>
        <source>精霊の鉄槌</source>
        <translation>Spirit Hammer</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>インペリアルブレード</source>
        <translation>Imperial Blade</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>ミラーヴァルキリー</source>
        <translation>Mirror Valkyrie</translation>
    </message>
    <message>
        <source>65</source>
        <translation>65</translation>
    </message>
    <message>
        <source>ドラゴンファング</source>
        <translation>Dragon Fang</translation>
    </message>
    <message>
        <source>77</source>
        <translation>77</translation>
    </message>
    <message>
        <source>フレイムバースト</source>
        <translation>Flame Burst</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>アイスレイン</source>
        <translation>Ice Rain</translation>
    </message>
    <message>
        <source>ドラゴンウイング</source>
        <translation>Dragon Wing</translation>
    </message>
    <message>
        <source>アースシェイク</source>
        <translation>Earthshake</translation>
    </message>
    <message>
        <source>ディメンショングラビティ</source>
        <translation>Dimension Gravity</translation>
    </message>
    <message>
        <source>88</source>
        <translation>88</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>ステータス画面に戻ります</source>
        <translation>Returns to the status sheet</translation>
    </message>
</context>
<context>
    <name>SpiritScreen</name>
    <message>
        <source>戦闘付加値</source>
        <translation>Battle Bonuses</translation>
    </message>
    <message>
        <source>攻撃力</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>防御力</source>
        <translation>Defence</translation>
    </message>
    <message>
        <source>敏捷値</source>
        <translation>Agility</translation>
    </message>
    <message>
        <source>精神力</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>魅力</source>
        <translation>Charm</translation>
    </message>
    <message>
        <source>出現場所</source>
        <translation>Found in</translation>
    </message>
    <message>
        <source>精神体は一度にひとつしか宿すことができません。新しい精神体を取り込むと、それまで宿していた精神体は解き放たれます。精神体は、戦闘中に説得に成功すると取り込むことができます。
戦闘付加値の効果は戦闘中にのみ発揮されます。付加値は寺院で高めることもできます。</source>
        <translation>You can hold only one spirit at a time. Taking in a new spirit releases the one you held. You take in a spirit by persuading a monster in battle.
Battle bonuses work only in battle. The temple can raise them.</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>ステータス画面に戻ります</source>
        <translation>Returns to the status sheet</translation>
    </message>
</context>
<context>
    <name>StatusScreen</name>
    <message>
        <source>腕   力</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>：&#x3000;000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>知   力</source>
        <translation>Intellect</translation>
    </message>
    <message>
        <source>敏捷値</source>
        <translation>Agility</translation>
    </message>
    <message>
        <source>体   力</source>
        <translation>Vitality</translation>
    </message>
    <message>
        <source>魔   力</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>洞察力</source>
        <translation>Insight</translation>
    </message>
    <message>
        <source>精神力</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>集中力</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>魅   力</source>
        <translation>Charm</translation>
    </message>
    <message>
        <source>武器</source>
        <translation>Weapon</translation>
    </message>
    <message>
        <source>武器攻撃力&#x3000;：</source>
        <translation>Weapon Attack:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>経験値：</source>
        <translation>EXP:</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>GOLD：000</source>
        <translation>Gold: 000</translation>
    </message>
    <message>
        <source>精神体</source>
        <translation>Spirit</translation>
    </message>
    <message>
        <source>スキル</source>
        <translation>Skills</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>戦闘能力</source>
        <translation>Battle Ratings</translation>
    </message>
    <message>
        <source>剣</source>
        <translation>Sword</translation>
    </message>
    <message>
        <source>盾</source>
        <translation>Shield</translation>
    </message>
    <message>
        <source>パンチ</source>
        <translation>Punch</translation>
    </message>
    <message>
        <source>キック</source>
        <translation>Kick</translation>
    </message>
    <message>
        <source>火属性</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>水属性</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>風属性</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>土属性</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>戦闘能力のアイコンをクリックするとアイコンの意味が表示されます。</source>
        <translation>Click an icon to see what it rates.</translation>
    </message>
    <message>
        <source>剣を使っての攻撃力です。</source>
        <translation>Your attack power with the sword.</translation>
    </message>
    <message>
        <source>基本防御力です。</source>
        <translation>Your basic defence.</translation>
    </message>
    <message>
        <source>体術・掌技の攻撃力です。</source>
        <translation>Your punching power.</translation>
    </message>
    <message>
        <source>体術・蹴技の攻撃力です。</source>
        <translation>Your kicking power.</translation>
    </message>
    <message>
        <source>火の精霊力です。</source>
        <translation>Your affinity with fire.</translation>
    </message>
    <message>
        <source>水の精霊力です。</source>
        <translation>Your affinity with water.</translation>
    </message>
    <message>
        <source>風の精霊力です。</source>
        <translation>Your affinity with wind.</translation>
    </message>
    <message>
        <source>土の精霊力です。</source>
        <translation>Your affinity with earth.</translation>
    </message>
    <message>
        <source>取り込んだ精神体を見ます</source>
        <translation>Shows the spirit you hold</translation>
    </message>
    <message>
        <source>習得したスキルを見ます</source>
        <translation>Shows the skills you have learned</translation>
    </message>
    <message>
        <source>薬とイベントアイテムを見ます</source>
        <translation>Shows your potions and event items</translation>
    </message>
    <message>
        <source>前の画面に戻ります</source>
        <translation>Returns to the previous screen</translation>
    </message>
    <message>
        <source>：&#x3000;%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>忘れられた砦</source>
        <translation>The Forgotten Fort</translation>
    </message>
    <message>
        <source>～シナリオ３～</source>
        <translation>Scenario 3</translation>
    </message>
    <message>
        <source>はじめから</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>つづきから</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>スタッフ</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>制作&#x3000;２０２６年</source>
        <translation>Created 2026</translation>
    </message>
    <message>
        <source>キャラクターの新規作成は、シナリオ１「星詠みの騎士」で作成してください。</source>
        <translation>To create a new hero, play Scenario 1, "Knight of the Star Song".</translation>
    </message>
    <message>
        <source>保存データが一致しません！。シナリオ２のクリアデータを同一フォルダに移動してください。</source>
        <translation>This save data is not from the end of Scenario 2! Move the save data of a finished Scenario 2 into this folder.</translation>
    </message>
    <message>
        <source>シナリオ２の保存データをこのフォルダに取り込むか、ゲームに付属のサンプルの主人公で始めることもできます。</source>
        <translation>Bring in the save data of a finished Scenario 2, or begin with the sample hero that comes with the game.</translation>
    </message>
    <message>
        <source>保存データを取り込む…</source>
        <translation>Bring in Save Data...</translation>
    </message>
    <message>
        <source>サンプルの主人公で始める</source>
        <translation>Begin with the Sample Hero</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>シナリオ２の保存データ（kv_data）を選んでください</source>
        <translation>Choose the save data (kv_data) of Scenario 2</translation>
    </message>
    <message>
        <source>付属のサンプルの主人公を読み込めません。</source>
        <translation>The sample hero that comes with the game can't be read.</translation>
    </message>
    <message>
        <source>夜空の下、水に沈んだ砦ブリンダルの絵</source>
        <translation>Picture of Brindal, the drowned fort, under the night sky</translation>
    </message>
    <message>
        <source>新しい主人公はシナリオ１で作成します</source>
        <translation>New heroes are created in Scenario 1</translation>
    </message>
    <message>
        <source>保存データの主人公で冒険を続けます</source>
        <translation>Continues the adventure with the saved hero</translation>
    </message>
    <message>
        <source>制作スタッフを見ます</source>
        <translation>Shows the staff</translation>
    </message>
    <message>
        <source>このゲームのバージョンを見ます</source>
        <translation>Shows the game's version</translation>
    </message>
    <message>
        <source>ゲームを終了します</source>
        <translation>Quits the game</translation>
    </message>
    <message>
        <source>ゲームの言語を%1に切り替えます</source>
        <translation>Switches the game's language to %1</translation>
    </message>
    <message>
        <source>「%1」（レベル%2）</source>
        <translation>%1 (Level %2)</translation>
    </message>
    <message>
        <source>保存データ「%1」の主人公%2を、%3と入れ替えますか？
今の保存データは同じフォルダに「%4」として残します。</source>
        <translation>Replace %2 in the save data "%1" with %3?
The current save data will be kept in the same folder as "%4".</translation>
    </message>
    <message>
        <source>保存データ「%1」（読み込めないファイル）を、%2と入れ替えますか？
今の保存データは同じフォルダに「%3」として残します。</source>
        <translation>Replace the save data "%1" (a file that cannot be read) with %2?
The current file will be kept in the same folder as "%3".</translation>
    </message>
    <message>
        <source>この保存データはシナリオ２のクリアデータではありません！シナリオ２を最後まで遊んだ保存データ（kv_data）を使ってください。</source>
        <translation>This save data is not from the end of Scenario 2! Use the kv_data left by a finished Scenario 2.</translation>
    </message>
    <message>
        <source>主人公を保存データ「%1」に取り込めませんでした（%2）。ディスクの空きを作るか、フォルダを書き込めるようにしてから、もう一度お試しください。</source>
        <translation>The hero could not be brought into the save data "%1" (%2). Free some disk space or make the folder writable, then try again.</translation>
    </message>
    <message>
        <source>遊び方とキー操作を見ます</source>
        <translation>Shows how to play and the keys</translation>
    </message>
    <message>
        <source>ヘルプ（F1）</source>
        <translation>Help (F1)</translation>
    </message>
    <message>
        <source>ヘルプ（START）</source>
        <translation>Help (Start)</translation>
    </message>
</context>
<context>
    <name>TownScreen</name>
    <message>
        <source>道具屋</source>
        <translation>Item Shop</translation>
    </message>
    <message>
        <source>寺院</source>
        <translation>Temple</translation>
    </message>
    <message>
        <source>値段</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>所持</source>
        <translation>Owned</translation>
    </message>
    <message>
        <source>回復薬（小）</source>
        <translation>Potion (S)</translation>
    </message>
    <message>
        <source>ＨＰを１０前後回復</source>
        <translation>Restores about 10 HP</translation>
    </message>
    <message>
        <source>１０Ｇ</source>
        <translation>10 G</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>回復薬（中）</source>
        <translation>Potion (M)</translation>
    </message>
    <message>
        <source>ＨＰを５０前後回復</source>
        <translation>Restores about 50 HP</translation>
    </message>
    <message>
        <source>１００Ｇ</source>
        <translation>100 G</translation>
    </message>
    <message>
        <source>回復薬（大）</source>
        <translation>Potion (L)</translation>
    </message>
    <message>
        <source>ＨＰを全回復</source>
        <translation>Restores all HP</translation>
    </message>
    <message>
        <source>３００Ｇ</source>
        <translation>300 G</translation>
    </message>
    <message>
        <source>魔法薬（小）</source>
        <translation>Ether (S)</translation>
    </message>
    <message>
        <source>ＭＰを１０前後回復</source>
        <translation>Restores about 10 MP</translation>
    </message>
    <message>
        <source>２０Ｇ</source>
        <translation>20 G</translation>
    </message>
    <message>
        <source>魔法薬（中）</source>
        <translation>Ether (M)</translation>
    </message>
    <message>
        <source>ＭＰを５０前後回復</source>
        <translation>Restores about 50 MP</translation>
    </message>
    <message>
        <source>１５０Ｇ</source>
        <translation>150 G</translation>
    </message>
    <message>
        <source>魔法薬（大）</source>
        <translation>Ether (L)</translation>
    </message>
    <message>
        <source>ＭＰを全回復</source>
        <translation>Restores all MP</translation>
    </message>
    <message>
        <source>４５０Ｇ</source>
        <translation>450 G</translation>
    </message>
    <message>
        <source>寝る</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>１００&#x3000;ＧＯＬＤを寄付</source>
        <translation>Offer 100 Gold</translation>
    </message>
    <message>
        <source>GOLD：000</source>
        <translation>Gold: 000</translation>
    </message>
    <message>
        <source>宿屋</source>
        <translation>Inn</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>ブリンダルへ</source>
        <translation>To Brindal</translation>
    </message>
    <message>
        <source>保存して終了</source>
        <translation>Save and Quit</translation>
    </message>
    <message>
        <source>出る</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>エルサーナ城下町の風景</source>
        <translation>View of Elsana Castle Town</translation>
    </message>
    <message>
        <source>宿屋の主人</source>
        <translation>The innkeeper</translation>
    </message>
    <message>
        <source>道具屋の主人と薬の棚</source>
        <translation>The shopkeeper and the potion shelves</translation>
    </message>
    <message>
        <source>寺院の祭壇と司祭</source>
        <translation>The temple altar and the priest</translation>
    </message>
    <message>
        <source>５０ＧＯＬＤで泊まり、ＨＰとＭＰを全回復します</source>
        <translation>Stays the night for 50 gold and restores all HP and MP</translation>
    </message>
    <message>
        <source>１００ＧＯＬＤを寄付して、精神体の力を高めます</source>
        <translation>Makes an offering of 100 gold to raise your spirit's power</translation>
    </message>
    <message>
        <source>宿屋に入ります</source>
        <translation>Enters the inn</translation>
    </message>
    <message>
        <source>道具屋に入り、回復薬や魔法薬を買います</source>
        <translation>Enters the item shop to buy potions and ethers</translation>
    </message>
    <message>
        <source>寺院に入ります</source>
        <translation>Enters the temple</translation>
    </message>
    <message>
        <source>ステータスを見ます</source>
        <translation>Shows the status</translation>
    </message>
    <message>
        <source>地下要塞ブリンダルへ向かいます</source>
        <translation>Sets out for the underground fortress Brindal</translation>
    </message>
    <message>
        <source>保存してゲームを終了します</source>
        <translation>Saves and quits the game</translation>
    </message>
    <message>
        <source>町に戻ります</source>
        <translation>Returns to the town</translation>
    </message>
    <message>
        <source>%1を買いました（%2個）。</source>
        <translation>Bought %1 (%2 carried).</translation>
    </message>
    <message>
        <source>%1、%2ＧＯＬＤ、%3個持っています</source>
        <translation>%1, %2 gold, %3 carried</translation>
    </message>
</context>
<context>
    <name>VersionScreen</name>
    <message>
        <source>KORVALIS</source>
        <translation>KORVALIS</translation>
    </message>
    <message>
        <source>～ シナリオ３ ： 忘れられた砦 ～</source>
        <translation>Scenario 3: The Forgotten Fort</translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>１．０</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>製作・企画</source>
        <translation>Produced by</translation>
    </message>
    <message>
        <source>工房みなそこ</source>
        <translation>Studio Minasoko</translation>
    </message>
    <message>
        <source>KORVALIS シリーズ開始&#x3000;２０２４年</source>
        <translation>KORVALIS series since 2024</translation>
    </message>
    <message>
        <source>保存フォルダ</source>
        <translation>Save folder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KORVALIS シリーズの紋章</source>
        <translation>The crest of the KORVALIS series</translation>
    </message>
    <message>
        <source>タイトル画面に戻ります</source>
        <translation>Returns to the title</translation>
    </message>
    <message>
        <source>表示の大きさ（タイトル画面で）</source>
        <translation>Display size (on the title screen)</translation>
    </message>
    <message>
        <source>Ctrl＋＋ 大きく&#x3000;Ctrl＋－ 小さく&#x3000;Ctrl＋０ 自動</source>
        <translation>Ctrl++ larger  Ctrl+- smaller  Ctrl+0 auto</translation>
    </message>
</context>
<context>
    <name>attack</name>
    <message>
        <source>噛みつき</source>
        <translation>Bite</translation>
    </message>
    <message>
        <source>体当たり</source>
        <translation>Tackle</translation>
    </message>
    <message>
        <source>吸盤の足</source>
        <translation>Sucker Arm</translation>
    </message>
    <message>
        <source>霊弾</source>
        <translation>Soul Shot</translation>
    </message>
    <message>
        <source>魔法弾</source>
        <translation>Magic Shot</translation>
    </message>
    <message>
        <source>ペンギンビンタ</source>
        <translation>Penguin Slap</translation>
    </message>
    <message>
        <source>悪霊の弾丸</source>
        <translation>Wraith Bullet</translation>
    </message>
    <message>
        <source>鋭い足</source>
        <translation>Razor Arm</translation>
    </message>
    <message>
        <source>斬りつけ</source>
        <translation>Slash</translation>
    </message>
    <message>
        <source>鋭い牙</source>
        <translation>Sharp Fangs</translation>
    </message>
    <message>
        <source>魔法の弾丸</source>
        <translation>Magic Bullet</translation>
    </message>
    <message>
        <source>津波</source>
        <translation>Tidal Wave</translation>
    </message>
    <message>
        <source>ウォーターブレス</source>
        <translation>Water Breath</translation>
    </message>
    <message>
        <source>ペンギンパンチ</source>
        <translation>Penguin Punch</translation>
    </message>
    <message>
        <source>無数の蛇</source>
        <translation>Myriad Serpents</translation>
    </message>
</context>
<context>
    <name>battle</name>
    <message>
        <source>%1が現れた</source>
        <translation>%1 appears!</translation>
    </message>
    <message>
        <source>%1は%2に攻撃！</source>
        <translation>%1 attacks %2!</translation>
    </message>
    <message>
        <source>%1に%2ダメージを与えた</source>
        <translation>%2 damage to %1.</translation>
    </message>
    <message>
        <source>%1は死んだ・・・</source>
        <translation>%1 is defeated!</translation>
    </message>
    <message>
        <source>%1に、%2ダメージ！</source>
        <translation>%2 damage to %1!</translation>
    </message>
    <message>
        <source>%1は%2の攻撃をかわした</source>
        <translation>%1 dodged %2's attack!</translation>
    </message>
    <message>
        <source>%1の%2で、%3のダメージ。</source>
        <translation>%1 uses %2: %3 damage.</translation>
    </message>
    <message>
        <source>%1はこの世を去りました・・・</source>
        <translation>%1 has fallen...</translation>
    </message>
    <message>
        <source>モンスターは全滅した・・・</source>
        <translation>All the monsters are defeated!</translation>
    </message>
    <message>
        <source>%1は%2ゴールドを得た</source>
        <translation>%1 gained %2 gold.</translation>
    </message>
    <message>
        <source>%1はこれ以上レベルが上がらない！</source>
        <translation>%1 is already at the highest level!</translation>
    </message>
    <message>
        <source>%1は%2経験値を得た</source>
        <translation>%1 gained %2 EXP.</translation>
    </message>
    <message>
        <source>%1はレベルが上がった！</source>
        <translation>%1 went up a level!</translation>
    </message>
    <message>
        <source>大蛇のうろこを手に入れた！</source>
        <translation>Got the Great Serpent's Scale!</translation>
    </message>
    <message>
        <source>換金所の鍵を手に入れた！</source>
        <translation>Got the Exchange Key!</translation>
    </message>
    <message>
        <source>%1は逃げ出した！</source>
        <translation>%1 ran away!</translation>
    </message>
    <message>
        <source>逃げられなかった・・・</source>
        <translation>Couldn't get away...</translation>
    </message>
    <message>
        <source>%1のオーバーブレイクは、%2上昇した</source>
        <translation>%1's Overbreak rose by %2!</translation>
    </message>
    <message>
        <source>%1のＭＰは%2回復した</source>
        <translation>%1 recovered %2 MP.</translation>
    </message>
    <message>
        <source>%1は何もできなかった。</source>
        <translation>%1 could do nothing.</translation>
    </message>
    <message>
        <source>%1は、精霊の歌を放った！</source>
        <translation>%1 sang the Spirit Song!</translation>
    </message>
    <message>
        <source>%1は、ＨＰが%2回復した。</source>
        <translation>%1 recovered %2 HP.</translation>
    </message>
    <message>
        <source>%1は、%2を会得した。</source>
        <translation>%1 learned %2.</translation>
    </message>
    <message>
        <source>%1は、%2を試してみた！</source>
        <translation>%1 tried out %2!</translation>
    </message>
    <message>
        <source>%1は、%2を放った！</source>
        <translation>%1 unleashed %2!</translation>
    </message>
    <message>
        <source>%1は説得できません！</source>
        <translation>%1 cannot be persuaded!</translation>
    </message>
    <message>
        <source>%1は説得されなかった・・・</source>
        <translation>%1 was not persuaded...</translation>
    </message>
    <message>
        <source>%1は今までの精神体を解放し、</source>
        <translation>%1 released the spirit within,</translation>
    </message>
    <message>
        <source>%1の精神体をとりこんだ</source>
        <translation>and took in %1's spirit!</translation>
    </message>
    <message>
        <source>モンスターの攻撃！</source>
        <translation>The monsters attack!</translation>
    </message>
    <message>
        <source>モンスターは全滅した</source>
        <translation>All the monsters are defeated!</translation>
    </message>
    <message>
        <source>アイテムがありません</source>
        <translation>You don't have any left!</translation>
    </message>
    <message>
        <source>%1のＨＰが全回復した</source>
        <translation>%1's HP is fully restored.</translation>
    </message>
    <message>
        <source>%1のＭＰが全回復した</source>
        <translation>%1's MP is fully restored.</translation>
    </message>
    <message>
        <source>%1のＨＰが%2回復した</source>
        <translation>%1 recovered %2 HP.</translation>
    </message>
    <message>
        <source>%1のＭＰが%2回復した</source>
        <translation>%1 recovered %2 MP.</translation>
    </message>
    <message>
        <source>どうしますか？</source>
        <translation>What will you do?</translation>
    </message>
    <message>
        <source>攻撃対象を選択してください</source>
        <translation>Choose a monster to attack.</translation>
    </message>
    <message>
        <source>説得対象を選択してください</source>
        <translation>Choose a monster to persuade.</translation>
    </message>
    <message>
        <source>どのアイテムを使用しますか？</source>
        <translation>Which item will you use?</translation>
    </message>
</context>
<context>
    <name>element</name>
    <message>
        <source>火</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>風</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>土</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>硬</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>体</source>
        <translation>Martial</translation>
    </message>
    <message>
        <source>無</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>fortress</name>
    <message>
        <source>地下 %1 階</source>
        <translation>Basement %1</translation>
    </message>
    <message>
        <source>カーソルキーで移動します</source>
        <translation>Move with the cursor keys.</translation>
    </message>
    <message>
        <source>十字ボタンか左スティックで移動します</source>
        <translation>Move with the D-pad or the left stick.</translation>
    </message>
    <message>
        <source>扉を開けました。</source>
        <translation>You opened the door.</translation>
    </message>
    <message>
        <source>扉には鍵が掛かっている。</source>
        <translation>The door is locked.</translation>
    </message>
    <message>
        <source>要塞の鍵で扉が開いた。</source>
        <translation>The Fortress Key opened the door.</translation>
    </message>
    <message>
        <source>町に戻る前に内容保存をお勧めします！階段をのぼりますか？</source>
        <translation>Best to save before returning to town! Go up the stairs?</translation>
    </message>
    <message>
        <source>階段をくだりますか？</source>
        <translation>Go down the stairs?</translation>
    </message>
    <message>
        <source>モンスターと遭遇した！</source>
        <translation>You ran into a monster!</translation>
    </message>
    <message>
        <source>宝箱を発見！</source>
        <translation>You found a treasure chest!</translation>
    </message>
    <message>
        <source>「剣士の勲章」を手に入れた！</source>
        <translation>Got the Swordsman's Medal!</translation>
    </message>
    <message>
        <source>だが、すでにアイテムはなかった・・・</source>
        <translation>But it was already empty...</translation>
    </message>
    <message>
        <source>「焔のまがだま」を手に入れた！</source>
        <translation>Got the Flame Magatama!</translation>
    </message>
    <message>
        <source>床に何かが光っっている。</source>
        <translation>Something glints on the floor.</translation>
    </message>
    <message>
        <source>「要塞の鍵」を手に入れた！</source>
        <translation>Got the Fortress Key!</translation>
    </message>
    <message>
        <source>だが、気のせいだった・・・</source>
        <translation>But it was only your imagination...</translation>
    </message>
    <message>
        <source>鎧を着た兵士の死体が、沢山転がっている。</source>
        <translation>The bodies of many armoured soldiers lie here.</translation>
    </message>
    <message>
        <source>任務をまっとうできなかった警備兵のようだ・・・。</source>
        <translation>Guards who failed in their duty, it seems...</translation>
    </message>
    <message>
        <source>一際豪華な部屋だ。</source>
        <translation>A lavish room, grander than the rest.</translation>
    </message>
    <message>
        <source>一目で位の高い人物の部屋だったのがわかる。</source>
        <translation>Plainly it belonged to someone of high rank.</translation>
    </message>
    <message>
        <source>「ここより剣闘士の入り口。</source>
        <translation>"Gladiators' entrance.</translation>
    </message>
    <message>
        <source>すべての剣闘士に武運あることを。」</source>
        <translation>May fortune favour every gladiator."</translation>
    </message>
    <message>
        <source>張り紙がある・・・</source>
        <translation>A notice is posted...</translation>
    </message>
    <message>
        <source>「兵士ロッカールーム」</source>
        <translation>"Soldiers' Locker Room"</translation>
    </message>
    <message>
        <source>看板・・・・・</source>
        <translation>A signboard...</translation>
    </message>
    <message>
        <source>「ブリンダル要塞通行審査所」</source>
        <translation>"Fortress Brindal Checkpoint"</translation>
    </message>
    <message>
        <source>「ブリンダル要塞兵士駐在所」</source>
        <translation>"Fortress Brindal Guardhouse"</translation>
    </message>
    <message>
        <source>「ブリンダル要塞闘技場」</source>
        <translation>"Fortress Brindal Arena"</translation>
    </message>
    <message>
        <source>「闘技場換金所」</source>
        <translation>"Arena Exchange"</translation>
    </message>
    <message>
        <source>「ブリンダル要塞兵士訓練所」</source>
        <translation>"Fortress Brindal Training Hall"</translation>
    </message>
    <message>
        <source>死体を掻き分け、何かが動めいた！</source>
        <translation>Something stirs among the bodies!</translation>
    </message>
    <message>
        <source>大蛇の死体が転がっている・・・。</source>
        <translation>The body of the Great Serpent lies here...</translation>
    </message>
    <message>
        <source>闘技場の中央に何者かが立っている。</source>
        <translation>Someone stands in the middle of the arena.</translation>
    </message>
    <message>
        <source>何者かが襲い掛かってきた！</source>
        <translation>Someone attacks!</translation>
    </message>
    <message>
        <source>ペンギンさんの死体が転がっている・・・。</source>
        <translation>The body of Sir Penguin lies here...</translation>
    </message>
    <message>
        <source>大きな影が揺らめいた。</source>
        <translation>A great shadow wavers.</translation>
    </message>
    <message>
        <source>何かが襲い掛かってきた！</source>
        <translation>Something attacks!</translation>
    </message>
</context>
<context>
    <name>gold</name>
    <message>
        <source>ＧＯＬＤ：%1</source>
        <translation>Gold: %1</translation>
    </message>
</context>
<context>
    <name>item</name>
    <message>
        <source>精霊の血判状</source>
        <translation>Spirit Blood Pact</translation>
    </message>
    <message>
        <source>精霊の鍵</source>
        <translation>Spirit Key</translation>
    </message>
    <message>
        <source>精霊の石版（水の紋）</source>
        <translation>Spirit Tablet (Water Crest)</translation>
    </message>
    <message>
        <source>人狩りの刀</source>
        <translation>Manhunter's Blade</translation>
    </message>
    <message>
        <source>精霊の石版（火の紋）</source>
        <translation>Spirit Tablet (Fire Crest)</translation>
    </message>
    <message>
        <source>首狩りの鎌</source>
        <translation>Headhunter's Scythe</translation>
    </message>
    <message>
        <source>精霊の石版（風の紋）</source>
        <translation>Spirit Tablet (Wind Crest)</translation>
    </message>
    <message>
        <source>盗賊頭のペンダント</source>
        <translation>Bandit Chief's Pendant</translation>
    </message>
    <message>
        <source>精霊の石版（土の紋）</source>
        <translation>Spirit Tablet (Earth Crest)</translation>
    </message>
    <message>
        <source>大蛇のうろこ</source>
        <translation>Great Serpent's Scale</translation>
    </message>
    <message>
        <source>剣士の勲章</source>
        <translation>Swordsman's Medal</translation>
    </message>
    <message>
        <source>換金所の鍵</source>
        <translation>Exchange Key</translation>
    </message>
    <message>
        <source>焔のまがだま</source>
        <translation>Flame Magatama</translation>
    </message>
    <message>
        <source>要塞の鍵</source>
        <translation>Fortress Key</translation>
    </message>
    <message>
        <source>薬A</source>
        <translation>Potion (S)</translation>
    </message>
    <message>
        <source>薬B</source>
        <translation>Potion (M)</translation>
    </message>
    <message>
        <source>薬C</source>
        <translation>Potion (L)</translation>
    </message>
    <message>
        <source>魔法薬A</source>
        <translation>Ether (S)</translation>
    </message>
    <message>
        <source>魔法薬B</source>
        <translation>Ether (M)</translation>
    </message>
    <message>
        <source>魔法薬C</source>
        <translation>Ether (L)</translation>
    </message>
</context>
<context>
    <name>monster</name>
    <message>
        <source>大ネズミ</source>
        <translation>Giant Rat</translation>
    </message>
    <message>
        <source>空飛ぶ蛙</source>
        <translation>Flying Frog</translation>
    </message>
    <message>
        <source>空飛ぶ魚</source>
        <translation>Flying Fish</translation>
    </message>
    <message>
        <source>壺に隠れたタコ</source>
        <translation>Pot Octopus</translation>
    </message>
    <message>
        <source>甲羅に覆われた魚</source>
        <translation>Shellback Fish</translation>
    </message>
    <message>
        <source>湧き出た亡者</source>
        <translation>Risen Dead</translation>
    </message>
    <message>
        <source>水トカゲ</source>
        <translation>Water Lizard</translation>
    </message>
    <message>
        <source>魔水に咲く花</source>
        <translation>Witchwater Bloom</translation>
    </message>
    <message>
        <source>とり憑く霊魂</source>
        <translation>Haunting Soul</translation>
    </message>
    <message>
        <source>ペンギンちゃん</source>
        <translation>Little Penguin</translation>
    </message>
    <message>
        <source>吹き上がる亡者</source>
        <translation>Surging Dead</translation>
    </message>
    <message>
        <source>魔水に生まれた悪霊</source>
        <translation>Witchwater Wraith</translation>
    </message>
    <message>
        <source>寄生蛇</source>
        <translation>Parasite Snake</translation>
    </message>
    <message>
        <source>殺戮ダコ</source>
        <translation>Killer Octopus</translation>
    </message>
    <message>
        <source>リザードマン</source>
        <translation>Lizardman</translation>
    </message>
    <message>
        <source>魔水に棲む鮫</source>
        <translation>Witchwater Shark</translation>
    </message>
    <message>
        <source>魔水の岩の精</source>
        <translation>Witchwater Rock Sprite</translation>
    </message>
    <message>
        <source>魔水の精</source>
        <translation>Witchwater Sprite</translation>
    </message>
    <message>
        <source>シーサーペント</source>
        <translation>Sea Serpent</translation>
    </message>
    <message>
        <source>ブルードラゴン</source>
        <translation>Blue Dragon</translation>
    </message>
    <message>
        <source>大蛇</source>
        <translation>Great Serpent</translation>
    </message>
    <message>
        <source>ペンギンさん</source>
        <translation>Sir Penguin</translation>
    </message>
    <message>
        <source>魔水の王</source>
        <translation>Witchwater King</translation>
    </message>
</context>
<context>
    <name>place</name>
    <message>
        <source>盗賊団のアジト</source>
        <translation>Bandits' Hideout</translation>
    </message>
    <message>
        <source>ブリンダル要塞</source>
        <translation>Fortress Brindal</translation>
    </message>
    <message>
        <source>精霊の洞窟</source>
        <translation>Spirit Cave</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>from scenario 2, the opening story not yet seen</source>
        <translation>from scenario 2, the opening story not yet seen</translation>
    </message>
    <message>
        <source>in town (エルサーナ城下町)</source>
        <translation>in town (Elsana Castle Town)</translation>
    </message>
    <message>
        <source>in the fortress (ブリンダル), floor %1</source>
        <translation>in the fortress (Brindal), floor %1</translation>
    </message>
    <message>
        <source>scenario 3 finished</source>
        <translation>scenario 3 finished</translation>
    </message>
    <message>
        <source>not a stage of this scenario: the game will refuse this file</source>
        <translation>not a stage of this scenario: the game will refuse this file</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>slot</translation>
    </message>
    <message>
        <source>meaning</source>
        <translation>meaning</translation>
    </message>
    <message>
        <source>value</source>
        <translation>value</translation>
    </message>
    <message>
        <source>set</source>
        <translation>set</translation>
    </message>
    <message>
        <source>not set (set is %1)</source>
        <translation>not set (set is %1)</translation>
    </message>
    <message>
        <source>hero:  %1</source>
        <translation>hero:  %1</translation>
    </message>
    <message>
        <source>stage: %1, %2</source>
        <translation>stage: %1, %2</translation>
    </message>
</context>
<context>
    <name>savefile</name>
    <message>
        <source>保存データ「%1」が見つかりません。シナリオ２のクリアデータを同一フォルダに置いてください。</source>
        <translation>The save data "%1" was not found. Put the kv_data left by a finished Scenario 2 in that folder.</translation>
    </message>
    <message>
        <source>保存データ「%1」は書き込み禁止に設定されているため、上書きしませんでした。ゲームの進行は保存されていません。</source>
        <translation>The save data "%1" is set to read-only, so it was not overwritten. Your progress has not been saved.</translation>
    </message>
    <message>
        <source>保存データ「%1」を扱えません。</source>
        <translation>The save data "%1" cannot be used.</translation>
    </message>
    <message>
        <source>保存フォルダ「%1」では、すでに別のKORVALISが起動しています。同じ保存データを二つのゲームで同時に進めることはできません。先に起動したゲームを終了してから、もう一度起動してください。</source>
        <translation>Another KORVALIS is already running on the save folder "%1". One save cannot be played by two games at once. Quit the game that was started first, then start this one again.</translation>
    </message>
    <message>
        <source>保存データ「%1」が保存の途中で別のファイルに置き換えられたため、上書きしませんでした。ゲームの進行は保存されていません。</source>
        <translation>The save data "%1" was replaced by another file while it was being saved, so it was not overwritten. Your progress has not been saved.</translation>
    </message>
    <message>
        <source>保存データ「%1」が読み込みの途中で書き換えられました。何も変えていません。書き換えが終わってから、もう一度お試しください。</source>
        <translation>The save data "%1" was rewritten while it was being read. Nothing has been changed. Try again once the writing is done.</translation>
    </message>
    <message>
        <source>保存データ「%1」を「%2」として残せませんでした（%3）。何も変えていません。</source>
        <translation>The save data "%1" could not be kept as "%2" (%3). Nothing has been changed.</translation>
    </message>
    <message>
        <source>保存フォルダ「%1」では、ほかのKORVALISが同じフォルダで起動していないかを確かめられません（%2）。同じ保存データを二つのゲームで同時に進めないでください。</source>
        <translation>The game cannot make sure that no other KORVALIS is running on the save folder "%1" (%2). Do not play one save in two games at once.</translation>
    </message>
    <message>
        <source>コピーがあれば元に戻すか、別の保存データをタイトル画面にドロップしてください。</source>
        <translation>Restore a copy if you have one, or drop another save file on the title.</translation>
    </message>
    <message>
        <source>保存データ「%1」を読み込めません（%2）。ファイルを読めるようにするか、別の保存データをタイトル画面にドロップしてください。</source>
        <translation>The save data "%1" cannot be read (%2). Make the file readable, or drop another save file on the title.</translation>
    </message>
    <message>
        <source>保存データ「%1」はフォルダです。保存データを書き込めません。ゲームの進行は保存されていません。そのフォルダを別の場所へ移してから、もう一度お試しください。</source>
        <translation>The save data "%1" is a folder, so the game cannot save there. Your progress has not been saved. Move the folder elsewhere, then try again.</translation>
    </message>
    <message>
        <source>保存データ「%1」はパイプや装置などの特殊なファイルです。保存データを書き込めません。ゲームの進行は保存されていません。そのファイルを別の場所へ移してから、もう一度お試しください。</source>
        <translation>The save data "%1" is a special file such as a pipe or a device, so the game cannot save there. Your progress has not been saved. Move the file elsewhere, then try again.</translation>
    </message>
    <message>
        <source>保存データ「%1」はフォルダです。保存データとして読み込めません。別の場所へ移して、シナリオ２のクリアデータを置いてください。</source>
        <translation>The save data "%1" is a folder and cannot be read as save data. Move it elsewhere and put the kv_data left by a finished Scenario 2 in its place.</translation>
    </message>
    <message>
        <source>保存データ「%1」はパイプや装置などの特殊なファイルです。保存データとして読み込めません。別の場所へ移して、シナリオ２のクリアデータを置いてください。</source>
        <translation>The save data "%1" is a special file such as a pipe or a device and cannot be read as save data. Move it elsewhere and put the kv_data left by a finished Scenario 2 in its place.</translation>
    </message>
    <message>
        <source>保存データ「%1」が大きすぎます（%2KBを超えています）。ファイルが壊れています。%3</source>
        <translation>The save data "%1" is too large (over %2 KB). The file is damaged. %3</translation>
    </message>
    <message>
        <source>保存データ「%1」が空です。ファイルが壊れています。%2</source>
        <translation>The save data "%1" is empty. The file is damaged. %2</translation>
    </message>
    <message>
        <source>保存データ「%1」が途中で切れています（%2行しかありません）。ファイルが壊れています。%3</source>
        <translation>The save data "%1" breaks off partway (it has only %2 lines). The file is damaged. %3</translation>
    </message>
    <message>
        <source>保存データ「%1」の%2行目が空です。ファイルが壊れています。%3</source>
        <translation>Line %2 of the save data "%1" is empty. The file is damaged. %3</translation>
    </message>
    <message>
        <source>保存データ「%1」の%2行目に値が%3個あります（3個のはずです）。ファイルが壊れています。%4</source>
        <translation>Line %2 of the save data "%1" has %3 values (it should have 3). The file is damaged. %4</translation>
    </message>
    <message>
        <source>保存データ「%1」の%2行目に数値でない値「%3」があります。ファイルが壊れています。%4</source>
        <translation>Line %2 of the save data "%1" has a value that is not a number: "%3". The file is damaged. %4</translation>
    </message>
    <message>
        <source>保存データ「%1」の%2行目の値「%3」が範囲外です（%4～%5）。ファイルが壊れています。%6</source>
        <translation>The value "%3" on line %2 of the save data "%1" is out of range (%4 to %5). The file is damaged. %6</translation>
    </message>
    <message>
        <source>保存データ「%1」の%2行目に「&quot;」で囲んだ名前がありません（「%3」）。ファイルが壊れています。%4</source>
        <translation>Line %2 of the save data "%1" has no name in double quotes ("%3"). The file is damaged. %4</translation>
    </message>
    <message>
        <source>保存データ「%1」の%2行目の名前「%3」を閉じる「&quot;」がありません。ファイルが壊れています。%4</source>
        <translation>The name "%3" on line %2 of the save data "%1" has no closing double quote. The file is damaged. %4</translation>
    </message>
    <message>
        <source>保存データ「%1」の%2行目に余分なデータ「%3」があります。ファイルが壊れています。%4</source>
        <translation>Line %2 of the save data "%1" has extra data: "%3". The file is damaged. %4</translation>
    </message>
    <message>
        <source>保存データ「%1」に書き込めませんでした（%2）。ゲームの進行は保存されていません。ディスクの空きを作るか、フォルダを書き込めるようにしてから、もう一度お試しください。</source>
        <translation>The save data "%1" could not be written (%2). Your progress has not been saved. Free some disk space or make the folder writable, then try again.</translation>
    </message>
</context>
<context>
    <name>screen</name>
    <message>
        <source>オープニング</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>エルサーナ城下町</source>
        <translation>Elsana Castle Town</translation>
    </message>
    <message>
        <source>忘れられた砦「ブリンダル」</source>
        <translation>Brindal, the Forgotten Fort</translation>
    </message>
    <message>
        <source>戦闘</source>
        <translation>Battle</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>アイテム表示</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>スキル表示</source>
        <translation>Skills</translation>
    </message>
    <message>
        <source>精神体ステータス</source>
        <translation>Spirit</translation>
    </message>
    <message>
        <source>シナリオ終了</source>
        <translation>The End</translation>
    </message>
    <message>
        <source>スタッフ</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>ブリンダル</source>
        <translation>Brindal</translation>
    </message>
    <message>
        <source>精神体</source>
        <translation>Spirit</translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>skill</name>
    <message>
        <source>剣技・霞</source>
        <translation>Sword Art: Kasumi</translation>
    </message>
    <message>
        <source>みだれ斬り</source>
        <translation>Flurry Slash</translation>
    </message>
    <message>
        <source>みだれ打ち</source>
        <translation>Flurry Strike</translation>
    </message>
    <message>
        <source>みだれ蹴り</source>
        <translation>Flurry Kick</translation>
    </message>
    <message>
        <source>掌技・朔夜</source>
        <translation>Palm Art: Sakuya</translation>
    </message>
    <message>
        <source>蹴技・皐月</source>
        <translation>Kick Art: Satsuki</translation>
    </message>
    <message>
        <source>ファイアーボール</source>
        <translation>Fireball</translation>
    </message>
    <message>
        <source>アイスジャベリン</source>
        <translation>Ice Javelin</translation>
    </message>
    <message>
        <source>ウィンドカッター</source>
        <translation>Wind Cutter</translation>
    </message>
    <message>
        <source>ストーンクラッシュ</source>
        <translation>Stone Crush</translation>
    </message>
    <message>
        <source>精霊の鉄槌</source>
        <translation>Spirit Hammer</translation>
    </message>
    <message>
        <source>インペリアルブレード</source>
        <translation>Imperial Blade</translation>
    </message>
    <message>
        <source>ミラーヴァルキリー</source>
        <translation>Mirror Valkyrie</translation>
    </message>
    <message>
        <source>ドラゴンファング</source>
        <translation>Dragon Fang</translation>
    </message>
    <message>
        <source>フレイムバースト</source>
        <translation>Flame Burst</translation>
    </message>
    <message>
        <source>アイスレイン</source>
        <translation>Ice Rain</translation>
    </message>
    <message>
        <source>ドラゴンウィング</source>
        <translation>Dragon Wing</translation>
    </message>
    <message>
        <source>アースシェイク</source>
        <translation>Earthshake</translation>
    </message>
    <message>
        <source>精霊の歌</source>
        <translation>Spirit Song</translation>
    </message>
    <message>
        <source>ディメンショングラビティ</source>
        <translation>Dimension Gravity</translation>
    </message>
</context>
<context>
    <name>slot</name>
    <message>
        <source>顔絵 portrait (1..9)</source>
        <translation>portrait (1..9)</translation>
    </message>
    <message>
        <source>性別 gender (0 男, 1 女)</source>
        <translation>gender (0 male, 1 female)</translation>
    </message>
    <message>
        <source>腕力 strength</source>
        <translation>strength</translation>
    </message>
    <message>
        <source>知力 intelligence</source>
        <translation>intellect</translation>
    </message>
    <message>
        <source>敏捷値 agility</source>
        <translation>agility</translation>
    </message>
    <message>
        <source>体力 vitality</source>
        <translation>vitality</translation>
    </message>
    <message>
        <source>魔力 magic power</source>
        <translation>magic</translation>
    </message>
    <message>
        <source>洞察力 insight</source>
        <translation>insight</translation>
    </message>
    <message>
        <source>精神力 mind</source>
        <translation>mind</translation>
    </message>
    <message>
        <source>集中力 concentration</source>
        <translation>focus</translation>
    </message>
    <message>
        <source>魅力 charm</source>
        <translation>charm</translation>
    </message>
    <message>
        <source>レベル level (1..25)</source>
        <translation>level (1..25)</translation>
    </message>
    <message>
        <source>経験値 experience</source>
        <translation>EXP</translation>
    </message>
    <message>
        <source>次のレベルの経験値 next level at</source>
        <translation>EXP for the next level</translation>
    </message>
    <message>
        <source>剣 sword value</source>
        <translation>sword value</translation>
    </message>
    <message>
        <source>盾 shield value</source>
        <translation>shield value</translation>
    </message>
    <message>
        <source>パンチ punch value</source>
        <translation>punch value</translation>
    </message>
    <message>
        <source>キック kick value</source>
        <translation>kick value</translation>
    </message>
    <message>
        <source>火 fire level</source>
        <translation>fire level</translation>
    </message>
    <message>
        <source>水 water level</source>
        <translation>water level</translation>
    </message>
    <message>
        <source>風 wind level</source>
        <translation>wind level</translation>
    </message>
    <message>
        <source>土 earth level</source>
        <translation>earth level</translation>
    </message>
    <message>
        <source>武器攻撃力 weapon attack</source>
        <translation>weapon attack</translation>
    </message>
    <message>
        <source>ゴールド gold</source>
        <translation>gold</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>最大HP max HP</source>
        <translation>max HP</translation>
    </message>
    <message>
        <source>MP</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>最大MP max MP</source>
        <translation>max MP</translation>
    </message>
    <message>
        <source>武器名 weapon word 1 (知力)</source>
        <translation>weapon word 1 (intellect)</translation>
    </message>
    <message>
        <source>武器名 weapon word 2 (魅力)</source>
        <translation>weapon word 2 (charm)</translation>
    </message>
    <message>
        <source>武器名 weapon word 3 (腕力)</source>
        <translation>weapon word 3 (strength)</translation>
    </message>
    <message>
        <source>武器名 weapon word 4 (敏捷値)</source>
        <translation>weapon word 4 (agility)</translation>
    </message>
    <message>
        <source>武器名 weapon word 5 (精神力)</source>
        <translation>weapon word 5 (mind)</translation>
    </message>
    <message>
        <source>階 fortress floor (1..6)</source>
        <translation>fortress floor (1..6)</translation>
    </message>
    <message>
        <source>進行 progress stage (5..9)</source>
        <translation>progress stage (5..9)</translation>
    </message>
    <message>
        <source>X position</source>
        <translation>X position</translation>
    </message>
    <message>
        <source>Y position (+24 a floor)</source>
        <translation>Y position (+24 a floor)</translation>
    </message>
    <message>
        <source>薬A small HP potions</source>
        <translation>Potion (S), small HP potions</translation>
    </message>
    <message>
        <source>薬B medium HP potions</source>
        <translation>Potion (M), medium HP potions</translation>
    </message>
    <message>
        <source>薬C large HP potions</source>
        <translation>Potion (L), large HP potions</translation>
    </message>
    <message>
        <source>魔法薬A small MP potions</source>
        <translation>Ether (S), small MP potions</translation>
    </message>
    <message>
        <source>魔法薬B medium MP potions</source>
        <translation>Ether (M), medium MP potions</translation>
    </message>
    <message>
        <source>魔法薬C large MP potions</source>
        <translation>Ether (L), large MP potions</translation>
    </message>
    <message>
        <source>精神体 spirit held (0 none)</source>
        <translation>spirit held (0 none)</translation>
    </message>
    <message>
        <source>付加攻撃力 spirit attack</source>
        <translation>bonus attack</translation>
    </message>
    <message>
        <source>付加防御力 spirit defence</source>
        <translation>bonus defence</translation>
    </message>
    <message>
        <source>付加敏捷値 spirit agility</source>
        <translation>bonus agility</translation>
    </message>
    <message>
        <source>付加精神力 spirit mind</source>
        <translation>bonus mind</translation>
    </message>
    <message>
        <source>付加魅力 spirit charm</source>
        <translation>bonus charm</translation>
    </message>
    <message>
        <source>精神体の場所 where the spirit was taken</source>
        <translation>where the spirit was taken</translation>
    </message>
    <message>
        <source>前作の品 earlier item, line 1</source>
        <translation>earlier item, line 1</translation>
    </message>
    <message>
        <source>前作の品 earlier item, line 2</source>
        <translation>earlier item, line 2</translation>
    </message>
    <message>
        <source>前作の品 earlier item, line 3</source>
        <translation>earlier item, line 3</translation>
    </message>
    <message>
        <source>前作の品 earlier item, line 4</source>
        <translation>earlier item, line 4</translation>
    </message>
    <message>
        <source>ボス戦 boss fight pending (0, 9, 10, 11)</source>
        <translation>boss fight pending (0, 9, 10, 11)</translation>
    </message>
    <message>
        <source>スキル みだれ斬り</source>
        <translation>skill Flurry Slash</translation>
    </message>
    <message>
        <source>スキル みだれ打ち</source>
        <translation>skill Flurry Strike</translation>
    </message>
    <message>
        <source>スキル みだれ蹴り</source>
        <translation>skill Flurry Kick</translation>
    </message>
    <message>
        <source>スキル 掌技・朔夜</source>
        <translation>skill Palm Art: Sakuya</translation>
    </message>
    <message>
        <source>スキル 蹴技・皐月</source>
        <translation>skill Kick Art: Satsuki</translation>
    </message>
    <message>
        <source>スキル ファイアーボール</source>
        <translation>skill Fireball</translation>
    </message>
    <message>
        <source>スキル アイスジャベリン</source>
        <translation>skill Ice Javelin</translation>
    </message>
    <message>
        <source>スキル ウィンドカッター</source>
        <translation>skill Wind Cutter</translation>
    </message>
    <message>
        <source>スキル ストーンクラッシュ</source>
        <translation>skill Stone Crush</translation>
    </message>
    <message>
        <source>スキル 精霊の鉄槌</source>
        <translation>skill Spirit Hammer</translation>
    </message>
    <message>
        <source>スキル インペリアルブレード</source>
        <translation>skill Imperial Blade</translation>
    </message>
    <message>
        <source>スキル ミラーヴァルキリー</source>
        <translation>skill Mirror Valkyrie</translation>
    </message>
    <message>
        <source>スキル ドラゴンファング</source>
        <translation>skill Dragon Fang</translation>
    </message>
    <message>
        <source>スキル フレイムバースト</source>
        <translation>skill Flame Burst</translation>
    </message>
    <message>
        <source>スキル アイスレイン</source>
        <translation>skill Ice Rain</translation>
    </message>
    <message>
        <source>スキル ドラゴンウィング</source>
        <translation>skill Dragon Wing</translation>
    </message>
    <message>
        <source>スキル アースシェイク</source>
        <translation>skill Earthshake</translation>
    </message>
    <message>
        <source>ディメンショングラビティ unlocked</source>
        <translation>Dimension Gravity unlocked</translation>
    </message>
    <message>
        <source>大蛇 beaten, 大蛇のうろこ</source>
        <translation>Great Serpent beaten, Great Serpent's Scale</translation>
    </message>
    <message>
        <source>剣士の勲章</source>
        <translation>Swordsman's Medal</translation>
    </message>
    <message>
        <source>ペンギンさん beaten, 換金所の鍵</source>
        <translation>Sir Penguin beaten, Exchange Key</translation>
    </message>
    <message>
        <source>焔のまがだま</source>
        <translation>Flame Magatama</translation>
    </message>
    <message>
        <source>要塞の鍵</source>
        <translation>Fortress Key</translation>
    </message>
    <message>
        <source>not used here, kept for other scenarios</source>
        <translation>not used here, kept for other scenarios</translation>
    </message>
</context>
<context>
    <name>spirit</name>
    <message>
        <source>ウィルオーウィスプ</source>
        <translation>Will-o'-Wisp</translation>
    </message>
    <message>
        <source>慈悲のあらわれ</source>
        <translation>Mercy Made Manifest</translation>
    </message>
    <message>
        <source>情熱のあらわれ</source>
        <translation>Passion Made Manifest</translation>
    </message>
    <message>
        <source>精神のあらわれ</source>
        <translation>Will Made Manifest</translation>
    </message>
    <message>
        <source>ニンフ</source>
        <translation>Nymph</translation>
    </message>
    <message>
        <source>盗賊</source>
        <translation>Thief</translation>
    </message>
    <message>
        <source>殺戮者</source>
        <translation>Slaughterer</translation>
    </message>
    <message>
        <source>盾に隠れた盗賊</source>
        <translation>Shielded Thief</translation>
    </message>
    <message>
        <source>堕落した剣士</source>
        <translation>Fallen Swordsman</translation>
    </message>
    <message>
        <source>堕落した僧侶</source>
        <translation>Fallen Priest</translation>
    </message>
    <message>
        <source>堕落した戦士</source>
        <translation>Fallen Warrior</translation>
    </message>
    <message>
        <source>堕落した魔術師</source>
        <translation>Fallen Sorcerer</translation>
    </message>
    <message>
        <source>用心棒</source>
        <translation>Bodyguard</translation>
    </message>
    <message>
        <source>闇に潜む盗賊</source>
        <translation>Lurking Thief</translation>
    </message>
</context>
<context>
    <name>system-error</name>
    <message>
        <source>ファイルまたはフォルダがありません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>書き込みが許可されていません</source>
        <translation>writing is not permitted</translation>
    </message>
    <message>
        <source>読み込みが許可されていません</source>
        <translation>reading is not permitted</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>読み取り専用の場所です</source>
        <translation>the location is read-only</translation>
    </message>
    <message>
        <source>同じ名前のフォルダがあります</source>
        <translation>a folder with that name is in the way</translation>
    </message>
    <message>
        <source>途中の名前がフォルダではありません</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>リンクが多すぎるか、循環しています</source>
        <translation>too many links, or links in a loop</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>ディスクの読み書きに失敗しました</source>
        <translation>a disk read/write error occurred</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>ファイルが使用中です</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>別のディスクをまたいでいます</source>
        <translation>it cannot be moved to another disk</translation>
    </message>
    <message>
        <source>同じ名前のファイルがすでにあります</source>
        <translation>a file with that name already exists</translation>
    </message>
    <message>
        <source>パイプや装置などの特殊なファイルです</source>
        <translation>a special file such as a pipe or a device</translation>
    </message>
    <message>
        <source>処理が中断されました</source>
        <translation>the operation was interrupted</translation>
    </message>
    <message>
        <source>システムエラー %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>ファイルが大きすぎて、このシステムでは扱えません</source>
        <translation>the file is too large for this system</translation>
    </message>
    <message>
        <source>この場所ではディスクへの書き込みを確かめられません</source>
        <translation>this place cannot confirm that the data reached the disk</translation>
    </message>
    <message>
        <source>この場所では扱えない操作です</source>
        <translation>the operation is not possible in this place</translation>
    </message>
</context>
<context>
    <name>town</name>
    <message>
        <source>５０GOLDになりますよ。</source>
        <translation>That'll be 50 gold.</translation>
    </message>
    <message>
        <source>お金ないのでおいだされた！</source>
        <translation>Not enough gold! You were shown the door!</translation>
    </message>
    <message>
        <source>%1のＨＰとＭＰは全回復した！</source>
        <translation>%1's HP and MP are fully restored!</translation>
    </message>
    <message>
        <source>いらっしゃいませ。何を買っていかれますか？</source>
        <translation>Welcome! What would you like to buy?</translation>
    </message>
    <message>
        <source>寺院に寄付をしてくれるのかのぉ？１回１００ＧＯＬＤじゃよ。</source>
        <translation>Come to make an offering, have you? 'Tis 100 gold each time.</translation>
    </message>
    <message>
        <source>寄付金がたりないようじゃのぉ</source>
        <translation>Hmm, not quite enough for an offering, it seems.</translation>
    </message>
    <message>
        <source>祈っておいてやったぞい。まだまだ寄付は受付中じゃよ。</source>
        <translation>I have prayed for you. Offerings are always welcome.</translation>
    </message>
    <message>
        <source>宿屋</source>
        <translation>Inn</translation>
    </message>
    <message>
        <source>道具屋</source>
        <translation>Item Shop</translation>
    </message>
    <message>
        <source>ＧＯＬＤ:%1</source>
        <translation>Gold: %1</translation>
    </message>
</context>
<context>
    <name>weapon</name>
    <message>
        <source>%1%2%3%4(%5)</source>
        <translation>%3 %1 %2 %4 (%5)</translation>
    </message>
</context>
<context>
    <name>weapon1</name>
    <message>
        <source>くすんで</source>
        <translation>Dull</translation>
    </message>
    <message>
        <source>錆びにうもれた</source>
        <translation>Rust-Buried</translation>
    </message>
    <message>
        <source>見えない</source>
        <translation>Unseen</translation>
    </message>
    <message>
        <source>暗闇の</source>
        <translation>Shadowed</translation>
    </message>
    <message>
        <source>暗黒の</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>漆黒の</source>
        <translation>Jet-Black</translation>
    </message>
    <message>
        <source>大いなる闇に棲む</source>
        <translation>Abyssal</translation>
    </message>
    <message>
        <source>大空の</source>
        <translation>Skyborne</translation>
    </message>
    <message>
        <source>天空の</source>
        <translation>Heaven's</translation>
    </message>
    <message>
        <source>天使の</source>
        <translation>Angel's</translation>
    </message>
    <message>
        <source>美しき</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>神の宿りし</source>
        <translation>God-Touched</translation>
    </message>
    <message>
        <source>大天使の</source>
        <translation>Archangel's</translation>
    </message>
    <message>
        <source>意思をもつ</source>
        <translation>Sentient</translation>
    </message>
</context>
<context>
    <name>weapon2</name>
    <message>
        <source>ありふれた</source>
        <translation>Common</translation>
    </message>
    <message>
        <source>白刃の</source>
        <translation>White-Edged</translation>
    </message>
    <message>
        <source>青白い</source>
        <translation>Pale</translation>
    </message>
    <message>
        <source>輝く</source>
        <translation>Gleaming</translation>
    </message>
    <message>
        <source>血吸いの</source>
        <translation>Bloodsucking</translation>
    </message>
    <message>
        <source>宝石のちりばめられた</source>
        <translation>Jewelled</translation>
    </message>
    <message>
        <source>飾り立てられた</source>
        <translation>Ornate</translation>
    </message>
    <message>
        <source>宝石細工の</source>
        <translation>Gem-Wrought</translation>
    </message>
    <message>
        <source>光輝く</source>
        <translation>Radiant</translation>
    </message>
    <message>
        <source>神秘の</source>
        <translation>Mystic</translation>
    </message>
    <message>
        <source>神々しき</source>
        <translation>Divine</translation>
    </message>
    <message>
        <source>邪悪なる</source>
        <translation>Wicked</translation>
    </message>
    <message>
        <source>大魔道の</source>
        <translation>Archmage's</translation>
    </message>
</context>
<context>
    <name>weapon3</name>
    <message>
        <source>刃こぼれの</source>
        <translation>Chipped</translation>
    </message>
    <message>
        <source>護身用の</source>
        <translation>Guardian's</translation>
    </message>
    <message>
        <source>愛用の</source>
        <translation>Trusty</translation>
    </message>
    <message>
        <source>豪華な</source>
        <translation>Lavish</translation>
    </message>
    <message>
        <source>剣士の</source>
        <translation>Swordsman's</translation>
    </message>
    <message>
        <source>騎士の</source>
        <translation>Knight's</translation>
    </message>
    <message>
        <source>魔法剣士の</source>
        <translation>Spellblade's</translation>
    </message>
    <message>
        <source>魔道の</source>
        <translation>Sorcerer's</translation>
    </message>
    <message>
        <source>殺戮者の</source>
        <translation>Slayer's</translation>
    </message>
    <message>
        <source>暗殺者の</source>
        <translation>Assassin's</translation>
    </message>
    <message>
        <source>狂戦士の</source>
        <translation>Berserker's</translation>
    </message>
    <message>
        <source>邪悪なる</source>
        <translation>Wicked</translation>
    </message>
    <message>
        <source>勇者の</source>
        <translation>Hero's</translation>
    </message>
    <message>
        <source>悪魔殺しの</source>
        <translation>Demonslayer's</translation>
    </message>
    <message>
        <source>竜殺しの</source>
        <translation>Dragonslayer's</translation>
    </message>
    <message>
        <source>邪神殺しの</source>
        <translation>Dark-Godslayer's</translation>
    </message>
    <message>
        <source>神殺しの</source>
        <translation>Godslayer's</translation>
    </message>
</context>
<context>
    <name>weapon4</name>
    <message>
        <source>短剣</source>
        <translation>Dagger</translation>
    </message>
    <message>
        <source>小剣</source>
        <translation>Shortsword</translation>
    </message>
    <message>
        <source>長剣</source>
        <translation>Longsword</translation>
    </message>
    <message>
        <source>刀</source>
        <translation>Katana</translation>
    </message>
    <message>
        <source>両刃の剣</source>
        <translation>Twin-Edged Sword</translation>
    </message>
    <message>
        <source>大剣</source>
        <translation>Greatsword</translation>
    </message>
    <message>
        <source>殺人剣</source>
        <translation>Killing Blade</translation>
    </message>
    <message>
        <source>魔法剣</source>
        <translation>Magic Sword</translation>
    </message>
    <message>
        <source>神剣</source>
        <translation>Holy Sword</translation>
    </message>
    <message>
        <source>大精霊の剣</source>
        <translation>Spirit Lord's Sword</translation>
    </message>
</context>
<context>
    <name>weapon5</name>
    <message>
        <source>粗末</source>
        <translation>Crude</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Plain</translation>
    </message>
    <message>
        <source>補強</source>
        <translation>Braced</translation>
    </message>
    <message>
        <source>頑丈</source>
        <translation>Sturdy</translation>
    </message>
    <message>
        <source>完全</source>
        <translation>Flawless</translation>
    </message>
    <message>
        <source>魔法</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>精霊</source>
        <translation>Spirit</translation>
    </message>
    <message>
        <source>神器</source>
        <translation>Relic</translation>
    </message>
</context>
</TS>

# English for translations/korvalis_en.ts: (context or "*", Japanese) -> English.
# Names follow translations/glossary.md. tools: translations/fill.py
T = {}
def g(src, en, ctx='*'): T[(ctx, src)] = en

# --- shared captions of the designs
for a, b in [
 ('キャンセル','Cancel'),('次へ','Next'),('Enter / Space','Enter / Space'),('スキル発動','Use Skill'),('終了','Quit'),
 ('装備武器','Weapon'),('ユーザードラッグエリア','Skill & Element Icons'),('スキルコマンド','Skills'),('エレメント','Elements'),
 ('剣','Sword'),('剣（スキル）','Sword (skill)'),('盾','Shield'),('盾（スキル）','Shield (skill)'),('パンチ','Punch'),
 ('パンチ（スキル）','Punch (skill)'),('キック','Kick'),('キック（スキル）','Kick (skill)'),('フェイント','Feint'),
 ('フェイント（スキル）','Feint (skill)'),('火','Fire'),('属性火（魔力）','Fire element (magic)'),('水','Water'),
 ('属性水（魔力）','Water element (magic)'),('風','Wind'),('属性風（魔力）','Wind element (magic)'),('土','Earth'),
 ('属性土（魔力）','Earth element (magic)'),('ユーザードロップエリア','Skill Slots'),('スロット1','Slot 1'),('スロット2','Slot 2'),
 ('スロット3','Slot 3'),('特殊コマンドエリア','Commands'),('普通攻撃','Attack'),('通常攻撃','Attack'),('ためる','Charge'),
 ('アイテム','Items'),('説得','Persuade'),('逃げる','Flee'),('戦闘離脱','Flee'),('オーバーブレイク','Overbreak'),
 ('0','0'),('000','000'),('/','/'),('使用アイテム','Items'),('回復薬（小）','Potion (S)'),('回復薬（中）','Potion (M)'),
 ('回復薬（大）','Potion (L)'),('魔法薬（小）','Ether (S)'),('魔法薬（中）','Ether (M)'),('魔法薬（大）','Ether (L)'),
 ('性別 ：','Sex:'),('レベル：','Level:'),('ＨＰ：','HP:'),('ＭＰ：','MP:'),('KORVALIS','KORVALIS'),
 ('～ シナリオ３ ： 忘れられた砦 ～','Scenario 3: The Forgotten Fort'),('製作・企画','Produced and designed by'),
 ('工房みなそこ','Studio Minasoko'),('プログラマー ・ 背景グラフィック ・ イベントグラフィック','Programming · Backgrounds · Event Art'),
 ('瀬川 透','Toru Segawa'),('灯 ミナト','Minato Akari'),('テストプレイ ・ アドバイザー','Playtesting · Advice'),
 ('深町 いずみ','Izumi Fukamachi'),('岩代 蒼','Ao Iwashiro'),('工房みなそこ 試遊会のみなさん','Everyone at the Studio Minasoko play sessions'),
 ('スペシャルサンクス','Special Thanks'),('シナリオ１・２を遊んでくださったすべての方','Everyone who played Scenarios 1 and 2'),
 ('グラフィック素材：工房みなそこ 描き下ろし','Artwork: drawn by Studio Minasoko'),('タイトルへ戻る','Back to Title'),
 ('戻る','Back'),('ステータス','Status'),('ステータスを見る','Shows the status'),('保存して終了','Save and Quit'),
 ('保存して終了する','Saves and quits the game'),('保存終了','Save and Quit'),('決定','OK'),(' 忘れられた砦「ブリンダル」',' Brindal, the Forgotten Fort'),
 ('地下 1 階','Basement 1'),('X = 0','X = 0'),('Y = 0','Y = 0'),
 ('回復薬','Potions'),('魔法薬','Ethers'),('ＨＰを約１０回復','Restores about 10 HP'),('ＨＰを約５０回復','Restores about 50 HP'),
 ('ＨＰを全回復','Restores all HP'),('ＭＰを約１０回復','Restores about 10 MP'),('ＭＰを約５０回復','Restores about 50 MP'),
 ('ＭＰを全回復','Restores all MP'),
 ('薬のアイコンをクリックすると、その薬を使います。\nアイコンの横の数字は、持っている薬の数です。\nイベントアイテムをすべて集めると、何か良いことが……？',
  'Click a potion or ether to use it.\nThe number beside it is how many you carry.\nCollect every event item and something good might happen...'),
 ('イベントアイテム','Event Items'),('エルサーナ城下町へ','To Elsana Castle Town'),
 ('発動アイコン','Combo'),('スキル名','Skill'),('消費ＭＰ','MP'),('3','3'),('10','10'),('7','7'),('15','15'),('20','20'),('28','28'),
 ('50','50'),('65','65'),('77','77'),('60','60'),('88','88'),('ドラゴンウイング','Dragon Wing'),
 ('戦闘付加値','Battle Bonuses'),('攻撃力','Attack'),('防御力','Defence'),('敏捷値','Agility'),('精神力','Mind'),('魅力','Charm'),
 ('出現場所','Found in'),
 ('精神体は一度にひとつしか宿すことができません。新しい精神体を取り込むと、それまで宿していた精神体は解き放たれます。精神体は、戦闘中に説得に成功すると取り込むことができます。\n戦闘付加値の効果は戦闘中にのみ発揮されます。付加値は寺院で高めることもできます。',
  'You can hold only one spirit at a time. Taking in a new spirit releases the one you held. You take in a spirit by persuading a monster in battle.\nBattle bonuses work only in battle. The temple can raise them.'),
 ('腕   力','Strength'),('：\u3000000','000'),('知   力','Intellect'),('体   力','Vitality'),('魔   力','Magic'),('洞察力','Insight'),
 ('集中力','Focus'),('魅   力','Charm'),('武器','Weapon'),('武器攻撃力\u3000：','Weapon Attack:'),('経験値：','EXP:'),('GOLD：000','Gold: 000'),
 ('精神体','Spirit'),('スキル','Skills'),('戦闘能力','Battle Ratings'),('火属性','Fire'),('水属性','Water'),('風属性','Wind'),('土属性','Earth'),
 ('忘れられた砦','The Forgotten Fort'),('～シナリオ３～','Scenario 3'),('はじめから','New Game'),('つづきから','Continue'),
 ('スタッフ','Staff'),('バージョン情報','About'),('制作\u3000２０２６年','Created 2026'),
 ('道具屋','Item Shop'),('寺院','Temple'),('値段','Price'),('所持','Owned'),('ＨＰを１０前後回復','Restores about 10 HP'),('１０Ｇ','10 G'),
 ('ＨＰを５０前後回復','Restores about 50 HP'),('１００Ｇ','100 G'),('３００Ｇ','300 G'),('ＭＰを１０前後回復','Restores about 10 MP'),
 ('２０Ｇ','20 G'),('ＭＰを５０前後回復','Restores about 50 MP'),('１５０Ｇ','150 G'),('４５０Ｇ','450 G'),('寝る','Sleep'),
 ('１００\u3000ＧＯＬＤを寄付','Offer 100 Gold'),('宿屋','Inn'),('ブリンダルへ','To Brindal'),('出る','Leave'),
 ('バージョン','Version'),('１．０','1.0'),('KORVALIS シリーズ開始\u3000２０２４年','KORVALIS series since 2024'),('保存フォルダ','Save folder'),('OK','OK'),
]: g(a, b)

g('ブリンダルの奥深くまで調べ尽くしても、あなたが追い続けてきた敵の姿はなかった。\nだが、魔水に沈んだこの砦の一件が、あの敵と深く結びついていることを、あなたは確信している。\n水の引いた砦をあとに、あなたは再び歩き出した。',
  'You searched Brindal to its very depths, yet the enemy you have hunted for so long was nowhere to be found.\nStill, you are certain that the fall of this fort, drowned in witchwater, is bound up with that enemy.\nLeaving the fort behind as the waters ebb, you set out once more.')
g('KORVALIS シナリオ３「忘れられた砦」は、これで終了です。\n保存データ（kv_data）は次のシナリオへ引き継がれます。大切に保管してください。\n保存データについては、付属のマニュアルで詳しく説明しています。\n最後まで遊んでいただき、ありがとうございました。',
  'This is the end of KORVALIS Scenario 3, "The Forgotten Fort".\nYour save data (kv_data) carries on into the next scenario. Please keep it safe.\nThe manual that comes with the game explains the save data in detail.\nThank you for playing to the very end.')
g('あなたは一族の戦士として認められて以来、滅ぼすべき邪悪な敵の手がかりを、長く追い求めてきた。\nやがてエルサーナの町にたどり着いたあなたは、国王の依頼を受けて盗賊団の頭を討ち取り、王の厚い信頼を得て、この町にとどまることになった。\n知らせを待つあいだも修練を欠かさなかったあなたは、ついに己の技の極みに達した。その力は、あなたが具現化する武器そのものにまで攻撃力を与えている。',
  'Ever since your clan named you a warrior, you have sought any trace of the evil enemy you are sworn to destroy.\nIn time you came to the town of Elsana, where at the King\'s request you struck down the bandit chief. Having won the King\'s deep trust, you stayed on in the town.\nWhile you waited for news you never let your training slip, and at last you reached the height of your art. Its power now lends strength even to the weapon you call into being.')
g('それから数か月が過ぎたある日、城内が騒然となった。\n国王は語った。国境の地下要塞「ブリンダル」が、何者かに率いられた魔物の軍勢に占拠され、魔法で引き起こされた大洪水によって壊滅したのだという。\nその背後にあの敵の気配を感じたあなたは、ブリンダルの調査を自ら引き受けた。',
  'One day, some months later, the castle was thrown into uproar.\nThe King told you that Brindal, the underground fortress on the border, had been seized by an army of monsters led by someone unknown, and laid waste by a great flood raised by magic.\nSensing that enemy behind it all, you took it upon yourself to investigate Brindal.')

# --- names (contexts as in the rules' tables)
for a, b in [('噛みつき','Bite'),('体当たり','Tackle'),('吸盤の足','Sucker Arm'),('霊弾','Soul Shot'),('魔法弾','Magic Shot'),
  ('ペンギンビンタ','Penguin Slap'),('悪霊の弾丸','Wraith Bullet'),('鋭い足','Razor Arm'),('斬りつけ','Slash'),('鋭い牙','Sharp Fangs'),
  ('魔法の弾丸','Magic Bullet'),('津波','Tidal Wave'),('ウォーターブレス','Water Breath'),('ペンギンパンチ','Penguin Punch'),('無数の蛇','Myriad Serpents')]:
    g(a, b, 'attack')
for a, b in [('火','Fire'),('水','Water'),('風','Wind'),('土','Earth'),('硬','Hard'),('体','Martial'),('無','None')]: g(a, b, 'element')
for a, b in [('大ネズミ','Giant Rat'),('空飛ぶ蛙','Flying Frog'),('空飛ぶ魚','Flying Fish'),('壺に隠れたタコ','Pot Octopus'),
  ('甲羅に覆われた魚','Shellback Fish'),('湧き出た亡者','Risen Dead'),('水トカゲ','Water Lizard'),('水とかげ','Water Lizard'),
  ('魔水に咲く花','Witchwater Bloom'),('とり憑く霊魂','Haunting Soul'),('取り憑く霊魂','Haunting Soul'),('ペンギンちゃん','Little Penguin'),
  ('吹き上がる亡者','Surging Dead'),('魔水に生まれた悪霊','Witchwater Wraith'),('寄生蛇','Parasite Snake'),('殺戮ダコ','Killer Octopus'),
  ('リザードマン','Lizardman'),('魔水に棲む鮫','Witchwater Shark'),('魔水の岩の精','Witchwater Rock Sprite'),('魔水の精','Witchwater Sprite'),
  ('シーサーペント','Sea Serpent'),('ブルードラゴン','Blue Dragon'),('大蛇','Great Serpent'),('ペンギンさん','Sir Penguin'),('魔水の王','Witchwater King')]:
    g(a, b, 'monster')
for a, b in [('盗賊団のアジト',"Bandits' Hideout"),('ブリンダル要塞','Fortress Brindal'),('精霊の洞窟','Spirit Cave')]: g(a, b, 'place')
for a, b in [('オープニング','Opening'),('エルサーナ城下町','Elsana Castle Town'),('忘れられた砦「ブリンダル」','Brindal, the Forgotten Fort'),
  ('戦闘','Battle'),('ステータス','Status'),('アイテム表示','Items'),('スキル表示','Skills'),('精神体ステータス','Spirit'),
  ('シナリオ終了','The End'),('スタッフ','Staff'),('バージョン情報','About')]: g(a, b, 'screen')
SK = [('剣技・霞','Sword Art: Kasumi'),('みだれ斬り','Flurry Slash'),('みだれ打ち','Flurry Strike'),('みだれ蹴り','Flurry Kick'),
  ('掌技・朔夜','Palm Art: Sakuya'),('蹴技・皐月','Kick Art: Satsuki'),('ファイアーボール','Fireball'),('アイスジャベリン','Ice Javelin'),
  ('ウィンドカッター','Wind Cutter'),('ストーンクラッシュ','Stone Crush'),('精霊の鉄槌','Spirit Hammer'),('インペリアルブレード','Imperial Blade'),
  ('ミラーヴァルキリー','Mirror Valkyrie'),('ドラゴンファング','Dragon Fang'),('フレイムバースト','Flame Burst'),('アイスレイン','Ice Rain'),
  ('ドラゴンウィング','Dragon Wing'),('アースシェイク','Earthshake'),('精霊の歌','Spirit Song'),('ディメンショングラビティ','Dimension Gravity')]
for a, b in SK: g(a, b, 'skill'); g(a, b)
for a, b in [('ウィルオーウィスプ',"Will-o'-Wisp"),('慈悲のあらわれ','Mercy Made Manifest'),('情熱のあらわれ','Passion Made Manifest'),
  ('精神のあらわれ','Will Made Manifest'),('ニンフ','Nymph'),('盗賊','Thief'),('殺戮者','Slaughterer'),('盾に隠れた盗賊','Shielded Thief'),
  ('堕落した剣士','Fallen Swordsman'),('堕落した僧侶','Fallen Priest'),('堕落した戦士','Fallen Warrior'),('堕落した魔術師','Fallen Sorcerer'),
  ('用心棒','Bodyguard'),('闇に潜む盗賊','Lurking Thief')]: g(a, b, 'spirit')
for a, b in [('精霊の血判状','Spirit Blood Pact'),('精霊の鍵','Spirit Key'),('精霊の石版（水の紋）','Spirit Tablet (Water Crest)'),
  ('人狩りの刀',"Manhunter's Blade"),('精霊の石版（火の紋）','Spirit Tablet (Fire Crest)'),('首狩りの鎌',"Headhunter's Scythe"),
  ('精霊の石版（風の紋）','Spirit Tablet (Wind Crest)'),('盗賊頭のペンダント',"Bandit Chief's Pendant"),('精霊の石版（土の紋）','Spirit Tablet (Earth Crest)'),
  ('大蛇のうろこ',"Great Serpent's Scale"),('剣士の勲章',"Swordsman's Medal"),('換金所の鍵','Exchange Key'),('焔のまがだま','Flame Magatama'),
  ('要塞の鍵','Fortress Key'),('薬A','Potion (S)'),('薬B','Potion (M)'),('薬C','Potion (L)'),('魔法薬A','Ether (S)'),('魔法薬B','Ether (M)'),('魔法薬C','Ether (L)')]:
    g(a, b, 'item')

# --- the rules' sentences
for a, b in [('%1が現れた','%1 appears!'),('%1は%2に攻撃！','%1 attacks %2!'),('%1に%2ダメージを与えた','%2 damage to %1.'),
  ('%1は死んだ・・・','%1 is defeated!'),('%1に、%2ダメージ！','%2 damage to %1!'),('%1は%2の攻撃をかわした',"%1 dodged %2's attack!"),
  ('%1の%2で、%3のダメージ。','%1 uses %2: %3 damage.'),('%1はこの世を去りました・・・','%1 has fallen...'),
  ('モンスターは全滅した・・・','All the monsters are defeated!'),('%1は%2ゴールドを得た','%1 gained %2 gold.'),
  ('%1はこれ以上レベルが上がらない！','%1 is already at the highest level!'),('%1は%2経験値を得た','%1 gained %2 EXP.'),
  ('%1はレベルが上がった！','%1 went up a level!'),('大蛇のうろこを手に入れた！',"Got the Great Serpent's Scale!"),
  ('換金所の鍵を手に入れた！','Got the Exchange Key!'),('%1は逃げ出した！','%1 ran away!'),('逃げられなかった・・・',"Couldn't get away..."),
  ('%1のオーバーブレイクは、%2上昇した',"%1's Overbreak rose by %2!"),('%1のＭＰは%2回復した',"%1 recovered %2 MP."),
  ('%1は何もできなかった。','%1 could do nothing.'),('%1は、精霊の歌を放った！','%1 sang the Spirit Song!'),
  ('%1は、ＨＰが%2回復した。','%1 recovered %2 HP.'),('%1は、%2を会得した。','%1 learned %2.'),('%1は、%2を試してみた！','%1 tried out %2!'),
  ('%1は、%2を放った！','%1 unleashed %2!'),('%1は説得できません！','%1 cannot be persuaded!'),('%1は説得されなかった・・・','%1 was not persuaded...'),
  ('%1は今までの精神体を解放し、','%1 released the spirit within,'),('%1の精神体をとりこんだ',"and took in %1's spirit!"),
  ('モンスターの攻撃！','The monsters attack!'),('モンスターは全滅した','All the monsters are defeated!'),('アイテムがありません',"You don't have any left!"),
  ('%1のＨＰが全回復した',"%1's HP is fully restored."),('%1のＭＰが全回復した',"%1's MP is fully restored."),
  ('%1のＨＰが%2回復した','%1 recovered %2 HP.'),('%1のＭＰが%2回復した','%1 recovered %2 MP.'),('どうしますか？','What will you do?'),
  ('攻撃対象を選択してください','Choose a monster to attack.'),('説得対象を選択してください','Choose a monster to persuade.'),
  ('どのアイテムを使用しますか？','Which item will you use?')]: g(a, b, 'battle')
for a, b in [('地下 %1 階','Basement %1'),('カーソルキーで移動します','Move with the cursor keys.'),('十字ボタンか左スティックで移動します','Move with the D-pad or the left stick.'),('扉を開けました。','You opened the door.'),
  ('扉には鍵が掛かっている。','The door is locked.'),('要塞の鍵で扉が開いた。','The Fortress Key opened the door.'),
  ('町に戻る前に内容保存をお勧めします！階段をのぼりますか？','Best to save before returning to town! Go up the stairs?'),
  ('階段をくだりますか？','Go down the stairs?'),('モンスターと遭遇した！','You ran into a monster!'),('宝箱を発見！','You found a treasure chest!'),
  ('「剣士の勲章」を手に入れた！',"Got the Swordsman's Medal!"),('だが、すでにアイテムはなかった・・・','But it was already empty...'),
  ('「焔のまがだま」を手に入れた！','Got the Flame Magatama!'),('床に何かが光っっている。','Something glints on the floor.'),
  ('「要塞の鍵」を手に入れた！','Got the Fortress Key!'),('だが、気のせいだった・・・','But it was only your imagination...'),
  ('鎧を着た兵士の死体が、沢山転がっている。','The bodies of many armoured soldiers lie here.'),
  ('任務をまっとうできなかった警備兵のようだ・・・。','Guards who failed in their duty, it seems...'),
  ('一際豪華な部屋だ。','A lavish room, grander than the rest.'),('一目で位の高い人物の部屋だったのがわかる。','Plainly it belonged to someone of high rank.'),
  ('「ここより剣闘士の入り口。','"Gladiators\' entrance.'),('すべての剣闘士に武運あることを。」','May fortune favour every gladiator."'),
  ('張り紙がある・・・','A notice is posted...'),('「兵士ロッカールーム」','"Soldiers\' Locker Room"'),('看板・・・・・','A signboard...'),
  ('「ブリンダル要塞通行審査所」','"Fortress Brindal Checkpoint"'),('「ブリンダル要塞兵士駐在所」','"Fortress Brindal Guardhouse"'),
  ('「ブリンダル要塞闘技場」','"Fortress Brindal Arena"'),('「闘技場換金所」','"Arena Exchange"'),('「ブリンダル要塞兵士訓練所」','"Fortress Brindal Training Hall"'),
  ('死体を掻き分け、何かが動めいた！','Something stirs among the bodies!'),('大蛇の死体が転がっている・・・。','The body of the Great Serpent lies here...'),
  ('闘技場の中央に何者かが立っている。','Someone stands in the middle of the arena.'),('何者かが襲い掛かってきた！','Someone attacks!'),
  ('ペンギンさんの死体が転がっている・・・。','The body of Sir Penguin lies here...'),('大きな影が揺らめいた。','A great shadow wavers.'),
  ('何かが襲い掛かってきた！','Something attacks!')]: g(a, b, 'fortress')
for a, b in [('５０GOLDになりますよ。',"That'll be 50 gold."),('お金ないのでおいだされた！',"Not enough gold! You were shown the door!"),
  ('%1のＨＰとＭＰは全回復した！',"%1's HP and MP are fully restored!"),('いらっしゃいませ。何を買っていかれますか？','Welcome! What would you like to buy?'),
  ('寺院に寄付をしてくれるのかのぉ？１回１００ＧＯＬＤじゃよ。',"Come to make an offering, have you? 'Tis 100 gold each time."),
  ('寄付金がたりないようじゃのぉ',"Hmm, not quite enough for an offering, it seems."),('祈っておいてやったぞい。まだまだ寄付は受付中じゃよ。',"I have prayed for you. Offerings are always welcome."),
  ('宿屋','Inn'),('道具屋','Item Shop'),('ＧＯＬＤ：%1','Gold: %1'),('ＧＯＬＤ:%1','Gold: %1')]: g(a, b, 'town')

# --- the weapon's name: English reads owner first, list 3 before lists 1 and 2
g('%1%2%3%4(%5)', '%3 %1 %2 %4 (%5)', 'weapon')
W = {
 'weapon1': ['Dull','Rust-Buried','Unseen','Shadowed','Dark','Jet-Black','Abyssal','Skyborne','Heaven\'s','Angel\'s','Fair','God-Touched','Archangel\'s','Sentient'],
 'weapon2': ['Common','White-Edged','Pale','Gleaming','Bloodsucking','Jewelled','Ornate','Gem-Wrought','Radiant','Mystic','Divine','Wicked','Archmage\'s'],
 'weapon3': ['Chipped','Guardian\'s','Trusty','Lavish','Swordsman\'s','Knight\'s','Spellblade\'s','Sorcerer\'s','Slayer\'s','Assassin\'s','Berserker\'s','Wicked','Hero\'s','Demonslayer\'s','Dragonslayer\'s','Dark-Godslayer\'s','Godslayer\'s'],
 'weapon4': ['Dagger','Shortsword','Longsword','Katana','Twin-Edged Sword','Greatsword','Killing Blade','Magic Sword','Holy Sword','Spirit Lord\'s Sword'],
 'weapon5': ['Crude','Plain','Braced','Sturdy','Flawless','Magic','Spirit','Relic'],
}
JW = {
 'weapon1': ['くすんで','錆びにうもれた','見えない','暗闇の','暗黒の','漆黒の','大いなる闇に棲む','大空の','天空の','天使の','美しき','神の宿りし','大天使の','意思をもつ'],
 'weapon2': ['ありふれた','白刃の','青白い','輝く','血吸いの','宝石のちりばめられた','飾り立てられた','宝石細工の','光輝く','神秘の','神々しき','邪悪なる','大魔道の'],
 'weapon3': ['刃こぼれの','護身用の','愛用の','豪華な','剣士の','騎士の','魔法剣士の','魔道の','殺戮者の','暗殺者の','狂戦士の','邪悪なる','勇者の','悪魔殺しの','竜殺しの','邪神殺しの','神殺しの'],
 'weapon4': ['短剣','小剣','長剣','刀','両刃の剣','大剣','殺人剣','魔法剣','神剣','大精霊の剣'],
 'weapon5': ['粗末','普通','補強','頑丈','完全','魔法','精霊','神器'],
}
for ctx in W:
    assert len(W[ctx]) == len(JW[ctx]), ctx
    for a, b in zip(JW[ctx], W[ctx]): g(a, b, ctx)

# --- boxes of the title, the status sheet and the panel
for a, b in [
 ('キャラクターの新規作成は、シナリオ１「星詠みの騎士」で作成してください。','To create a new hero, play Scenario 1, "Knight of the Star Song".'),
 ('保存データが一致しません！。シナリオ２のクリアデータを同一フォルダに移動してください。',"This save data is not from the end of Scenario 2! Move the save data of a finished Scenario 2 into this folder."),
 ('シナリオ２の保存データをこのフォルダに取り込むか、ゲームに付属のサンプルの主人公で始めることもできます。','Bring in the save data of a finished Scenario 2, or begin with the sample hero that comes with the game.'),
 ('保存データを取り込む…','Bring in Save Data...'),('サンプルの主人公で始める','Begin with the Sample Hero'),('キャンセル','Cancel'),
 ('シナリオ２の保存データ（kv_data）を選んでください','Choose the save data (kv_data) of Scenario 2'),
 ('付属のサンプルの主人公を読み込めません。',"The sample hero that comes with the game can't be read."),
 ('戦闘能力のアイコンをクリックするとアイコンの意味が表示されます。','Click an icon to see what it rates.'),
 ('剣を使っての攻撃力です。','Your attack power with the sword.'),('基本防御力です。','Your basic defence.'),
 ('体術・掌技の攻撃力です。','Your punching power.'),('体術・蹴技の攻撃力です。','Your kicking power.'),
 ('火の精霊力です。','Your affinity with fire.'),('水の精霊力です。','Your affinity with water.'),('風の精霊力です。','Your affinity with wind.'),
 ('土の精霊力です。','Your affinity with earth.'),('性別 : 男','Sex: Male'),('性別 : 女','Sex: Female'),
]: g(a, b)

# --- what screen readers read (names and descriptions)
for a, b in [
 ('このモンスターを攻撃します','Attacks this monster'),('このモンスターを説得します','Persuades this monster'),
 ('選ぶのをやめて戻ります','Cancels and goes back'),('力をためてオーバーブレイクを高めます','Builds up strength to raise Overbreak'),
 ('回復薬や魔法薬を使います','Uses a potion or an ether'),('モンスターを説得して精神体として取り込みます','Persuades a monster and takes in its spirit'),
 ('ゲームオーバー','Game Over'),('薬を使わずに戻ります','Goes back without using a potion'),('左の%1','%1 on the left'),
 ('中央の%1','%1 in the middle'),('右の%1','%1 on the right'),('スロット%1：空き','Slot %1: empty'),('スロット%1：%2','Slot %1: %2'),
 ('主人公の顔',"The hero's face"),('ＨＰ：%1／%2','HP: %1/%2'),('ＭＰ：%1／%2','MP: %1/%2'),('%1の状態',"%1's status"),('レベル：%1','Level: %1'),
 ('タイトル画面に戻ります','Returns to the title'),('エンディングの絵','Picture of the ending'),('次のページへ進みます','Goes on to the next page'),
 ('ゲームを終了します','Quits the game'),('ボスとの戦闘を始めます','Starts the fight with the boss'),('モンスターとの戦闘を始めます','Starts the fight with the monster'),
 ('床','floor'),('壁','wall'),('扉','door'),('鍵の掛かった扉','locked door'),('上り階段','stairs up'),('下り階段','stairs down'),
 ('宝箱','treasure chest'),('碑文','inscription'),('立て札','signboard'),('星の印','star mark'),('何もない闇','empty darkness'),
 ('地下%1階、X = %2、Y = %3。北は%4、東は%5、南は%6、西は%7です。','Basement %1, X = %2, Y = %3. North: %4, east: %5, south: %6, west: %7.'),
 ('地図','Map'),('ステータス画面に戻ります','Returns to the status sheet'),('イベントアイテムはありません','No event items'),
 ('イベントアイテム：%1','Event items: %1'),('、',', '),('エルサーナの町にいる主人公の絵','Picture of the hero in the town of Elsana'),
 ('騒然とする城内の絵','Picture of the castle in uproar'),('エルサーナ城下町へ向かいます','Sets out for Elsana Castle Town'),
 ('取り込んだ精神体を見ます','Shows the spirit you hold'),('習得したスキルを見ます','Shows the skills you have learned'),
 ('薬とイベントアイテムを見ます','Shows your potions and event items'),('前の画面に戻ります','Returns to the previous screen'),
 ('夜空の下、水に沈んだ砦ブリンダルの絵','Picture of Brindal, the drowned fort, under the night sky'),
 ('新しい主人公はシナリオ１で作成します','New heroes are created in Scenario 1'),('保存データの主人公で冒険を続めます','Continues the adventure with the saved hero'),
 ('保存データの主人公で冒険を続けます','Continues the adventure with the saved hero'),('制作スタッフを見ます','Shows the staff'),
 ('このゲームのバージョンを見ます',"Shows the game's version"),('エルサーナ城下町の風景','View of Elsana Castle Town'),('宿屋の主人','The innkeeper'),
 ('道具屋の主人と薬の棚','The shopkeeper and the potion shelves'),('寺院の祭壇と司祭','The temple altar and the priest'),
 ('５０ＧＯＬＤで泊まり、ＨＰとＭＰを全回復します','Stays the night for 50 gold and restores all HP and MP'),
 ('１００ＧＯＬＤを寄付して、精神体の力を高めます',"Makes an offering of 100 gold to raise your spirit's power"),('宿屋に入ります','Enters the inn'),
 ('道具屋に入り、回復薬や魔法薬を買います','Enters the item shop to buy potions and ethers'),('寺院に入ります','Enters the temple'),
 ('ステータスを見ます','Shows the status'),('地下要塞ブリンダルへ向かいます','Sets out for the underground fortress Brindal'),
 ('保存してゲームを終了します','Saves and quits the game'),('町に戻ります','Returns to the town'),('KORVALIS シリーズの紋章','The crest of the KORVALIS series'),
]: g(a, b)
g('ＧＯＬＤ：%1', 'Gold: %1', 'gold')

# --- the display size keys named in the version box
g('表示の大きさ（タイトル画面で）', 'Display size (on the title screen)')
g('Ctrl＋＋ 大きく\u3000Ctrl＋－ 小さく\u3000Ctrl＋０ 自動', 'Ctrl++ larger  Ctrl+- smaller  Ctrl+0 auto')

# --- the title's choice of language (the button shows the language's own name)
g('ゲームの言語を%1に切り替えます', "Switches the game's language to %1", 'TitleScreen')

# --- the save file's messages, the system's reasons and korvalis --show's report
# Each says what happened, then what the player can do.
for a, b in [
 ('保存データ「%1」が見つかりません。シナリオ２のクリアデータを同一フォルダに置いてください。',
  'The save data "%1" was not found. Put the kv_data left by a finished Scenario 2 in that folder.'),
 ('保存データ「%1」を読み込めません（%2）。ファイルを読めるようにするか、別の保存データをタイトル画面にドロップしてください。',
  'The save data "%1" cannot be read (%2). Make the file readable, or drop another save file on the title.'),
 ('保存データ「%1」はフォルダです。保存データを書き込めません。ゲームの進行は保存されていません。そのフォルダを別の場所へ移してから、もう一度お試しください。',
  'The save data "%1" is a folder, so the game cannot save there. Your progress has not been saved. Move the folder elsewhere, then try again.'),
 ('保存データ「%1」はパイプや装置などの特殊なファイルです。保存データを書き込めません。ゲームの進行は保存されていません。そのファイルを別の場所へ移してから、もう一度お試しください。',
  'The save data "%1" is a special file such as a pipe or a device, so the game cannot save there. Your progress has not been saved. Move the file elsewhere, then try again.'),
 ('保存データ「%1」はフォルダです。保存データとして読み込めません。別の場所へ移して、シナリオ２のクリアデータを置いてください。',
  'The save data "%1" is a folder and cannot be read as save data. Move it elsewhere and put the kv_data left by a finished Scenario 2 in its place.'),
 ('保存データ「%1」はパイプや装置などの特殊なファイルです。保存データとして読み込めません。別の場所へ移して、シナリオ２のクリアデータを置いてください。',
  'The save data "%1" is a special file such as a pipe or a device and cannot be read as save data. Move it elsewhere and put the kv_data left by a finished Scenario 2 in its place.'),
 ('コピーがあれば元に戻すか、別の保存データをタイトル画面にドロップしてください。',
  'Restore a copy if you have one, or drop another save file on the title.'),
 ('保存データ「%1」が大きすぎます（%2KBを超えています）。ファイルが壊れています。%3',
  'The save data "%1" is too large (over %2 KB). The file is damaged. %3'),
 ('保存データ「%1」が空です。ファイルが壊れています。%2', 'The save data "%1" is empty. The file is damaged. %2'),
 ('保存データ「%1」が途中で切れています（%2行しかありません）。ファイルが壊れています。%3',
  'The save data "%1" breaks off partway (it has only %2 lines). The file is damaged. %3'),
 ('保存データ「%1」の%2行目が空です。ファイルが壊れています。%3', 'Line %2 of the save data "%1" is empty. The file is damaged. %3'),
 ('保存データ「%1」の%2行目に値が%3個あります（3個のはずです）。ファイルが壊れています。%4',
  'Line %2 of the save data "%1" has %3 values (it should have 3). The file is damaged. %4'),
 ('保存データ「%1」の%2行目に数値でない値「%3」があります。ファイルが壊れています。%4',
  'Line %2 of the save data "%1" has a value that is not a number: "%3". The file is damaged. %4'),
 ('保存データ「%1」の%2行目の値「%3」が範囲外です（%4～%5）。ファイルが壊れています。%6',
  'The value "%3" on line %2 of the save data "%1" is out of range (%4 to %5). The file is damaged. %6'),
 ('保存データ「%1」の%2行目に「"」で囲んだ名前がありません（「%3」）。ファイルが壊れています。%4',
  'Line %2 of the save data "%1" has no name in double quotes ("%3"). The file is damaged. %4'),
 ('保存データ「%1」の%2行目の名前「%3」を閉じる「"」がありません。ファイルが壊れています。%4',
  'The name "%3" on line %2 of the save data "%1" has no closing double quote. The file is damaged. %4'),
 ('保存データ「%1」の%2行目に余分なデータ「%3」があります。ファイルが壊れています。%4',
  'Line %2 of the save data "%1" has extra data: "%3". The file is damaged. %4'),
 ('保存データ「%1」は書き込み禁止に設定されているため、上書きしませんでした。ゲームの進行は保存されていません。',
  'The save data "%1" is set to read-only, so it was not overwritten. Your progress has not been saved.'),
 ('保存データ「%1」に書き込めませんでした（%2）。ゲームの進行は保存されていません。ディスクの空きを作るか、フォルダを書き込めるようにしてから、もう一度お試しください。',
  'The save data "%1" could not be written (%2). Your progress has not been saved. Free some disk space or make the folder writable, then try again.'),
 ('保存データ「%1」を扱えません。', 'The save data "%1" cannot be used.'),
 ('保存データ「%1」が保存の途中で別のファイルに置き換えられたため、上書きしませんでした。ゲームの進行は保存されていません。',
  'The save data "%1" was replaced by another file while it was being saved, so it was not overwritten. Your progress has not been saved.'),
 ('保存データ「%1」が読み込みの途中で書き換えられました。何も変えていません。書き換えが終わってから、もう一度お試しください。',
  'The save data "%1" was rewritten while it was being read. Nothing has been changed. Try again once the writing is done.'),
 ('保存データ「%1」を「%2」として残せませんでした（%3）。何も変えていません。',
  'The save data "%1" could not be kept as "%2" (%3). Nothing has been changed.'),
 ('保存フォルダ「%1」では、ほかのKORVALISが同じフォルダで起動していないかを確かめられません（%2）。同じ保存データを二つのゲームで同時に進めないでください。',
  'The game cannot make sure that no other KORVALIS is running on the save folder "%1" (%2). Do not play one save in two games at once.'),
 ('保存フォルダ「%1」では、すでに別のKORVALISが起動しています。同じ保存データを二つのゲームで同時に進めることはできません。先に起動したゲームを終了してから、もう一度起動してください。',
  'Another KORVALIS is already running on the save folder "%1". One save cannot be played by two games at once. Quit the game that was started first, then start this one again.'),
]: g(a, b, 'savefile')
for a, b in [
 ('ファイルまたはフォルダがありません', 'no such file or folder'), ('書き込みが許可されていません', 'writing is not permitted'),
 ('読み込みが許可されていません', 'reading is not permitted'), ('ディスクの空きが足りません', 'the disk is full'),
 ('読み取り専用の場所です', 'the location is read-only'), ('同じ名前のフォルダがあります', 'a folder with that name is in the way'),
 ('途中の名前がフォルダではありません', 'part of the path is not a folder'),
 ('リンクが多すぎるか、循環しています', 'too many links, or links in a loop'), ('名前が長すぎます', 'the name is too long'),
 ('ディスクの読み書きに失敗しました', 'a disk read/write error occurred'), ('ファイルが大きすぎます', 'the file is too large'),
 ('開いているファイルが多すぎます', 'too many open files'), ('メモリが足りません', 'out of memory'),
 ('ファイルが使用中です', 'the file is in use'), ('別のディスクをまたいでいます', 'it cannot be moved to another disk'),
 ('同じ名前のファイルがすでにあります', 'a file with that name already exists'),
 ('パイプや装置などの特殊なファイルです', 'a special file such as a pipe or a device'),
 ('処理が中断されました', 'the operation was interrupted'),
 ('ファイルが大きすぎて、このシステムでは扱えません', 'the file is too large for this system'),
 ('この場所ではディスクへの書き込みを確かめられません', 'this place cannot confirm that the data reached the disk'),
 ('この場所では扱えない操作です', 'the operation is not possible in this place'), ('システムエラー %1', 'system error %1'),
]: g(a, b, 'system-error')
for a, b in [
 ('slot', 'slot'), ('meaning', 'meaning'), ('value', 'value'), ('set', 'set'), ('not set (set is %1)', 'not set (set is %1)'),
 ('hero:  %1', 'hero:  %1'), ('stage: %1, %2', 'stage: %1, %2'),
 ('from scenario 2, the opening story not yet seen', 'from scenario 2, the opening story not yet seen'),
 ('in town (エルサーナ城下町)', 'in town (Elsana Castle Town)'),
 ('in the fortress (ブリンダル), floor %1', 'in the fortress (Brindal), floor %1'),
 ('scenario 3 finished', 'scenario 3 finished'),
 ('not a stage of this scenario: the game will refuse this file', 'not a stage of this scenario: the game will refuse this file'),
]: g(a, b, 'report')

# The slots' meanings (state/SlotMeanings.h) name each slot in Japanese, then
# in English: English keeps its half, with the glossary's names.
def _slot_meanings():
    import os, re
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, '..', 'state', 'SlotMeanings.h'), encoding='utf-8') as f:
        return re.findall(r'KV_TEXT\("slot", "((?:[^"\\]|\\.)*)"\)', f.read())
_own = {
 '性別 gender (0 男, 1 女)': 'gender (0 male, 1 female)', '魔力 magic power': 'magic', '集中力 concentration': 'focus',
 '薬A small HP potions': 'Potion (S), small HP potions', '薬B medium HP potions': 'Potion (M), medium HP potions',
 '薬C large HP potions': 'Potion (L), large HP potions', '魔法薬A small MP potions': 'Ether (S), small MP potions',
 '魔法薬B medium MP potions': 'Ether (M), medium MP potions', '魔法薬C large MP potions': 'Ether (L), large MP potions',
 '武器名 weapon word 1 (知力)': 'weapon word 1 (intellect)', '知力 intelligence': 'intellect', '武器名 weapon word 2 (魅力)': 'weapon word 2 (charm)',
 '武器名 weapon word 3 (腕力)': 'weapon word 3 (strength)', '武器名 weapon word 4 (敏捷値)': 'weapon word 4 (agility)',
 '武器名 weapon word 5 (精神力)': 'weapon word 5 (mind)', '付加攻撃力 spirit attack': 'bonus attack',
 '付加防御力 spirit defence': 'bonus defence', '付加敏捷値 spirit agility': 'bonus agility', '付加精神力 spirit mind': 'bonus mind',
 '付加魅力 spirit charm': 'bonus charm',
 '経験値 experience': 'EXP', '次のレベルの経験値 next level at': 'EXP for the next level',
 'ディメンショングラビティ unlocked': T[('skill', 'ディメンショングラビティ')] + ' unlocked',
 '大蛇 beaten, 大蛇のうろこ': T[('monster', '大蛇')] + ' beaten, ' + T[('item', '大蛇のうろこ')],
 'ペンギンさん beaten, 換金所の鍵': T[('monster', 'ペンギンさん')] + ' beaten, ' + T[('item', '換金所の鍵')],
 '剣士の勲章': T[('item', '剣士の勲章')], '焔のまがだま': T[('item', '焔のまがだま')], '要塞の鍵': T[('item', '要塞の鍵')],
}
for src in _slot_meanings():
    if src in _own: en = _own[src]
    elif src.startswith('スキル '): en = 'skill ' + T[('skill', src[4:])]
    elif src[0].isascii(): en = src
    else: en = src.split(' ', 1)[1]
    g(src, en, 'slot')

# --- the version box names its maker on one short line beside the name
g('製作・企画', 'Produced by', 'VersionScreen')

# --- the title's question when a save file is dropped on it
for a, b in [
 ('「%1」（レベル%2）', '%1 (Level %2)'),
 ('保存データ「%1」の主人公%2を、%3と入れ替えますか？\n今の保存データは同じフォルダに「%4」として残します。',
  'Replace %2 in the save data "%1" with %3?\nThe current save data will be kept in the same folder as "%4".'),
 ('保存データ「%1」（読み込めないファイル）を、%2と入れ替えますか？\n今の保存データは同じフォルダに「%3」として残します。',
  'Replace the save data "%1" (a file that cannot be read) with %2?\nThe current file will be kept in the same folder as "%3".'),
 ('この保存データはシナリオ２のクリアデータではありません！シナリオ２を最後まで遊んだ保存データ（kv_data）を使ってください。',
  'This save data is not from the end of Scenario 2! Use the kv_data left by a finished Scenario 2.'),
 ('主人公を保存データ「%1」に取り込めませんでした（%2）。ディスクの空きを作るか、フォルダを書き込めるようにしてから、もう一度お試しください。',
  'The hero could not be brought into the save data "%1" (%2). Free some disk space or make the folder writable, then try again.'),
]: g(a, b)
# --- what a screen reader calls each screen
g('タイトル', 'Title', 'screen')
g('ブリンダル', 'Brindal', 'screen')
# --- a statistic's value on the status sheet
g('：\u3000%1', '%1', 'StatusScreen')   # the number alone, in line under the others

# --- buttons whose Japanese word serves several screens
g('終了', 'Back to Title', 'BattleScreen')   # after the Game Over: back to the title
g('終了', 'The End', 'EndingScreen')         # lettered "The End" on the ending's last page
g('決定', 'Fight!', 'FortressScreen')        # starts the battle the step met
# --- the help page (F1), the close question, the keys' news for screen readers
for a, b in [
 ('キー操作', 'Keys'), ('砦の地図の記号', 'Symbols of the fort map'), ('スキルの作り方', 'Composing a skill'),
 ('戦闘の「ユーザードラッグエリア」から、スキルコマンド（剣・盾・パンチ・キック・フェイント）とエレメント（火・水・風・土）のアイコンを三つ、「ユーザードロップエリア」の三つのスロットへドラッグします。アイコンをクリックして持ち上げ、スロットをクリックして置くこともできます（キーボードでは Enter で持ち上げ、1・2・3 でそのスロットへ。パッドではＡで持ち上げ、スロットへ移ってＡで置きます）。\nスロット１・２・３の並びがスキルを決めます。三つそろうと「スキル発動」が出て、並びがスキルに合い、ＭＰが足りれば技が出ます。合わなければその番はむだになります。たとえば剣・剣・剣は「みだれ斬り」。使ったスキルはステータスの「スキル」に載ります。',
  'In battle, drag three icons, skills (Sword, Shield, Punch, Kick, Feint) and elements (Fire, Water, Wind, Earth), into the three skill slots. You can also click an icon to pick it up and then click a slot to place it (by keyboard: Enter picks it up, 1, 2 or 3 places it in that slot; by pad: A picks it up, then move to a slot and press A to place it).\nThe order in slots 1, 2 and 3 decides the skill. When all three are filled, Use Skill appears; if the order makes a skill and you have the MP, it is released, otherwise the turn is wasted. For example Sword, Sword, Sword is ' + T[('skill', 'みだれ斬り')] + '. Skills you have used are listed under Skills on the status sheet.'),
 ('ヘルプを閉じて、ゲームに戻ります', 'Closes the help and returns to the game'), ('閉じる', 'Close'),
 ('どの画面でも', 'Every screen'), ('Tab／Shift+Tab', 'Tab / Shift+Tab'), ('次の／前のボタンへ', 'next / previous button'),
 ('カーソルキー', 'Arrow keys'), ('となりのボタンへ', 'neighbouring button'), ('Enter／Space', 'Enter / Space'),
 ('枠のついたボタンを押す', 'press the framed button'), ('Esc', 'Esc'),
 ('店や画面から出る・戻る、箱を閉じる（砦では何もしない）', 'leave a shop or screen, close a box (does nothing in the fort)'),
 ('F1', 'F1'), ('このヘルプ', 'this help'), ('F11／Alt+Enter', 'F11 / Alt+Enter'),
 ('全画面表示にする・戻す', 'full screen on / off'), ('Ctrl+Q', 'Ctrl+Q'),
 ('ゲームを終わる（ウィンドウを閉じるのと同じ。保存していない進行があれば確かめます）',
  'quit (as closing the window; asks first when progress is not saved)'),
 ('タイトル', 'Title'), ('Ctrl+＋／Ctrl+－', 'Ctrl+plus / Ctrl+minus'), ('表示を一段大きく／小さく', 'draw one size larger / smaller'),
 ('Ctrl+0', 'Ctrl+0'), ('表示の大きさを自動に戻す', 'back to the automatic size'), ('砦', 'Fort'),
 ('主人公が歩く（どのボタンに枠があっても）', 'walk (whichever button is framed)'),
 ('モンスターが現れたら戦闘へ（枠のついたボタンを押す）', 'start the fight when a monster appears (press the framed button)'),
 ('F2', 'F2'), ('見えている地図（５×５）を言葉で読み上げる', 'read the map you see (5 by 5) aloud in words'),
 ('ほかのキー', 'Other keys'), ('「カーソルキーで移動します」と案内し、その場で一歩と数える',
  'show the hint to use the arrow keys, and count as a step where you stand'),
 ('戦闘', 'Battle'), ('メッセージの下のボタン（次へ、スキル発動、終了）を押す',
  'press the button below the messages (Next, Use Skill, Quit)'),
 ('Enter（アイコンで）', 'Enter (on an icon)'), ('アイコンを持ち上げる', 'pick the icon up'), ('1・2・3', '1, 2, 3'),
 ('持ち上げたアイコンをそのスロットへ置く、モンスターを選ぶ', 'place the icon picked up in that slot; choose a monster'),
 ('アイコンを置く、モンスター選びや道具をやめる', 'put the icon down; cancel choosing a monster or an item'),
 ('町とステータス', 'Town and status sheets'), ('宿屋・道具屋・寺院を出る、前の画面へ戻る', 'leave the inn, shop or temple; back to the screen before'),
 ('壁', 'wall'), ('扉（鍵の掛かった扉も同じ形）', 'door (a locked door looks the same)'),
 ('上り階段（地下１階のものは町へ）', 'stairs up (on Basement 1: to the town)'), ('下り階段', 'stairs down'),
 ('宝箱', 'treasure chest'), ('碑文', 'inscription'), ('立て札', 'signboard'),
 ('星の印（ボスの待つところ）', 'star mark (where a boss waits)'), ('主人公', 'the hero'),
]: g(a, b, 'HelpScreen')
g('ヘルプ', 'Help', 'screen')
g('%1：%2', '%1: %2', 'HelpScreen')
for a, b in [
 ('ゲームパッド', 'Gamepad'),
 ('十字ボタン・左スティック', 'D-pad, left stick'), ('カーソルキーと同じ', 'as the arrow keys'),
 ('Ａ（下のボタン）', 'A (bottom button)'), ('Enter と同じ（押す、アイコンを持ち上げる・置く）', 'as Enter (press; pick up or place an icon)'),
 ('Ｂ（右のボタン）', 'B (right button)'), ('Esc と同じ（戻る、アイコンを置く）', 'as Esc (back; put an icon down)'),
 ('Ｌ／Ｒ（肩のボタン）', 'L / R (shoulder buttons)'), ('Shift+Tab／Tab と同じ（前の／次のボタンへ）', 'as Shift+Tab / Tab (previous / next button)'),
 ('START', 'Start'), ('F1 と同じ（このヘルプ）', 'as F1 (this help)'),
 ('BACK を押したまま START', 'Start with Back held'), ('F11 と同じ（全画面表示にする・戻す）', 'as F11 (full screen on / off)'),
]: g(a, b, 'HelpScreen')
for a, b in [
 ('これより小さくは表示できません。', 'The game cannot be shown any smaller.'),
 ('この画面では、これより大きくは表示できません。', 'The game cannot be shown any larger on this screen.'),
 ('画面が小さいため、ゲームを読みやすい大きさより小さく縮めて表示します。', 'This screen is too small for the game at a readable size: it is shown smaller to fit.'),
]: g(a, b, 'SizeKeys')
g('遊び方とキー操作を見ます', 'Shows how to play and the keys', 'TitleScreen')
g('ヘルプ（F1）', 'Help (F1)', 'TitleScreen')
g('ヘルプ（START）', 'Help (Start)', 'TitleScreen')
g('まだ保存していない進行があります。保存せずに終了しますか？', 'Some progress is not saved yet. Quit without saving?', 'Screen')
g('ゲームに戻る', 'Back to the game', 'Screen')
g('保存せずに終了', 'Quit without saving', 'Screen')
g('%1を買いました（%2個）。', 'Bought %1 (%2 carried).', 'TownScreen')
g('%1、%2ＧＯＬＤ、%3個持っています', '%1, %2 gold, %3 carried', 'TownScreen')
g('%1、%2個', '%1, %2 left', 'BattleScreen')
g('主人公', 'the hero', 'FortressScreen')
g('北から%1行目、西から順に：%2', 'row %1 from the north, west to east: %2', 'FortressScreen')
g('見えている地図。', 'The map you see. ', 'FortressScreen')
g('。', '. ', 'FortressScreen')

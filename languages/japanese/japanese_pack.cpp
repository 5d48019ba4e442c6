// The Japanese texts. Keys and the order of every list are those of the English pack;
// only the texts differ.
#include "languages/pack_sources.h"

namespace game {

// One text to a line, unwrapped, so that the packs of all languages compare line by line.
// clang-format off
PackData japanesePackData() {
    // Each designated initializer must stay in the order in which PackData declares its members,
    // or the code does not compile. In .successMessages the place of an entry matters as well as
    // its key: exactly 23 entries stand before "Fuse Fixed", matching
    // LanguagePack::kProgressPlace, so an entry added or removed above it shifts the point where
    // the progress text is tried. A key "Word Solved 3" becomes .prefix, "3" and .suffix, giving
    // "パズルが完了しました 3 の 5"; the spaces around the number come from the two texts. The pieces of
    // .story are joined as they stand, with nothing between the sentences. An AnyOf entry gives
    // one text to several keys.
    return PackData{
        .id = "japanese",
        .oneWord = "単語を推測する",
        .objectNames =
            {
                {"Rusty Key", "錆びた鍵"},
                {"Flashlight", "懐中電灯"},
                {"Sharp Knife", "鋭いナイフ"},
                {"Bucket", "バケツ"},
                {"Red Gemstone", "赤い宝石"},
                {"Owl Statue", "フクロウの像"},
                {"Duct Tape", "ダクトテープ"},
                {"Golden Cube", "金のキューブ"},
                {"Silver Key", "銀の鍵"},
                {"Flower Base", "花の台座"},
                {"Paint Brush", "絵筆"},
                {"Hammer", "ハンマー"},
                {"L-Key", "六角レンチ"},
                {"Blue Gemstone", "青い宝石"},
                {"Fuse", "ヒューズ"},
                {"Roses", "バラ"},
                {"Bucket Handle", "バケツの取っ手"},
                {"Star Pendant", "星のペンダント"},
                {"Ladder", "はしご"},
                {"Motor Boat Key", "モーターボートの鍵"},
            },
        .story =
            "暗く、静まり返った、恐ろしい夜だった。"
            "一人の少年が、広い海をたった一人で航海していた。"
            "突然、激しい雷雨が彼の小さなボートを襲った。"
            "稲妻が光り、風がうなり、巨大な波に翻弄されて、彼はついに気を失った。"
            "海は長い夜のあいだ彼を運び、見知らぬ島の浜辺に打ち上げた。"
            "目を覚ますと、ボートは壊れ果て、もう使い物にならなかった。"
            "周りには助けてくれる人は誰もいなかった。"
            "そこで彼は、家に帰る手がかりになるものを探して、島を進み始めた",
        .objectsErrorMessages =
            {
                "うまくいかないようだ",
                "ここでは合わない",
                "ここでは役に立たない",
                "何か別の物を試したほうがいいかも",
                "このアイテムはここでは効果がない",
            },
        .errorMessagesForScene2 =
            {
                "戻ってもう一度調べたほうがいい",
                "何か見落としたかな",
                "あっ！何か見落としてきた気がする",
                "外の看板を見落としたみたいだ",
            },
        .errorMessagesForOneWord =
            {
                "もう一度",
                "はずれ",
                "よく考えて",
                "もう一回挑戦",
            },
        .errorMessagesForBoat =
            {
                "まず、壊れた配線を直そう",
                "配線を直すまでエンジンはかからない",
                "持ち物の中に使える物がある",
            },
        .helpMessages =
            {
                {"Help Message 1", "ホームボタンをタップすると、オプションで音声の設定や言語の切り替えができます"},
                {"Help Message 2", "気になる場所をタップして、役立つヒントやアイテムを集めましょう"},
                {"Help Message 3", "タップで持ち物ボックスを開閉します。開くと持ち物、冒険日記、記憶の地図を見られます"},
                {"Help Message 4", "冒険日記をタップすると、ゲーム中に集めた大切な情報を確認できます"},
                {"Help Message 5", "持ち物ボックスのアイテムをタップすると、選んでゲームで使えます"},
                {"Help Message 6", "進みたい方向をタップして移動します。戻る矢印をタップすると後ろに戻ります"},
            },
        .successMessages =
            {
                {"Mystery Box Opened", "宝箱の鍵を開けた"},
                {"House Door Opened", "おお！ウェンドレルは見た目で判断しちゃいけないな"},
                {"Ancient Box Unlocked", "わあ！この宝石、目がくらむほど輝いている"},
                {"Owl Statue Cabin Opened", "あんな所に像があるなんて驚いた"},
                {"Dinning Room Almirah Opened", "戸棚の鍵を開けた"},
                {"Bucket Fixed", "バケツに取っ手を付けた"},
                {"Mid Corridor Door", "物置への道が開いた"},
                {"Study Room Door", "ドアが開いた"},
                {"Bed Drawer Opened", "引き出しの中を見てみよう"},
                {"Bathroom Panel", "レールを正しく合わせた"},
                {"Store Room Dice Box", "中に絵筆がある"},
                {"Store Room Long Cabin", "ここが裏庭への道みたいだ"},
                {"Sharp Knife Message", "ナイフでひもを切った"},
                {"Animal Logic Box", "正しい順番で木箱が開いた"},
                {"Store Room Rusty Box", "錆びた鍵で古い箱を開けた"},
                {"Planks Smashed", "木の板を叩き壊した"},
                {"Esoteric Symbols", "木の幹の中に不思議な記号が刻まれている"},
                {"Jungle Owl Statue", "先に進めるようになった"},
                {"Red Gemstone Missing", "赤い宝石が足りない"},
                {"Blue Gemstone Missing", "青い宝石が足りない"},
                {"Mouth Opened", "口の中に何かあると思っていた"},
                {"Candle Oil Painting", "この絵はほこりをかぶっていた"},
                {"Bucket Into The Well", "バケツを水の中に投げ入れた"},
                // After these the word-puzzle progress text is compared (see .progress).
                {"Fuse Fixed", "ヒューズを取り付けた。洞窟に明かりがついた"},
                {"Ladder Placed", "これで輝くペンダントが取れる"},
                {"Symbol Match", "記号がそろった"},
                {"Symbol Mismatch", "記号がそろわなかった"},
                {"Buttons Locked", "ボタンが動かない。何か見落としているみたいだ"},
                {"Wires Fixed", "ダクトテープで配線を直した"},
                {"Key Inserted", "鍵をタップしてエンジンをかけよう"},
                {"Map Missing Message", "何か忘れ物をしているようだ"},
                {"The End", "ボートのエンジンがかかった"},
                {"Voice", "でも突然、声が聞こえてきた"},
                {"Mom Voice", "起きなさい、起きて。早く起きないと遅刻するわよ。いつまで夢を見ているの"},
                {"Boy Voice", "もう、お母さん！夢のじゃまをしないでよ。謎が解けないままだ"},
                {"Continued", "つづく…"},
            },
        .progress = {.prefix = "パズルが完了しました ", .suffix = " の 5"},
        .langScene1 =
            {
                {"Number", "ようこそ、ウェンドレル805番地へ"},
                {"Tree", "なんて大きくて不気味な木だ"},
                {"House", "このウェンドレルには謎がいっぱいありそうだ"},
                {"Mystery Box", "箱に星形のくぼみがある"},
                {"Motor Boat Key", "モーターボートの鍵を手に入れた"},
                {"Map", "この地図を冒険日記に追加した"},
            },
        .langScene2 =
            {
                {"Locked Door", "このドアはパスコードで守られている"},
            },
        .langHallScene =
            {
                {"Door Close", "ダイニングルームのドアが開いた"},
                {"Vase", "小さな空の花瓶"},
                {"Ancient Box", "小さな空の花瓶のそばにある古い宝石箱"},
                {"Red Gemstone", "赤い宝石を手に入れた"},
                {"Cabin Scene", "開けるにはパターンが必要だ"},
                {"Owl Statue", "どうしてここにフクロウの像が？"},
                {"Painting Scene", "この絵は何かを伝えている。"},
                {AnyOf{"Left Clock", "Right Clock"}, "この色は何を示しているんだろう"},
            },
        .langDinningScene =
            {
                {"Door Close", "キッチンのドアが開いた"},
                {"Table", "お腹は空いていない"},
                {"Locked Almirah", "銀メッキの錠を開けるには鍵が必要だ"},
                {"Window", "わっ！外は雷が鳴っている"},
                {"Flashlight", "役に立つ懐中電灯"},
                {"Bonsy Tree", "なんてきれいな盆栽だ！"},
                {"Rusty Key", "古い錆びた鍵だ"},
            },
        .langKitchenScene =
            {
                {"Sharp Knife", "とても鋭いナイフ"},
                {"Vegetables", "料理の達人がこの野菜を切ったのかも"},
                {"Bucket", "取っ手がなくなっている"},
                {"Window", "窓から涼しい風が入ってくる"},
                {"Fridge Scene", "変だな！何のためにこんな物がここに置いてあるんだろう？"},
            },
        .langRightCorridorScene =
            {
                {"Door Close", "寝室のドアが開いた"},
            },
        .langBedroomScene =
            {
                {"Door Close", "浴室のドアが開いた"},
                {"Flower Impression", "化粧台に花形のくぼみがある"},
                {"Drawer", "この引き出しには鍵がかかっている"},
                {"Golden Cube", "どこに置けばいいか分かっている"},
                {"Drawer 2", "引き出し"},
                {"Painting Scene", "わあ！なんて美しい芸術作品だ"},
            },
        .langBathroomScene =
            {
                {"Washbasin", "きれいな洗面台"},
                {"Silver Key", "銀メッキの鍵を手に入れた"},
                {"Box", "鍵のかかったパネル"},
                {"Towel Numbers", "どうしてタオルに色付きのシールが縫い付けてあるんだろう"},
            },
        .langMidCorridorScene =
            {
                {"Table Pot", "きれいな植木鉢"},
                {"Close Door", "このドアを開けるには色のコードが必要だ"},
            },
        .langStoreRoomScene =
            {
                {"Basket", "カートは空っぽだ"},
                {"Cube System", "ここに何かが足りない"},
                {"Paint Brush", "絵筆を手に入れた"},
                {"Long Cabin", "この後ろに何かあるはずだ"},
                {"Teddy Bear", "ほこりまみれのテディベア"},
                {"Wall Box Scene", "鍵がかかっている"},
                {"Panel Box", "このパネルはひもで縛られている"},
                {"Mid Box Scene", "この模様は何かを表している"},
                {"Flower Base", "花の台座を手に入れた"},
                {"Rusty Box", "錆びた錠のついた古い箱"},
                {"Hammer", "ハンマーだ！これで何かを叩き壊せる"},
                {"Fan", "長い間使われていないようだ"},
            },
        .langJungleScene =
            {
                {"Darkness", "暗すぎて木の幹の中が見えない"},
                {"Blue Gemstone", "珍しい青い宝石を見つけた"},
                {"Planks", "木の板の下で何かが光っている"},
                {"L-Key", "六角レンチを手に入れた"},
            },
        .langDarkJungleScene =
            {
                {"Owl Base", "石の台座に空いた場所がある"},
                {"Mid Statue", "石像の番人が道をふさいでいる"},
                {"Eyes", "像はまだ完成していないようだ"},
                {"Green Gemstone", "額に緑の宝石がはめ込まれている"},
                {"Mouth Shut", "口の中に何か隠されているかもしれない"},
                {"Fuse", "電気のヒューズを手に入れた"},
            },
        .langWellJungleScene =
            {
                {"Well", "下でバラが浮かんでいる。拾い上げる物が必要だ"},
                {"Roses", "赤いバラを手に入れた"},
                {"Dirt", "この大きな岩はほこりだらけだ"},
            },
        .langStoneHouseScene =
            {
                {"Close Door", "ドアに鍵がかかっている"},
                {"Windows", "中に何があるんだろう？"},
                {"Extra Way", "ここから出る道はほかにない"},
            },
        .langStoneCaveScene =
            {
                {"Open Door", "洞窟への道が開いた"},
                {"Lights Off", "洞窟の中に明かりがない。電源を直そう"},
                {"Electric Box", "この配電盤が洞窟の電気を制御している"},
                {"Fuse Missing", "ヒューズが一つ足りない"},
                {"Bucket Handle", "バケツの取っ手に結ばれたロープ"},
                {"Stone Statue", "美しい芸術作品"},
                {"Rusty Bags", "たくさんの袋がぶら下がっている"},
                {"Electric Box Fixed", "ヒューズを取り付けた。洞窟が明るくなった"},
            },
        .langCaveTunnelScene =
            {
                {"Cave Lighting", "この明かりはとてもまぶしい"},
                {"Cave Statue", "輝くペンダントを着けた背の高い像。でも手が届かない"},
                {"Star Pendant Hanging", "輝く星のペンダント"},
                {"Star Pendant", "星のペンダントを手に入れた"},
            },
        .langBoatSideScene =
            {
                {"Ladder", "はしごを手に入れた"},
                {"Ignition", "鍵がないとエンジンがかからない"},
                {"Broken Wire", "修理するまでエンジンはかからない"},
                {"Fixed Wire", "これでボートのエンジンをかけられる"},
                {"Key Inserted", "鍵を差し込んだ"},
            },
        .langLeftCorridorScene =
            {
                {"Door Close", "書斎は閉まっている。六角レンチが必要だ"},
            },
        .langStudyScene =
            {
                {"Book Shelf", "本は好きだけど、読む時間がない"},
                {"Book Cabin", "ファイルがいくつかある"},
                {"Photo Frame", "きれいな写真"},
                {"Code Block", "この線は順番に描かれている"},
                {"Duct Tape", "ダクトテープを持ち物ボックスに入れた"},
            },
        // The main-menu captions, one beside each button.
        .buttons =
            {
                {"Start", "開始"},
                {"Continue", "持続する"},
                {"Help", "助けて"},
                {"Options", "オプション"},
            },
        .saveFailures =
            {
                {"Title", "進行状況を保存できません"},
                {"Disk Full", "ディスクがいっぱいのため、進行状況を保存できません。"},
                {"Cannot Write", "ゲームのフォルダーまたはファイルに書き込めないため、進行状況を保存できません。"},
                {"In Use", "別のプログラムがゲームのファイルを使用しているため、進行状況を保存できません。"},
                {"Damaged", "ゲームのファイルが壊れているため、進行状況を保存できません。"},
            },
    };
}
// clang-format on

}  // namespace game

// The Chinese texts. Keys and the order of every list are those of the English pack;
// only the texts differ.
#include "languages/pack_sources.h"

namespace game {

// One text to a line, unwrapped, so that the packs of all languages compare line by line.
// clang-format off
PackData chinesePackData() {
    // The story pieces are adjacent literals that join into one string. They carry no space at the
    // end, unlike the Arabic ones, because the full-width stop already separates Chinese
    // sentences. An AnyOf entry gives one text to several keys, here to both clocks in the hall.
    // The same key may stand in two tables with different texts, as "Key Inserted" does in the
    // success messages and in the boat scene, so a change to one does not reach the other. Members
    // have to follow the declaration order of PackData, or the designated initializers do not
    // compile.
    return PackData{
        .id = "chinese",
        .oneWord = "猜一个字",
        .objectNames =
            {
                {"Rusty Key", "生锈的钥匙"},
                {"Flashlight", "手电筒"},
                {"Sharp Knife", "锋利的刀"},
                {"Bucket", "水桶"},
                {"Red Gemstone", "红宝石"},
                {"Owl Statue", "猫头鹰雕像"},
                {"Duct Tape", "胶带"},
                {"Golden Cube", "金色方块"},
                {"Silver Key", "银钥匙"},
                {"Flower Base", "花形底座"},
                {"Paint Brush", "画笔"},
                {"Hammer", "锤子"},
                {"L-Key", "六角扳手"},
                {"Blue Gemstone", "蓝宝石"},
                {"Fuse", "保险丝"},
                {"Roses", "玫瑰"},
                {"Bucket Handle", "水桶提手"},
                {"Star Pendant", "星形吊坠"},
                {"Ladder", "梯子"},
                {"Motor Boat Key", "汽艇钥匙"},
            },
        .story =
            "那是一个漆黑、寂静而又可怕的夜晚。"
            "一个男孩独自在茫茫大海上航行。"
            "突然，一场猛烈的雷暴袭击了他的小船。"
            "电闪雷鸣，狂风呼啸，巨浪把他抛来抛去，直到他昏了过去。"
            "大海载着他漂过漫漫长夜，把他冲上了一座陌生小岛的海岸。"
            "醒来后，他发现自己的船已经彻底毁坏，再也不能用了。"
            "四周没有任何人能帮助他。"
            "于是他出发穿越小岛，寻找任何能带他回家的东西",
        .objectsErrorMessages =
            {
                "这好像没用",
                "这里不适用",
                "这在这里行不通",
                "也许你该试试别的东西",
                "这件物品在这里没有作用",
            },
        .errorMessagesForScene2 =
            {
                "我应该回去再找找",
                "我是不是漏掉了什么",
                "哦！我好像落下了什么东西",
                "我想我忽略了外面的牌子",
            },
        .errorMessagesForOneWord =
            {
                "再试一次",
                "猜错了",
                "再好好想想",
                "再来一次",
            },
        .errorMessagesForBoat =
            {
                "先修好坏掉的电线",
                "电线修好之前是发动不了的",
                "我可以用物品箱里的东西",
            },
        .helpMessages =
            {
                {"Help Message 1", "点击主页按钮，可在选项中调节声音并选择其他语言"},
                {"Help Message 2", "点击感兴趣的地方，收集有用的线索和物品"},
                {"Help Message 3", "点击打开或关闭物品箱。打开后可查看你的物品、冒险日记和记忆地图"},
                {"Help Message 4", "点击冒险日记，查看你在游戏中收集到的重要信息"},
                {"Help Message 5", "点击物品箱中的物品，即可选择并在游戏中使用"},
                {"Help Message 6", "点击你想前往的方向即可移动。点击返回箭头可以后退"},
            },
        .successMessages =
            {
                {"Mystery Box Opened", "你打开了宝箱"},
                {"House Door Opened", "哇！这房子真是不可貌相"},
                {"Ancient Box Unlocked", "哦！这颗宝石闪得我眼花"},
                {"Owl Statue Cabin Opened", "看到雕像在那里，我吓了一跳"},
                {"Dinning Room Almirah Opened", "你打开了柜子"},
                {"Bucket Fixed", "提手装到水桶上了"},
                {"Mid Corridor Door", "通往储藏室的路现在打开了"},
                {"Study Room Door", "门开了"},
                {"Bed Drawer Opened", "看看抽屉里有什么"},
                {"Bathroom Panel", "你正确地对齐了滑轨"},
                {"Store Room Dice Box", "里面有一支画笔"},
                {"Store Room Long Cabin", "这里似乎是通往后院的路"},
                {"Sharp Knife Message", "你用刀割断了绳子"},
                {"Animal Logic Box", "按正确的顺序，木盒打开了"},
                {"Store Room Rusty Box", "你用生锈的钥匙打开了一个旧盒子"},
                {"Planks Smashed", "你砸碎了木板"},
                {"Esoteric Symbols", "树干里刻着神秘的符号"},
                {"Jungle Owl Statue", "你可以继续前进了"},
                {"Red Gemstone Missing", "少了红宝石"},
                {"Blue Gemstone Missing", "少了蓝宝石"},
                {"Mouth Opened", "我就知道它嘴里可能有东西"},
                {"Candle Oil Painting", "这幅画上落满了灰尘"},
                {"Bucket Into The Well", "你把水桶扔进了水里"},
                // After these the word-puzzle progress text is compared (see .progress).
                {"Fuse Fixed", "保险丝装好了。你点亮了山洞"},
                {"Ladder Placed", "现在你可以拿到闪亮的吊坠了"},
                {"Symbol Match", "你配对了符号"},
                {"Symbol Mismatch", "符号配对错误"},
                {"Buttons Locked", "按钮不起作用。我猜我忽略了什么"},
                {"Wires Fixed", "你用胶带修好了电线"},
                {"Key Inserted", "点击钥匙启动发动机"},
                {"Map Missing Message", "你好像落下了什么东西"},
                {"The End", "你发动了小船"},
                {"Voice", "但突然你听到一个声音"},
                {"Mom Voice", "醒醒，儿子，快醒醒。快起床，你要迟到了。别再做梦了"},
                {"Boy Voice", "哎呀妈妈！你打断了我的梦。这个谜团还没解开呢"},
                {"Continued", "未完待续……"},
            },
        .progress = {.prefix = "拼圖解決了 ", .suffix = " 的 5"},
        .langScene1 =
            {
                {"Number", "欢迎来到温德尔805号"},
                {"Tree", "好大一棵阴森的树"},
                {"House", "这座房子里可能充满了秘密"},
                {"Mystery Box", "盒子上有一个星形的凹槽"},
                {"Motor Boat Key", "你捡到了一把汽艇钥匙"},
                {"Map", "你已将这张地图加入冒险日记"},
            },
        .langScene2 =
            {
                {"Locked Door", "这扇门设有密码锁"},
            },
        .langHallScene =
            {
                {"Door Close", "餐厅的门开了"},
                {"Vase", "一个空空的小花瓶"},
                {"Ancient Box", "一个古董珠宝盒，旁边是一个空的小花瓶"},
                {"Red Gemstone", "你捡到了红宝石"},
                {"Cabin Scene", "需要一个图案才能解锁"},
                {"Owl Statue", "为什么这里放着一座猫头鹰雕像？"},
                {"Painting Scene", "这幅画在传达某种信息。"},
                {AnyOf{"Left Clock", "Right Clock"}, "这些颜色预示着什么"},
            },
        .langDinningScene =
            {
                {"Door Close", "厨房的门开了"},
                {"Table", "我不饿"},
                {"Locked Almirah", "我需要一把钥匙才能打开这把镀银的锁"},
                {"Window", "哦！外面在打雷"},
                {"Flashlight", "一支有用的手电筒"},
                {"Bonsy Tree", "多漂亮的盆景树啊！"},
                {"Rusty Key", "这是一把生锈的旧钥匙"},
            },
        .langKitchenScene =
            {
                {"Sharp Knife", "一把非常锋利的刀"},
                {"Vegetables", "这些蔬菜可能是高手切的"},
                {"Bucket", "它的提手不见了"},
                {"Window", "凉风从窗户吹进来"},
                {"Fridge Scene", "奇怪！这些东西放在那里是做什么用的？"},
            },
        .langRightCorridorScene =
            {
                {"Door Close", "卧室的门开了"},
            },
        .langBedroomScene =
            {
                {"Door Close", "浴室的门开了"},
                {"Flower Impression", "梳妆台上有一个花形的凹槽"},
                {"Drawer", "这个抽屉锁着"},
                {"Golden Cube", "我知道该把它放在哪里"},
                {"Drawer 2", "一个抽屉"},
                {"Painting Scene", "哇！多美的艺术品啊"},
            },
        .langBathroomScene =
            {
                {"Washbasin", "干净的洗脸盆"},
                {"Silver Key", "你拿到了一把镀银的钥匙"},
                {"Box", "一块锁住的面板"},
                {"Towel Numbers", "为什么毛巾上缝着彩色贴纸"},
            },
        .langMidCorridorScene =
            {
                {"Table Pot", "一个漂亮的花盆"},
                {"Close Door", "我需要颜色密码才能打开这扇门"},
            },
        .langStoreRoomScene =
            {
                {"Basket", "推车是空的"},
                {"Cube System", "这里少了点什么"},
                {"Paint Brush", "你捡到了一支画笔"},
                {"Long Cabin", "这后面一定有什么东西"},
                {"Teddy Bear", "落满灰尘的泰迪熊"},
                {"Wall Box Scene", "它锁上了"},
                {"Panel Box", "这块面板用绳子绑着"},
                {"Mid Box Scene", "这些图案象征着什么"},
                {"Flower Base", "你捡到了花形底座"},
                {"Rusty Box", "一个带生锈锁的旧盒子"},
                {"Hammer", "一把锤子！我可以用它砸东西"},
                {"Fan", "看起来它很久没用过了"},
            },
        .langJungleScene =
            {
                {"Darkness", "太黑了，看不清树干里面"},
                {"Blue Gemstone", "你找到了一颗稀有的蓝宝石"},
                {"Planks", "木板下面有什么在发光"},
                {"L-Key", "你捡到了一把六角扳手"},
            },
        .langDarkJungleScene =
            {
                {"Owl Base", "石座上有一块空位"},
                {"Mid Statue", "这条路被石像守卫挡住了"},
                {"Eyes", "这座雕像看起来不完整"},
                {"Green Gemstone", "它的额头上镶着一颗绿宝石"},
                {"Mouth Shut", "它嘴里可能藏着什么东西"},
                {"Fuse", "你拿到了一根保险丝"},
            },
        .langWellJungleScene =
            {
                {"Well", "下面漂着玫瑰。我需要用什么东西把它们捞上来"},
                {"Roses", "你得到了红玫瑰"},
                {"Dirt", "这块巨石上覆盖着厚厚的灰尘"},
            },
        .langStoneHouseScene =
            {
                {"Close Door", "门锁着"},
                {"Windows", "里面有什么？"},
                {"Extra Way", "这里没有别的出路"},
            },
        .langStoneCaveScene =
            {
                {"Open Door", "通往山洞的路打开了"},
                {"Lights Off", "山洞里没有灯。我们来修好电源吧"},
                {"Electric Box", "这块配电板控制着山洞的电"},
                {"Fuse Missing", "少了一根保险丝"},
                {"Bucket Handle", "绑在水桶提手上的绳子"},
                {"Stone Statue", "一件美丽的艺术品"},
                {"Rusty Bags", "许多挂着的麻袋"},
                {"Electric Box Fixed", "保险丝装好了。山洞亮了"},
            },
        .langCaveTunnelScene =
            {
                {"Cave Lighting", "这些灯好亮啊"},
                {"Cave Statue", "一座高大的雕像戴着闪亮的吊坠，但我够不着"},
                {"Star Pendant Hanging", "一个发光的星形吊坠"},
                {"Star Pendant", "你捡到了星形吊坠"},
            },
        .langBoatSideScene =
            {
                {"Ladder", "你捡到了一把梯子"},
                {"Ignition", "没有钥匙无法启动"},
                {"Broken Wire", "修好之前发动机无法启动"},
                {"Fixed Wire", "现在你可以发动小船了"},
                {"Key Inserted", "你插入了钥匙"},
            },
        .langLeftCorridorScene =
            {
                {"Door Close", "书房关着。需要六角扳手"},
            },
        .langStudyScene =
            {
                {"Book Shelf", "我爱看书，但没时间读"},
                {"Book Cabin", "这里有一些文件"},
                {"Photo Frame", "一张漂亮的照片"},
                {"Code Block", "这些笔画是按顺序画的"},
                {"Duct Tape", "你把胶带放进了物品箱"},
            },
        // The main-menu captions, one beside each button.
        .buttons =
            {
                {"Start", "开始"},
                {"Continue", "继续"},
                {"Help", "帮帮我"},
                {"Options", "选项"},
            },
        .saveFailures =
            {
                {"Title", "进度未保存"},
                {"Disk Full", "无法保存进度，因为磁盘已满。"},
                {"Cannot Write", "无法保存进度，因为无法写入游戏的文件夹或文件。"},
                {"In Use", "无法保存进度，因为另一个程序正在使用游戏文件。"},
                {"Damaged", "无法保存进度，因为游戏文件已损坏。"},
            },
    };
}
// clang-format on

}  // namespace game

// The Arabic texts. Keys and the order of every list are those of the English pack;
// only the texts differ.
#include "languages/pack_sources.h"

namespace game {

// One text to a line, unwrapped, so that the packs of all languages compare line by line.
// clang-format off
PackData arabicPackData() {
    // The left string of a pair is a lookup key and must stay exactly as it is, odd spellings such
    // as "Dinning Room Almirah Opened" included; only the right one is translated. A key counts
    // within its own table: "Door Close" has a different text in each scene that uses it. The
    // story is one string joined from adjacent literals, so every piece but the last ends in a
    // space. In the plain message lists a forgotten comma would join two messages into one without
    // a compile error. The designated members must keep the order in which PackData declares them.
    return PackData{
        .id = "arabic",
        .oneWord = "تخمين كلمة",
        .objectNames =
            {
                {"Rusty Key", "مفتاح صدئ"},
                {"Flashlight", "مصباح يدوي"},
                {"Sharp Knife", "سكين حادة"},
                {"Bucket", "دلو"},
                {"Red Gemstone", "جوهرة حمراء"},
                {"Owl Statue", "تمثال البومة"},
                {"Duct Tape", "شريط لاصق"},
                {"Golden Cube", "مكعب ذهبي"},
                {"Silver Key", "مفتاح فضي"},
                {"Flower Base", "قاعدة الزهرة"},
                {"Paint Brush", "فرشاة رسم"},
                {"Hammer", "مطرقة"},
                {"L-Key", "مفتاح ألن"},
                {"Blue Gemstone", "جوهرة زرقاء"},
                {"Fuse", "فيوز كهربائي"},
                {"Roses", "ورود"},
                {"Bucket Handle", "مقبض الدلو"},
                {"Star Pendant", "قلادة النجمة"},
                {"Ladder", "سلّم"},
                {"Motor Boat Key", "مفتاح القارب"},
            },
        .story =
            "كانت ليلة مظلمة وساكنة ومخيفة. "
            "كان صبي صغير يبحر وحيدًا في عرض البحر. "
            "وفجأة هبّت عاصفة رعدية عنيفة على قاربه الصغير. "
            "لمع البرق وعصفت الريح وتقاذفته الأمواج العاتية حتى أُغمي عليه. "
            "حمله البحر طوال الليل الطويل ثم ألقاه على شاطئ جزيرة مجهولة. "
            "وحين استيقظ وجد قاربه محطمًا لا يصلح لشيء. "
            "ولم يكن حوله أحد يساعده. "
            "فانطلق عبر الجزيرة باحثًا عن أي شيء يمكن أن يعيده إلى بيته",
        .objectsErrorMessages =
            {
                "يبدو أن هذا لا ينفع",
                "غير مناسب هنا",
                "هذا لن ينفع هنا",
                "ربما عليك أن تجرب شيئًا آخر",
                "ليس لهذا الغرض أي تأثير هنا",
            },
        .errorMessagesForScene2 =
            {
                "يجب أن أعود وأبحث مرة أخرى",
                "هل فاتني شيء؟",
                "آه! أظن أنني تركت شيئًا ورائي",
                "أظن أنني لم أنتبه إلى اللوحة في الخارج",
            },
        .errorMessagesForOneWord =
            {
                "حاول مرة أخرى",
                "تخمين خاطئ",
                "فكّر أكثر",
                "جرّب مرة ثانية",
            },
        .errorMessagesForBoat =
            {
                "أصلح الأسلاك التالفة أولًا",
                "لن يعمل حتى يتم إصلاح الأسلاك",
                "يمكنني استخدام شيء من أغراضي",
            },
        .helpMessages =
            {
                {"Help Message 1", "اضغط على زر الصفحة الرئيسية للوصول إلى إعدادات الصوت واختيار لغة أخرى من الخيارات"},
                {"Help Message 2", "اضغط على الأماكن المثيرة للاهتمام لجمع التلميحات المفيدة والأغراض"},
                {"Help Message 3", "اضغط لفتح صندوق الأغراض أو إغلاقه. افتحه للوصول إلى أغراضك ومذكرات المغامرة وخريطة الذاكرة"},
                {"Help Message 4", "اضغط على مذكرات المغامرة للاطلاع على المعلومات المهمة التي جمعتها طوال اللعبة"},
                {"Help Message 5", "اضغط على الأغراض في صندوق أغراضك لاختيارها واستخدامها في اللعبة"},
                {"Help Message 6", "اضغط في الاتجاه الذي تريد الانتقال إليه. اضغط على سهم الرجوع للعودة إلى الخلف"},
            },
        .successMessages =
            {
                {"Mystery Box Opened", "لقد فتحت قفل الصندوق"},
                {"House Door Opened", "واو! لا تحكم على المنزل من مظهره الخارجي أبدًا"},
                {"Ancient Box Unlocked", "آه! بريق هذه الجوهرة يخطف عينيّ"},
                {"Owl Statue Cabin Opened", "لقد فوجئت برؤية التمثال هناك"},
                {"Dinning Room Almirah Opened", "لقد فتحت قفل الخزانة"},
                {"Bucket Fixed", "تم تركيب المقبض في الدلو"},
                {"Mid Corridor Door", "الطريق إلى غرفة التخزين مفتوح الآن"},
                {"Study Room Door", "انفتح الباب"},
                {"Bed Drawer Opened", "لنرَ ما بداخل الدرج"},
                {"Bathroom Panel", "لقد طابقت القضبان بشكل صحيح"},
                {"Store Room Dice Box", "في الداخل فرشاة رسم"},
                {"Store Room Long Cabin", "يبدو أن هذا هو الطريق إلى الفناء الخلفي"},
                {"Sharp Knife Message", "لقد قطعت الخيط بالسكين"},
                {"Animal Logic Box", "ينفتح الصندوق الخشبي بالترتيب الصحيح"},
                {"Store Room Rusty Box", "لقد فتحت صندوقًا قديمًا بمفتاح صدئ"},
                {"Planks Smashed", "لقد حطمت الألواح الخشبية"},
                {"Esoteric Symbols", "رموز غامضة محفورة داخل جذع شجرة"},
                {"Jungle Owl Statue", "يمكنك التقدم الآن"},
                {"Red Gemstone Missing", "الجوهرة الحمراء مفقودة"},
                {"Blue Gemstone Missing", "الجوهرة الزرقاء مفقودة"},
                {"Mouth Opened", "كنت أعلم أن في فمه شيئًا ما"},
                {"Candle Oil Painting", "كانت هذه اللوحة مغطاة بالغبار"},
                {"Bucket Into The Well", "لقد رميت الدلو في الماء"},
                // After these the word-puzzle progress text is compared (see .progress).
                {"Fuse Fixed", "تم تركيب الفيوز. لقد أضأت الكهف"},
                {"Ladder Placed", "الآن يمكنك الحصول على القلادة اللامعة"},
                {"Symbol Match", "لقد طابقت الرموز"},
                {"Symbol Mismatch", "لم تتطابق الرموز"},
                {"Buttons Locked", "الأزرار لا تعمل. أظن أنني أغفلت شيئًا ورائي"},
                {"Wires Fixed", "لقد أصلحت الأسلاك بالشريط اللاصق"},
                {"Key Inserted", "اضغط على المفتاح لتشغيل المحرك"},
                {"Map Missing Message", "يبدو أنك تترك شيئًا وراءك"},
                {"The End", "لقد شغّلت القارب"},
                {"Voice", "لكنك فجأة تسمع صوتًا"},
                {"Mom Voice", "استيقظ يا بني، استيقظ. انهض، لقد تأخرت. اخرج من أحلامك"},
                {"Boy Voice", "آه يا أمي! لقد قاطعتِ حلمي. بقي هذا اللغز بلا حل"},
                {"Continued", "يتبع..."},
            },
        .progress = {.prefix = "لغز حلها", .suffix = " من 5"},
        .langScene1 =
            {
                {"Number", "مرحبًا بك في ويندرل رقم 805"},
                {"Tree", "يا لها من شجرة ضخمة مخيفة"},
                {"House", "قد يكون هذا المنزل مليئًا بالأسرار"},
                {"Mystery Box", "في الصندوق تجويف على شكل نجمة"},
                {"Motor Boat Key", "لقد التقطت مفتاح القارب"},
                {"Map", "لقد أضفت هذه الخريطة إلى مذكرات المغامرة"},
            },
        .langScene2 =
            {
                {"Locked Door", "هذا الباب محميّ برمز سري"},
            },
        .langHallScene =
            {
                {"Door Close", "باب غرفة الطعام مفتوح"},
                {"Vase", "مزهرية صغيرة فارغة"},
                {"Ancient Box", "صندوق مجوهرات أثري بجانب مزهرية صغيرة فارغة"},
                {"Red Gemstone", "لقد التقطت الجوهرة الحمراء"},
                {"Cabin Scene", "يلزم نمط معين لفتح قفله"},
                {"Owl Statue", "لماذا وُضع تمثال بومة هنا؟"},
                {"Painting Scene", "هذه اللوحة تحمل رسالة."},
                {AnyOf{"Left Clock", "Right Clock"}, "ماذا تعني هذه الألوان؟"},
            },
        .langDinningScene =
            {
                {"Door Close", "باب المطبخ مفتوح"},
                {"Table", "لست جائعًا"},
                {"Locked Almirah", "أحتاج إلى مفتاح لفتح القفل المطلي بالفضة"},
                {"Window", "آه! الرعد يدوّي في الخارج"},
                {"Flashlight", "مصباح يدوي مفيد"},
                {"Bonsy Tree", "يا لها من شجرة بونساي جميلة!"},
                {"Rusty Key", "إنه مفتاح قديم صدئ"},
            },
        .langKitchenScene =
            {
                {"Sharp Knife", "سكين حادة جدًا"},
                {"Vegetables", "لا بد أن طاهيًا ماهرًا قطّع هذه الخضار"},
                {"Bucket", "مقبضه مفقود"},
                {"Window", "نسيم عليل يدخل من النافذة"},
                {"Fridge Scene", "غريب! لأي غرض وُضعت هذه الأشياء هناك؟"},
            },
        .langRightCorridorScene =
            {
                {"Door Close", "باب غرفة النوم مفتوح"},
            },
        .langBedroomScene =
            {
                {"Door Close", "باب الحمام مفتوح"},
                {"Flower Impression", "في التسريحة تجويف على شكل زهرة"},
                {"Drawer", "هذا الدرج مقفل"},
                {"Golden Cube", "أعرف أين أضعه"},
                {"Drawer 2", "درج"},
                {"Painting Scene", "واو! يا لها من تحفة فنية جميلة"},
            },
        .langBathroomScene =
            {
                {"Washbasin", "مغسلة نظيفة"},
                {"Silver Key", "لقد أخذت مفتاحًا مطليًا بالفضة"},
                {"Box", "لوحة مقفلة"},
                {"Towel Numbers", "لماذا خيطت ملصقات ملونة على المنشفة؟"},
            },
        .langMidCorridorScene =
            {
                {"Table Pot", "أصيص زهور جميل"},
                {"Close Door", "أحتاج إلى رمز ألوان لفتح هذا الباب"},
            },
        .langStoreRoomScene =
            {
                {"Basket", "العربة فارغة"},
                {"Cube System", "هناك شيء ناقص هنا"},
                {"Paint Brush", "لقد التقطت فرشاة رسم"},
                {"Long Cabin", "لا بد أن هناك شيئًا خلف هذا"},
                {"Teddy Bear", "دبدوب مغطى بالغبار"},
                {"Wall Box Scene", "إنه مقفل"},
                {"Panel Box", "هذه اللوحة مربوطة بخيط"},
                {"Mid Box Scene", "هذه الأنماط ترمز إلى شيء ما"},
                {"Flower Base", "لقد التقطت قاعدة الزهرة"},
                {"Rusty Box", "صندوق قديم بقفل صدئ"},
                {"Hammer", "مطرقة! يمكنني أن أحطم بها شيئًا"},
                {"Fan", "يبدو أنها لم تُستخدم منذ زمن طويل"},
            },
        .langJungleScene =
            {
                {"Darkness", "المكان مظلم جدًا لرؤية ما في داخل جذع الشجرة"},
                {"Blue Gemstone", "لقد وجدت جوهرة زرقاء نادرة"},
                {"Planks", "ما الذي يلمع تحت الألواح الخشبية؟"},
                {"L-Key", "لقد التقطت مفتاح ألن"},
            },
        .langDarkJungleScene =
            {
                {"Owl Base", "هناك مكان فارغ على القاعدة الحجرية"},
                {"Mid Statue", "التمثال الحارس يسدّ هذا الطريق"},
                {"Eyes", "يبدو التمثال غير مكتمل"},
                {"Green Gemstone", "جوهرة خضراء مثبتة في جبهته"},
                {"Mouth Shut", "ربما هناك شيء مخبأ في فمه"},
                {"Fuse", "لقد أخذت فيوزًا كهربائيًا"},
            },
        .langWellJungleScene =
            {
                {"Well", "هناك ورود تطفو في الأسفل. أحتاج إلى شيء لأخرجها"},
                {"Roses", "لقد حصلت على الورود الحمراء"},
                {"Dirt", "غبار كثيف يغطي هذه الصخرة الضخمة"},
            },
        .langStoneHouseScene =
            {
                {"Close Door", "الباب مقفل"},
                {"Windows", "ماذا يوجد في الداخل؟"},
                {"Extra Way", "لا يوجد مخرج آخر من هذا المكان"},
            },
        .langStoneCaveScene =
            {
                {"Open Door", "انفتح طريق إلى الكهف"},
                {"Lights Off", "لا إضاءة داخل الكهف. لنُصلح مصدر الكهرباء"},
                {"Electric Box", "هذه اللوحة تتحكم في كهرباء الكهف"},
                {"Fuse Missing", "هناك فيوز مفقود"},
                {"Bucket Handle", "حبل مربوط بمقبض دلو"},
                {"Stone Statue", "تحفة فنية جميلة"},
                {"Rusty Bags", "أكياس كثيرة معلقة"},
                {"Electric Box Fixed", "تم تركيب الفيوز. الكهف مضاء الآن"},
            },
        .langCaveTunnelScene =
            {
                {"Cave Lighting", "ما أشد توهج هذه الأضواء"},
                {"Cave Statue", "تمثال طويل يرتدي قلادة لامعة لكنني لا أستطيع الوصول إليها"},
                {"Star Pendant Hanging", "قلادة نجمة متوهجة"},
                {"Star Pendant", "لقد التقطت قلادة النجمة"},
            },
        .langBoatSideScene =
            {
                {"Ladder", "لقد التقطت سلّمًا"},
                {"Ignition", "لا يمكن تشغيله بدون مفتاح"},
                {"Broken Wire", "لن يعمل المحرك حتى يتم إصلاحه"},
                {"Fixed Wire", "يمكنك تشغيل القارب الآن"},
                {"Key Inserted", "لقد أدخلت مفتاحًا"},
            },
        .langLeftCorridorScene =
            {
                {"Door Close", "غرفة المكتب مغلقة. يلزم مفتاح ألن"},
            },
        .langStudyScene =
            {
                {"Book Shelf", "أحب الكتب لكن ليس لدي وقت لقراءتها"},
                {"Book Cabin", "هناك بعض الملفات"},
                {"Photo Frame", "صورة جميلة"},
                {"Code Block", "هذه الخطوط مرسومة بتسلسل معين"},
                {"Duct Tape", "لقد أضفت الشريط اللاصق إلى صندوق أغراضك"},
            },
        // The main-menu captions, one beside each button.
        .buttons =
            {
                {"Start", "بداية"},
                {"Continue", "استمر"},
                {"Help", "مساعدة"},
                {"Options", "خيارات"},
            },
        .saveFailures =
            {
                {"Title", "لم يُحفظ التقدم"},
                {"Disk Full", "لا يمكن حفظ التقدم لأن القرص ممتلئ."},
                {"Cannot Write", "لا يمكن حفظ التقدم لأنه لا يمكن الكتابة في مجلد اللعبة أو ملفها."},
                {"In Use", "لا يمكن حفظ التقدم لأن برنامجًا آخر يستخدم ملف اللعبة."},
                {"Damaged", "لا يمكن حفظ التقدم لأن ملف اللعبة تالف."},
            },
    };
}
// clang-format on

}  // namespace game

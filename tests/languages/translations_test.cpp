#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "languages/language_registry.h"

namespace game {
namespace {

// The menu captions, the word puzzle's caption and its progress text are set wordings that the
// menu and the puzzle lay out, not free translations, so each must come back exactly.
struct SetWordings {
    const char* id;
    std::array<const char*, 4> captions;  // Start, Continue, Help, Options
    const char* oneWord;
    const char* thirdWordSolved;
};

const std::vector<SetWordings> kTranslations = {
    {"arabic",
     {"بداية", "استمر", "مساعدة", "خيارات"},
     "تخمين كلمة",
     "لغز حلها3 من 5"},  // no blank before the number
    {"denmark", {"Begynde", "Blive ved", "Hjælp", "Muligheder"}, "Gæt et ord", "Puslespil løst 3Af 5"},
    {"spanish",
     {"Comienzo", "Continuar", "Ayuda", "Opciones"},
     "Adivina una palabra",
     "Puzzle resuelto 3 de 5"},
    {"french", {"Début", "Continuer", "Aidez-moi", "Réglage"}, "Devinez un mot", "Puzzle Résolu 3 De 5"},
    {"dutch", {"Beginnen", "Voortzetten", "Helpen", "Opties"}, "Raad een woord", "Puzzel opgelost 3 Van 5"},
    {"norwegian",
     {"Begynne", "Fortsette", "Hjelp", "Alternativer"},
     "Gjett et ord",
     "Puslespillet løst 3 Av 5"},
    {"german", {"Anfang", "Fortsetzen", "Hilfe", "Optionen"}, "Vermutung ein Wort", "Puzzle gelöst 3 Von 5"},
    {"russian", {"Начало", "Продолжать", "Помогите", "Опции"}, "Угадайте слово", "Головоломка решена 3 из 5"},
    {"swedish", {"Börja", "Fortsätta", "Hjälpa", "Alternativ"}, "Gissa ett ord", "Pussel Lös 3 Of 5"},
    {"chinese", {"开始", "继续", "帮帮我", "选项"}, "猜一个字", "拼圖解決了 3 的 5"},
    {"thai", {"เริ่มต้น", "ประวัติย่อ", "ช่วยด้วย", "ตัวเลือก"}, "เดาคำ", "แก้ไขปริศนาแล้ว 3 ของ 5"},
    {"japanese",
     {"開始", "持続する", "助けて", "オプション"},
     "単語を推測する",
     "パズルが完了しました 3 の 5"},
    {"italy", {"Inizio", "Continua", "Aiuto", "Opzioni"}, "Indovina una parola", "Puzzle risolto3 di 5"},
};

TEST(Translations, GiveTheSetCaptionsPuzzleCaptionAndProgressText) {
    const std::array<const char*, 4> keys = {"Start", "Continue", "Help", "Options"};
    LanguageRegistry registry;
    for (const SetWordings& language : kTranslations) {
        const LanguagePack& pack = registry.pack(language.id);
        EXPECT_EQ(pack.id(), language.id);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(pack.getButtons(keys[i]), LanguagePack::Answer(language.captions[i]))
                << language.id << " " << keys[i];
        }
        EXPECT_EQ(pack.getButtons("Back"), std::nullopt) << language.id;
        EXPECT_EQ(pack.getOneWord(), language.oneWord) << language.id;
        EXPECT_EQ(pack.successMessages("Word Solved 3"), LanguagePack::Answer(language.thirdWordSolved))
            << language.id;
    }
}

// Where "Try Again" and "Try Once More" are the same words, the first and fourth wrong-guess
// lines are one text, so a wrong guess hears it half of the time.
TEST(Translations, SayTryAgainTwiceWhereTheLanguageHasOneWordingForBoth) {
    LanguageRegistry registry;
    for (const char* id : {"chinese", "denmark", "french", "german", "italy", "thai"}) {
        const std::vector<std::string>& wrongGuess = registry.pack(id).data().errorMessagesForOneWord;
        ASSERT_EQ(wrongGuess.size(), 4u) << id;
        EXPECT_EQ(wrongGuess[0], wrongGuess[3]) << id;
    }
}

}  // namespace
}  // namespace game

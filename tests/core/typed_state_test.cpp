#include "core/typed_state.h"

#include "tests/core/state_store_fixture.h"

namespace {

using game::Progress;

// Every word a scene writes, exactly as the progress log keeps it.
const std::vector<std::pair<Progress, std::string>> kStoredWords = {
    {Progress::Completed, "completed"},       {Progress::PuzzleCompleted, "puzzlecompleted"},
    {Progress::OwlCompleted, "owlcompleted"}, {Progress::PlankOpen, "PlankOpen"},
    {Progress::CompletedR, "completedR"},     {Progress::CompletedG, "completedG"},
    {Progress::BlueMouth, "bluemouth"},       {Progress::RedMouth, "redmouth"},
};

TEST_F(StateStoreTest, EveryProgressIsWrittenAsItsStoredWordAndReadBack) {
    start();
    for (const auto& [progress, word] : kStoredWords) {
        SCOPED_TRACE(word);
        const std::string key = "key-" + word;
        game::writeProgress(store(), key, progress);
        EXPECT_EQ(raw("SELECT status FROM checkStatus WHERE scene = '" + key + "'"),
                  (std::vector<std::vector<std::string>>{{word}}));
        EXPECT_EQ(game::readProgress(store(), key), progress);
    }
}

TEST_F(StateStoreTest, TheNewestWordOfAKeyCountsAndAKeyWithoutOneHasNone) {
    start();
    EXPECT_EQ(game::readProgress(store(), "wallboxscene"), Progress::None);
    game::writeProgress(store(), "wallboxscene", Progress::PlankOpen);
    game::writeProgress(store(), "wallboxscene", Progress::CompletedR);
    EXPECT_EQ(game::readProgress(store(), "wallboxscene"), Progress::CompletedR);
}

TEST(TypedStateTest, WordsNoSceneWritesMatchNoProgressOfTheScenes) {
    EXPECT_EQ(game::progressFromWord(""), Progress::None);
    for (const char* word : {"Completed", "completed ", "none", "Finish"})
        EXPECT_EQ(game::progressFromWord(word), std::nullopt) << word;
}

// The resume point's words go back to the box as they came, whichever of the two spellings of
// "none" a writer uses; a word no writer stores counts as no open door and as a game in progress.
TEST(TypedStateTest, TheResumePointsWordsReadBackAndAnyOtherWordTakesTheOtherwiseBranch) {
    using game::SceneStatus;
    for (SceneStatus status : {SceneStatus::None, SceneStatus::NoneLowercase, SceneStatus::Finish})
        EXPECT_EQ(game::sceneStatusFromWord(game::wordOf(status)), status) << game::wordOf(status);
    EXPECT_EQ(game::wordOf(SceneStatus::None), "None");
    EXPECT_EQ(game::wordOf(SceneStatus::NoneLowercase), "none");
    EXPECT_EQ(game::wordOf(SceneStatus::Finish), "Finish");
    for (const char* word : {"", "finish", "Finished"})
        EXPECT_EQ(game::sceneStatusFromWord(word), SceneStatus::None) << word;

    EXPECT_EQ(game::playedWord(true), "yes");
    EXPECT_EQ(game::playedWord(false), "no");
    EXPECT_FALSE(game::playedFromWord("no"));
    for (const char* word : {"yes", "No", ""}) EXPECT_TRUE(game::playedFromWord(word)) << word;
}

// The settings switches are stored in lower case and only "yes" is on; the first-run flag is stored
// capitalised, and a missing flag and a word that is neither stay apart from "Yes" and "No".
TEST(TypedStateTest, TheSwitchesAndTheFirstRunFlagReadTheirWordsAndWriteThemBack) {
    EXPECT_EQ(game::switchWord(true), "yes");
    EXPECT_EQ(game::switchWord(false), "no");
    EXPECT_TRUE(game::switchFromWord("yes"));
    for (const char* word : {"no", "Yes", "", "maybe"}) EXPECT_FALSE(game::switchFromWord(word)) << word;

    using game::FirstRunFlag;
    const std::pair<std::optional<std::string>, FirstRunFlag> flags[] = {
        {"Yes", FirstRunFlag::Seeded},         {"No", FirstRunFlag::Unseeded},
        {std::nullopt, FirstRunFlag::Missing}, {"yes", FirstRunFlag::Unknown},
        {"no", FirstRunFlag::Unknown},         {"", FirstRunFlag::Unknown},
        {"Yes ", FirstRunFlag::Unknown},
    };
    for (const auto& [word, flag] : flags)
        EXPECT_EQ(game::firstRunFlagOf(word), flag) << word.value_or("(missing)");
    EXPECT_EQ(game::wordOf(FirstRunFlag::Seeded), "Yes");
    EXPECT_EQ(game::wordOf(FirstRunFlag::Unseeded), "No");
}

TEST(TypedStateTest, AStageRowReadsItsFlagsPlaceAndHotspotFromTheStoredTexts) {
    struct Case {
        const char* clickable;
        const char* removable;
        const char* x;
        const char* scene;
        bool expectClickable, expectRemovable;
        float expectX;
        bool expectHotspot;
    };
    const Case cases[] = {
        {"Yes", "No", "120.5", "None", true, false, 120.5f, false},
        {"No", "Yes", "7", "kitchen", false, true, 7.0f, true},
        {"yes", "", "left", "", false, false, 0.0f, true},  // only "Yes" is a yes; "" is no "None"
    };
    for (const Case& c : cases) {
        game::StageItem item;
        item.objectName = "Door Close";
        item.objectClickable = c.clickable;
        item.objectRemovable = c.removable;
        item.objectX = c.x;
        item.objectY = "3";
        item.objectScene = c.scene;
        const game::StageRow row = game::stageRowOf(item);
        SCOPED_TRACE(std::string(c.clickable) + "/" + c.removable + "/" + c.x + "/" + c.scene);
        EXPECT_EQ(row.name, "Door Close");
        EXPECT_EQ(row.clickable, c.expectClickable);
        EXPECT_EQ(row.removable, c.expectRemovable);
        EXPECT_FLOAT_EQ(row.x, c.expectX);
        EXPECT_FLOAT_EQ(row.y, 3.0f);
        EXPECT_EQ(row.hotspot, c.expectHotspot);
        EXPECT_EQ(row.scene, c.scene);
    }
}

}  // namespace

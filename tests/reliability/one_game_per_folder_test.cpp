#include <sys/stat.h>

#include <map>

#include "core/box_catalogue.h"
#include "tests/reliability/game_run.h"

namespace {

namespace fs = std::filesystem;

class OneGamePerFolderTest : public GameRun {
protected:
    // Every file of the data folder: a digest of its bytes and when it was last written.
    std::map<std::string, std::string> folder() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dataDir)) {
            struct stat info {};
            ::stat(entry.path().c_str(), &info);
            files[entry.path().filename().string()] = readFile(entry.path()) + "@" +
                                                      std::to_string(info.st_mtim.tv_sec) + "." +
                                                      std::to_string(info.st_mtim.tv_nsec);
        }
        return files;
    }
    void chooseLanguage(const std::string& id) {
        auto& boxes = app_->game().boxes;
        ASSERT_TRUE(game::writeBox(boxes, "settings",
                                   {{"music", game::readBox(boxes, "settings", "music")},
                                    {"sound", game::readBox(boxes, "settings", "sound")},
                                    {"language", id}}));
    }
};

// A second game on the folder another game plays on says so in the language the player chose,
// and stops with the folder as it found it; the first plays on, and once it has stopped the
// folder is free again.
TEST_F(OneGamePerFolderTest, ASecondGameOnTheFolderSaysSoInTheLanguageAndWritesNothing) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"english", "Game Already Open",
         "The game is already running with this saved progress. Close it before starting it again."},
        {"french", "Le jeu est déjà ouvert",
         "Le jeu est déjà lancé avec cette progression enregistrée. Fermez-le avant de le relancer."},
        {"japanese", "ゲームはすでに開いています",
         "このセーブデータでゲームがすでに起動しています。もう一度起動する前に、そのゲームを閉じてください"
         "。"},
    };
    for (const auto& [language, title, message] : cases) {
        dataDir = dir_ / language;
        boot();
        ASSERT_TRUE(play(kNewGame).ok) << language;
        chooseLanguage(language);
        const auto before = folder();

        app::GameApp second({dataDir, assetRoot, 7, true});
        second.attachPlatform = [](eng::Engine& engine) {
            engine.log.setEcho(false);
            return app::AttachedPlatform{};
        };
        EXPECT_FALSE(second.boot()) << language;
        const auto& alerts = second.engine().fakeDevice().alerts;
        ASSERT_EQ(alerts.size(), 1u) << language;
        EXPECT_EQ(alerts[0].title, title);
        EXPECT_EQ(alerts[0].message, message);
        EXPECT_EQ(folder(), before) << language;

        auto result = play(kIntoTheHall);
        EXPECT_TRUE(result.ok) << language << ": " << result.message;
        app_->restart();
        EXPECT_TRUE(app_->engine().fakeDevice().alerts.empty()) << language;
        app_.reset();
        EXPECT_TRUE(second.boot()) << language;
    }
}

// The lock holds between programs: the game started on a folder this one plays on quits with its
// own exit code and the alert's line, and writes nothing.
TEST_F(OneGamePerFolderTest, TheGameProgramOnAFolderInUseQuitsWithoutWriting) {
    boot();
    ASSERT_TRUE(play(kNewGame).ok);
    const auto before = folder();
    writeFile(dir_ / "script.txt", "wait 100\n");
    std::string command = std::string(WENDREL_BINARY_DIR) + "/wendrel --headless --script " +
                          (dir_ / "script.txt").string() + " --data-dir " + dataDir.string() + " --assets " +
                          assetRoot.string() + " > " + (dir_ / "out.txt").string() + " 2>&1";
    int status = std::system(command.c_str());
    std::string said = readFile(dir_ / "out.txt");
    EXPECT_EQ(WEXITSTATUS(status), 3) << said;
    EXPECT_NE(said.find("alert: Game Already Open: The game is already running with this saved progress."),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("every expectation held"), std::string::npos) << said;
    EXPECT_EQ(folder(), before);
}

}  // namespace

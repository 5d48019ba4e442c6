#pragma once
#include <memory>

#include "engine/button.h"
#include "engine/display.h"
#include "engine/scene_manager.h"
#include "screens/screen_kit.h"

namespace game {

class Game;

// The opening of a new game: the first press unrolls the written page with the story, the second
// leads into the first scene.
class StoryScreen : public eng::Screen {
public:
    static constexpr int kUnrollMs = 1200, kTextFadeMs = 1200, kLeaveFadeMs = 8000;

    explicit StoryScreen(Game& game);

    void getButton();
    void playwritten();
    void callText();
    int presses() const { return presses_; }

    // Steps the story's font down until its last line ends above `bottom`.
    static void fitOnPage(eng::Text& story, float bottom);
    // Font size and alignment of the story for a language.
    static eng::TextStyle storyStyle(const std::string& language);

private:
    void pressed();
    void enterGame();

    Game& game_;
    std::shared_ptr<eng::Image> background_;
    std::shared_ptr<eng::Button> continueButton_;
    std::shared_ptr<eng::Image> written_;
    std::shared_ptr<eng::Text> story_;
    int presses_ = 0;
    ScreenLife life_;
};

}  // namespace game

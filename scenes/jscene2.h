#pragma once
#include <memory>
#include <string>
#include <vector>

#include "scenes/scene_template.h"

namespace eng {
class Button;
}

namespace game {

// The front door seen close: the code box opens the keypad; "805" with the house number in the
// diary opens the house for good, and the view through the doorway leads into the hall.
class Jscene2 final : public SceneTemplate {
public:
    explicit Jscene2(Game& game);

private:
    void drawOverlaysBeneath() override;
    void drawOverRows() override;
    void drawOverlaysAbove() override;
    void buildPuzzle() override;
    SceneStatus resumeStatus() override;
    bool myTapListener(StageObject& target) override;

    void openCodePanel();
    void keyPressed(int digit);
    void rightCode();
    void errorMessageCall();
    void callWelcome();
    void myListener();
    void showFinished();
    StageObject* doorRow() const;

    std::shared_ptr<eng::Image> insideView_;
    std::shared_ptr<eng::Image> codeBox_;
    std::shared_ptr<eng::Group> keypad_;
    std::vector<std::shared_ptr<eng::Button>> keys_;
    std::shared_ptr<eng::Text> display_;
    std::string entry_;
    bool solved_ = false;
};

}  // namespace game

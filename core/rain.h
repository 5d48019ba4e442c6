#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/display.h"

namespace eng {
class Engine;
}

namespace game {

// How the rain looks; every field has the look of the main menu's storm.
struct RainParams {
    float angle = 70;      // slant of the streaks, in degrees
    bool toRight = false;  // drift to the right instead of the left
    float speed = 0.7f;    // fraction of a streak's length moved per frame
    float floor = -10;     // the floor line lies at content height - floor
    float length = 20;     // vertical length of a streak
    float width = 2;       // stroke width
    float alpha = 0.09f;
    int color = 255;  // grey level
    int count = 60;
};

// Slanted streaks falling across the screen and starting again from the top. The game has one rain;
// each `create` moves it onto a new group and leaves the streaks of the old one behind.
class Rain {
public:
    static inline const std::string kDropName = "rainDrop";

    explicit Rain(eng::Engine& engine);
    ~Rain();
    Rain(const Rain&) = delete;
    Rain& operator=(const Rain&) = delete;

    // Adds the streaks to the group and drives that group from now on; they stand still until `resume`.
    void create(eng::Group& group, const RainParams& params = {});
    void resume();
    void pause();
    bool falling() const;
    bool drives(const eng::Group& group) const { return group_.lock().get() == &group; }

    // One frame of the fall.
    void rainHandler();

private:
    struct Start {
        float x, y;
    };

    eng::Engine& engine_;
    float contentWidth_, contentHeight_;
    std::weak_ptr<eng::Group> group_;
    std::unordered_map<const eng::DisplayObject*, Start> starts_;
    double direction_ = -1, radians_ = 0, speed_ = 0.7, floorLine_ = 486, length_ = 20;
};

}  // namespace game

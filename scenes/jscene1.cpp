#include "scenes/jscene1.h"

#include "engine/display_factory.h"

namespace game {

Jscene1::Jscene1(Game& game)
    : SceneTemplate(game, {
                              .module = "jscene1",
                              .background = "images/story/journey1/scene1/scene1.jpg",
                              .tokens = {{"door", "jscene2"},
                                         {"hall", "hallscene"},
                                         {"mysteryboxclose", "mysteryboxscene"},
                                         {"mysteryboxopen", "mysteryboxopenscene"}},
                              .hotspotKeepsListener = true,
                          }) {}

Jscene1::~Jscene1() = default;

// While the closed mystery box stands second, the open one (first) waits hidden beneath it.
bool Jscene1::hideRow(const std::vector<StageRow>& rows, size_t position) const {
    return position == 1 && rows.size() >= 2 && rows[1].name == "Mystery Box Close";
}

// The rain drips from the closed door: the drop sprite lies right above it, below later rows.
void Jscene1::onRowLoaded(StageObject& object) {
    if (object.name != "Door Close") return;
    std::vector<int> frames;
    for (int f = 30; f <= 50; ++f) frames.push_back(f);
    for (int f = 50; f >= 30; --f) frames.push_back(f);
    auto drop = game.display().sprite(view(), {"images/sprite/drop.png", 60, 60, 50, 0},
                                      {{"drop", frames, 2000, 0}}, 427, 394);
    drop->name = "drop";
    drop->play();
}

void Jscene1::drawOverRows() {
    flash_.emplace(game, view());
    std::weak_ptr<eng::Screen> weak = shared_from_this();
    thunder_ = game.timers().every(8000, 0, [weak] {
        if (auto self = weak.lock()) static_cast<Jscene1&>(*self).flash_->getThunder();
    });
    game.thunderTimer = thunder_;
}

// The house front stores the word in its own spelling and leaves the global status alone.
SceneStatus Jscene1::resumeStatus() {
    return SceneStatus::NoneLowercase;
}

bool Jscene1::onLook(StageObject& target) {
    if (target.name == "Number") captureClue(target, "Wendrel 805", "images/adventurebook/805.png");
    return false;
}

bool Jscene1::changeTheScene(StageObject& hotspot) {
    closeInventory();
    game.cancelThunder();
    const std::string token = row(hotspot).scene;
    if (token == "door" || token == "hall") game.audio.stopExtraSound();
    return SceneTemplate::changeTheScene(hotspot);
}

// The lightning never outlives the house front, however it was left.
void Jscene1::onLeave() {
    game.timers().cancel(thunder_);
    if (game.thunderTimer == thunder_) game.thunderTimer = 0;
}

}  // namespace game

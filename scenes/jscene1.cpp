#include "scenes/jscene1.h"

#include "engine/display_factory.h"
#include "engine/random.h"
#include "engine/settings_box.h"
#include "engine/tweens.h"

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
    for (int k = 0; k < 3; ++k) {
        flashes_[k] = addImage("images/mainmenu/thunder" + std::to_string(k + 1) + ".png", 0, 0);
        flashes_[k]->visible = false;
    }
    std::weak_ptr<eng::Screen> weak = shared_from_this();
    thunder_ = game.timers().every(8000, 0, [weak] {
        if (auto self = weak.lock()) static_cast<Jscene1&>(*self).getThunder();
    });
    game.thunderTimer = thunder_;
}

void Jscene1::saveData() {
    auto box = game.boxes.open("gameProcess");
    box.store("played", "yes");
    box.store("scene", "jscene1");
    box.store("status", "none");
    box.save();
    game.gotoScene = "jscene1";
}

void Jscene1::getThunder() {
    for (auto& flash : flashes_) flash->visible = false;
    int k = game.random().between(1, 3);
    auto& flash = flashes_[k - 1];
    flash->visible = true;
    if (k == 1) {
        flash->x = eng::kContentWidth / 2 + 200;
        flash->y = eng::kContentHeight / 2 - 130;
    } else {
        flash->x = eng::kContentWidth / 2 - 10;
        flash->y = eng::kContentHeight / 2;
    }
    flash->alpha = 0.3f;
    auto self = std::static_pointer_cast<Jscene1>(shared_from_this());
    game.tweens().to(flash, {{eng::Prop::Alpha, 1}},
                     {.time = 400, .iterations = 5, .onComplete = [self] { self->finishLight(); }});
    game.audio.playThunder();
}

void Jscene1::finishLight() {
    for (auto& flash : flashes_) flash->alpha = 0;
}

void Jscene1::cancelThunder() {
    game.timers().cancel(game.thunderTimer);
    game.thunderTimer = 0;
}

bool Jscene1::onLook(StageObject& target) {
    if (target.name == "Number") captureClue(target, "Wendrel 805", "images/adventurebook/805.png");
    return false;
}

bool Jscene1::changeTheScene(StageObject& hotspot) {
    closeInventory();
    cancelThunder();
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

#include "scenes/boat_scene.h"

#include "core/hud.h"
#include "core/state_store.h"
#include "engine/easing.h"
#include "engine/engine.h"
#include "engine/tweens.h"

namespace game {
namespace {

constexpr const char* kMap = "My Journey Map";
constexpr const char* kEndingToken = "boatleaving";
constexpr int kRetryMs = 50;

}  // namespace

BoatSideScene::BoatSideScene(Game& game)
    : SceneTemplate(game, {
                              .module = "boatsidescene",
                              .background = "images/story/journey1/boatside/boatside.jpg",
                              .parent = "cavetunnelscene",
                              .tokens = {{"insideboat", "insideboatscene"}},
                              .backSound = "music/walk.mp3",
                              .hotspotSound = "music/walk.mp3",
                          }) {}

InsideBoatScene::InsideBoatScene(Game& game)
    : SceneTemplate(game, {
                              .module = "insideboatscene",
                              .background = "images/story/journey1/boatside/insideboat.jpg",
                              .parent = "boatsidescene",
                              .backSound = "music/walk.mp3",
                          }) {
    // The info panel is in its normal mode in the boat until the ending says otherwise.
    game.message = InfoPanelMode::Normal;
}

// The mended wire lies where the broken one is and waits beneath it until the tape is used.
bool InsideBoatScene::hideRow(const std::vector<StageRow>& rows, size_t position) const {
    if (rows[position - 1].name != "Fixed Wire") return false;
    for (const StageRow& row : rows)
        if (row.name == "Broken Wire") return true;
    return false;
}

bool InsideBoatScene::useItem(const std::string& item, StageObject& target) {
    if (item == "Duct Tape" && target.name == "Broken Wire") {
        mendWire(target);
        return true;
    }
    if (item != "Motor Boat Key" || target.name != "Ignition") return false;
    if (!wireMended()) {
        game.engine.device().vibrate();
        sound("music/buzz.mp3", 0.3);
        if (game.getClass)
            withHud(game, [&](Hud& hud) {
                hud.infoPanelFunction(game.getClass->errorMessagesForBoat(game.random()));
            });
        return true;
    }
    bool haveMap = inDiary(kMap);
    if (!haveMap) {
        showSuccess("Map Missing Message");
        return true;
    }
    insertKey(target);
    return true;
}

bool InsideBoatScene::wireMended() const {
    StageObject* fixed = item("Fixed Wire");
    return fixed && fixed->visible;
}

void InsideBoatScene::mendWire(StageObject& wire) {
    deleteInventory("Duct Tape");
    deleteRow("Broken Wire");
    wire.visible = false;
    if (StageObject* fixed = item("Fixed Wire")) fixed->visible = true;
    sound("music/spark.mp3");
    showSuccess("Wires Fixed");
}

void InsideBoatScene::insertKey(StageObject& ignition) {
    deleteInventory("Motor Boat Key");
    deleteRow("Ignition");
    ignition.visible = false;
    game.store->dynamicBoatStart();
    addHotspot("images/objects/boatside/keyinserted.png", 579, 303, "Key Inserted", kEndingToken);
    showSuccess("Key Inserted");
    sound("music/complete.mp3");
}

bool InsideBoatScene::changeTheScene(StageObject& hotspot) {
    if (row(hotspot).scene != kEndingToken) return SceneTemplate::changeTheScene(hotspot);
    startEnding(hotspot);
    return false;
}

// The tap on the key: it turns, the motor starts, and the player can no longer leave.
void InsideBoatScene::turnKey(StageObject& key) {
    key.visible = false;
    key.removeTap("changeTheScene");
    addImage("images/objects/boatside/keyinsertedon.png", 579, 303)->name = "keyinsertedon";
    sound(row(key).sound);
    withHud(game, [](Hud& hud) { hud.holdForEnding(); });
    if (backBtnImg) backBtnImg->visible = false;
    sound("music/motorstart.mp3", 0.1);
}

// Every later step of the ending is a one-shot timer or the fade, all started at the tap. They
// belong to this visit: should the scene be gone, none of them acts on what came after it.
void InsideBoatScene::startEnding(StageObject& key) {
    turnKey(key);
    game.tweens().to(
        viewHandle(), {{eng::Prop::Alpha, 0}},
        {.time = kFadeMs, .ease = eng::Ease::InOutExpo, .onComplete = [self = shared_from_this(), this] {
             if (!stillHere()) return;
             game.audio.endingGameMusic();
             game.myending = true;
         }});
    laterWhileHere(kTheEndMs, [this] {
        showSuccess("The End");
        game.message = InfoPanelMode::Ending;
    });
    laterWhileHere(kVoiceMs, [this] { showSuccess("Voice"); });
    laterWhileHere(kMomMs, [this] {
        showSuccess("Mom Voice");
        game.audio.playEnding();
        sound("music/wakeup.mp3", 1);
    });
    laterWhileHere(kBoyMs, [this] {
        showSuccess("Boy Voice");
        sound("music/boyvoice.mp3", 1);
    });
    laterWhileHere(kEndingMs, [this] {
        withHud(game, [&](Hud& hud) { hud.closeItemTopPanel(); });
        showEnding();
    });
}

// The scene manager may still be busy with a change of its own; the ending waits for it.
void InsideBoatScene::showEnding() {
    if (leaveTo("ending") || !stillHere()) return;
    later(kRetryMs, [this] { showEnding(); });
}

}  // namespace game

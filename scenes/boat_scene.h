#pragma once
#include <memory>

#include "scenes/scene_template.h"

namespace game {

// The shore at the end of the cave tunnel: the motor boat leads inside, a ladder lies to be taken.
class BoatSideScene final : public SceneTemplate {
public:
    explicit BoatSideScene(Game& game);
};

// Inside the motor boat: the broken wire mended with the Duct Tape, the key in the ignition, and
// the tap on the key that starts the motor and the ending.
class InsideBoatScene final : public SceneTemplate {
public:
    // Times from the tap on the key.
    static constexpr int kFadeMs = 7000, kTheEndMs = 1000, kVoiceMs = 8000, kMomMs = 10000, kBoyMs = 17000,
                         kEndingMs = 25000;

    explicit InsideBoatScene(Game& game);

private:
    bool hideRow(const std::vector<StageRow>& rows, size_t position) const override;
    bool useItem(const std::string& item, StageObject& target) override;
    bool changeTheScene(StageObject& hotspot) override;

    void mendWire(StageObject& wire);
    void insertKey(StageObject& ignition);
    bool wireMended() const;
    void turnKey(StageObject& key);
    void startEnding(StageObject& key);
    void showEnding();
};

}  // namespace game

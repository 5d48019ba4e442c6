#pragma once
#include <string>

#include "scenes/scene_template.h"

namespace game {

// A store-room box that one item opens, with one thing inside to take: the Double Box (the
// Golden Cube, the Paint Brush) and the Right Box (the Rusty Key, the Hammer).
struct ItemBox {
    std::string module;  // also its status key and its stage key
    std::string background;
    std::string lock;    // the closed box's row
    std::string key;     // the item that opens it
    std::string prize;   // the row inside
    std::string opened;  // the open box, drawn over the rows
    float openedX, openedY;
    bool completeSound;     // a completion sound follows the opening
    std::string success;    // the text of the opening
    std::string accessRow;  // the store room's way in, deleted once the prize is taken
};

class ItemBoxScene : public SceneTemplate {
public:
    ItemBoxScene(Game& game, ItemBox box);

private:
    bool hideRow(const std::vector<StageRow>& rows, size_t position) const override;
    bool useItem(const std::string& item, StageObject& target) override;
    void afterPickUp(const std::string& name) override;

    ItemBox box_;
};

class DoubleBoxScene final : public ItemBoxScene {
public:
    explicit DoubleBoxScene(Game& game);
};

class RightBoxScene final : public ItemBoxScene {
public:
    explicit RightBoxScene(Game& game);
};

// Inside the opened long cabin: the view out to the jungle behind the house.
class CabinStoreScene final : public SceneTemplate {
public:
    explicit CabinStoreScene(Game& game);
};

}  // namespace game

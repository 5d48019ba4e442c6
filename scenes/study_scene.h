#pragma once
#include "scenes/scene_template.h"

namespace game {

// The study behind the left corridor's door: two look-only shelves and the table.
class StudyScene final : public SceneTemplate {
public:
    explicit StudyScene(Game& game);
};

// The study table: the code block with the cabin pattern and the Duct Tape. Once both are done,
// in either order and in any visits, the table can no longer be entered.
class StudyTableScene final : public SceneTemplate {
public:
    explicit StudyTableScene(Game& game);

private:
    bool onLook(StageObject& target) override;
    void afterPickUp(const std::string& name) override;
    // Done in this visit or an earlier one: its row is gone either way.
    bool done(const std::string& name) const;
    // The table is emptied: the photo frame's row and the study's way in go.
    void closeTable() const;
};

}  // namespace game

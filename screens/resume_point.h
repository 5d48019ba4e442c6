#pragma once
#include <string>

namespace game {

class Game;

// The module that Continue and the memory map lead to for a stored resume point. The value comes
// from a box the player can edit, so it must name a registered game module (or the story); anything
// else resumes at the first scene of a game in progress, or at the story of a new one.
std::string resumeScreen(const Game& game, const std::string& stored, bool played);

}  // namespace game

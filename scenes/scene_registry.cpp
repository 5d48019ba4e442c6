/*
 * Links each module name to a builder for its scene class and hands the scene manager one factory
 * per name. Registering creates no scene: a factory constructs its scene, runs the building steps
 * and returns the finished screen when it is called. The factories keep a reference to the game,
 * so the game must outlive them.
 */
#include "scenes/scene_registry.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "engine/engine.h"
#include "scenes/almirah_scene.h"
#include "scenes/ancient_puzzle_scene.h"
#include "scenes/backyard_scene.h"
#include "scenes/bath_box_scene.h"
#include "scenes/bathroom_scene.h"
#include "scenes/bedroom_closeups.h"
#include "scenes/bedroom_scene.h"
#include "scenes/boat_scene.h"
#include "scenes/bontree_scene.h"
#include "scenes/cabin_scene.h"
#include "scenes/cave_tunnel_scene.h"
#include "scenes/clock_scene.h"
#include "scenes/code_box_corridor_scene.h"
#include "scenes/counter_scene.h"
#include "scenes/dark_jungle_scene.h"
#include "scenes/dinning_scene.h"
#include "scenes/fridge_scene.h"
#include "scenes/hall_scene.h"
#include "scenes/hollow_tree_scene.h"
#include "scenes/jscene1.h"
#include "scenes/jscene2.h"
#include "scenes/kitchen_scene.h"
#include "scenes/left_corridor_scene.h"
#include "scenes/mid_box_scene.h"
#include "scenes/mid_corridor_scene.h"
#include "scenes/mystery_box_scene.h"
#include "scenes/one_word_scene.h"
#include "scenes/painting_scene.h"
#include "scenes/puzzle_box_scene.h"
#include "scenes/right_corridor_scene.h"
#include "scenes/rock_jungle_scene.h"
#include "scenes/stone_cave_scene.h"
#include "scenes/stone_house_scene.h"
#include "scenes/stone_man_scene.h"
#include "scenes/stone_well_scene.h"
#include "scenes/store_closeups.h"
#include "scenes/storeroom_scene.h"
#include "scenes/study_scene.h"
#include "scenes/table_scene.h"
#include "scenes/wall_box_scene.h"
#include "scenes/well_jungle_scene.h"

namespace game {
namespace {

using Builder = std::function<std::shared_ptr<eng::Screen>(Game&)>;

// A scene is built, then its building steps run, so its own overrides take part in them.
template <class Scene>
Builder scene() {
    // The lambda captures nothing and gets the game at call time, so one table serves whichever
    // game is passed in. Each call makes a new scene object, so members such as a half-turned lid
    // puzzle do not carry over; only what was written to the game's stores does.
    return [](Game& game) {
        auto built = std::make_shared<Scene>(game);
        // This cannot move into the base constructor. Virtual calls made there would not reach the
        // scene's overrides, and the timers set while building call shared_from_this, which needs
        // the shared_ptr that exists only after make_shared returns.
        built->build();
        // The pointer converts to the base screen type here, so scenes of unrelated setups fit one
        // builder signature.
        return built;
    };
}

// Every scene module of the game world, by name.
const std::vector<std::pair<std::string, Builder>>& sceneTable() {
    // Built once, on the first call. The names are plain strings that must match the module names
    // used as parents, token targets and picture exits: "hallscene", for example, is the parent of
    // both "paintingscene" and "rightcorridorscene". A misspelt name still compiles. The vector
    // keeps the listed order and does not itself reject a repeated name.
    static const std::vector<std::pair<std::string, Builder>> table = {
        {"jscene1", scene<Jscene1>()},
        {"jscene2", scene<Jscene2>()},
        {"mysteryboxscene", scene<MysteryBoxScene>()},
        {"mysteryboxopenscene", scene<MysteryBoxOpenScene>()},
        {"backyardscene", scene<BackyardScene>()},
        {"hollowtreescene", scene<HollowTreeScene>()},
        {"puzzleboxscene", scene<PuzzleBoxScene>()},
        {"darkjunglescene", scene<DarkJungleScene>()},
        {"stonemanscene", scene<StoneManScene>()},
        {"welljunglescene", scene<WellJungleScene>()},
        {"stonewellscene", scene<StoneWellScene>()},
        {"rockjunglescene", scene<RockJungleScene>()},
        {"stonehousescene", scene<StoneHouseScene>()},
        {"studyscene", scene<StudyScene>()},
        {"studytablescene", scene<StudyTableScene>()},
        {"bedroomscene", scene<BedroomScene>()},
        {"bedmirrorscene", scene<BedMirrorScene>()},
        {"beddrawerscene", scene<BedDrawerScene>()},
        {"bedpaintingscene", scene<BedPaintingScene>()},
        {"storeroomscene", scene<StoreRoomScene>()},
        {"doubleboxscene", scene<DoubleBoxScene>()},
        {"rightboxscene", scene<RightBoxScene>()},
        {"cabinstorescene", scene<CabinStoreScene>()},
        {"midboxscene", scene<MidBoxScene>()},
        {"wallboxscene", scene<WallBoxScene>()},
        {"bathroomscene", scene<BathroomScene>()},
        {"towelscene", scene<TowelScene>()},
        {"bathboxscene", scene<BathBoxScene>()},
        {"hallscene", scene<HallScene>()},
        {"tablescene", scene<TableScene>()},
        {"paintingscene", scene<PaintingScene>()},
        {"clockscene", scene<ClockScene>()},
        {"cabinscene", scene<CabinScene>()},
        {"dinningscene", scene<DinningScene>()},
        {"almirahscene", scene<AlmirahScene>()},
        {"bontreescene", scene<BontreeScene>()},
        {"kitchenscene", scene<KitchenScene>()},
        {"counterscene", scene<CounterScene>()},
        {"fridgescene", scene<FridgeScene>()},
        {"leftcorridorscene", scene<LeftCorridorScene>()},
        {"midcorridorscene", scene<MidCorridorScene>()},
        {"rightcorridorscene", scene<RightCorridorScene>()},
        {"codeboxcorridorscene", scene<CodeBoxCorridorScene>()},
        {"onewordscene", scene<OneWordScene>()},
        {"stonecavescene", scene<StoneCaveScene>()},
        {"electricboxscene", scene<ElectricBoxScene>()},
        {"ancientpuzzlescene", scene<AncientPuzzleScene>()},
        {"cavetunnelscene", scene<CaveTunnelScene>()},
        {"cavestatuescene", scene<CaveStatueScene>()},
        {"boatsidescene", scene<BoatSideScene>()},
        {"insideboatscene", scene<InsideBoatScene>()},
    };
    // The table is static, so the reference stays valid after the function returns.
    return table;
}

}  // namespace

void registerScenes(Game& game) {
    // The loop variables are references into the table; `builder = builder` copies the function
    // into the factory, while the game is held by reference. For "paintingscene" the factory ends
    // up calling make_shared<PaintingScene>(game) and then build().
    for (const auto& [name, builder] : sceneTable())
        game.engine.scenes.registerScreen(name, [&game, builder = builder] { return builder(game); });
}

}  // namespace game

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "app/game_app.h"
#include "core/game.h"
#include "core/hud.h"
#include "core/seed_rows.h"
#include "core/typed_state.h"
#include "driver/script.h"
#include "driver/script_runner.h"
#include "tests/app/real_text.h"

// A finger reaches what the player sees. The complete playthrough is played, and in every state it
// meets before a tap, each object that answers is hit-tested on a grid over its drawn box: most of
// the box must reach it, not a picture or a layer above it. Each object an item is used on must
// also keep a fingertip-sized square that reaches it while the bar is open.
namespace {

constexpr int kGrid = 16;            // points per side of an object's box
constexpr double kLeastShare = 0.6;  // of the box on screen
constexpr float kFingertip = 40;     // side of the square a fingertip needs
constexpr float kFingertipStep = 2;  // grid of the fingertip search, in units

struct Lowest {
    double share = 1;       // of the box that reaches the object
    float fingertip = -1;   // the side of the largest square that reaches it; -1: not a use target
    float wanted = 0;       // the side it needs (smaller for objects narrower than a fingertip)
    int line = 0;           // the script line met in the worst state
    int fingertipLine = 0;  // the script line met in the state with the smallest fingertip
    std::string coveredBy;  // what most of the points missing there reached instead
    bool barOpen = false;   // whether the bar was open in that state
};

bool answers(const eng::DisplayObject& o) {
    return o.takesTaps() || o.takesTouches();
}

bool inside(const eng::DisplayObject* o, const eng::DisplayObject& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// The open bar and the open diary are shut by the player to reach what lies under them: a point on
// them counts neither way for an object of the scene. Anything else over an object hides it.
const eng::DisplayObject* shutLayerOf(const eng::DisplayObject* o) {
    for (; o; o = o->parent())
        if (o->covers && (o->name == "groupInventory" || o->name == "adventureDiary")) return o;
    return nullptr;
}

enum class Hit { Reached, Missed, OnShutLayer };

// What a finger at (x, y) does for `target`: reaches it (or a button's image inside it), meets
// something else first (named in `instead`), or lands on a layer the player shuts.
Hit hitAt(eng::Stage& stage, const eng::DisplayObject& target, float x, float y,
          std::string* instead = nullptr) {
    auto hits = stage.objectsAt(x, y, true, true);
    if (hits.empty()) {
        if (instead) *instead = "(nothing)";
        return Hit::Missed;
    }
    // The storeroom's Power Box leads nowhere: it sounds and lets the tap go on to the Wall Box under it.
    auto passesOn = [](const eng::DisplayObject& o) { return o.name == "Power Box"; };
    auto it = std::find_if(hits.begin(), hits.end(), [&](auto& o) { return !passesOn(*o); });
    if (it == hits.end()) {
        if (instead) *instead = hits.front()->name;
        return Hit::Missed;
    }
    const eng::DisplayObject* front = it->get();
    if (inside(front, target)) return Hit::Reached;
    if (const auto* layer = shutLayerOf(front); layer && !inside(&target, *layer)) return Hit::OnShutLayer;
    if (instead) *instead = front->name;
    return Hit::Missed;
}

// The objects an item is used on, as the seed has them: a use, and nothing to pick up. Known by name
// and picture, since names such as "Door Close" come back in many rooms.
std::set<std::pair<std::string, std::string>> useTargets() {
    std::set<std::pair<std::string, std::string>> targets;
    for (auto areas : {game::houseAreas(), game::islandAreas()})
        for (const auto& area : areas)
            for (const auto& row : area.rows)
                if (row.workableOn != "None" && !game::isYes(row.clickable))
                    targets.insert({std::string(row.objectName), std::string(row.image)});
    return targets;
}

// Lays the HUD out as the chest's tap leaves it, the bar up and the memory-map button shown, without
// a sound or a step of time, and puts everything back as it was when it goes.
class BarOpenForAMoment {
public:
    explicit BarOpenForAMoment(eng::Group& hud) {
        bar_ = hud.findDescendant("groupInventory");
        for (auto& child : hud.children()) {
            auto* image = dynamic_cast<eng::Image*>(child.get());
            if (!image) continue;
            if (image->path() == "images/buttons/story/chest.png") closed_ = child;
            if (image->path() == "images/buttons/story/chestopen.png") open_ = child;
            if (image->path() == "images/buttons/story/memorymap.png") map_ = child;
        }
        if (!bar_ || !closed_ || !open_ || !map_ || !eng::hitTestable(*closed_)) return;
        for (auto* o : {&bar_, &closed_, &open_, &map_}) saved_.push_back({*o, (*o)->visible, (*o)->alpha});
        barY_ = bar_->y;
        bar_->y = 0;
        bar_->visible = open_->visible = map_->visible = true;
        bar_->covers = true;
        open_->alpha = map_->alpha = 1;
        closed_->visible = false;
        active_ = true;
    }
    ~BarOpenForAMoment() {
        if (!active_) return;
        for (auto& [object, visible, alpha] : saved_) object->visible = visible, object->alpha = alpha;
        bar_->y = barY_;
        bar_->covers = false;
    }
    // False when the bar could not be opened now (no chest to tap).
    bool active() const { return active_; }

private:
    struct Saved {
        std::shared_ptr<eng::DisplayObject> object;
        bool visible;
        float alpha;
    };
    std::shared_ptr<eng::DisplayObject> bar_, closed_, open_, map_;
    std::vector<Saved> saved_;
    float barY_ = 0;
    bool active_ = false;
};

class Reachability {
public:
    // Measures the state as it is and, where the chest could open the bar, with the bar open.
    void measure(eng::Engine& engine, int line, bool barOpen, eng::Group* hud) {
        measureNow(engine, line, barOpen, false);
        if (barOpen || !hud) return;
        BarOpenForAMoment open(*hud);
        if (open.active()) measureNow(engine, line, true, true);
    }

    const std::map<std::string, Lowest>& table() const { return table_; }

private:
    // The engine is given each time: a restart of the program brings a new one.
    // A bar opened only for the measure counts for the fingertips, not for the shares: with the bar
    // open the player still reaches what it covers by shutting it.
    void measureNow(eng::Engine& engine, int line, bool barOpen, bool openedHere) {
        engine_ = &engine;
        auto& stage = engine_->stage;
        // A touch guard blocks the whole screen for a moment on purpose; its states are not a layout.
        if (auto guard = stage.find("touchGuard", false); guard && eng::hitTestable(*guard)) return;
        std::string screen = engine_->scenes.currentName();
        std::vector<std::shared_ptr<eng::DisplayObject>> targets;
        std::ostringstream layout;
        layout << screen << (openedHere ? "+bar" : "");
        std::function<void(const std::shared_ptr<eng::DisplayObject>&)> visit =
            [&](const std::shared_ptr<eng::DisplayObject>& o) {
                if (!o->visible || o->removed() || o->alpha <= 0) return;
                float l, t, r, b;
                if (o->localBounds(l, t, r, b)) {
                    eng::Point a = o->worldTransform().apply({l, t}), z = o->worldTransform().apply({r, b});
                    layout << '|' << o->name << ':' << int(a.x) << ',' << int(a.y) << ',' << int(z.x) << ','
                           << int(z.y) << (answers(*o) ? "*" : "") << (o->covers ? "#" : "");
                }
                // The bar's panel takes taps only so that none goes through it: there is nothing to reach.
                if (answers(*o) && !o->covers && o->name != "inventorypanel") targets.push_back(o);
                if (o->kind() == eng::ObjectKind::Group)
                    for (auto& child : static_cast<eng::Group&>(*o).children()) visit(child);
            };
        visit(stage.rootHandle());
        // Most taps leave the layout as it was: a state already measured adds nothing.
        if (!seen_.insert(layout.str()).second) return;
        for (auto& target : targets) {
            std::string key = screen + " | " + target->name;
            std::string coveredBy;
            double share = shareReached(*target, coveredBy);
            if (share < 0) continue;
            Lowest& lowest = table_[key];
            if (!openedHere && share < lowest.share) {
                lowest.share = share;
                lowest.line = line;
                lowest.coveredBy = coveredBy;
                lowest.barOpen = barOpen;
            }
            if (barOpen && usedOn(*target)) {
                float wanted = 0;
                float side = fingertip(*target, wanted);
                if (lowest.fingertip < 0 || side < lowest.fingertip) {
                    lowest.fingertip = side;
                    lowest.wanted = wanted;
                    lowest.fingertipLine = line;
                }
            }
        }
    }

    bool usedOn(const eng::DisplayObject& o) const {
        auto* image = dynamic_cast<const eng::Image*>(&o);
        if (!image) return false;
        std::string file = image->path().substr(image->path().rfind('/') + 1);
        return useTargets_.count({o.name, file}) > 0;
    }

    // The share of the object's counted points that reach it: -1 when none of its box is on screen,
    // off the layers the player shuts, or when none of it is reached (hidden there on purpose, behind
    // what the player takes or moves first, or under a page).
    double shareReached(const eng::DisplayObject& target, std::string& coveredBy) {
        std::map<std::string, int> others;
        float l, t, r, b;
        if (!target.localBounds(l, t, r, b)) return -1;
        eng::Transform tr = target.worldTransform();
        int counted = 0, reached = 0;
        for (int i = 0; i < kGrid; ++i) {
            for (int j = 0; j < kGrid; ++j) {
                eng::Point p = tr.apply(
                    {l + (r - l) * (float(i) + 0.5f) / kGrid, t + (b - t) * (float(j) + 0.5f) / kGrid});
                if (p.x < 0 || p.x > eng::kContentWidth || p.y < 0 || p.y > eng::kContentHeight) continue;
                std::string instead;
                Hit hit = hitAt(engine_->stage, target, p.x, p.y, &instead);
                if (hit == Hit::OnShutLayer) continue;
                ++counted;
                if (hit == Hit::Reached)
                    ++reached;
                else
                    ++others[instead];
            }
        }
        int most = 0;
        for (auto& [name, count] : others)
            if (count > most) most = count, coveredBy = name;
        return counted == 0 || reached == 0 ? -1 : double(reached) / counted;
    }

    // The side of the largest square (up to a fingertip) all of whose grid points reach the object.
    float fingertip(const eng::DisplayObject& target, float& wanted) {
        float l, t, r, b;
        if (!target.localBounds(l, t, r, b)) return 0;
        eng::Transform tr = target.worldTransform();
        int cols = int((r - l) / kFingertipStep) + 1, rows = int((b - t) / kFingertipStep) + 1;
        std::vector<int> sum(size_t((cols + 1) * (rows + 1)), 0);
        auto at = [&](int c, int rr) -> int& { return sum[size_t(rr * (cols + 1) + c)]; };
        for (int rr = 0; rr < rows; ++rr)
            for (int c = 0; c < cols; ++c) {
                eng::Point p = tr.apply({l + float(c) * kFingertipStep, t + float(rr) * kFingertipStep});
                bool onScreen =
                    p.x >= 0 && p.x <= eng::kContentWidth && p.y >= 0 && p.y <= eng::kContentHeight;
                int hit = onScreen && hitAt(engine_->stage, target, p.x, p.y) == Hit::Reached;
                at(c + 1, rr + 1) = hit + at(c, rr + 1) + at(c + 1, rr) - at(c, rr);
            }
        // An object narrower than a fingertip needs a square as wide as its grid allows.
        wanted = std::min({kFingertip, float(cols - 1) * kFingertipStep, float(rows - 1) * kFingertipStep});
        int best = 0;
        for (int n = 1; n <= std::min(cols, rows); ++n) {
            bool found = false;
            for (int rr = n; rr <= rows && !found; ++rr)
                for (int c = n; c <= cols && !found; ++c)
                    found = at(c, rr) - at(c - n, rr) - at(c, rr - n) + at(c - n, rr - n) == n * n;
            if (!found) break;
            best = n;
            if (float(best - 1) * kFingertipStep >= wanted) break;
        }
        return best == 0 ? 0 : std::min(float(best - 1) * kFingertipStep, wanted);
    }

    eng::Engine* engine_ = nullptr;
    std::set<std::pair<std::string, std::string>> useTargets_ = useTargets();
    std::set<std::string> seen_;
    std::map<std::string, Lowest> table_;
};

}  // namespace

TEST(Reachability, EveryTargetOfThePlaythroughCanBeHitWhereItIsDrawn) {
    auto dir =
        std::filesystem::temp_directory_path() / ("wendrel-reach-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    std::ifstream in(std::filesystem::path(WENDREL_SOURCE_DIR) / "tests/scripts/playthrough.txt");
    std::stringstream source;
    source << in.rdbuf();
    auto commands = driver::parseScript(source.str());
    // Pictures are no part of it.
    std::erase_if(commands, [](const driver::Command& c) {
        return c.kind == driver::Command::Screenshot || c.kind == driver::Command::Dump;
    });

    app::GameApp app({dir, WENDREL_BINARY_DIR, 7, true});
    app.attachPlatform = [](eng::Engine& engine) -> app::AttachedPlatform { return attachRealText(engine); };
    app.boot();
    Reachability reach;
    driver::RunOptions options{"playthrough.txt", dir / "artifacts", false};
    options.beforeEach = [&](const driver::Command& c) {
        if (c.kind != driver::Command::TapAt && c.kind != driver::Command::TapName &&
            c.kind != driver::Command::Slot)
            return;
        bool barOpen = false;
        eng::Group* hudGroup = nullptr;
        if (auto& hud = app.game().hud; hud && hud->live()) {
            hudGroup = &hud->mainGroup();
            if (auto bar = hud->mainGroup().findDescendant("groupInventory")) barOpen = bar->covers;
        }
        reach.measure(app.engine(), c.line, barOpen, hudGroup);
    };
    driver::ScriptRunner runner(app.driverTarget(), options);
    auto result = runner.run(commands);
    ASSERT_TRUE(result.ok) << result.message;

    // The lowest figures, for the record, and every object below the line.
    std::vector<std::pair<std::string, Lowest>> rows(reach.table().begin(), reach.table().end());
    std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.second.share < b.second.share; });
    std::printf("lowest share of the drawn box that reaches the object:\n");
    for (size_t i = 0; i < rows.size() && (i < 25 || rows[i].second.share < 0.8); ++i)
        std::printf("  %5.1f %%  %s (line %d%s; otherwise \"%s\")\n", rows[i].second.share * 100,
                    rows[i].first.c_str(), rows[i].second.line, rows[i].second.barOpen ? ", bar open" : "",
                    rows[i].second.coveredBy.c_str());
    std::printf("fingertip square that reaches each object an item is used on, with the bar open:\n");
    for (auto& [key, lowest] : rows) {
        if (lowest.fingertip < 0) continue;
        std::printf("  %4.0f of %2.0f  %s (line %d)\n", lowest.fingertip, lowest.wanted, key.c_str(),
                    lowest.fingertipLine);
    }
    for (auto& [key, lowest] : rows) {
        EXPECT_GE(lowest.share, kLeastShare) << key << " (state before line " << lowest.line << ")";
        if (lowest.fingertip >= 0) {
            EXPECT_GE(lowest.fingertip, lowest.wanted)
                << key << " (state before line " << lowest.fingertipLine << ")";
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// The kill test: plays a driver script in the headless game, kills the game (SIGKILL) at random
// moments, starts it again on the same data folder and checks after every start that nothing of
// the saved progress was lost or torn. Half the kills land at a random moment of the run, half right
// after a random one of the calls that make a save durable.
//
// wendrel_kill_test --wendrel EXE --preload SYNC_KILL_SO --script FILE --work DIR [--kills N] [--seed N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "core/game.h"
#include "engine/settings_box.h"
#include "tools/reliability/child_process.h"
#include "tools/reliability/reference_play.h"
#include "tools/reliability/saved_world.h"

namespace {

using reliability::SavedWorld;
namespace fs = std::filesystem;

// The four paths are required, the two numbers have defaults. The seed steers only the random kill
// moments; the game itself is played with seed 7 in every run.
struct Arguments {
    fs::path wendrel, preload, script, work;
    int kills = 40;
    std::uint64_t seed = 1;
};

// Takes the options as pairs of name and value. A number that does not parse makes stoi or stoull
// throw, which ends in main like any other bad argument.
Arguments parseArguments(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i], value = argv[i + 1];
        if (name == "--wendrel")
            a.wendrel = value;
        else if (name == "--preload")
            a.preload = value;
        else if (name == "--script")
            a.script = value;
        else if (name == "--work")
            a.work = value;
        else if (name == "--kills")
            a.kills = std::stoi(value);
        else if (name == "--seed")
            a.seed = std::stoull(value);
        else
            throw std::invalid_argument("unknown option " + name);
    }
    if (a.wendrel.empty() || a.preload.empty() || a.script.empty() || a.work.empty())
        throw std::invalid_argument(
            "usage: --wendrel EXE --preload SO --script FILE --work DIR [--kills N] [--seed N]");
    return a;
}

// Keeps two cases apart: a world without the box gives an empty map, a box whose bytes do not
// parse gives nullopt.
std::optional<std::map<std::string, std::string>> boxValues(const SavedWorld& world, const std::string& box) {
    auto it = world.boxes.find(box);
    if (it == world.boxes.end()) return std::map<std::string, std::string>{};
    return eng::SettingsBox::parse(it->second);
}

// The fallback stands for an unreadable box as well as for a missing key. With "played" and "no",
// for instance, a world without a gameProcess box counts as one not yet played.
std::string valueOr(const std::optional<std::map<std::string, std::string>>& values, const std::string& key,
                    const std::string& fallback) {
    if (!values) return fallback;
    auto it = values->find(key);
    return it == values->end() ? fallback : it->second;
}

// The set is sorted, which set_difference needs. Order and repetition of rows are lost here, so
// this serves the report only; whether two worlds are equal is decided on the whole dump.
std::set<std::string> lines(const std::string& text) {
    std::set<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.insert(line);
    return out;
}

// What changed between the nearest saved world of the reference and this one, a few lines of it.
std::string nearestDifference(const std::string& database, const std::vector<SavedWorld>& reference) {
    auto found = lines(database);
    // Starts at the largest value so that the first world is taken whatever its distance.
    size_t best = SIZE_MAX;
    std::string report;
    for (const auto& world : reference) {
        auto expected = lines(world.database);
        std::vector<std::string> missing, extra;
        std::set_difference(expected.begin(), expected.end(), found.begin(), found.end(),
                            std::back_inserter(missing));
        std::set_difference(found.begin(), found.end(), expected.begin(), expected.end(),
                            std::back_inserter(extra));
        // The distance is the number of rows found on one side only: 2 missing and 1 extra make 3.
        // On a tie the earlier world stays.
        if (missing.size() + extra.size() >= best) continue;
        best = missing.size() + extra.size();
        report.clear();
        // Six rows a side keep the report short; the distance above still counts them all.
        for (size_t i = 0; i < missing.size() && i < 6; ++i) report += "\n      missing: " + missing[i];
        for (size_t i = 0; i < extra.size() && i < 6; ++i) report += "\n      extra:   " + extra[i];
    }
    return report;
}

// Holds what an undisturbed play looks like and measures each killed run against it. What the game
// does wrong is collected as a fault, so that the remaining cycles still run; an exception is for
// a setup with which no cycle would mean anything.
class KillTest {
public:
    explicit KillTest(Arguments args) : args_(std::move(args)), random_(args_.seed) {}

    // The order of the steps matters. The script copy must exist before the reference and the
    // measuring run play it, the measuring run compares its end with the reference, and its write
    // count and duration are the ranges from which the kill moments are drawn.
    int run() {
        auto started = std::chrono::steady_clock::now();
        learnRegisteredRooms();
        writePlayScript();
        reference_ =
            reliability::recordSavedWorlds({play_, args_.wendrel.parent_path(), args_.work / "reference", 7});
        // The first recorded world that has a database counts as the fresh one. The record begins
        // with an empty world, so index 0 cannot simply be taken.
        for (size_t i = 0; i < reference_.size(); ++i)
            if (!reference_[i].database.empty() && fresh_.empty()) fresh_ = reference_[i].database;
        measureWholeRun();
        std::printf("reference: %zu saved worlds, %ld durable writes, %.1f s a run\n", reference_.size(),
                    syncs_, runSeconds_);
        for (int i = 0; i < args_.kills; ++i) cycle(i);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("%d kills (%d landed), %d restarts, %.1f s, %zu faults\n", args_.kills, landed_,
                    restarts_, seconds, faults_.size());
        for (const auto& fault : faults_) std::printf("FAULT %s\n", fault.c_str());
        return faults_.empty() ? 0 : 1;
    }

private:
    // The game's own registry says which names are rooms; the front-end screens are not.
    void learnRegisteredRooms() {
        // This engine plays nothing; it only answers isRoom. It works in a folder of its own,
        // apart from the data folders of the cycles.
        registryEngine_ = std::make_unique<eng::Engine>(
            eng::EngineConfig{args_.wendrel.parent_path(), args_.work / "registry", 1, false});
        registryGame_ = std::make_unique<game::Game>(*registryEngine_);
        app::registerModules(*registryGame_);
    }

    // The script without its screenshots: they save nothing and take most of a run's time.
    void writePlayScript() {
        std::ifstream in(args_.script);
        if (!in) throw std::runtime_error("cannot read " + args_.script.string());
        fs::create_directories(args_.work);
        play_ = args_.work / args_.script.filename();
        // The stream closes when this method returns, so the copy is complete on disk before the
        // first play reads it.
        std::ofstream out(play_);
        // A screenshot line is turned into a comment instead of being dropped, so the line numbers
        // stay those of the original script.
        for (std::string line; std::getline(in, line);)
            out << (line.rfind("screenshot ", 0) == 0 ? "# " + line : line) << "\n";
    }

    // Being registered is not enough, since the front-end screens are scenes too and no place to
    // resume a game. A new screen of that kind must be added to the list, or it would pass as a
    // room.
    bool isRoom(const std::string& name) const {
        static const std::set<std::string> frontEnd = {"main_menu", "options", "languages", "help",
                                                       "credits",   "ending",  "memorymap"};
        return registryEngine_->scenes.isRegistered(name) && !frontEnd.count(name);
    }

    // The seed given here must be the one given to recordSavedWorlds in run. With different seeds
    // the game could leave worlds that the reference does not contain, and sound saves would be
    // reported as faults.
    std::vector<std::string> gameArguments(const fs::path& script, const fs::path& data,
                                           const fs::path& logs) const {
        return {
            args_.wendrel.string(), "--headless", "--script", script.string(), "--data-dir",
            data.string(),          "--seed",     "7",        "--artifacts",   (logs / "artifacts").string()};
    }

    // The library is preloaded even when no kill at a write is wanted, because the measuring run
    // needs its count of durable writes.
    std::map<std::string, std::string> environment(std::optional<long> killAt) const {
        std::map<std::string, std::string> env{{"LD_PRELOAD", args_.preload.string()}};
        // The preloaded library comes before the sanitizer's runtime; that is fine for it.
        const char* asan = std::getenv("ASAN_OPTIONS");
        // Options already set are kept and ours is joined with a colon: "detect_leaks=1" becomes
        // "detect_leaks=1:verify_asan_link_order=0". When nothing was set the colon is left out.
        env["ASAN_OPTIONS"] =
            std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "verify_asan_link_order=0";
        if (killAt) env["WENDREL_KILL_AT_SYNC"] = std::to_string(*killAt);
        return env;
    }

    // One run without a kill, through the same executable and environment as the killed ones. It
    // yields the write count and the duration, and shows that the separate process ends with the
    // same database as the reference played inside this one.
    void measureWholeRun() {
        fs::path dir = args_.work / "whole";
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto env = environment(std::nullopt);
        env["WENDREL_SYNC_COUNT_FILE"] = (dir / "syncs").string();
        auto result = reliability::runChild(gameArguments(play_, dir / "data", dir), env, dir / "run.log");
        if (!result.exited || result.code != 0)
            throw std::runtime_error("the script fails without any kill; see " + (dir / "run.log").string());
        std::ifstream(dir / "syncs") >> syncs_;
        runSeconds_ = result.seconds;
        std::string integrity;
        SavedWorld last = reliability::readFolder(dir / "data", dir / "scratch", integrity);
        // Only the databases are compared. If they differed here, every later comparison with the
        // reference would be worthless, so this throws instead of noting a fault.
        if (!(last.database == reference_.back().database))
            throw std::runtime_error(
                "the game and the reference play end in different worlds: the kill test needs "
                "a deterministic game" +
                nearestDifference(last.database, {reference_.back()}));
    }

    // Printed at once, so a long test shows it early, and kept for the summary and the exit code.
    void fault(int cycle, const std::string& moment, const std::string& what) {
        std::string line = "cycle " + std::to_string(cycle) + " (" + moment + "): " + what;
        std::printf("%s\n", line.c_str());
        faults_.push_back(line);
    }

    void cycle(int i) {
        fs::path dir = args_.work / ("cycle-" + std::to_string(i));
        // Leftovers of an earlier test would make the play start from an old save, which the
        // reference does not do.
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::path data = dir / "data";
        std::string moment;
        size_t before = faults_.size();
        bool killed = killedRun(i, dir, data, moment);
        if (killed) ++landed_;
        std::string integrity;
        // Read before the restart, since a start may repair or replace what the kill left behind.
        SavedWorld left = reliability::readFolder(data, dir / "scratch", integrity);
        checkLeftWorld(i, moment, left, integrity);
        SavedWorld started = restart(i, moment, dir, data);
        checkStartedWorld(i, moment, left, started);
        // Comes last because it plays on in the same data folder and so may change the world that
        // the checks before it compare.
        checkContinue(i, moment, dir, data, started);
        // The folder of a cycle with a fault stays, with its logs and data, for a look at what
        // happened.
        if (faults_.size() == before) fs::remove_all(dir);
    }

    // Even cycles kill at a durable write, odd ones at a point in time. Returns whether a signal
    // ended the game; a run that finished first does not count as landed, but its folder is
    // checked all the same.
    bool killedRun(int i, const fs::path& dir, const fs::path& data, std::string& moment) {
        if (i % 2 == 0) {
            // The distribution needs an upper bound not below the lower one, so a count of 0 is
            // raised to 1.
            long at = std::uniform_int_distribution<long>(1, std::max(1L, syncs_))(random_);
            moment = "after durable write " + std::to_string(at) + " of " + std::to_string(syncs_);
            auto r = reliability::runChild(gameArguments(play_, data, dir), environment(at), dir / "run.log");
            return !r.exited;
        }
        double at = std::uniform_real_distribution<double>(0, runSeconds_)(random_);
        char text[64];
        std::snprintf(text, sizeof text, "after %.3f s of %.3f", at, runSeconds_);
        moment = text;
        reliability::ChildProcess child(gameArguments(play_, data, dir), environment(std::nullopt),
                                        dir / "run.log");
        // A result here means the game ended before its moment came. With at = 4.2 the wait lasts
        // up to 4200000 microseconds.
        if (child.waitFor(std::chrono::microseconds(long(at * 1e6)))) return false;
        child.kill();
        // The game can still finish between waitFor and the kill, so the status decides whether
        // the kill landed.
        return !child.wait().exited;
    }

    // The folder as the crash left it: a sound database holding the world of some moment of the play.
    void checkLeftWorld(int i, const std::string& moment, const SavedWorld& left,
                        const std::string& integrity) {
        if (integrity != "ok") fault(i, moment, "integrity_check after the kill says: " + integrity);
        for (const auto& [box, bytes] : left.boxes)
            if (!eng::SettingsBox::parse(bytes)) fault(i, moment, "box " + box + " does not read back whole");
        // A reset under way: the next start throws this world away, which the start's check sees to.
        if (valueOr(boxValues(left, "databaseEntries"), "inserted", "") == "No") return;
        // Several indexes can match: a save that touches only a box adds a world with an unchanged
        // database. All are kept, because the boxes may fit just one of them.
        std::vector<size_t> at;
        for (size_t k = 0; k < reference_.size(); ++k)
            if (reference_[k].database == left.database) at.push_back(k);
        if (at.empty()) {
            fault(i, moment,
                  "the database holds rows no step of the play leaves" +
                      nearestDifference(left.database, reference_));
            return;
        }
        // An empty dump is a world from before the first database, so the diary is asked for only
        // when there is one. The tabs around the name keep a longer name containing it from
        // matching.
        auto inventory = reliability::tableRows(left.database, "myInventorySystem");
        if (!left.database.empty() &&
            (inventory.empty() || inventory.front().find("\tAdventure Diary\t") == std::string::npos))
            fault(i, moment, "the inventory does not begin with the diary");
        checkBoxesBesideDatabase(i, moment, left, at);
    }

    // A box is saved on its own, so it may be a step ahead of the database or a step behind it,
    // but no further.
    void checkBoxesBesideDatabase(int i, const std::string& moment, const SavedWorld& left,
                                  const std::vector<size_t>& at) {
        // Boxes of the neighbouring reference worlds are added to those found on disk; otherwise a
        // box that the kill lost altogether would not be looked at.
        std::set<std::string> names;
        for (const auto& [box, bytes] : left.boxes) names.insert(box);
        for (size_t k : at)
            for (size_t j = k ? k - 1 : 0; j <= std::min(k + 1, reference_.size() - 1); ++j)
                for (const auto& [box, bytes] : reference_[j].boxes) names.insert(box);
        // Each box is judged alone, so one may match the step before while another matches the
        // step after.
        for (const auto& box : names) {
            auto found = left.boxes.find(box);
            bool seen = false;
            // Looks at the worlds k - 1 to k + 1, held inside the list: of 10 worlds, k = 0 gives
            // 0 and 1, k = 9 gives 8 and 9. The test for k = 0 matters because the index is
            // unsigned and would wrap.
            for (size_t k : at)
                for (size_t j = k ? k - 1 : 0; j <= std::min(k + 1, reference_.size() - 1) && !seen; ++j) {
                    auto expected = reference_[j].boxes.find(box);
                    // Missing on both sides is a match too: the box had not been written at that
                    // step.
                    bool bothAbsent = found == left.boxes.end() && expected == reference_[j].boxes.end();
                    seen =
                        bothAbsent || (found != left.boxes.end() && expected != reference_[j].boxes.end() &&
                                       found->second == expected->second);
                }
            if (!seen) fault(i, moment, "box " + box + " is out of step with the database");
        }
    }

    // Starts the game again until a start runs to its end; a third of the starts are killed too,
    // early on, where a start after a crash repairs what it finds.
    SavedWorld restart(int i, const std::string& moment, const fs::path& dir, const fs::path& data) {
        fs::path script = dir / "start.txt";
        // The script has no command, so the game only starts and stops. The temporary stream
        // closes with this statement, before the game opens the file.
        std::ofstream(script) << "# start the program and stop\n";
        for (int attempt = 0;; ++attempt) {
            ++restarts_;
            std::optional<long> killAt;
            // Only attempts 0 and 1 can be killed on purpose, so a cycle has at most two such
            // kills and its third start runs undisturbed.
            if (attempt < 2 && std::uniform_int_distribution<int>(0, 2)(random_) == 0)
                killAt = std::uniform_int_distribution<long>(1, 12)(random_);
            // A start that makes fewer durable writes than killAt is not killed and runs to its
            // end, which the loop accepts as a full start.
            auto r = reliability::runChild(gameArguments(script, data, dir), environment(killAt),
                                           dir / "start.log");
            std::string integrity;
            SavedWorld now = reliability::readFolder(data, dir / "scratch", integrity);
            if (integrity != "ok") fault(i, moment, "integrity_check after a restart says: " + integrity);
            // A start ended by a signal is followed by another on the same folder, so damage from
            // several kills can add up before the final check.
            if (r.exited) {
                if (r.code != 0) fault(i, moment, "a restart ended with exit code " + std::to_string(r.code));
                return now;
            }
        }
    }

    // After a full start: the saved world as it was, or a fresh one with fresh boxes; the flag set.
    void checkStartedWorld(int i, const std::string& moment, const SavedWorld& left,
                           const SavedWorld& started) {
        if (valueOr(boxValues(started, "databaseEntries"), "inserted", "") != "Yes")
            fault(i, moment, "after a restart the first-run flag is not \"Yes\"");
        auto inventory = reliability::tableRows(started.database, "myInventorySystem");
        if (inventory.empty() || inventory.front().find("\tAdventure Diary\t") == std::string::npos)
            fault(i, moment, "after a restart the inventory does not begin with the diary");
        // The menu offers Start only for a fresh world; Start in an old one would skip its reset.
        if (valueOr(boxValues(started, "gameProcess"), "played", "no") == "no" && started.database != fresh_)
            fault(i, moment, "after a restart the menu offers Start in a world that is not fresh");
        // The same database means the start kept the world, so the boxes must be byte for byte as
        // the kill left them. The databaseEntries box is left out, as a start may set its flag.
        if (started.database == left.database) {
            for (const auto& [box, bytes] : started.boxes)
                if (box != "databaseEntries" && (!left.boxes.count(box) || left.boxes.at(box) != bytes))
                    fault(i, moment, "a restart that kept the world changed the box " + box);
            return;
        }
        if (started.database != fresh_) {
            fault(i, moment,
                  "after a restart the world is neither the saved one nor a fresh one" +
                      nearestDifference(started.database, {SavedWorld{fresh_, {}}}));
            return;
        }
        // A fresh world: every box as some fresh world of the reference has it, or absent.
        for (const auto& [box, bytes] : started.boxes) {
            // The flag in databaseEntries was checked above, and settings may differ from those of
            // a fresh world without being a fault.
            if (box == "databaseEntries" || box == "settings") continue;
            bool seen = false;
            // More than one reference world can have the fresh database with different boxes
            // beside it, and a match with one of them is enough.
            for (const auto& world : reference_)
                if (world.database == fresh_ && world.boxes.count(box) && world.boxes.at(box) == bytes)
                    seen = true;
            if (!seen) fault(i, moment, "a fresh world came with the box " + box + " of the old game");
        }
    }

    // Continue (or Start, in a fresh world) leads to the saved room, and the room is a real one.
    void checkContinue(int i, const std::string& moment, const fs::path& dir, const fs::path& data,
                       const SavedWorld& started) {
        auto process = boxValues(started, "gameProcess");
        bool played = valueOr(process, "played", "no") == "yes";
        // "story" is where Start leads, and also the room expected when a played game names no
        // scene. It is accepted below without asking the registry.
        std::string room = played ? valueOr(process, "scene", "story") : "story";
        if (room != "story" && !isRoom(room)) {
            fault(i, moment, "the resume point \"" + room + "\" is no registered room");
            return;
        }
        fs::path script = dir / "continue.txt";
        // The script goes past the splash to the menu and presses the button that fits the save.
        // With played "yes" and scene "cabinscene" it taps btncontinue and expects cabinscene; the
        // exit code below tells whether that held.
        std::ofstream(script) << "wait 9500\ntap \"splashbtntap\"\nwait 5500\nexpect screen main_menu\n"
                              << "tap \"" << (played ? "btncontinue" : "btnstart") << "\"\nwait 2500\n"
                              << "expect screen " << room << "\n";
        auto r = reliability::runChild(gameArguments(script, data, dir), environment(std::nullopt),
                                       dir / "continue.log");
        if (!r.exited || r.code != 0)
            fault(i, moment,
                  "Continue does not lead to " + room + "; see " + (dir / "continue.log").string());
    }

    // Must stay declared before random_, which is seeded from it: members are initialised in the
    // order of declaration.
    Arguments args_;
    fs::path play_;
    std::mt19937_64 random_;
    // In the order of the play, so neighbouring indexes are neighbouring saves; the box check
    // relies on this.
    std::vector<SavedWorld> reference_;
    std::string fresh_;
    // Declared before the game built on it, so that it is destroyed after that game.
    std::unique_ptr<eng::Engine> registryEngine_;
    std::unique_ptr<game::Game> registryGame_;
    long syncs_ = 0;
    double runSeconds_ = 0;
    // restarts_ counts the starts that were killed as well, so it can exceed the number of cycles.
    int landed_ = 0, restarts_ = 0;
    std::vector<std::string> faults_;
};

}  // namespace

// Exit code 1 means the game showed faults, 2 that the test could not be carried out.
int main(int argc, char** argv) {
    try {
        return KillTest(parseArguments(argc, argv)).run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kill test: %s\n", e.what());
        return 2;
    }
}

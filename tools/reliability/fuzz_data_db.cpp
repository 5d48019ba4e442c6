// Fuzz target: opening a damaged data.db. The input is written as the database of a documents
// folder; the store opens it as a start would and plays a few queries and statements on it. It
// may keep the file, move it aside or refuse it, but never crash, leak or read out of bounds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/box_catalogue.h"
#include "core/state_store.h"
#include "engine/log.h"
#include "engine/settings_box.h"

namespace {

// Memory-backed when the machine has it: the store syncs every commit, and a disk would make each
// input cost milliseconds.
std::filesystem::path folder() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto d = base / ("wendrel-fuzz-db-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

void playOn(game::StateStore& store) {
    store.selectStage("scene3");
    store.selectRecord();
    store.selectLastSlot();
    store.getStatus("cabinscene");
    store.selectBook();
    store.isBook("Cabin Code");
    store.selectMemoryMap();
    store.selectPuzzle("Puzzle 1");
    store.selectOneWord();
    store.deleteStageRecord("scene1", "Door Close");
    store.insertRecord("Rusty Key", "images/objects/dinning/rustykey.png", "No Message", "No Message");
    store.deleteInventoryRecord("Rusty Key");
    store.createStatus("cabinscene", "completed");
    store.insertAdventureBook("Cabin Code", "images/adventurebook/cabincode.png");
    store.insertMemoryMaps("hallscene");
    store.updateOneWord4Images("1", "True");
    store.dynamicCave();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = folder();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        std::filesystem::remove_all(entry.path(), ec);
    std::ofstream(dir / "data.db", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    eng::Log log;
    log.setEcho(false);
    eng::BoxStore boxes(dir, game::boxCatalogue(), log);
    // Half the inputs come as the saved game of a player, whose flag says the world is there.
    if (size && (data[size - 1] & 1)) game::writeBox(boxes, "databaseEntries", {{"inserted", "Yes"}});
    game::StateStore store(dir, boxes, log);
    store.openDB();
    store.useDatabase();
    store.beginStep();
    playOn(store);
    store.endStep();
    playOn(store);
    return 0;
}

/*
 * Joins the world in memory, its file, the journal and the seeding, and fixes the order in which
 * they open and close. openDB loads the world from the file, and useDatabase must follow it to
 * seed where needed.
 */
#include "core/state_store.h"

namespace game {

StoreParts::StoreParts(std::filesystem::path documentsDir, eng::BoxStore& boxes, eng::Log& log)
    : world(log),
      file(std::move(documentsDir), boxes, log),
      journal(world, file, boxes, log),
      seeding(world, journal, boxes, log) {}

StateStore::StateStore(std::filesystem::path documentsDir, eng::BoxStore& boxes, eng::Log& log)
    : StoreParts(std::move(documentsDir), boxes, log), WorldQueries(world, journal) {
    // The journal calls this only after a seeding step has reached data.db.
    journal.setSeededListener([this] { seeding.markSeeded(); });
}

StateStore::~StateStore() {
    // The listeners go first, since the last write in dbClose may report to objects already gone.
    journal.setFailureListener(nullptr);
    journal.setLevelListener(nullptr);
    dbClose();
}

void StateStore::openDB() {
    dbClose();
    auto unopened = file.open();
    for (const std::string& name : file.takeSetAside())
        if (setAsideListener_) setAsideListener_(name);
    if (!world.openInMemory()) return;
    // The world is open but empty by now, so the session can go on in memory without the file.
    if (unopened) {
        journal.report(*unopened);
        return;
    }
    file.loadInto(world);
    if (auto failure = file.probe()) journal.report(*failure);
}

void StateStore::useDatabase() {
    shallIInsert();
}

void StateStore::shallIInsert() {
    seeding.seedIfNeeded();
}

void StateStore::dbClose() {
    // The journal's last write may need both the file and the world, so it closes first.
    journal.close();
    world.close();
    file.close();
}

void StateStore::resetData() {
    seeding.resetBoxes();
}

// The old tables are dropped inside the seeding transaction, so a reset cut short leaves the old
// world with the flag "No", and the next start seeds a fresh one.
void StateStore::resetAllProgress() {
    resetData();
    dbClose();
    openDB();
    useDatabase();
}

void StateStore::dynamicscene1() {
    seeding.appendLateRows("dynamicscene1");
}
void StateStore::dynamicfuse() {
    seeding.appendLateRows("dynamicfuse");
}
void StateStore::dynamicelectricbox() {
    seeding.appendLateRows("dynamicelectricbox");
}
void StateStore::dynamicCave() {
    seeding.appendLateRows("dynamicCave");
}
void StateStore::dynamicBoatStart() {
    seeding.appendLateRows("dynamicBoatStart");
}

}  // namespace game

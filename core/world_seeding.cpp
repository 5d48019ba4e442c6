#include "core/world_seeding.h"

#include <system_error>
#include <vector>

#include "core/box_catalogue.h"
#include "core/room_table.h"
#include "core/seed_rows.h"
#include "core/sqlite_db.h"
#include "core/step_journal.h"
#include "core/world_schema.h"
#include "engine/log.h"
#include "engine/settings_box.h"

namespace game {

WorldSeeding::WorldSeeding(SqliteDb& world, StepJournal& journal, eng::BoxStore& boxes, eng::Log& log)
    : world_(world), journal_(journal), boxes_(boxes), log_(log) {}

// The world is seeded when the flag is not "Yes", and also when the tables are gone whatever the flag
// says. A flag that is missing altogether (its box damaged, or a stop between the commit and the
// flag) while every table is there keeps the saved world: the seeding is one transaction, so the
// tables exist only with all of their rows.
void WorldSeeding::seedIfNeeded() {
    if (!world_.isOpen()) return;
    FirstRunFlag flag = firstRunFlagOf(boxes_.read(kFlagBox, kFlagKey));
    if (hasAllWorldTables(world_)) {
        if (flag == FirstRunFlag::Seeded) return;
        if (flag == FirstRunFlag::Missing) {
            log_.print("state store: the first-run flag was missing; keeping the saved world");
            writeFlag(FirstRunFlag::Seeded);
            return;
        }
    }
    seed();
}

// Leftovers of an interrupted run go first, so a second seeding never lands on top of the first.
// The seeding is one step: the flag and the boxes of a fresh world follow once data.db holds it.
bool WorldSeeding::seed() {
    JournalStep seeding;
    seeding.seeding = true;
    {
        Transaction transaction(world_);
        if (!transaction.began()) {
            log_.print("state store: the world could not be seeded");
            return false;
        }
        bool ok = dropTables(seeding) && makeTables(seeding) && seedAreas(seeding) &&
                  journal_.record(seeding, kInsertInventory,
                                  {"Adventure Diary", "images/objects/book.png", "Nothing", "Nothing"}) &&
                  journal_.record(seeding, kStampVersion, {}) && transaction.commit();
        if (!ok) {
            log_.print("state store: seeding failed; nothing of it was kept");
            return false;
        }
    }
    journal_.startOver(std::move(seeding));
    return true;
}

bool WorldSeeding::dropTables(JournalStep& step) {
    for (const auto& table : kWorldTables)
        if (!journal_.record(step, table.drop, {})) return false;
    return true;
}

bool WorldSeeding::makeTables(JournalStep& step) {
    for (const auto& table : kWorldTables)
        if (!journal_.record(step, table.create, {})) return false;
    return true;
}

bool WorldSeeding::seedAreas(JournalStep& step) {
    for (std::string_view function : seedingOrder()) {
        const SeedArea* area = findSeedArea(function);
        if (!area) return false;
        for (const SeedRow& row : area->rows)
            if (!insertStageRow(step, *area, row)) return false;
    }
    return seedPuzzles(step);
}

bool WorldSeeding::insertStageRow(JournalStep& step, const SeedArea& area, const SeedRow& row) {
    std::string path = std::string(area.folder) + std::string(row.image);
    std::string sound = std::string(kSoundFolder) + std::string(row.sound);
    return journal_.record(
        step,
        "INSERT INTO myItemsOnScreen (scene, objectName, objectX, objectY, objectPath, objectClickable, "
        "objectMessage, objectAnimation, objectSound, objectWorkableOn, objectRemovable, objectErrorMessage, "
        "objectSuccessMessage, openScene) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, "
        "?14)",
        {row.scene, row.objectName, row.x, row.y, path, row.clickable, row.objectMessage, kSeedAnimation,
         sound, row.workableOn, row.removable, kSeedErrorMessage, kSeedSuccessMessage, row.openScene});
}

bool WorldSeeding::seedPuzzles(JournalStep& step) {
    const PuzzleSeed& puzzle = tilePuzzleSeed();
    const auto& t = puzzle.turns;
    if (!journal_.record(
            step,
            "INSERT INTO puzzles (puzzleName, a, b, c, d, e, f, g, h, i, j, k, l) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)",
            {puzzle.puzzleName, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11]}))
        return false;
    for (std::string_view round : wordPuzzleRounds())
        if (!journal_.record(step, "INSERT INTO oneWord4Images (puzzleName, solved) VALUES (?1, 'False')",
                             {round}))
            return false;
    return true;
}

void WorldSeeding::appendLateRows(std::string_view function) {
    const SeedArea* area = findSeedArea(function);
    if (!area) return;
    journal_.runUnit([this, area](JournalStep& step) {
        for (const SeedRow& row : area->rows)
            if (!insertStageRow(step, *area, row)) return false;
        return true;
    });
}

void WorldSeeding::markSeeded() {
    resetFreshWorldBoxes(true);
    writeFlag(FirstRunFlag::Seeded);
}

// The flag goes first: once it says "No", the next start seeds a fresh world and puts every box of
// a fresh world right, so a reset cut short anywhere still ends in a fresh world with fresh boxes.
void WorldSeeding::resetBoxes() {
    writeFlag(FirstRunFlag::Unseeded);
    resetFreshWorldBoxes(false);
}

// After a seeding, only boxes that hold something else than a fresh world are written: absent ones
// read as fresh already, so a first run and a whole reset write nothing twice.
void WorldSeeding::resetFreshWorldBoxes(bool onlyStale) {
    for (const BoxEntry& box : boxEntries()) {
        if (!box.touchedByReset() || box.name == kFlagBox) continue;
        std::map<std::string, std::string> fresh;
        std::vector<std::pair<std::string_view, std::string>> values;
        for (const BoxKey& key : box.keys) {
            fresh[std::string(key.key)] = std::string(*key.resetValue);
            values.emplace_back(key.key, std::string(*key.resetValue));
        }
        if (onlyStale && !isStale(std::string(box.name), fresh)) continue;
        writeBox(boxes_, box.name, values);
    }
}

bool WorldSeeding::isStale(const std::string& box, const std::map<std::string, std::string>& fresh) const {
    std::error_code ec;
    if (!std::filesystem::exists(boxes_.fileOf(box), ec)) return false;
    auto stored = boxes_.open(box);
    stored.load();
    return stored.values() != fresh;
}

void WorldSeeding::writeFlag(FirstRunFlag flag) {
    writeBox(boxes_, kFlagBox, {{kFlagKey, std::string(wordOf(flag))}});
}

}  // namespace game

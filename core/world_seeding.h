#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "core/typed_state.h"

namespace eng {
class BoxStore;
class Log;
}  // namespace eng

namespace game {

class SqliteDb;
class StepJournal;
struct JournalStep;
struct SeedArea;
struct SeedRow;

// A fresh world: the first run's seeding of every table, the rows that join the world later, and
// the reset of the boxes that describe a world.
class WorldSeeding {
public:
    WorldSeeding(SqliteDb& world, StepJournal& journal, eng::BoxStore& boxes, eng::Log& log);

    // Seeds the world unless the first-run flag and the tables say it is there already.
    void seedIfNeeded();
    // The rows of a late seeder ("dynamicCave", ...), as one unit of the step under way.
    void appendLateRows(std::string_view function);
    // Once data.db holds a seeding: the boxes of a fresh world and the flag "Yes".
    void markSeeded();
    // The flag "No" and every box of a fresh world, so the next start seeds.
    void resetBoxes();

private:
    bool seed();
    bool dropTables(JournalStep& step);
    bool makeTables(JournalStep& step);
    bool seedAreas(JournalStep& step);
    bool insertStageRow(JournalStep& step, const SeedArea& area, const SeedRow& row);
    bool seedPuzzles(JournalStep& step);
    void resetFreshWorldBoxes(bool onlyStale);
    bool isStale(const std::string& box, const std::map<std::string, std::string>& fresh) const;
    void writeFlag(FirstRunFlag flag);

    SqliteDb& world_;
    StepJournal& journal_;
    eng::BoxStore& boxes_;
    eng::Log& log_;
};

}  // namespace game

/*
 * Checks which tables a database holds and reads single values; a failed query gives false or an
 * empty string.
 */
#include "core/world_schema.h"

#include "core/sqlite_db.h"

namespace game {

bool hasAllWorldTables(SqliteDb& db) {
    if (!db.isOpen()) return false;
    const auto& t = kWorldTables;
    // The seven placeholders are written out, while the expected count follows kWorldTables: an
    // eighth table needs ?8 here and below, or this is never true.
    auto count = db.run(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
        {t[0].name, t[1].name, t[2].name, t[3].name, t[4].name, t[5].name, t[6].name});
    return count && !count->empty() && count->front().front() == std::to_string(t.size());
}

// A database without tables passes too, since nothing foreign is counted.
bool hasOnlyWorldTables(SqliteDb& db) {
    const auto& t = kWorldTables;
    auto others = db.run(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
        "AND name NOT IN (?1, ?2, ?3, ?4, ?5, ?6, ?7, 'sqlite_sequence')",
        {t[0].name, t[1].name, t[2].name, t[3].name, t[4].name, t[5].name, t[6].name});
    return others && !others->empty() && others->front().front() == "0";
}

std::string firstValue(SqliteDb& db, std::string_view sql) {
    auto rows = db.run(sql);
    return rows && !rows->empty() && !rows->front().empty() ? rows->front().front() : std::string();
}

}  // namespace game

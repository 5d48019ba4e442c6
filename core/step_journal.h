#pragma once
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_fault.h"
#include "core/sqlite_db.h"

namespace eng {
class BoxStore;
class Log;
}  // namespace eng

namespace game {

class WorldFile;

// One write of a step, kept as its statement and values so that it can be written again later.
struct JournalWrite {
    std::string sql;
    std::vector<std::string> params;
};

// The writes of one step of the game.
struct JournalStep {
    std::vector<JournalWrite> writes;
    bool seeding = false;  // drops and makes every table: the steps before it no longer matter
};

// The session's world in memory and what of it data.db does not hold yet. Every write runs on the
// world at once and joins the step under way; at the step's end it goes to the file in one
// transaction, after the steps still kept from before it. A step that cannot be written is kept,
// in order, so the file catches up once the cause clears; the listener hears of every failure.
// The boxes that describe the world (the resume point, the flags) are held back while a step is
// under way or kept, and written after it: data.db and the boxes never disagree.
class StepJournal {
public:
    using FailureListener = std::function<void(const SaveFailure&)>;

    StepJournal(SqliteDb& world, WorldFile& file, eng::BoxStore& boxes, eng::Log& log);
    ~StepJournal();
    StepJournal(const StepJournal&) = delete;
    StepJournal& operator=(const StepJournal&) = delete;

    // A step of the game (one callback) begins and ends. Outside a step each write is a step.
    void beginStep() { ++stepDepth_; }
    void endStep();

    // Runs the statement on the world and adds it to `step`.
    bool record(JournalStep& step, std::string_view sql, std::initializer_list<std::string_view> params);
    // One write of the step under way.
    bool write(std::string_view sql, std::initializer_list<std::string_view> params);
    // Several writes that stand or fall together, in memory as on the file.
    void runUnit(const std::function<bool(JournalStep&)>& body);
    // A seeding replaces every table, so nothing kept of the old world matters any more.
    void startOver(JournalStep seeding);
    // Writes the kept steps, oldest first, until one fails, and then the boxes held back for them.
    void catchUp();
    // Writes what it can and forgets the rest, saying so.
    void close();

    // Told when a seeding has reached the file.
    void setSeededListener(std::function<void()> listener) { onSeeded_ = std::move(listener); }
    void setFailureListener(FailureListener listener) { listener_ = std::move(listener); }
    // Told when data.db and the boxes hold the whole session again after a failure.
    void setLevelListener(std::function<void()> listener) { onLevel_ = std::move(listener); }
    // Logs the failure when its cause is new, and tells the listener.
    void report(const SaveFailure& failure);
    void setBusyTimeout(int ms);
    size_t keptSteps() const { return kept_.size(); }

private:
    void finishStep();
    bool writeKeptSteps();
    bool rewriteLostFile();
    std::optional<SaveFailure> writeThrough(const JournalStep& step);
    bool holdsBox(const std::string& box) const;
    void markSeeded();

    SqliteDb& world_;
    WorldFile& file_;
    eng::BoxStore& boxes_;
    eng::Log& log_;
    FailureListener listener_;
    std::function<void()> onSeeded_;
    std::function<void()> onLevel_;
    int stepDepth_ = 0;
    JournalStep current_;               // the writes of the step under way
    std::deque<JournalStep> kept_;      // steps data.db does not hold yet, oldest first
    std::optional<SaveFault> failing_;  // the cause of the last write-through, while it fails
    bool behind_ = false;               // something failed since data.db and the boxes were level
    bool lostSteps_ = false;            // steps were lost at a close: their boxes stay held back
    std::string saidLost_;              // the boxes the last close said could not be saved
    bool released_ = false;             // nothing is held back: the session ends, or a seeding is marked
    int busyTimeoutMs_ = SqliteDb::kBusyTimeoutMs;
};

}  // namespace game

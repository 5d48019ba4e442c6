#include "core/step_journal.h"

#include <algorithm>

#include "core/world_file.h"
#include "engine/log.h"
#include "engine/settings_box.h"

namespace game {
namespace {

// How long a step waits for the file once another program is known to keep it.
constexpr int kBusyRetryMs = 100;

}  // namespace

StepJournal::StepJournal(SqliteDb& world, WorldFile& file, eng::BoxStore& boxes, eng::Log& log)
    : world_(world), file_(file), boxes_(boxes), log_(log) {}

void StepJournal::endStep() {
    if (stepDepth_ > 0) --stepDepth_;
    if (stepDepth_ == 0) finishStep();
}

bool StepJournal::record(JournalStep& step, std::string_view sql,
                         std::initializer_list<std::string_view> params) {
    if (!world_.exec(sql, params)) return false;
    step.writes.push_back({std::string(sql), std::vector<std::string>(params.begin(), params.end())});
    return true;
}

// Inside a step the writes join it; outside one, each is a step of its own.
bool StepJournal::write(std::string_view sql, std::initializer_list<std::string_view> params) {
    bool ok = record(current_, sql, params);
    if (stepDepth_ == 0) finishStep();
    return ok;
}

void StepJournal::runUnit(const std::function<bool(JournalStep&)>& body) {
    JournalStep unit;
    {
        Transaction transaction(world_);
        if (!transaction.began() || !body(unit) || !transaction.commit()) return;
    }
    for (JournalWrite& w : unit.writes) current_.writes.push_back(std::move(w));
    if (stepDepth_ == 0) finishStep();
}

void StepJournal::startOver(JournalStep seeding) {
    current_ = {};
    kept_.clear();
    kept_.push_back(std::move(seeding));
    saveKept();
}

// A step that saved something goes to the file now, after the steps still kept from before it.
void StepJournal::finishStep() {
    if (current_.writes.empty()) return;
    kept_.push_back(std::move(current_));
    current_ = {};
    boxes_.saveKept();
    saveKept();
}

void StepJournal::saveKept() {
    SqliteDb& disk = file_.db();
    if (kept_.empty() || !disk.isOpen()) return;
    if (disk.readOnly()) file_.reopenForWriting();
    // While another program keeps the file, a step does not wait the whole timeout again: the player
    // has been told, the step is kept either way, and the next step tries again.
    disk.setBusyTimeout(failing_ == SaveFault::InUse ? std::min(kBusyRetryMs, busyTimeoutMs_)
                                                     : busyTimeoutMs_);
    while (!kept_.empty()) {
        if (auto failure = writeThrough(kept_.front())) {
            if (kept_.front().seeding) log_.print("state store: seeding failed; nothing of it was kept");
            report(*failure);
            return;
        }
        bool seeding = kept_.front().seeding;
        kept_.pop_front();
        if (seeding && onSeeded_) onSeeded_();
    }
    if (failing_) log_.print("state store: the kept steps are saved; data.db holds the whole session again");
    failing_.reset();
}

// All of the step or none of it: when the transaction cannot begin, no write of it is tried alone.
std::optional<SaveFailure> StepJournal::writeThrough(const JournalStep& step) {
    SqliteDb& disk = file_.db();
    if (!disk.isOpen()) return SaveFailure{SaveFault::CannotWrite, "no database is open"};
    if (!disk.exec("BEGIN IMMEDIATE")) return file_.failure("a step could not begin");
    for (const JournalWrite& w : step.writes) {
        if (!disk.run(w.sql, w.params)) {
            auto failure = file_.failure("a write of a step failed (" + w.sql + ")");
            if (disk.inTransaction()) disk.exec("ROLLBACK");
            return failure;
        }
    }
    if (disk.exec("COMMIT")) return std::nullopt;
    auto failure = file_.failure("a step could not be committed");
    if (disk.inTransaction()) disk.exec("ROLLBACK");
    return failure;
}

void StepJournal::close() {
    if (!current_.writes.empty()) kept_.push_back(std::move(current_));
    current_ = {};
    saveKept();
    if (!kept_.empty())
        log_.print("state store: " + std::to_string(kept_.size()) +
                   " steps of this session could not be saved and are lost");
    kept_.clear();
    failing_.reset();
}

// Logged when the cause is new; the listener hears every failure and decides what to tell.
void StepJournal::report(const SaveFailure& failure) {
    if (failing_ != failure.fault) {
        std::string kept = kept_.empty() ? std::string()
                                         : "; " + std::to_string(kept_.size()) +
                                               (kept_.size() == 1 ? " step is" : " steps are") +
                                               " kept and written once it can be";
        log_.print("state store: progress cannot be saved: " + std::string(saveFaultWords(failure.fault)) +
                   " (" + failure.detail + ")" + kept);
    }
    failing_ = failure.fault;
    if (listener_) listener_(failure);
}

void StepJournal::setBusyTimeout(int ms) {
    busyTimeoutMs_ = ms;
    file_.db().setBusyTimeout(ms);
}

}  // namespace game

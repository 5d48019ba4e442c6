#include "core/step_journal.h"

#include <algorithm>

#include "core/box_catalogue.h"
#include "core/world_file.h"
#include "core/world_schema.h"
#include "engine/log.h"
#include "engine/settings_box.h"

namespace game {
namespace {

// How long a step waits for the file once another program is known to keep it.
constexpr int kBusyRetryMs = 100;

}  // namespace

StepJournal::StepJournal(SqliteDb& world, WorldFile& file, eng::BoxStore& boxes, eng::Log& log)
    : world_(world), file_(file), boxes_(boxes), log_(log) {
    boxes_.setHold([this](const std::string& box) { return holdsBox(box); });
}

StepJournal::~StepJournal() {
    boxes_.setHold(nullptr);
}

// The first-run flag keeps its own order with the seeding, and the settings describe no world.
bool StepJournal::holdsBox(const std::string& box) const {
    if (released_ || (stepDepth_ == 0 && kept_.empty() && !lostSteps_) || box == kFlagBox) return false;
    const BoxEntry* entry = findBox(box);
    return entry && entry->touchedByReset();
}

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
    catchUp();
}

// A step that saved something goes to the file now, after the steps still kept from before it;
// the boxes it held back follow.
void StepJournal::finishStep() {
    if (!current_.writes.empty()) {
        kept_.push_back(std::move(current_));
        current_ = {};
        catchUp();
    } else if (kept_.empty() && boxes_.hasHeld()) {
        catchUp();
    }
}

// A cause is told again when it starts anew after the file had caught up; while one lasts, the
// listener decides how often it is told.
void StepJournal::catchUp() {
    behind_ = behind_ || boxes_.hasFailed();
    if (!writeKeptSteps()) return;
    boxes_.saveKept();
    if (!behind_ || failing_ || boxes_.hasFailed() || stepDepth_ > 0) return;
    behind_ = false;
    if (onLevel_) onLevel_();
}

bool StepJournal::writeKeptSteps() {
    SqliteDb& disk = file_.db();
    if (kept_.empty()) return true;
    if (file_.isLost()) return rewriteLostFile();
    bool waiting = file_.waitsForWriting();
    if (waiting) file_.reopenForWriting();
    if (file_.isLost()) return rewriteLostFile();
    if (!disk.isOpen()) {
        if (waiting) report(file_.failure("data.db cannot be opened for writing"));
        return false;
    }
    // While another program keeps the file, a step does not wait the whole timeout again: the player
    // has been told, the step is kept either way, and the next step tries again.
    disk.setBusyTimeout(failing_ == SaveFault::InUse ? std::min(kBusyRetryMs, busyTimeoutMs_)
                                                     : busyTimeoutMs_);
    while (!kept_.empty()) {
        if (auto failure = writeThrough(kept_.front())) {
            if (kept_.front().seeding) log_.print("state store: seeding failed; nothing of it was kept");
            report(*failure);
            return false;
        }
        bool seeding = kept_.front().seeding;
        kept_.pop_front();
        if (seeding) markSeeded();
    }
    if (failing_) log_.print("state store: the kept steps are saved; data.db holds the whole session again");
    failing_.reset();
    return true;
}

// The world in memory holds every kept step, so the new file holds them all at once.
bool StepJournal::rewriteLostFile() {
    if (auto failure = file_.rewriteFrom(world_)) {
        report(*failure);
        return false;
    }
    bool seeded =
        std::any_of(kept_.begin(), kept_.end(), [](const JournalStep& step) { return step.seeding; });
    kept_.clear();
    failing_.reset();
    if (seeded) markSeeded();
    return true;
}

// The boxes of a fresh world go before the flag that claims it, whatever else is held back.
void StepJournal::markSeeded() {
    lostSteps_ = false;
    if (!onSeeded_) return;
    released_ = true;
    onSeeded_();
    released_ = false;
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

// Once every step is written, every box goes too. Boxes that describe steps the file does not
// hold stay held back with them, until a seeding makes them all fresh, so that the next start
// finds the two in agreement.
void StepJournal::close() {
    if (!current_.writes.empty()) kept_.push_back(std::move(current_));
    current_ = {};
    lostSteps_ = lostSteps_ || !writeKeptSteps();
    released_ = !lostSteps_;
    boxes_.saveKept();
    released_ = false;
    std::string boxes;
    for (const std::string& box : boxes_.keptBoxes()) boxes += (boxes.empty() ? "" : ", ") + box;
    std::string lost;
    if (!kept_.empty())
        lost = std::to_string(kept_.size()) + (kept_.size() == 1 ? " step" : " steps") + " of this session";
    if (!boxes.empty())
        lost += (lost.empty() ? "the boxes " : " (and the boxes ") + boxes + (lost.empty() ? "" : ")");
    if (!kept_.empty() || (!boxes.empty() && boxes != saidLost_))
        log_.print("state store: " + lost + " could not be saved" + (kept_.empty() ? "" : " and are lost"));
    saidLost_ = boxes;
    kept_.clear();
    failing_.reset();
    behind_ = false;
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
    behind_ = true;
    if (listener_) listener_(failure);
}

void StepJournal::setBusyTimeout(int ms) {
    busyTimeoutMs_ = ms;
    file_.db().setBusyTimeout(ms);
}

}  // namespace game

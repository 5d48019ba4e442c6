/*
 * Steps the rods through their levels and latches the open state, which stops both raise and drop
 * from then on.
 */
#include "scenes/rod_lock_rules.h"

namespace game {

bool RodLockRules::raise(int rod, bool haveClue) {
    if (open_ || rod < 1 || rod > kRods) return false;
    int& l = levels_[rod - 1];
    l = l == kTopLevel ? 1 : l + 1;
    // At 3, 1, 4, 1 a tap on rod 4 gives the answer; without the clue the panel stays shut even
    // so.
    open_ = haveClue && levels_ == kAnswer;
    return open_;
}

void RodLockRules::drop() {
    if (!open_) levels_.fill(1);
}

void RodLockRules::setOpen() {
    levels_ = kAnswer;
    open_ = true;
}

}  // namespace game

#pragma once
#include <exception>
#include <functional>
#include <string>

#include "engine/log.h"

namespace eng {

// Every callback of the game (taps, touches, timers, tween completions, frames, screen builders)
// runs through here: an escaping exception is printed and swallowed, and play goes on. A callback
// that no other callback runs is one step of the game; `onStepBegin` and `onStepEnd` are told when
// one begins and ends, so what a step saves can be kept together.
class ErrorDispatcher {
public:
    explicit ErrorDispatcher(Log& log) : log_(log) {}

    template <class F>
    bool run(F&& callback) {
        Step step(*this);
        try {
            callback();
            return true;
        } catch (const std::exception& e) {
            report(e.what());
        } catch (...) {
            report("unknown error");
        }
        return false;
    }

    int count() const { return count_; }
    const std::string& lastMessage() const { return last_; }

    std::function<void()> onStepBegin;
    std::function<void()> onStepEnd;

private:
    struct Step {
        explicit Step(ErrorDispatcher& d) : dispatcher(d) {
            if (dispatcher.depth_++ == 0 && dispatcher.onStepBegin) dispatcher.onStepBegin();
        }
        ~Step() {
            if (--dispatcher.depth_ == 0 && dispatcher.onStepEnd) dispatcher.onStepEnd();
        }
        ErrorDispatcher& dispatcher;
    };

    void report(const std::string& message) {
        ++count_;
        last_ = message;
        log_.print("Handling the unhandled error " + message);
    }
    Log& log_;
    int count_ = 0;
    int depth_ = 0;
    std::string last_;
};

}  // namespace eng

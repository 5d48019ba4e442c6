#include "engine/device.h"

#include "engine/log.h"

namespace eng {

void FakeDevice::alert(const std::string& title, const std::string& message,
                       const std::vector<std::string>& buttons, std::function<void(int)> onAnswer) {
    alerts.push_back({title, message, buttons});
    if (log_) log_->print("alert: " + title + ": " + message);
    // An alert that only tells something still waits to be dismissed, as the native one does.
    if (!onAnswer) onAnswer = [](int) {};
    if (!answers_.empty()) {
        int answer = answers_.front();
        answers_.pop_front();
        onAnswer(answer);
        return;
    }
    pending_ = std::move(onAnswer);
}

void FakeDevice::answerNextAlert(int button) {
    if (pending_) {
        auto callback = std::move(pending_);
        pending_ = nullptr;
        callback(button);
        return;
    }
    answers_.push_back(button);
}

}  // namespace eng

#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// What the game asks of the device it runs on.
class Device {
public:
    virtual ~Device() = default;
    virtual void vibrate() = 0;
    // Shows a native alert; the answer is the pressed button's position from 1.
    virtual void alert(const std::string& title, const std::string& message,
                       const std::vector<std::string>& buttons, std::function<void(int)> onAnswer) = 0;
    // Opens an outside address in the browser (never through a shell).
    virtual void openUrl(const std::string& url) = 0;
    virtual void hideStatusBar() = 0;
    virtual void exitApp() = 0;
};

class Log;

// A device for tests and headless runs: it remembers what it was asked and answers alerts from a
// queue of scripted answers (an alert with no answer queued waits until one is given). With a log,
// every alert is printed as one line "alert: TITLE: MESSAGE" before it waits for its answer.
class FakeDevice : public Device {
public:
    FakeDevice() = default;
    explicit FakeDevice(Log& log) : log_(&log) {}

    struct Alert {
        std::string title, message;
        std::vector<std::string> buttons;
    };
    void vibrate() override { ++vibrations; }
    void alert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               std::function<void(int)> onAnswer) override;
    void openUrl(const std::string& url) override { urls.push_back(url); }
    void hideStatusBar() override { statusBarHidden = true; }
    void exitApp() override { exitRequested = true; }

    // Queues the answer for the next alert, or answers the one that waits.
    void answerNextAlert(int button);
    bool alertWaiting() const { return static_cast<bool>(pending_); }

    int vibrations = 0;
    std::vector<std::string> urls;
    std::vector<Alert> alerts;
    bool statusBarHidden = false;
    bool exitRequested = false;

private:
    Log* log_ = nullptr;
    std::deque<int> answers_;
    std::function<void(int)> pending_;
};

}  // namespace eng

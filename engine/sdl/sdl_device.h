#pragma once
#include <filesystem>
#include <string>

#include "engine/device.h"
#include "engine/sdl/sdl_handles.h"

namespace eng {
class Log;
}

namespace eng::sdl {

// The desktop's device services: a rumble where a haptic device exists, SDL's message box for
// alerts, the system browser for outside addresses, and a quit event to leave.
class SdlDevice : public Device {
public:
    explicit SdlDevice(Log& log);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    // The window that alerts belong to (the window loop sets it, and clears it on leaving).
    void setWindow(SDL_Window* window) { window_ = window; }

    void vibrate() override;
    // Blocks until answered; an alert closed without a button gets no answer.
    void alert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               std::function<void(int)> onAnswer) override;
    // Only web and mail addresses are opened; anything else is refused and logged.
    void openUrl(const std::string& url) override;
    // A desktop window has no status bar.
    void hideStatusBar() override {}
    void exitApp() override;

    static bool outsideAddress(const std::string& url);

private:
    Log& log_;
    SDL_Window* window_ = nullptr;
    bool hapticTried_ = false;
    SDL_Haptic* haptic_ = nullptr;
};

// The folder for the player's files: SDL's per-user preference folder for the game, created if
// needed. Empty when SDL cannot name one (the caller then needs a --data-dir).
std::filesystem::path documentsFolder(const std::string& organisation, const std::string& application);
// The folder the program was started from, where the build puts images/ and music/. Empty when SDL
// cannot tell.
std::filesystem::path programFolder();

}  // namespace eng::sdl

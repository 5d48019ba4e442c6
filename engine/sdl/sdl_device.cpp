/*
 * Carries out device requests through SDL: rumble, message boxes, opening addresses and quitting,
 * along with lookups of two folders. The haptic device is opened on the first rumble and kept
 * until destruction. Failed alerts and addresses go to the log, while a missing haptic device is
 * passed over in silence.
 */
#include "engine/sdl/sdl_device.h"

#include <algorithm>
#include <vector>

#include "engine/log.h"

namespace eng::sdl {

SdlDevice::SdlDevice(Log& log) : log_(log) {}

SdlDevice::~SdlDevice() {
    // The device is closed before the subsystem it belongs to is shut down.
    if (haptic_) SDL_HapticClose(haptic_);
    if (hapticTried_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlDevice::vibrate() {
    if (!hapticTried_) {
        // Set before the attempt, so a machine without a usable haptic device is probed only once.
        hapticTried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            haptic_ = SDL_HapticOpen(0);
            if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
                SDL_HapticClose(haptic_);
                haptic_ = nullptr;
            }
        }
    }
    // Plays at 0.6 of full strength for 300 milliseconds.
    if (haptic_) SDL_HapticRumblePlay(haptic_, 0.6f, 300);
}

void SdlDevice::alert(const std::string& title, const std::string& message,
                      const std::vector<std::string>& buttons, std::function<void(int)> onAnswer) {
    std::vector<SDL_MessageBoxButtonData> data;
    for (size_t i = 0; i < buttons.size(); ++i) {
        Uint32 flags = 0;
        // Return picks the first button and Escape the last; a single button gets both. Ids start
        // at 1, so for "Yes" and "No" the answers are 1 and 2.
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i + 1 == buttons.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        // Only pointers to the labels are stored, which holds because buttons outlives the
        // blocking call below.
        data.push_back({flags, static_cast<int>(i + 1), buttons[i].c_str()});
    }
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.window = window_;
    box.title = title.c_str();
    box.message = message.c_str();
    box.numbuttons = static_cast<int>(data.size());
    box.buttons = data.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        log_.print("the alert \"" + title + "\" could not be shown: " + SDL_GetError());
        return;
    }
    if (pressed >= 1 && onAnswer) onAnswer(pressed);
}

bool SdlDevice::outsideAddress(const std::string& url) {
    auto starts = [&](const char* prefix) { return url.rfind(prefix, 0) == 0; };
    // The cast keeps UTF-8 bytes above 127 from counting as negative and being refused along with
    // spaces and control characters. The prefixes are case sensitive.
    bool printable =
        std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    return printable && (starts("https://") || starts("http://") || starts("mailto:"));
}

void SdlDevice::openUrl(const std::string& url) {
    if (!outsideAddress(url)) {
        log_.print("refused to open \"" + url + "\"");
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) log_.print("could not open " + url + ": " + SDL_GetError());
}

void SdlDevice::exitApp() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL copies the event into its queue, so this returns at once and the program ends only when
    // its event loop handles the quit.
    SDL_PushEvent(&quit);
}

std::filesystem::path documentsFolder(const std::string& organisation, const std::string& application) {
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!path) return {};
    std::filesystem::path folder(path);
    // SDL allocated the string, so it is released with SDL_free, after the path has taken its
    // copy.
    SDL_free(path);
    return folder;
}

std::filesystem::path programFolder() {
    char* path = SDL_GetBasePath();
    if (!path) return {};
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace eng::sdl

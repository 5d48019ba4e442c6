#pragma once
#include <functional>
#include <string>

struct SDL_Window;

namespace eng {
class Engine;
}

namespace eng::sdl {

struct WindowOptions {
    std::string title = "wendrel";
    int width = 1284, height = 714;  // the window's first size in pixels; it can be resized
    // Called once when the application is asked to quit or is being terminated.
    std::function<void()> onExit;
    int frameLimit = 0;  // stop after this many passes of the loop; 0 runs until quit
    // Called at the start of every pass with its number and the window, before the loop waits for
    // and reads the events (scripted runs and tests push their input here).
    std::function<void(int frame, SDL_Window* window)> onFrame;
};

// Shows the engine in a resizable window with the content area letterboxed, turns mouse and
// touch into the engine's touches and taps, and advances the engine by the real clock. A frame is
// drawn only when what shows changed, at most once a refresh; in between the loop sleeps until
// the next event or the next thing due.
// Answers 0 after a quit, or 1 with a message on standard error when no display can be opened.
// The engine's text metrics should be an SdlTextMetrics set before the first screen is built.
int runWindow(Engine& engine, const WindowOptions& options);

}  // namespace eng::sdl

/*
 * Runs the engine in an SDL window, from creating the window to tearing it down. open() acquires
 * the video subsystem, window, renderer, scene and event filter in that order, and the destructor
 * releases whatever was reached. run() then repeats one pass: wait for events, hand them to the
 * window or to the input mapper, and step the frame loop. The frame loop reaches back through
 * shown() and present(), while window events reach it through loop_, which is set only while run()
 * is active. The output size recorded in each foreground pass decides the scale that present()
 * draws with.
 */
#include "engine/sdl/window_loop.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/engine.h"
#include "engine/frame_loop.h"
#include "engine/sdl/input_mapper.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/renderer_choice.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_device.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sdl_text_metrics.h"

namespace eng::sdl {

namespace {

std::int64_t microseconds() {
    // The frequency is in ticks per second, so this is ticks per microsecond: at 10,000,000 Hz it
    // is 10, and a counter of 25,000,000 becomes 2,500,000 microseconds. SDL keeps the frequency
    // fixed while the program runs, so it is read once.
    static const double perMicrosecond = double(SDL_GetPerformanceFrequency()) / 1e6;
    return static_cast<std::int64_t>(double(SDL_GetPerformanceCounter()) / perMicrosecond);
}

// SDL rewrites finger positions relative to the logical area and clamps them to its edges, so a
// press in a bar would land on the content's rim. This filter runs before that rewrite and
// drops such presses while it can still see where they were.
struct BarFilter {
    // Null until open() installs the filter; the destructor takes a set window as the sign that
    // there is a filter to undo.
    SDL_Window* window = nullptr;
    SDL_EventFilter previous = nullptr;
    void* previousData = nullptr;

    static int SDLCALL run(void* data, SDL_Event* event) {
        auto* self = static_cast<BarFilter*>(data);
        // A filter installed earlier keeps its say: when it answers 0 the event is dropped before
        // the bars are looked at.
        if (self->previous && !self->previous(self->previousData, event)) return 0;
        // Only the press is judged. Moves and lifts pass even over a bar, so a touch that began on
        // the content can still end there.
        if (event->type != SDL_FINGERDOWN) return 1;
        int w = 0, h = 0;
        SDL_GetWindowSize(self->window, &w, &h);
        // SDL gives finger positions as fractions of the window, so 0.5 across a window 1284 wide
        // is 642 before the conversion to content coordinates.
        Point p = Letterbox::fit(w, h).toContent(event->tfinger.x * float(w), event->tfinger.y * float(h));
        return Letterbox::inContent(p) ? 1 : 0;
    }
};

class Window : public FrameLoop::Screen {
public:
    // The options are kept by reference and must outlive this object.
    Window(Engine& engine, const WindowOptions& options)
        : engine_(engine), options_(options), input_(engine.stage) {}
    ~Window() override {
        // SDL holds a pointer to filter_, so the earlier filter goes back before this object dies.
        // After that the order is the reverse of open(): the scene uses the renderer, the renderer
        // belongs to the window, and the window needs the video subsystem.
        if (filter_.window) SDL_SetEventFilter(filter_.previous, filter_.previousData);
        if (device_) device_->setWindow(nullptr);
        scene_.reset();
        renderer_.reset();
        window_.reset();
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Returns false after printing the reason. What was already acquired stays in the members for
    // the destructor to release.
    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return noDisplay(SDL_GetError());
        // Set only after a successful start, because SDL counts the starts of a subsystem and each
        // quit must match one.
        video_ = true;
        if (onlyInvisibleDriver()) return noDisplay("only an invisible video driver would start");
        // SDL reads this hint when a texture is created, so it has to be set before any texture is
        // made.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       std::max(options_.width, 1), std::max(options_.height, 1),
                                       SDL_WINDOW_RESIZABLE));
        if (!window_) return fail("cannot create the window");
        renderer_ = createRenderer(window_.get(), engine_.log);
        if (!renderer_) return fail("cannot create a renderer");
        SDL_RendererInfo info{};
        // Stays false when the renderer cannot be queried, and present() then passes the scene no
        // surface.
        software_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        SDL_RenderSetLogicalSize(renderer_.get(), int(kContentWidth), int(kContentHeight));

        SdlTextMetrics* text = dynamic_cast<SdlTextMetrics*>(&engine_.display.metrics());
        // The engine may measure text with another kind of metrics. The scene then draws with its
        // own SdlTextMetrics, and the engine's metrics stay as they are.
        if (!text) {
            ownText_ = std::make_unique<SdlTextMetrics>(engine_.log);
            text = ownText_.get();
        }
        scene_ = std::make_unique<SceneRenderer>(renderer_.get(), engine_.assets, *text, engine_.log);
        device_ = dynamic_cast<SdlDevice*>(&engine_.device());
        if (device_) device_->setWindow(window_.get());
        filter_.window = window_.get();
        // The old filter must be read before the new one is set; otherwise previous would be
        // BarFilter::run itself and it would call itself without end.
        SDL_GetEventFilter(&filter_.previous, &filter_.previousData);
        SDL_SetEventFilter(&BarFilter::run, &filter_);
        return true;
    }

    void run() {
        FrameLoop loop(engine_, *this, refreshRate());
        loop_ = &loop;
        // Zero makes the first pass poll instead of sleep, so the first frame is not held up.
        int waitMs = 0;
        // With a limit of 3 the passes are 0, 1 and 2. Passes spent in the background count too.
        for (int frame = 0; running_ && (options_.frameLimit <= 0 || frame < options_.frameLimit); ++frame) {
            if (options_.onFrame) options_.onFrame(frame, window_.get());
            SDL_Event event;
            // Sleeps until one event arrives or the wait runs out, then drains the rest of the
            // queue, so a burst of events is handled before a single step.
            if (SDL_WaitEventTimeout(&event, waitMs)) {
                handle(event);
                while (running_ && SDL_PollEvent(&event)) handle(event);
            }
            if (!running_) break;
            // In the background the loop is given the time through skip() and step() is not
            // reached.
            if (background_) {
                loop.skip(microseconds());
                waitMs = FrameLoop::kLongestWaitMs;
                continue;
            }
            // This has to come before step(), since present() takes its scale from the size
            // recorded here. The recorded size starts at 0 by 0, so the first real size counts as
            // a change.
            if (outputSizeChanged()) loop.invalidate();
            waitMs = loop.step(microseconds());
        }
        // The loop is a local of this method, so the pointer must not outlast it.
        loop_ = nullptr;
    }

    bool shown() override {
        return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
    }

    void present(const DrawList& frame) override {
        scene_->setScale(Letterbox::fit(outputW_, outputH_).scale);
        // SDL invalidates a window's surface when the window is resized, so it is fetched for each
        // frame and not stored.
        scene_->setOutput(software_ ? SDL_GetWindowSurface(window_.get()) : nullptr);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        // The clear covers the whole output, not just the logical area, so it also paints the bars
        // black.
        SDL_RenderClear(renderer_.get());
        scene_->draw(frame);
        SDL_RenderPresent(renderer_.get());
    }

private:
    static bool noDisplay(const char* why) {
        std::fprintf(stderr,
                     "wendrel: cannot open a window: no display is available (%s). "
                     "Run it headless, or set DISPLAY.\n",
                     why);
        return false;
    }

    // Without a display SDL falls back to drivers that draw nowhere; a window there would run
    // unseen and never be closed, so they count only when asked for by name.
    static bool onlyInvisibleDriver() {
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        bool invisible =
            driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
        // SDL_GetHint also sees the environment variable of the same name, so
        // SDL_VIDEODRIVER=dummy is a request by name and is let through.
        return invisible && !(asked && *asked);
    }

    bool fail(const char* what) {
        std::fprintf(stderr, "wendrel: %s: %s\n", what, SDL_GetError());
        return false;
    }

    void quit() {
        // Both a quit and a termination event may arrive; the guard lets onExit run once. The flag
        // drops before the callback, so a nested call returns at once.
        if (!running_) return;
        running_ = false;
        if (options_.onExit) options_.onExit();
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                quit();
                return;
            case SDL_APP_WILLENTERBACKGROUND:
                background_ = true;
                // The lift of a finger may never be delivered once the application is in the
                // background, so open touches are ended here.
                input_.cancel();
                // Mix_QuerySpec answers 0 while no audio device is open, and there is then nothing
                // to pause. Channel -1 means every channel.
                if (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_Pause(-1);
                return;
            case SDL_APP_DIDENTERFOREGROUND:
                background_ = false;
                if (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_Resume(-1);
                return;
            // A device reset loses the textures themselves, so they must be forgotten before the
            // redraw. A targets reset loses only the contents of render targets, and drawing again
            // is enough.
            case SDL_RENDER_DEVICE_RESET:
                scene_->forgetTextures();
                redraw();
                return;
            case SDL_RENDER_TARGETS_RESET:
                redraw();
                return;
            case SDL_WINDOWEVENT:
                windowEvent(event.window.event);
                return;
            default:
                input_.handle(event);
        }
    }

    void windowEvent(Uint8 what) {
        switch (what) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                input_.cancel();
                return;
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                if (loop_) loop_->setRefreshRate(refreshRate());
                redraw();
                return;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                redraw();
                return;
            default:
                return;
        }
    }

    void redraw() {
        if (loop_) loop_->invalidate();
    }

    // A new size or a new pixel density changes the scale, and with it every pixel.
    bool outputSizeChanged() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
        if (w == outputW_ && h == outputH_) return false;
        outputW_ = w;
        outputH_ = h;
        return true;
    }

    double refreshRate() const {
        SDL_DisplayMode mode{};
        int display = SDL_GetWindowDisplayIndex(window_.get());
        // 0 stands for an unknown rate, which is also what SDL reports for a display that does not
        // state one.
        if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
        return mode.refresh_rate;
    }

    Engine& engine_;
    const WindowOptions& options_;
    InputMapper input_;
    bool video_ = false;
    bool running_ = true;
    bool background_ = false;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<SdlTextMetrics> ownText_;
    std::unique_ptr<SceneRenderer> scene_;
    SdlDevice* device_ = nullptr;
    BarFilter filter_;
    FrameLoop* loop_ = nullptr;
    bool software_ = false;  // it draws into the window's surface
    int outputW_ = 0, outputH_ = 0;
};

}  // namespace

// Reaching the frame limit also answers 0. On both paths the Window's destructor does the
// clean-up.
int runWindow(Engine& engine, const WindowOptions& options) {
    Window window(engine, options);
    if (!window.open()) return 1;
    window.run();
    return 0;
}

}  // namespace eng::sdl

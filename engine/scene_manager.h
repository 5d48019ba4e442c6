#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/timers.h"
#include "engine/tweens.h"

namespace eng {

class ErrorDispatcher;
class Stage;

// One visit to a screen. Built fresh for every visit; its group is the screen's display group.
// Delayed steps that must still run after the visit (texts, sounds, saved progress) keep the
// screen alive through `keepAlive()`; `visiting()` tells them whether the player is still here.
class Screen : public std::enable_shared_from_this<Screen> {
public:
    Screen();
    virtual ~Screen();
    Group& view() { return *view_; }
    std::shared_ptr<Group> viewHandle() { return view_; }
    bool visiting() const { return visiting_; }
    const std::string& moduleName() const { return moduleName_; }

    // Called once the screen has been left and its group removed.
    virtual void onLeave() {}

private:
    friend class SceneManager;
    std::shared_ptr<Group> view_;
    bool visiting_ = true;
    std::string moduleName_;
};

enum class Effect { CrossFade, FromBottom, FromTop, FromLeft, FromRight, None };

// Shows one screen module at a time, by name, with a transition.
class SceneManager {
public:
    using Factory = std::function<std::shared_ptr<Screen>()>;

    SceneManager(Stage& stage, Timers& timers, Tweens& tweens, ErrorDispatcher& errors)
        : stage_(stage), timers_(timers), tweens_(tweens), errors_(errors) {}
    ~SceneManager();

    void registerScreen(const std::string& name, Factory factory);
    bool isRegistered(const std::string& name) const { return factories_.count(name) > 0; }

    // Builds a fresh visit of the named screen and plays the effect; the old visit is removed when
    // the effect ends. A change asked while another still runs is carried out: the running effect
    // is cut short (its screen stands as the effect would leave it, the visit before it is
    // removed) and the new one starts. Answers false, and changes nothing, for an unknown name, a
    // builder that fails, or a change asked while a screen is being built, so callers tear nothing
    // down for a change that did not happen.
    bool show(const std::string& name, Effect effect);
    bool changing() const { return running_.has_value(); }
    const std::string& currentName() const { return currentName_; }
    std::shared_ptr<Screen> current() const { return current_; }
    // Called after every accepted change, with the new screen's name (the driver's --trace).
    std::function<void(const std::string&)> onChange;

    static constexpr int kCrossFadeMs = 300;
    static constexpr int kSlideMs = 2000;
    static constexpr int kNoEffectMs = 50;

private:
    // The effect under way: the visit it replaces, and what stands the new screen where the
    // effect ends.
    struct Running {
        std::shared_ptr<Screen> old;
        std::vector<TweenId> tweens;
        TimerId timer = 0;
        std::function<void()> land;
    };
    void play(Effect effect, const std::shared_ptr<Group>& view, Running& running);
    void cutShort();
    void finish();
    Stage& stage_;
    Timers& timers_;
    Tweens& tweens_;
    ErrorDispatcher& errors_;
    std::map<std::string, Factory> factories_;
    std::shared_ptr<Screen> current_;
    std::string currentName_;
    std::optional<Running> running_;
    bool building_ = false;
};

}  // namespace eng

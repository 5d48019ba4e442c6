/*
 * Plays parsed commands one after another on a DriverTarget and stops at the first that fails. run
 * hands each command to step, which acts on the engine or checks its stage and returns nothing on
 * success or a message built by fail. Game time is moved on here only by wait, so a script has to
 * wait after a tap for anything that needs time to happen. With tracing on, wait also prints texts
 * as they come into view.
 */
#include "driver/script_runner.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace driver {
namespace {

// The switch has no default, so a compiler that checks enum switches can point out a newly added
// kind. The final return covers values outside the enum.
const char* kindName(eng::ObjectKind kind) {
    switch (kind) {
        case eng::ObjectKind::Group:
            return "group";
        case eng::ObjectKind::Image:
            return "image";
        case eng::ObjectKind::Sprite:
            return "sprite";
        case eng::ObjectKind::Text:
            return "text";
        case eng::ObjectKind::Rect:
            return "rect";
        case eng::ObjectKind::Line:
            return "line";
        case eng::ObjectKind::Button:
            return "button";
    }
    return "?";
}

std::string quote(const std::string& s) {
    return "\"" + s + "\"";
}

}  // namespace

// Taps by name, traces and the visible, hidden and text checks share this one test, so they agree
// on what counts as shown.
bool ScriptRunner::seen(const eng::DisplayObject& object) {
    return eng::hitTestable(object);
}

std::string ScriptRunner::dump(eng::Engine& engine) {
    std::ostringstream out;
    engine.stage.walk([&](eng::DisplayObject& o, int depth) {
        eng::Point c = o.contentCentre();
        char line[512];
        // snprintf cuts this part at 511 characters; the text or path below goes straight into the
        // stream and is not cut. The size is multiplied by the object's own scale, not by that of
        // its ancestors.
        std::snprintf(line, sizeof line, "%d %s \"%s\" at (%.1f, %.1f) size %.0fx%.0f alpha %.2f %s", depth,
                      kindName(o.kind()), o.name.c_str(), c.x, c.y, o.width() * o.xScale,
                      o.height() * o.yScale, o.alpha, o.visible ? "visible" : "hidden");
        out << line;
        if (o.kind() == eng::ObjectKind::Text) out << " text " << quote(static_cast<eng::Text&>(o).text());
        if (o.kind() == eng::ObjectKind::Image) out << " path " << static_cast<eng::Image&>(o).path();
        out << "\n";
    });
    return out.str();
}

std::string ScriptRunner::fail(const Command& c, const std::string& expected,
                               const std::string& found) const {
    return (c.file.empty() ? options_.scriptName : c.file) + ":" + std::to_string(c.line) + ": expected " +
           expected + ", found " + found;
}

// Prints the texts that were not in view at the previous call. The set is replaced each time, so a
// text that goes away and comes back is printed again, while one shown by two objects at once is
// printed once.
void ScriptRunner::traceTexts() {
    if (!options_.trace) return;
    std::set<std::string> now;
    target_.engine().stage.walk([&](eng::DisplayObject& o, int) {
        if (o.kind() == eng::ObjectKind::Text && seen(o)) now.insert(static_cast<eng::Text&>(o).text());
    });
    for (auto& text : now)
        if (!shownTexts_.count(text) && !text.empty()) std::printf("[trace] text %s\n", quote(text).c_str());
    shownTexts_ = std::move(now);
}

// Advances in steps of at most 16 ms, so a wait of 40 runs as 16, 16 and 8. Looking at the texts
// after each step lets the trace catch one that is gone before the wait ends.
void ScriptRunner::wait(int ms) {
    while (ms > 0) {
        int step = std::min(ms, 16);
        target_.engine().advance(step);
        ms -= step;
        traceTexts();
    }
}

std::optional<std::string> ScriptRunner::step(const Command& c) {
    // Asked for again with each command, because a reference kept across a Restart could point to
    // an engine that is gone.
    eng::Engine& engine = target_.engine();
    switch (c.kind) {
        case Command::Wait:
            wait(c.number);
            return std::nullopt;
        case Command::TapAt:
            engine.stage.finger(c.x, c.y);
            return std::nullopt;
        case Command::TapName: {
            auto object = engine.stage.find(c.text, true);
            if (!object || !seen(*object))
                return fail(c, "something named " + quote(c.text) + " to tap", "none");
            // The tap is sent as a point, the same way as TapAt, so the object must be seen first.
            eng::Point p = object->contentCentre();
            engine.stage.finger(p.x, p.y);
            return std::nullopt;
        }
        case Command::Slot: {
            std::string why;
            auto p = target_.slotCentre(c.text, why);
            if (!p) return fail(c, "an inventory slot of " + quote(c.text), why);
            engine.stage.finger(p->x, p->y);
            return std::nullopt;
        }
        case Command::Alert:
            engine.fakeDevice().answerNextAlert(c.number);
            return std::nullopt;
        case Command::ExpectScreen:
            if (engine.scenes.currentName() != c.text)
                return fail(
                    c, "screen " + c.text,
                    "screen " + (engine.scenes.currentName().empty() ? "none" : engine.scenes.currentName()));
            return std::nullopt;
        case Command::ExpectVisible: {
            auto object = engine.stage.find(c.text, false);
            if (!object || !seen(*object))
                return fail(c, quote(c.text) + " visible", object ? "it hidden" : "nothing of that name");
            return std::nullopt;
        }
        // Walks the whole stage instead of using find, since several objects can share a name and
        // one visible among them is enough to fail. It passes when nothing has that name.
        case Command::ExpectHidden: {
            bool any = false;
            engine.stage.walk(
                [&](eng::DisplayObject& o, int) { any = any || (o.name == c.text && seen(o)); });
            if (any) return fail(c, quote(c.text) + " hidden", "it visible");
            return std::nullopt;
        }
        case Command::ExpectText: {
            bool any = false;
            std::vector<std::string> texts;
            // Only texts in view count, and the match is a case-sensitive part of one text, not of
            // several joined. The others are gathered for the message, which lists the first six.
            engine.stage.walk([&](eng::DisplayObject& o, int) {
                if (o.kind() != eng::ObjectKind::Text || !seen(o)) return;
                const std::string& t = static_cast<eng::Text&>(o).text();
                if (t.find(c.text) != std::string::npos) any = true;
                if (!t.empty()) texts.push_back(quote(t));
            });
            if (!any) {
                std::string found = texts.empty() ? "no text" : "";
                for (size_t i = 0; i < texts.size() && i < 6; ++i) found += (i ? ", " : "") + texts[i];
                return fail(c, "a text containing " + quote(c.text), found);
            }
            return std::nullopt;
        }
        case Command::Screenshot: {
            std::filesystem::path file = c.text;
            // Joining a folder with an absolute path drops the folder, so such names are refused.
            // The search for two dots is plain text and also refuses a..b.png.
            if (file.is_absolute() || c.text.find("..") != std::string::npos)
                return fail(c, "a screenshot name inside the artifacts folder", quote(c.text));
            std::error_code ec;
            // The error_code form keeps a failure here from throwing; a screenshot that then fails
            // is reported through why.
            std::filesystem::create_directories(options_.artifacts, ec);
            std::string why;
            if (!target_.screenshot(options_.artifacts / file, why)) return fail(c, "a screenshot", why);
            return std::nullopt;
        }
        case Command::Dump:
            std::fputs(dump(engine).c_str(), stdout);
            return std::nullopt;
        case Command::Restart:
            target_.restart();
            return std::nullopt;
    }
    return std::nullopt;
}

RunResult ScriptRunner::run(const std::vector<Command>& commands) {
    for (const Command& c : commands) {
        // Runs before step, so the callback also sees the command that is about to fail.
        if (options_.beforeEach) options_.beforeEach(c);
        if (auto failure = step(c)) return {false, *failure};
    }
    return {};
}

}  // namespace driver

/*
 * Keeps per-frame handlers under string keys and runs them in the order they were added.
 */
#include "engine/frame_events.h"

#include <algorithm>

namespace eng {

void FrameEvents::add(const std::string& key, std::function<void()> handler) {
    // A key already present keeps its first handler.
    if (has(key)) return;
    handlers_.emplace_back(key, std::move(handler));
}

void FrameEvents::remove(const std::string& key) {
    std::erase_if(handlers_, [&](auto& h) { return h.first == key; });
}

bool FrameEvents::has(const std::string& key) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](auto& h) { return h.first == key; });
}

void FrameEvents::runFrame() {
    ++frames_;
    // Handlers may add or remove others: added ones wait for the next frame, removed ones are
    // skipped by has.
    auto snapshot = handlers_;
    for (auto& [key, handler] : snapshot) {
        if (!has(key)) continue;
        errors_.run([&h = handler] { h(); });
    }
}

}  // namespace eng

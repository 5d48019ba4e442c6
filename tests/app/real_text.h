#pragma once
#include <memory>

#include "engine/engine.h"
#include "engine/sdl/sdl_text_metrics.h"

// For tests that lay texts out as the game shows them: a quiet log and the real fonts' measures on
// the engine. The caller keeps the returned metrics alive as long as the engine.
inline std::shared_ptr<eng::sdl::SdlTextMetrics> attachRealText(eng::Engine& engine) {
    engine.log.setEcho(false);
    auto text = std::make_shared<eng::sdl::SdlTextMetrics>(engine.log);
    engine.display.setMetrics(*text);
    return text;
}

#pragma once
#include <string>

namespace eng::sdl {

// Images come in scaled variants named by a suffix before the extension: "-iphone3" from 0.5
// display pixels per content unit, "-ipad2" from 1.066 and "-ipad3" from 2.133.
// The suffix for a scale: the one with the largest threshold not above it, or none.
std::string variantSuffix(float scale);
// "images/a/b.png" with "-ipad2" -> "images/a/b-ipad2.png".
std::string withSuffix(const std::string& path, const std::string& suffix);

}  // namespace eng::sdl

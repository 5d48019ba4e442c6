/*
 * Picks the image variant for a display scale and puts its suffix into a path.
 */
#include "engine/sdl/image_variants.h"

namespace eng::sdl {

std::string variantSuffix(float scale) {
    if (scale >= 2.133f) return "-ipad3";
    if (scale >= 1.066f) return "-ipad2";
    if (scale >= 0.5f) return "-iphone3";
    return "";
}

std::string withSuffix(const std::string& path, const std::string& suffix) {
    if (suffix.empty()) return path;
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    // A last dot before the last slash belongs to a folder: "a.b/c" becomes "a.b/c-ipad2".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

}  // namespace eng::sdl

#pragma once
#include <set>
#include <string>
#include <unordered_map>

#include "engine/sdl/sdl_handles.h"

namespace eng {
class AssetLibrary;
class Log;
}  // namespace eng

namespace eng::sdl {

// Image textures by path, one per file, for one SDL renderer. At a display scale the variant
// file for that scale is drawn where it exists, the plain-named file otherwise; the content size
// always comes from the plain file, so a variant only sharpens the same rectangle.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: the file is missing or unreadable
        int width = 0, height = 0;       // of the texture, in pixels
        bool opaque = false;             // no pixel lets anything show through
    };

    TextureCache(SDL_Renderer* renderer, AssetLibrary& assets, Log& log);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A missing file is logged once (by the asset library) and gives an entry without texture.
    const Entry& get(const std::string& path, float scale);
    void clear();
    size_t size() const { return textures_.size(); }

private:
    const std::string& fileFor(const std::string& path, float scale);
    Entry load(const std::string& file);

    SDL_Renderer* renderer_;
    AssetLibrary& assets_;
    Log& log_;
    std::unordered_map<std::string, std::pair<Entry, TexturePtr>> textures_;
    std::unordered_map<std::string, std::string> chosen_;  // path and suffix -> the file drawn
};

}  // namespace eng::sdl

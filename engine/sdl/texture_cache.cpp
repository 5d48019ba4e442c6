/*
 * Finds images in two steps: path and scale choose a file, and the file leads to its one texture,
 * so scales that settle on the same file share it. A failed load is stored as an entry without
 * texture and not tried again until the cache is cleared. The cache owns its textures, so empty or
 * destroy it while the renderer is alive.
 */
#include "engine/sdl/texture_cache.h"

#include <SDL2/SDL_image.h>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/sdl/image_variants.h"

namespace eng::sdl {

namespace {

bool everyPixelOpaque(SDL_Surface* surface) {
    // A palette's colours can carry alpha, so paletted images go through the pixel check as well.
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && !surface->format->palette) return true;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    // Without a converted copy the answer is the cautious one: not opaque.
    if (!argb) return false;
    SDL_LockSurface(argb.get());
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        // pitch is in bytes and may exceed the width times four, so the row is found by byte
        // arithmetic.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w && opaque; ++x) opaque = (row[x] >> 24) == 0xFF;
    }
    SDL_UnlockSurface(argb.get());
    return opaque;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, AssetLibrary& assets, Log& log)
    : renderer_(renderer), assets_(assets), log_(log) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

const std::string& TextureCache::fileFor(const std::string& path, float scale) {
    std::string suffix = variantSuffix(scale);
    std::string key = path + '\n' + suffix;
    if (auto it = chosen_.find(key); it != chosen_.end()) return it->second;
    std::string variant = withSuffix(path, suffix);
    bool useVariant = variant != path && AssetLibrary::safeRelativePath(path) && assets_.exists(variant);
    return chosen_[key] = useVariant ? variant : path;
}

TextureCache::Entry TextureCache::load(const std::string& file) {
    auto located = assets_.locate(file);
    if (!located) {
        assets_.reportMissing(file);
        return {};
    }
    SurfacePtr surface(IMG_Load(located->string().c_str()));
    if (!surface) {
        log_.print("unreadable image " + file + ": " + IMG_GetError());
        return {};
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
    if (!texture) {
        log_.print("image " + file + " did not become a texture: " + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, surface->w, surface->h, everyPixelOpaque(surface.get())};
}

const TextureCache::Entry& TextureCache::get(const std::string& path, float scale) {
    const std::string& file = fileFor(path, scale);
    if (auto it = textures_.find(file); it != textures_.end()) return it->second.first;
    Entry entry = load(file);
    // unordered_map keeps its elements in place when it grows, so a returned reference stays valid
    // until clear.
    auto& slot = textures_[file];
    slot = {entry, TexturePtr(entry.texture)};
    return slot.first;
}

void TextureCache::clear() {
    textures_.clear();
    chosen_.clear();
}

}  // namespace eng::sdl

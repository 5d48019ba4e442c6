#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/display.h"
#include "engine/draw_list.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/texture_cache.h"

namespace eng {
class AssetLibrary;
class Log;
}  // namespace eng

namespace eng::sdl {

class SdlTextMetrics;

// Draws a display tree onto an SDL renderer whose drawing units are content units (the window
// sets a logical size; the offscreen canvas draws 1:1). Alpha multiplies down the tree; any mix of
// position, anchor, scale and rotation is drawn, skewed groups included.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, AssetLibrary& assets, SdlTextMetrics& text, Log& log);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Display pixels per content unit: picks the image variants and the pixel size of texts.
    void setScale(float scale) { scale_ = scale; }
    float scale() const { return scale_; }

    // Draws the tree, or a list taken of it just before, over what is already there; the caller
    // clears and presents.
    void draw(const DisplayObject& root);
    void draw(const DrawList& frame);

    // Drops every texture (after the graphics device was lost); they are made again when drawn.
    void forgetTextures();

    // The surface a software renderer draws into (the window's or a canvas's), or null. With it,
    // the bottom of a frame that is the same as in the frame before (the background under the rain)
    // is kept as a picture and copied back whole the next time instead of being drawn again, which
    // in software is most of a frame's cost. It gives the same pixels: the picture is what drawing
    // those items left there.
    void setOutput(SDL_Surface* surface) { output_ = surface; }

    TextureCache& textures() { return textures_; }
    size_t cachedTexts() const { return texts_.size(); }

private:
    struct TextEntry {
        std::weak_ptr<const DisplayObject> owner;
        int revision = -1;
        float rasterScale = 0;
        Color colour;  // drawn into the pixels when the renderer cannot tint cheaply
        TexturePtr texture;
        float w = 0, h = 0;  // in content units
    };
    struct Quad {
        SDL_FPoint p[4];  // top-left, top-right, bottom-right, bottom-left
    };

    void drawItem(const DrawItem& item);
    void drawItems(const std::vector<DrawItem>& items, size_t from, size_t to);
    size_t restoreStillBase(const std::vector<DrawItem>& items);
    void keepStillBase(const std::vector<DrawItem>& items, size_t count);
    void drawImage(const Image& image, const Transform& t, float alpha);
    void drawSprite(const Sprite& sprite, const Transform& t, float alpha);
    void drawText(const Text& text, const Transform& t, float alpha);
    void drawRect(const Rect& rect, const Transform& t, float alpha);
    void drawLine(const Line& line, const Transform& t, float alpha);
    void drawPlaceholder(const std::string& path, const DisplayObject& object, const Transform& t,
                         float alpha);
    TextEntry* textEntry(const Text& text, float rasterScale);
    SDL_Texture* label(const std::string& caption);

    void drawTexture(SDL_Texture* texture, const SDL_Rect* source, float l, float t, float r, float b,
                     const Transform& transform, Color tint, float alpha, bool opaque = false);
    void fillRect(float l, float t, float r, float b, const Transform& transform, Color color, float alpha);
    void fillQuad(const Quad& quad, const SDL_Rect* source, SDL_Texture* texture, Color color, float alpha);
    void strokeRect(float l, float t, float r, float b, float width, const Transform& transform, Color color,
                    float alpha);
    void forgetGoneTexts();
    SDL_Texture* solidPatch(int w, int h, Color color);

    SDL_Renderer* renderer_;
    AssetLibrary& assets_;
    SdlTextMetrics& text_;
    TextureCache textures_;
    float scale_ = 1;
    // Software blits are much slower with a colour modulation, so there texts carry their colour.
    bool bakeColours_ = false;
    std::unordered_map<const DisplayObject*, TextEntry> texts_;
    std::map<std::string, TextEntry> labels_;  // placeholder captions, by file name and scale
    // Translucent fills in software: a blended fill goes pixel by pixel, while a blit of an opaque
    // patch of the same size with a surface alpha takes the fast path. Kept by size and colour.
    std::map<std::tuple<int, int, Uint32>, TexturePtr> patches_;
    SDL_Surface* output_ = nullptr;
    std::vector<DrawItem> previous_;  // the frame drawn last
    SurfacePtr base_;                 // the output after the first baseItems_ of a frame were drawn
    std::vector<DrawItem> baseItems_;
    float baseScale_ = 0;
};

}  // namespace eng::sdl

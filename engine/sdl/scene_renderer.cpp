/*
 * Turns a flat list of draw items into SDL render calls, in list order, so later items cover
 * earlier ones. Each item goes to a drawing method for its kind, and these end in drawTexture,
 * fillRect or fillQuad, which pick the cheapest SDL call the transform allows. Textures for texts,
 * captions and translucent fills are cached between frames and depend on the scale, the colour or
 * both. When an output surface is set, the unchanged start of the list is copied back from a saved
 * picture and only the rest is drawn.
 */
#include "engine/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets.h"
#include "engine/sdl/sdl_text_metrics.h"

namespace eng::sdl {

namespace {

constexpr float kPi = 3.14159265358979f;
const Color kWhite{255, 255, 255};
const Color kPlaceholderFill{112, 40, 104};
const Color kPlaceholderEdge{255, 214, 0};
constexpr size_t kMaxPatches = 64;  // a screen uses a handful; a cap keeps tweened sizes from piling up

// Rounds to the nearest step, so 0.5 becomes 127.5 and then 128; values outside 0 to 1 are clamped
// instead of wrapping in the byte.
Uint8 alphaByte(float alpha) {
    return static_cast<Uint8>(std::clamp(std::lround(alpha * 255.0f), 0L, 255L));
}
Uint8 colourByte(int c) {
    return static_cast<Uint8>(std::clamp(c, 0, 255));
}

// Zero or negative scales fail the test, so a mirrored object never reaches the plain rectangle
// paths, where it would give a negative width or height.
bool axisAligned(const Transform& t) {
    return std::fabs(t.b) < 1e-6f && std::fabs(t.c) < 1e-6f && t.a > 0 && t.d > 0;
}

// True when the transformed x and y axes are still perpendicular, as after rotation, mirroring or
// uneven scaling, but not skew. The tolerance grows with the axis lengths, so large and small
// objects are judged alike; an axis of zero length fails.
bool orthogonal(const Transform& t) {
    float dot = t.a * t.c + t.b * t.d;
    float norms = std::hypot(t.a, t.b) * std::hypot(t.c, t.d);
    return norms > 0 && std::fabs(dot) <= 1e-4f * norms;
}

SDL_FPoint at(const Transform& t, float x, float y) {
    Point p = t.apply({x, y});
    return {p.x, p.y};
}

// Texts are drawn at the pixel size they are seen at; scales above 1 are stepped in quarters so
// that a growing caption is not drawn again on every frame.
float rasterStep(const Transform& t) {
    // The square root of the determinant is the mean scale of both axes. A seen scale of 1.3 gives
    // 5.2 quarters, rounded up to 6, so 1.5; anything above 4 stays at 4 and is stretched when
    // drawn.
    float seen = std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
    if (seen <= 1.0f) return 1.0f;
    return std::min(4.0f, std::ceil(seen * 4.0f) / 4.0f);
}

size_t sameLeadingItems(const std::vector<DrawItem>& a, const std::vector<DrawItem>& b) {
    size_t n = std::min(a.size(), b.size()), i = 0;
    while (i < n && a[i] == b[i]) ++i;
    return i;
}

// Between two surfaces of one size and format.
void copyPixels(SDL_Surface* from, SDL_Surface* to) {
    SDL_LockSurface(from);
    SDL_LockSurface(to);
    // Only the bytes of real pixels are copied, row by row, because the two surfaces may pad their
    // rows to different pitches.
    size_t row = size_t(from->w) * from->format->BytesPerPixel;
    for (int y = 0; y < from->h; ++y)
        std::memcpy(static_cast<Uint8*>(to->pixels) + size_t(y) * size_t(to->pitch),
                    static_cast<const Uint8*>(from->pixels) + size_t(y) * size_t(from->pitch), row);
    SDL_UnlockSurface(to);
    SDL_UnlockSurface(from);
}

std::string fileName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, AssetLibrary& assets, SdlTextMetrics& text, Log& log)
    : renderer_(renderer), assets_(assets), text_(text), textures_(renderer, assets, log) {
    SDL_RendererInfo info{};
    // Stays false when the query fails, and texts are then rasterised white and tinted at draw
    // time.
    bakeColours_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::draw(const DisplayObject& root) {
    draw(DrawList::of(root));
}

void SceneRenderer::draw(const DrawList& frame) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const std::vector<DrawItem>& items = frame.items();
    if (!output_) {
        drawItems(items, 0, items.size());
    } else {
        // Suppose the saved picture holds 3 items and this frame shares its first 5 with the last
        // one: items 3 and 4 are drawn on top of the picture, the result is saved as a picture of
        // 5, and the rest follows. The next frame with the same 5 starts at item 5 at once. If the
        // saved picture already reaches past the shared items, it is left as it is.
        size_t from = restoreStillBase(items);
        size_t still = sameLeadingItems(items, previous_);
        if (still > from) {
            drawItems(items, from, still);
            keepStillBase(items, still);
            from = still;
        }
        drawItems(items, from, items.size());
        previous_ = items;
    }
    forgetGoneTexts();
}

void SceneRenderer::forgetTextures() {
    textures_.clear();
    texts_.clear();
    labels_.clear();
    patches_.clear();
    // The saved picture goes too, and with previous_ empty the next frame saves none; the frame
    // after it can begin a new one.
    base_.reset();
    previous_.clear();
}

void SceneRenderer::drawItems(const std::vector<DrawItem>& items, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) drawItem(items[i]);
}

// Answers how many of the frame's first items the output now shows.
size_t SceneRenderer::restoreStillBase(const std::vector<DrawItem>& items) {
    // The picture must match in size and pixel format for the raw row copy to be valid. The scale
    // must match because it selects image variants and text sizes. All of its items must still
    // lead this frame, since one changed item cannot be taken out of the finished pixels.
    bool usable = base_ && base_->w == output_->w && base_->h == output_->h &&
                  base_->format->format == output_->format->format && baseScale_ == scale_ &&
                  sameLeadingItems(items, baseItems_) == baseItems_.size();
    if (!usable) {
        base_.reset();
        return 0;
    }
    // SDL queues render commands. Without the flush, a clear queued by the caller could run after
    // the copy and wipe the restored pixels.
    SDL_RenderFlush(renderer_);
    copyPixels(base_.get(), output_);
    return baseItems_.size();
}

void SceneRenderer::keepStillBase(const std::vector<DrawItem>& items, size_t count) {
    // The items drawn so far may still be queued, so they must reach the surface before it is
    // copied.
    SDL_RenderFlush(renderer_);
    if (!base_ || base_->w != output_->w || base_->h != output_->h ||
        base_->format->format != output_->format->format)
        base_.reset(SDL_CreateRGBSurfaceWithFormat(0, output_->w, output_->h, output_->format->BitsPerPixel,
                                                   output_->format->format));
    // Without a surface the frame is still drawn in full; only the shortcut for later frames is
    // lost.
    if (!base_) return;
    copyPixels(output_, base_.get());
    baseItems_.assign(items.begin(), items.begin() + static_cast<long>(count));
    baseScale_ = scale_;
}

void SceneRenderer::drawItem(const DrawItem& item) {
    const DisplayObject& object = *item.object;
    const Transform& t = item.transform;
    float a = item.alpha;
    switch (item.kind) {
        case ObjectKind::Group:
        case ObjectKind::Button:
            break;
        case ObjectKind::Image:
            drawImage(static_cast<const Image&>(object), t, a);
            break;
        case ObjectKind::Sprite:
            drawSprite(static_cast<const Sprite&>(object), t, a);
            break;
        case ObjectKind::Text:
            drawText(static_cast<const Text&>(object), t, a);
            break;
        case ObjectKind::Rect:
            drawRect(static_cast<const Rect&>(object), t, a);
            break;
        case ObjectKind::Line:
            drawLine(static_cast<const Line&>(object), t, a);
            break;
    }
}

void SceneRenderer::drawImage(const Image& image, const Transform& t, float alpha) {
    float l, tp, r, b;
    if (!image.localBounds(l, tp, r, b)) return;
    const auto& entry = textures_.get(image.path(), scale_);
    // A missing texture still shows something: the placeholder fills the bounds the image would
    // have had.
    if (!entry.texture) return drawPlaceholder(image.path(), image, t, alpha);
    drawTexture(entry.texture, nullptr, l, tp, r, b, t, kWhite, alpha, entry.opaque);
}

void SceneRenderer::drawSprite(const Sprite& sprite, const Transform& t, float alpha) {
    float l, tp, r, b;
    if (!sprite.localBounds(l, tp, r, b)) return;
    const ImageSheet& sheet = sprite.sheet();
    const auto& entry = textures_.get(sheet.path, scale_);
    if (!entry.texture) return drawPlaceholder(sheet.path, sprite, t, alpha);
    // The sheet's layout is in the plain file's units; a variant is the same sheet, finer.
    Size plain = assets_.imageSize(sheet.path);
    // With a variant twice as wide as the plain file rx is 2, so a 64 unit frame in column 1
    // starts at pixel 128 and is 128 pixels wide.
    float rx = plain.w > 0 ? float(entry.width) / plain.w : 1.0f;
    float ry = plain.h > 0 ? float(entry.height) / plain.h : 1.0f;
    int columns =
        sheet.columns > 0 ? sheet.columns : std::max(1, int(plain.w) / std::max(1, sheet.frameWidth));
    // Frames count from 1, and anything lower shows the first. With 4 columns, frame 6 has index
    // 5, which is column 1 of row 1.
    int index = std::max(0, sprite.frame() - 1);
    int col = index % columns, row = index / columns;
    SDL_Rect source{int(std::lround(float(col * sheet.frameWidth) * rx)),
                    int(std::lround(float(row * sheet.frameHeight) * ry)),
                    int(std::lround(float(sheet.frameWidth) * rx)),
                    int(std::lround(float(sheet.frameHeight) * ry))};
    drawTexture(entry.texture, &source, l, tp, r, b, t, kWhite, alpha);
}

void SceneRenderer::drawText(const Text& text, const Transform& t, float alpha) {
    TextEntry* entry = textEntry(text, scale_ * rasterStep(t));
    if (!entry || !entry->texture) return;
    // The anchor is a fraction of the text's size: at anchorX 0.5 a text 80 units wide runs from
    // -40 to 40 around its origin.
    float l = -text.anchorX * entry->w;
    float tp = -text.anchorY * entry->h;
    drawTexture(entry->texture.get(), nullptr, l, tp, l + entry->w, tp + entry->h, t,
                bakeColours_ ? kWhite : text.color, alpha);
}

SceneRenderer::TextEntry* SceneRenderer::textEntry(const Text& text, float rasterScale) {
    TextEntry& entry = texts_[&text];
    // The map is keyed by address, and a new text can be created where a destroyed one used to be.
    // The weak pointer tells them apart, so the new text does not inherit the old texture.
    if (entry.owner.lock().get() != &text) {
        entry = TextEntry{};
        entry.owner = text.weak_from_this();
    }
    // Colour only matters when it is part of the pixels. Otherwise the texture is white and a
    // colour change costs just a new tint in drawTexture.
    bool sameColour = !bakeColours_ || entry.colour == text.color;
    if (entry.revision == text.revision() && entry.rasterScale == rasterScale && sameColour) return &entry;
    // The key is stored before rasterising, so a text that yields no surface or texture is not
    // tried again each frame, only once its revision, scale or baked colour changes.
    entry.revision = text.revision();
    entry.rasterScale = rasterScale;
    entry.colour = text.color;
    entry.texture.reset();
    auto layout = text_.layout(text.text(), text.style());
    SurfacePtr surface =
        text_.rasterise(*layout, text.style().align, rasterScale, bakeColours_ ? text.color : kWhite);
    if (!surface) return &entry;
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!entry.texture) return &entry;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    // Dividing by the raster scale brings pixels back to content units: 150 pixels rasterised at
    // 1.5 are 100 units wide, so sharper text keeps its size on screen.
    entry.w = float(surface->w) / rasterScale;
    entry.h = float(surface->h) / rasterScale;
    return &entry;
}

void SceneRenderer::forgetGoneTexts() {
    // Runs after each frame, so textures of destroyed or removed texts do not pile up. The lock
    // keeps the owner alive while removed() is asked.
    std::erase_if(texts_, [](auto& item) {
        auto owner = item.second.owner.lock();
        return !owner || owner->removed();
    });
}

void SceneRenderer::drawRect(const Rect& rect, const Transform& t, float alpha) {
    float l, tp, r, b;
    if (!rect.localBounds(l, tp, r, b)) return;
    if (rect.filled) fillRect(l, tp, r, b, t, rect.fill, alpha);
    if (rect.strokeWidth > 0) strokeRect(l, tp, r, b, rect.strokeWidth, t, rect.stroke, alpha);
}

void SceneRenderer::drawLine(const Line& line, const Transform& t, float alpha) {
    // The line becomes a quad, widened by half the stroke along its normal on each side. For dx
    // 30, dy 40 and a stroke of 2, the length is 50 and the normal offset is (-0.8, 0.6). A zero
    // length has no direction and would divide by zero, so it draws nothing.
    float length = std::hypot(line.dx(), line.dy());
    if (length <= 0) return;
    float half = std::max(line.strokeWidth, 1.0f) / 2;
    float nx = -line.dy() / length * half, ny = line.dx() / length * half;
    Quad quad{{at(t, nx, ny), at(t, line.dx() + nx, line.dy() + ny), at(t, line.dx() - nx, line.dy() - ny),
               at(t, -nx, -ny)}};
    fillQuad(quad, nullptr, nullptr, line.color, alpha);
}

void SceneRenderer::drawPlaceholder(const std::string& path, const DisplayObject& object, const Transform& t,
                                    float alpha) {
    assets_.reportMissing(path);
    float l, tp, r, b;
    if (!object.localBounds(l, tp, r, b)) return;
    fillRect(l, tp, r, b, t, kPlaceholderFill, alpha * 0.85f);
    strokeRect(l, tp, r, b, 2, t, kPlaceholderEdge, alpha);
    std::string caption = fileName(path);
    // The scale is part of the key because the caption is rasterised for it; files of the same
    // name in different folders share one entry.
    std::string key = caption + '\n' + std::to_string(scale_);
    auto it = labels_.find(key);
    if (it == labels_.end()) {
        TextStyle style{"system", 11, 0, TextAlign::Centre};
        SurfacePtr surface = text_.rasterise(*text_.layout(caption, style), TextAlign::Centre, scale_);
        TexturePtr texture(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr);
        if (texture) {
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        }
        TextEntry entry;
        entry.w = surface ? float(surface->w) / scale_ : 0;
        entry.h = surface ? float(surface->h) / scale_ : 0;
        entry.texture = std::move(texture);
        // An entry is stored even when no texture could be made, so a failing caption is not
        // rasterised again on every frame.
        it = labels_.emplace(key, std::move(entry)).first;
    }
    const TextEntry& label = it->second;
    if (!label.texture || label.w <= 0 || label.h <= 0) return;
    // Shrinks the caption to leave 3 units free on each side, and never enlarges it. A 100 unit
    // caption in a box 56 wide gets (56 - 6) / 100 = 0.5; a box of 6 units or less shows none.
    float fit = std::min({1.0f, (r - l - 6) / label.w, (b - tp - 6) / label.h});
    if (fit <= 0) return;
    float w = label.w * fit, h = label.h * fit;
    float cx = (l + r) / 2, cy = (tp + b) / 2;
    drawTexture(label.texture.get(), nullptr, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, t, kWhite,
                alpha);
}

void SceneRenderer::drawTexture(SDL_Texture* texture, const SDL_Rect* source, float l, float tp, float r,
                                float b, const Transform& t, Color tint, float alpha, bool opaque) {
    SDL_SetTextureColorMod(texture, colourByte(tint.r), colourByte(tint.g), colourByte(tint.b));
    Uint8 a = alphaByte(alpha);
    SDL_SetTextureAlphaMod(texture, a);
    // Blending can be skipped only if every source pixel is opaque, nothing fades it and the
    // target is an upright rectangle. The mode is set on each call because the same texture may be
    // drawn faded next time.
    bool copy = opaque && a == 255 && axisAligned(t);
    SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (axisAligned(t)) {
        SDL_FPoint p0 = at(t, l, tp), p1 = at(t, r, b);
        SDL_FRect dst{p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
        SDL_RenderCopyF(renderer_, texture, source, &dst);
        return;
    }
    if (orthogonal(t)) {
        // SDL rotates around the middle of the target, so the unrotated rectangle is placed around
        // the transformed centre. The angle follows the x axis, which leaves a mirrored transform
        // with only its y axis reversed, hence the vertical flip. For a = -1 and d = 1 that is a
        // half turn plus a vertical flip, which together mirror left to right.
        float sx = std::hypot(t.a, t.b), sy = std::hypot(t.c, t.d);
        float angle = std::atan2(t.b, t.a) * 180.0f / kPi;
        bool mirrored = t.a * t.d - t.b * t.c < 0;
        SDL_FPoint centre = at(t, (l + r) / 2, (tp + b) / 2);
        float w = (r - l) * sx, h = (b - tp) * sy;
        SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
        SDL_RenderCopyExF(renderer_, texture, source, &dst, angle, nullptr,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        return;
    }
    // A skewed image has no rectangle to copy to, so its four corners are drawn as two triangles.
    Quad quad{{at(t, l, tp), at(t, r, tp), at(t, r, b), at(t, l, b)}};
    fillQuad(quad, source, texture, tint, alpha);
}

void SceneRenderer::fillRect(float l, float tp, float r, float b, const Transform& t, Color color,
                             float alpha) {
    if (axisAligned(t)) {
        SDL_FPoint p0 = at(t, l, tp), p1 = at(t, r, b);
        SDL_FRect dst{p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
        Uint8 a = alphaByte(alpha);
        if (a == 0) return;
        if (a < 255 && bakeColours_) {
            // The edges are rounded, not the width, so fills that share an edge neither overlap
            // nor leave a gap. From x 10.4 with width 5.3 the edges are 10 and 16, giving 6
            // pixels.
            SDL_Rect pixels{int(std::lround(dst.x)), int(std::lround(dst.y)), 0, 0};
            pixels.w = int(std::lround(dst.x + dst.w)) - pixels.x;
            pixels.h = int(std::lround(dst.y + dst.h)) - pixels.y;
            if (pixels.w <= 0 || pixels.h <= 0) return;
            // If no patch can be made, the ordinary blended fill below is used.
            if (SDL_Texture* patch = solidPatch(pixels.w, pixels.h, color)) {
                SDL_SetTextureAlphaMod(patch, a);
                SDL_RenderCopy(renderer_, patch, nullptr, &pixels);
                return;
            }
        }
        SDL_SetRenderDrawColor(renderer_, colourByte(color.r), colourByte(color.g), colourByte(color.b), a);
        // An opaque fill is a plain store, far cheaper than a blend in software.
        if (a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &dst);
        // The other fills count on the blend mode that draw() set once for the frame, so it is put
        // back.
        if (a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    Quad quad{{at(t, l, tp), at(t, r, tp), at(t, r, b), at(t, l, b)}};
    fillQuad(quad, nullptr, nullptr, color, alpha);
}

SDL_Texture* SceneRenderer::solidPatch(int w, int h, Color color) {
    Uint32 rgb = Uint32(colourByte(color.r)) << 16 | Uint32(colourByte(color.g)) << 8 | colourByte(color.b);
    auto key = std::make_tuple(w, h, rgb);
    if (auto it = patches_.find(key); it != patches_.end()) return it->second.get();
    // A full cache is emptied whole, which destroys patches handed out before. Callers must use
    // the pointer at once and not keep it.
    if (patches_.size() >= kMaxPatches) patches_.clear();
    // This format has no alpha channel, and its pixel value is laid out like the key: 255, 214, 0
    // is 0xFFD600 in both. Transparency comes from the alpha modulation set in fillRect.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface) return nullptr;
    SDL_FillRect(surface.get(), nullptr, rgb);
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return patches_.emplace(key, std::move(texture)).first->second.get();
}

void SceneRenderer::strokeRect(float l, float tp, float r, float b, float width, const Transform& t,
                               Color color, float alpha) {
    // The stroke is centred on the edge, half inside and half outside. For a 100 by 50 box with
    // width 4, the top and bottom bars run from x -2 to 102 and the sides only from y 2 to 48. The
    // bars therefore never overlap, and a translucent stroke has no darker corners. A box no
    // larger than the stroke has no hollow middle and becomes one fill.
    float h = width / 2;
    if (r - l <= width || b - tp <= width) return fillRect(l - h, tp - h, r + h, b + h, t, color, alpha);
    fillRect(l - h, tp - h, r + h, tp + h, t, color, alpha);
    fillRect(l - h, b - h, r + h, b + h, t, color, alpha);
    fillRect(l - h, tp + h, l + h, b - h, t, color, alpha);
    fillRect(r - h, tp + h, r + h, b - h, t, color, alpha);
}

void SceneRenderer::fillQuad(const Quad& quad, const SDL_Rect* source, SDL_Texture* texture, Color color,
                             float alpha) {
    SDL_Color c{colourByte(color.r), colourByte(color.g), colourByte(color.b), alphaByte(alpha)};
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // Geometry takes texture coordinates from 0 to 1, so the source pixels are divided by the
    // texture's size. In a texture 256 wide, a source from 64 to 128 gives u 0.25 to 0.5. Without
    // a source the whole texture is used.
    if (texture && source) {
        int w = 1, h = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        u0 = float(source->x) / float(w);
        v0 = float(source->y) / float(h);
        u1 = float(source->x + source->w) / float(w);
        v1 = float(source->y + source->h) / float(h);
    }
    if (texture) {
        // The vertex colour does the tinting here.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_Vertex v[4] = {{quad.p[0], c, {u0, v0}},
                       {quad.p[1], c, {u1, v0}},
                       {quad.p[2], c, {u1, v1}},
                       {quad.p[3], c, {u0, v1}}};
    // The two triangles share the diagonal from the top left to the bottom right corner.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

}  // namespace eng::sdl

#include "platform/render/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

// A cached texture is freed once it has not been drawn for this many frames
// and the cache holds the last reference to its source.
constexpr uint64_t kEvictAfterFrames = 120;
// Text lines are cheap to render again; they go sooner.
constexpr uint64_t kTextEvictAfterFrames = 30;
// A prepared copy is remade from its texture in one copy: it goes as soon
// as a frame goes without it, so the copies of a scene that left do not
// stay beside the next scene's (a scene change would hold both).
constexpr uint64_t kScaledEvictAfterFrames = 1;
constexpr int kMaxFonts = 32;
constexpr float kCaretBlinkSeconds = 0.5f;

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The colour tint a control applies to its target graphic.
Color StateTint(Selectable::SelectionState state) {
  switch (state) {
    case Selectable::SelectionState::Normal:
    case Selectable::SelectionState::Selected:
      return Color::White();
    case Selectable::SelectionState::Highlighted:
      return {0.96f, 0.96f, 0.96f, 1};
    case Selectable::SelectionState::Pressed:
      return {0.78f, 0.78f, 0.78f, 1};
    case Selectable::SelectionState::Disabled:
      return {0.78f, 0.78f, 0.78f, 0.5f};
  }
  return Color::White();
}

// Reads the UTF-8 code points apart at spaces for wrapping.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string cur;
  for (char ch : line) {
    if (ch == ' ') {
      words.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  words.push_back(cur);
  return words;
}

// Points of a sweep from `center` in normalized [0, 1]² space: the fan of a
// radially filled image. Angles in degrees, counter-clockwise from +x.
std::vector<Vec2> RadialFan(Vec2 center, float start, float sweep, bool clockwise) {
  auto boundary = [&](float degrees) {
    Vec2 d{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - center.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -center.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - center.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -center.y / d.y);
    if (t > 1e8f) t = 0;
    // cos(90°) is not quite 0 in floats: a rim point a hair outside [0, 1]
    // becomes a texture coordinate SDL refuses, and the whole fan is dropped.
    Vec2 p = center + d * t;
    return Vec2{std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
  };
  std::vector<float> steps{0, sweep};
  const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (Vec2 c : corners) {
    Vec2 d = c - center;
    if (d.SqrLength() < 1e-8f) continue;
    float a = std::atan2(d.y, d.x) * kRad2Deg;
    float s = std::fmod(clockwise ? start - a : a - start, 360.0f);
    if (s < 0) s += 360;
    if (s > 1e-4f && s < sweep - 1e-4f) steps.push_back(s);
  }
  std::sort(steps.begin(), steps.end());
  std::vector<Vec2> points;
  for (float s : steps) points.push_back(boundary(clockwise ? start - s : start + s));
  return points;
}

struct TextureEntry {
  std::shared_ptr<const std::vector<uint8_t>> source;  // keeps the key's address alive
  SDL_Texture* texture = nullptr;
  uint64_t lastUsed = 0;
};

struct TextLine {
  SDL_Texture* fill = nullptr;
  SDL_Texture* outline = nullptr;
  int width = 0, height = 0;  // of the fill, in font pixels
  int outlinePixels = 0;
  uint64_t lastUsed = 0;
};

// A part of a texture at one on-screen size and colour tint: the key of a
// prepared copy.
struct ScaledKey {
  SDL_Texture* source;
  int x, y, w, h;     // the source rectangle in texels
  int width, height;  // on screen
  Uint32 tint;        // 0xRRGGBB multiplied in
  auto operator<=>(const ScaledKey&) const = default;
};

struct ScaledEntry {
  SDL_Texture* texture = nullptr;
  uint64_t lastUsed = 0;
};

// The lines a text wraps into at one font size and width.
struct WrappedText {
  std::vector<std::string> lines;
  uint64_t lastUsed = 0;
};

// A sprite's pixels (bottom row first) as a blended static texture; null
// when SDL cannot make it.
SDL_Texture* MakeTexture(SDL_Renderer* r, const std::vector<uint8_t>& px, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  // Sprites store the bottom row first; textures the top row first.
  std::vector<uint8_t> flipped(px.size());
  const size_t row = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::copy_n(px.data() + y * row, row, flipped.data() + (h - 1 - y) * row);
  SDL_UpdateTexture(t, nullptr, flipped.data(), static_cast<int>(row));
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// The colour of a picture whose pixels are all alike (a sheet stretched over
// a room, a flat panel), which draws as a filled rectangle.
std::optional<SDL_Color> FlatColour(const std::vector<uint8_t>& px) {
  if (px.size() < 4) return std::nullopt;
  for (size_t i = 4; i + 4 <= px.size(); i += 4)
    if (!std::equal(px.begin() + i, px.begin() + i + 4, px.begin())) return std::nullopt;
  return SDL_Color{px[0], px[1], px[2], px[3]};
}

// Textures whose sprites are gone, destroyed by the renderer at its next
// frame: a sprite may die in the middle of anything, SDL calls belong here.
using TextureGraveyard = std::vector<SDL_Texture*>;

// The handle a sprite keeps for the texture its pixels went into.
struct TakenTexture {
  SDL_Texture* texture = nullptr;
  const void* owner = nullptr;  // the renderer's state
  std::weak_ptr<TextureGraveyard> graveyard;
  TakenTexture(SDL_Texture* t, const void* o, std::weak_ptr<TextureGraveyard> g)
      : texture(t), owner(o), graveyard(std::move(g)) {}
  TakenTexture(const TakenTexture&) = delete;
  TakenTexture& operator=(const TakenTexture&) = delete;
  // A renderer already gone freed every texture it made.
  ~TakenTexture() {
    if (auto dead = graveyard.lock()) dead->push_back(texture);
  }
};

}  // namespace

struct SdlRenderer::State {
  SdlRendererOptions options;
  SDL_Surface* surface = nullptr;  // the offscreen target
  SDL_Texture* white = nullptr;    // 1x1, for pictures without pixels and plain images
  SDL_Texture* dot = nullptr;      // soft round particle
  std::unordered_map<const void*, TextureEntry> textures;
  // Set while sprites hand their pixels over as they are made.
  bool takesPixels = false;
  std::shared_ptr<TextureGraveyard> graveyard = std::make_shared<TextureGraveyard>();
  std::map<std::pair<int, bool>, TTF_Font*> fonts;  // (pixel size, bold)
  std::unordered_map<std::string, TextLine> lines;
  std::optional<std::string> screenshot;
  bool screenshotOk = false;
  bool ttfReady = false;
  bool videoInit = false;
  bool warnedTiled = false;
  bool warnedFont = false;
  int height = 0;  // of the output, for flipping y this frame
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  // Prepared copies of stretched or tinted parts (UI panels, slices, text
  // lines in their colour): SDL's software path blends a stretched or
  // colour-modulated copy several times slower than a plain one, so a part
  // drawn the same way two frames running is scaled and tinted once into its
  // own texture. Derived entries are dropped with their
  // source (a freed texture's address can come back).
  bool software = false;  // the fast paths below matter only there
  bool targets = false;   // the renderer can draw into textures
  std::map<ScaledKey, ScaledEntry> scaled;
  std::map<ScaledKey, uint64_t> scaledSeen;  // asked for once, not yet made
  int64_t scaledPixels = 0;
  // Pictures of one colour: stretched or tinted, they are filled rectangles
  // (no copy to prepare, nothing to scale).
  std::unordered_map<SDL_Texture*, SDL_Color> flat;
  std::unordered_map<std::string, WrappedText> wrapped;

  // Before `source` is destroyed: forgets what was made from or known of it
  // (a freed texture's address can come back).
  void Forget(SDL_Texture* source) {
    flat.erase(source);
    std::erase_if(scaled, [&](const auto& e) {
      if (e.first.source != source) return false;
      scaledPixels -= static_cast<int64_t>(e.first.width) * e.first.height;
      SDL_DestroyTexture(e.second.texture);
      return true;
    });
    std::erase_if(scaledSeen, [&](const auto& e) { return e.first.source == source; });
  }
  void BuryTaken() {
    for (SDL_Texture* t : *graveyard) {
      Forget(t);
      SDL_DestroyTexture(t);
    }
    graveyard->clear();
  }
};

SdlRenderer::SdlRenderer() : s_(std::make_unique<State>()) {}

std::unique_ptr<SdlRenderer> SdlRenderer::Create(const SdlRendererOptions& options,
                                                 std::string* error) {
  auto fail = [&](std::string why) -> std::unique_ptr<SdlRenderer> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  State& s = *r->s_;
  s.options = options;
  const int w = std::max(options.width, 1), h = std::max(options.height, 1);
  if (options.target == SdlRendererOptions::Target::Window) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      return fail(std::string("no video: ") + SDL_GetError());
    s.videoInit = true;
    // Without a display SDL falls back to a driver that shows nothing, and the
    // game would run an invisible window forever; only a driver asked for by
    // name (tests, benchmarks) may be one of those.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
        !(asked && driver == asked))
      return fail("no display");
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    r->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!r->window_) return fail(std::string("no window: ") + SDL_GetError());
    if (!options.software) {
      Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
      r->renderer_ = SDL_CreateRenderer(r->window_, -1, rflags);
    }
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer_) return fail(std::string("no renderer: ") + SDL_GetError());
  } else {
    s.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s.surface) return fail(std::string("no surface: ") + SDL_GetError());
    r->renderer_ = SDL_CreateSoftwareRenderer(s.surface);
    if (!r->renderer_) return fail(std::string("no renderer: ") + SDL_GetError());
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r->renderer_, &info) == 0) {
    r->driver_name_ = info.name ? info.name : "";
    r->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    s.software = r->software_;
    s.targets = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  }
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);

  if (TTF_WasInit() || TTF_Init() == 0) {
    s.ttfReady = true;
  } else {
    Log::Warning(std::string("Render: no text (SDL2_ttf: ") + TTF_GetError() + ")");
  }

  // The shared plain texture and the particle dot.
  const Uint32 white_px = 0xFFFFFFFFu;
  s.white =
      SDL_CreateTexture(r->renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (s.white) {
    SDL_UpdateTexture(s.white, nullptr, &white_px, 4);
    SDL_SetTextureBlendMode(s.white, SDL_BLENDMODE_BLEND);
  }
  constexpr int kDot = 32;
  std::vector<Uint32> dot(kDot * kDot);
  for (int y = 0; y < kDot; ++y) {
    for (int x = 0; x < kDot; ++x) {
      float dx = (x + 0.5f) / kDot * 2 - 1, dy = (y + 0.5f) / kDot * 2 - 1;
      float d = std::sqrt(dx * dx + dy * dy);
      float a = std::clamp((1 - d) * 3, 0.0f, 1.0f);
      dot[y * kDot + x] = (static_cast<Uint32>(a * 255) << 24) | 0x00FFFFFFu;
    }
  }
  s.dot = SDL_CreateTexture(r->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kDot,
                            kDot);
  if (s.dot) {
    SDL_UpdateTexture(s.dot, nullptr, dot.data(), kDot * 4);
    SDL_SetTextureBlendMode(s.dot, SDL_BLENDMODE_BLEND);
  }
  return r;
}

SdlRenderer::~SdlRenderer() {
  if (s_->takesPixels) Sprite::takePixels(nullptr);
  s_->BuryTaken();
  // Sprites that outlive the renderer keep a handle to nothing.
  s_->graveyard.reset();
  for (auto& [key, e] : s_->scaled) SDL_DestroyTexture(e.texture);
  for (auto& [key, e] : s_->textures) SDL_DestroyTexture(e.texture);
  for (auto& [key, l] : s_->lines) {
    SDL_DestroyTexture(l.fill);
    if (l.outline) SDL_DestroyTexture(l.outline);
  }
  for (auto& [key, f] : s_->fonts) TTF_CloseFont(f);
  if (s_->white) SDL_DestroyTexture(s_->white);
  if (s_->dot) SDL_DestroyTexture(s_->dot);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (s_->surface) SDL_FreeSurface(s_->surface);
  // Audio may still use SDL: only the video subsystem this object took is released.
  if (s_->videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlRenderer::outputWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlRenderer::outputHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void SdlRenderer::TakeSpritePixels() {
  State* s = s_.get();
  SDL_Renderer* r = renderer_;
  s->takesPixels = true;
  Sprite::takePixels([s, r](const Sprite::Params& p) -> std::shared_ptr<const void> {
    const int w = static_cast<int>(p.rect.width), h = static_cast<int>(p.rect.height);
    if (w <= 0 || h <= 0 || p.pixels->size() < static_cast<size_t>(w) * h * 4) return nullptr;
    SDL_Texture* t = MakeTexture(r, *p.pixels, w, h);
    if (!t) return nullptr;
    if (auto colour = FlatColour(*p.pixels)) s->flat.emplace(t, *colour);
    return std::make_shared<const TakenTexture>(t, s, s->graveyard);
  });
}

void SdlRenderer::ReleaseUnusedTextures() {
  State& s = *s_;
  // Copies first: a freed texture's address may come back.
  for (auto& [key, e] : s.scaled) SDL_DestroyTexture(e.texture);
  s.scaled.clear();
  s.scaledSeen.clear();
  s.scaledPixels = 0;
  s.BuryTaken();
  std::erase_if(s.textures, [&](const auto& e) {
    if (e.second.source.use_count() != 1) return false;
    s.Forget(e.second.texture);
    SDL_DestroyTexture(e.second.texture);
    return true;
  });
}

size_t SdlRenderer::preparedCopies() const {
  return s_->scaled.size();
}

size_t SdlRenderer::cachedTextures() const {
  return s_->textures.size() + s_->lines.size();
}

void SdlRenderer::RequestScreenshot(std::string path) {
  s_->screenshot = std::move(path);
}

bool SdlRenderer::screenshotPending() const {
  return s_->screenshot.has_value();
}

bool SdlRenderer::lastScreenshotOk() const {
  return s_->screenshotOk;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
  const int w = outputWidth(), h = outputHeight();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    Log::Error(std::string("Screenshot: ") + SDL_GetError());
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                 shot->pitch) == 0;
  if (ok) {
    // The frame is opaque; what the surface holds in alpha is not meaningful.
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
      for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
    }
    ok = IMG_SavePNG(shot, path.c_str()) == 0;
  }
  if (!ok) Log::Error("Screenshot: cannot write " + path + ": " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

namespace {

// Everything one frame draws with, so the helpers below stay small.
class Painter {
 public:
  Painter(SDL_Renderer* r, SdlRenderer::State& s, uint64_t frame) : r_(r), s_(s), frame_(frame) {}

  SDL_Texture* TextureOf(const Sprite* sprite) {
    if (!sprite) return s_.white;
    if (const auto& taken = sprite->texture()) {
      const auto* t = static_cast<const TakenTexture*>(taken.get());
      return t->owner == &s_ ? t->texture : s_.white;
    }
    if (!sprite->pixels() || sprite->pixels()->empty()) return s_.white;
    const auto& px = sprite->pixels();
    auto it = s_.textures.find(px.get());
    if (it == s_.textures.end()) {
      const int w = static_cast<int>(sprite->rect().width);
      const int h = static_cast<int>(sprite->rect().height);
      if (w <= 0 || h <= 0 || px->size() < static_cast<size_t>(w) * h * 4) return s_.white;
      SDL_Texture* t = MakeTexture(r_, *px, w, h);
      if (!t) return s_.white;
      if (auto colour = FlatColour(*px)) s_.flat.emplace(t, *colour);
      it = s_.textures.emplace(px.get(), TextureEntry{px, t, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
  }

  // How far off a whole pixel a rotated copy's size still counts as it.
  static constexpr float kWholePixel = 1e-3f;

  // A textured quad: screen points (top-left origin) and texture coordinates
  // for the corners bl, br, tr, tl.
  //
  // A quad that is a rectangle on the screen with the texture upright on it
  // (any rotation, no shear) goes through RenderCopyEx: SDL's software path
  // rotates a picture several times faster that way than as two triangles.
  void Quad(SDL_Texture* tex, const SDL_FPoint p[4], const SDL_FPoint uv[4], Color color) {
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    const float e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y;  // along the bottom edge
    const float e2x = p[3].x - p[0].x, e2y = p[3].y - p[0].y;  // up the left edge
    const float w = std::sqrt(e1x * e1x + e1y * e1y), h = std::sqrt(e2x * e2x + e2y * e2y);
    const bool upright_uv =
        uv[0].y == uv[1].y && uv[3].y == uv[2].y && uv[0].x == uv[3].x && uv[1].x == uv[2].x;
    // SDL's software path rasterizes our two triangles one by one (it only
    // spots rectangles wound another way, with exact coordinates): a copy of
    // an upright, unmirrored quad is several times cheaper.
    constexpr float kAligned = 0.01f;  // pixels
    if (s_.software && upright_uv && std::fabs(e1y) <= kAligned && std::fabs(e2x) <= kAligned &&
        e1x > 0 && e2y < 0 && uv[0].x < uv[1].x && uv[0].y > uv[3].y && Copy(tex, p, uv, c)) {
      return;
    }
    // Screen y points down: an unmirrored quad turns clockwise from e1 to e2.
    const float cross = e1x * e2y - e1y * e2x;
    // Nearly upright quads stay triangles: SDL's copy rectangle truncates its
    // position and size apart, which would open seams between nine slices.
    const bool rotated = std::fabs(e1y) > 0.25f;
    if (rotated && upright_uv && w > 0 && h > 0 &&
        std::fabs(e1x * e2x + e1y * e2y) < 1e-3f * w * h && cross < 0) {
      int tw = 0, th = 0;
      SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
      const float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
      const float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
      SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                   static_cast<int>(std::lround((u1 - u0) * tw)),
                   static_cast<int>(std::lround((v1 - v0) * th))};
      if (src.w <= 0 || src.h <= 0) return;
      int flip = SDL_FLIP_NONE;
      if (uv[0].x > uv[1].x) flip |= SDL_FLIP_HORIZONTAL;
      if (uv[0].y < uv[3].y) flip |= SDL_FLIP_VERTICAL;
      const float cx = (p[0].x + p[2].x) / 2, cy = (p[0].y + p[2].y) / 2;
      // The corners come through float transforms, so a 64 px sprite can
      // measure 63.9999: SDL truncates that to 63 and scales the picture
      // before rotating it. A hair off a whole pixel is that pixel.
      auto snap = [](float v) {
        const float whole = std::round(v);
        return std::fabs(v - whole) < kWholePixel ? whole : v;
      };
      const float sw = snap(w), sh = snap(h);
      const SDL_FRect dst{cx - sw / 2, cy - sh / 2, sw, sh};
      const double angle = std::atan2(e1y, e1x) * kRad2Deg;
      SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(tex, c.a);
      SDL_RenderCopyExF(r_, tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
      return;
    }
    // Vertex colours tint here; the texture's own modulation must not add to them.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {p[i], c, uv[i]};
    static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, tex, v, 4, kIdx, 6);
  }

  // An upright quad as a copy; false leaves it to the triangles. Edges round
  // to whole pixels as the rasterizer picks pixel centres, so parts sharing
  // an edge (nine slices) still meet without a seam or an overlap.
  bool Copy(SDL_Texture* tex, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color c) {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) return false;
    auto texel = [](float t, int size) {
      return static_cast<int>(std::lround(std::clamp(t, 0.0f, 1.0f) * size));
    };
    const bool plain = tex == s_.white;
    SDL_Rect src{texel(uv[0].x, tw), texel(uv[3].y, th), 0, 0};
    src.w = texel(uv[1].x, tw) - src.x;
    src.h = texel(uv[0].y, th) - src.y;
    // Less than a texel across (a sliver of a fill) samples better as triangles.
    if (!plain && (src.w <= 0 || src.h <= 0)) return false;
    const float left = p[0].x, right = p[1].x, top = p[3].y, bottom = p[0].y;
    int x0 = static_cast<int>(std::lround(left)), x1 = static_cast<int>(std::lround(right));
    int y0 = static_cast<int>(std::lround(top)), y1 = static_cast<int>(std::lround(bottom));
    // A whole texture meant at its own size (a text line) keeps that size
    // however its position rounds, instead of stretching by a pixel.
    if (!plain && src.x == 0 && src.y == 0 && src.w == tw && src.h == th) {
      if (std::fabs(right - left - tw) < 0.5f) x1 = x0 + tw;
      if (std::fabs(bottom - top - th) < 0.5f) y1 = y0 + th;
    }
    if (x1 <= x0 || y1 <= y0) return true;  // covers no pixel centre
    const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    if (plain) {
      Fill(dst, c);
      return true;
    }
    const Uint32 tint = (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
    if (dst.w != src.w || dst.h != src.h || tint != 0xFFFFFFu) {
      // A picture of one colour stretched or tinted is that colour's rectangle.
      if (auto it = s_.flat.find(tex); it != s_.flat.end()) {
        const SDL_Color f = it->second;
        auto mul = [](Uint8 a, Uint8 b) { return static_cast<Uint8>((a * b + 127) / 255); };
        Fill(dst, {mul(f.r, c.r), mul(f.g, c.g), mul(f.b, c.b), mul(f.a, c.a)});
        return true;
      }
      if (SDL_Texture* ready = Scaled(tex, src, dst.w, dst.h, tint)) {
        tex = ready;
        src = {0, 0, dst.w, dst.h};
        c.r = c.g = c.b = 255;
      }
    }
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_RenderCopy(r_, tex, &src, &dst);
    return true;
  }

  // A plain colour over `dst`; an opaque one needs no blending at all.
  void Fill(const SDL_Rect& dst, SDL_Color c) {
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRect(r_, &dst);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  }

  // The part `src` of `tex` scaled to w x h and multiplied by `tint`, from
  // the cache; null when it is not worth one (first sight, over budget) or
  // the renderer cannot make it. Alpha is left to the draw.
  SDL_Texture* Scaled(SDL_Texture* tex, const SDL_Rect& src, int w, int h, Uint32 tint) {
    constexpr int64_t kMaxPixels = 4096 * 4096;
    constexpr int64_t kBudgetPixels = 16 * 1024 * 1024;  // 64 MB of copies
    if (!s_.targets) return nullptr;
    const ScaledKey key{tex, src.x, src.y, src.w, src.h, w, h, tint};
    if (auto it = s_.scaled.find(key); it != s_.scaled.end()) {
      it->second.lastUsed = frame_;
      return it->second.texture;
    }
    // A size or colour that changes every frame (a tween) is drawn directly.
    auto [seen, fresh] = s_.scaledSeen.try_emplace(key, frame_);
    if (fresh || seen->second + 1 < frame_) {
      seen->second = frame_;
      return nullptr;
    }
    const int64_t pixels = static_cast<int64_t>(w) * h;
    if (pixels > kMaxPixels || s_.scaledPixels + pixels > kBudgetPixels) return nullptr;
    SDL_Texture* made =
        SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!made) return nullptr;
    // The target switch keeps the screen's clip rectangle aside and restores it.
    SDL_Texture* screen = SDL_GetRenderTarget(r_);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(tex, &mode);
    bool ok = SDL_SetRenderTarget(r_, made) == 0;
    if (ok) {
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);  // alpha is copied, not blended
      SDL_SetTextureColorMod(tex, (tint >> 16) & 0xFF, (tint >> 8) & 0xFF, tint & 0xFF);
      SDL_SetTextureAlphaMod(tex, 255);
      ok = SDL_RenderCopy(r_, tex, &src, nullptr) == 0;
      SDL_SetTextureBlendMode(tex, mode);
      SDL_SetRenderTarget(r_, screen);
    }
    if (!ok) {
      SDL_DestroyTexture(made);
      s_.targets = false;  // do not try again every frame
      return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    s_.scaledSeen.erase(seen);
    s_.scaled.emplace(key, ScaledEntry{made, frame_});
    s_.scaledPixels += pixels;
    return made;
  }

  // A triangle fan around points[0] (mapped by `map` from normalized space).
  template <class Map>
  void Fan(SDL_Texture* tex, Vec2 center, const std::vector<Vec2>& rim, Map map, Color color) {
    if (rim.size() < 2) return;
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    s_.vertices.clear();
    s_.indices.clear();
    auto vert = [&](Vec2 n) { s_.vertices.push_back({map(n), c, {n.x, 1 - n.y}}); };
    vert(center);
    for (Vec2 n : rim) vert(n);
    for (int i = 1; i + 1 < static_cast<int>(s_.vertices.size()); ++i) {
      s_.indices.insert(s_.indices.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(r_, tex, s_.vertices.data(), static_cast<int>(s_.vertices.size()),
                       s_.indices.data(), static_cast<int>(s_.indices.size()));
  }

  void Sprites(const DrawList& list, const Camera& cam) {
    const Rect view = cam.worldRect();
    const float W = static_cast<float>(cam.pixelWidth());
    const float H = static_cast<float>(cam.pixelHeight());
    const float sx = W / view.width, sy = H / view.height;
    for (const DrawItem& item : list.items()) {
      SDL_Texture* tex = TextureOf(item.sprite);
      SDL_FPoint p[4];
      for (int i = 0; i < 4; ++i)
        p[i] = {(item.corners[i].x - view.x) * sx, H - (item.corners[i].y - view.y) * sy};
      const float u0 = item.flipX ? 1.0f : 0.0f, u1 = 1 - u0;
      const float v0 = item.flipY ? 0.0f : 1.0f, v1 = 1 - v0;  // v0: the bottom edge
      const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
      Quad(tex, p, uv, item.color);
    }
  }

  void Particles(const Camera& cam) {
    if (!s_.dot) return;
    const Rect view = cam.worldRect();
    const float W = static_cast<float>(cam.pixelWidth());
    const float H = static_cast<float>(cam.pixelHeight());
    const float sx = W / view.width, sy = H / view.height;
    std::vector<ParticleSystem*> systems;
    auto collect = [&](Scene& scene) {
      for (GameObject* root : scene.GetRootGameObjects())
        for (ParticleSystem* ps : root->GetComponentsInChildren<ParticleSystem>())
          if (ps->isActiveAndEnabled() && ps->particleCount() > 0) systems.push_back(ps);
    };
    SceneManager& scenes = SceneManager::Get();
    for (int i = 0; i < scenes.sceneCount(); ++i) collect(scenes.GetSceneAt(i));
    collect(scenes.persistentScene());
    for (ParticleSystem* ps : systems) {
      for (const Particle& pt : ps->particles()) {
        // Particles fade out over the last fifth of their life.
        float left = pt.lifetime > 0 ? 1 - pt.age / pt.lifetime : 0;
        Color c = pt.color;
        c.a *= std::clamp(left * 5, 0.0f, 1.0f);
        SDL_Color sc = ToSdl(c);
        if (sc.a == 0) continue;
        SDL_SetTextureColorMod(s_.dot, sc.r, sc.g, sc.b);
        SDL_SetTextureAlphaMod(s_.dot, sc.a);
        const float half = pt.size / 2;
        SDL_FRect dst{(pt.position.x - half - view.x) * sx,
                      H - (pt.position.y + half - view.y) * sy, pt.size * sx, pt.size * sy};
        SDL_RenderCopyF(r_, s_.dot, nullptr, &dst);
      }
    }
  }

  void Ui() {
    for (const Canvas::DrawEntry& e : Canvas::CollectGraphics()) {
      Graphic* g = e.graphic;
      Color color = g->effectiveColor();
      if (auto* sel = g->gameObject().GetComponent<Selectable>();
          sel && sel->targetGraphic().get() == g) {
        color = Multiply(color, StateTint(sel->currentSelectionState()));
      }
      if (color.a <= 1e-3f) continue;
      bool clipped = Clip(*g);
      if (auto* img = dynamic_cast<Image*>(g)) {
        DrawImage(*img, color, e.canvas ? e.canvas->scaleFactor() : 1);
      } else if (auto* text = dynamic_cast<Text*>(g)) {
        DrawText(*text, color, e.canvas ? e.canvas->scaleFactor() : 1);
      }
      if (clipped) SDL_RenderSetClipRect(r_, nullptr);
    }
  }

 private:
  float H() const { return static_cast<float>(s_.height); }

  // What RectTransform::GetWorldCorners gives, syncing each rectangle once a
  // frame rather than the whole chain above every graphic: nothing moves
  // while the canvases are drawn, so a repeated sync would write the same.
  void Corners(RectTransform& rt, Vec3 (&c)[4]) {
    Sync(rt);
    const Rect r = rt.rect();
    const Transform& t = rt.transform();
    c[0] = t.TransformPoint({r.xMin(), r.yMin(), 0});
    c[1] = t.TransformPoint({r.xMin(), r.yMax(), 0});
    c[2] = t.TransformPoint({r.xMax(), r.yMax(), 0});
    c[3] = t.TransformPoint({r.xMax(), r.yMin(), 0});
  }

  void Sync(RectTransform& rt) {
    if (!synced_.insert(&rt).second) return;
    if (RectTransform* p = rt.parentRectTransform()) Sync(*p);
    rt.Sync();
  }

  Rect WorldRect(RectTransform& rt) {
    Vec3 c[4];
    Corners(rt, c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

  // Clips to the viewports of the scroll views above the graphic; siblings
  // share the answer of their parent.
  bool Clip(Graphic& g) {
    Transform* parent = g.transform().parent();
    auto [known, fresh] = clips_.try_emplace(parent);
    if (fresh) known->second = ClipRect(parent);
    if (!known->second) return false;
    SDL_RenderSetClipRect(r_, &*known->second);
    return true;
  }

  std::optional<SDL_Rect> ClipRect(Transform* from) {
    bool any = false;
    Rect clip;
    for (Transform* t = from; t; t = t->parent()) {
      auto* scroll = t->gameObject().GetComponent<ScrollRect>();
      if (!scroll || !scroll->isActiveAndEnabled()) continue;
      RectTransform* vp = scroll->viewport().get();
      if (!vp) vp = t->gameObject().GetComponent<RectTransform>();
      if (!vp) continue;
      Rect r = WorldRect(*vp);
      if (!any) {
        clip = r;
        any = true;
      } else {
        float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
        float x1 = std::min(clip.xMax(), r.xMax()), y1 = std::min(clip.yMax(), r.yMax());
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
      }
    }
    if (!any) return std::nullopt;
    SDL_Rect rc{static_cast<int>(std::floor(clip.x)),
                static_cast<int>(std::floor(H() - clip.yMax())),
                static_cast<int>(std::ceil(clip.width)), static_cast<int>(std::ceil(clip.height))};
    if (rc.w <= 0 || rc.h <= 0) rc = {0, 0, 0, 0};
    return rc;
  }

  void DrawImage(Image& img, Color color, float scale_factor) {
    RectTransform& rt = img.rectTransform();
    Vec3 c[4];  // bl, tl, tr, br in screen pixels, origin bottom left
    Corners(rt, c);
    auto map = [&](Vec2 n) -> SDL_FPoint {
      Vec3 p = c[0] + (c[3] - c[0]) * n.x + (c[1] - c[0]) * n.y;
      return {p.x, H() - p.y};
    };
    const Sprite* sprite = img.sprite().get();
    SDL_Texture* tex = TextureOf(sprite);
    Vec2 lo{0, 0}, hi{1, 1};  // the drawn part of the rectangle, normalized
    if (img.preserveAspect() && sprite && img.type() != Image::Type::Sliced) {
      Vec2 size = rt.size();
      float sa = sprite->rect().width / std::max(sprite->rect().height, 1e-3f);
      float ra = size.x / std::max(size.y, 1e-3f);
      if (ra > sa) {
        float w = sa / ra;
        lo.x = (1 - w) * rt.pivot().x;
        hi.x = lo.x + w;
      } else if (ra > 0) {
        float h = ra / sa;
        lo.y = (1 - h) * rt.pivot().y;
        hi.y = lo.y + h;
      }
    }
    auto quad = [&](Vec2 a, Vec2 b, Vec2 ua, Vec2 ub) {
      // a/b in the drawn part's normalized space, ua/ub texture u and (bottom-up) v.
      auto at = [&](float x, float y) {
        return map({lo.x + (hi.x - lo.x) * x, lo.y + (hi.y - lo.y) * y});
      };
      const SDL_FPoint p[4] = {at(a.x, a.y), at(b.x, a.y), at(b.x, b.y), at(a.x, b.y)};
      const SDL_FPoint uv[4] = {
          {ua.x, 1 - ua.y}, {ub.x, 1 - ua.y}, {ub.x, 1 - ub.y}, {ua.x, 1 - ub.y}};
      Quad(tex, p, uv, color);
    };
    switch (img.type()) {
      case Image::Type::Simple:
        quad({0, 0}, {1, 1}, {0, 0}, {1, 1});
        return;
      case Image::Type::Tiled:
        if (!s_.warnedTiled) {
          s_.warnedTiled = true;
          Log::Warning("Render: tiled images are drawn sliced");
        }
        [[fallthrough]];
      case Image::Type::Sliced:
        DrawSliced(img, sprite, rt, scale_factor, quad);
        return;
      case Image::Type::Filled:
        DrawFilled(img, tex, lo, hi, map, color, quad);
        return;
    }
  }

  template <class QuadFn>
  void DrawSliced(Image& img, const Sprite* sprite, RectTransform& rt, float, QuadFn quad) {
    const Sprite::Params::Border b = sprite ? sprite->border() : Sprite::Params::Border{};
    if (!sprite || (b.left <= 0 && b.right <= 0 && b.top <= 0 && b.bottom <= 0)) {
      quad({0, 0}, {1, 1}, {0, 0}, {1, 1});
      return;
    }
    const Vec2 size = rt.size();
    const float tw = std::max(sprite->rect().width, 1.0f),
                th = std::max(sprite->rect().height, 1.0f);
    // Borders keep their size in canvas units at 100 pixels per unit.
    const float k = 100.0f / sprite->pixelsPerUnit();
    float l = b.left * k, r = b.right * k, bt = b.bottom * k, t = b.top * k;
    if (l + r > size.x && l + r > 0) {
      float f = size.x / (l + r);
      l *= f;
      r *= f;
    }
    if (bt + t > size.y && bt + t > 0) {
      float f = size.y / (bt + t);
      bt *= f;
      t *= f;
    }
    const float sx = std::max(size.x, 1e-3f), sy = std::max(size.y, 1e-3f);
    const float xs[4] = {0, l / sx, 1 - r / sx, 1};
    const float ys[4] = {0, bt / sy, 1 - t / sy, 1};
    const float us[4] = {0, b.left / tw, 1 - b.right / tw, 1};
    const float vs[4] = {0, b.bottom / th, 1 - b.top / th, 1};
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        if (i == 1 && j == 1 && !img.fillCenter()) continue;
        if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
        quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
      }
    }
  }

  template <class Map, class QuadFn>
  void DrawFilled(Image& img, SDL_Texture* tex, Vec2 lo, Vec2 hi, Map map, Color color,
                  QuadFn quad) {
    const float amount = img.fillAmount();
    if (amount <= 0) return;
    const int origin = img.fillOrigin();
    switch (img.fillMethod()) {
      case Image::FillMethod::Horizontal:
        if (origin == 0)
          quad({0, 0}, {amount, 1}, {0, 0}, {amount, 1});
        else
          quad({1 - amount, 0}, {1, 1}, {1 - amount, 0}, {1, 1});
        return;
      case Image::FillMethod::Vertical:
        if (origin == 0)
          quad({0, 0}, {1, amount}, {0, 0}, {1, amount});
        else
          quad({0, 1 - amount}, {1, 1}, {0, 1 - amount}, {1, 1});
        return;
      default:
        break;
    }
    Vec2 center;
    float start = 0, total = 360;
    const bool cw = img.fillClockwise();
    if (img.fillMethod() == Image::FillMethod::Radial360) {
      static const float kStarts[4] = {-90, 0, 90, 180};  // Bottom, Right, Top, Left
      center = {0.5f, 0.5f};
      start = kStarts[std::clamp(origin, 0, 3)];
    } else if (img.fillMethod() == Image::FillMethod::Radial180) {
      static const Vec2 kCenters[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      static const float kNormals[4] = {90, 0, -90, 180};  // Bottom, Left, Top, Right
      int o = std::clamp(origin, 0, 3);
      center = kCenters[o];
      start = kNormals[o] + (cw ? 90.0f : -90.0f);
      total = 180;
    } else {
      static const Vec2 kCenters[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static const float kDiagonals[4] = {45, -45, -135, 135};  // BL, TL, TR, BR
      int o = std::clamp(origin, 0, 3);
      center = kCenters[o];
      start = kDiagonals[o] + (cw ? 45.0f : -45.0f);
      total = 90;
    }
    std::vector<Vec2> rim = RadialFan(center, start, total * amount, cw);
    auto sub = [&](Vec2 n) {
      return map({lo.x + (hi.x - lo.x) * n.x, lo.y + (hi.y - lo.y) * n.y});
    };
    Fan(tex, center, rim, sub, color);
  }

  TTF_Font* Font(int pixels, bool bold) {
    if (!s_.ttfReady) return nullptr;
    auto key = std::make_pair(pixels, bold);
    auto it = s_.fonts.find(key);
    if (it != s_.fonts.end()) return it->second;
    if (static_cast<int>(s_.fonts.size()) >= kMaxFonts) {
      // Sizes come and go with layout; dropping all is simpler than an LRU
      // and rare. Careful: cached lines were rendered from these fonts but do
      // not refer to them, so they stay valid.
      for (auto& [k, f] : s_.fonts) TTF_CloseFont(f);
      s_.fonts.clear();
    }
    const std::string& file = bold ? s_.options.bold_font : s_.options.regular_font;
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixels);
    if (!f && !s_.warnedFont) {
      s_.warnedFont = true;
      Log::Warning("Render: cannot open font " + file + ": " + TTF_GetError());
    }
    if (f) s_.fonts[key] = f;
    return f;
  }

  SDL_Texture* Upload(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, surface);
    SDL_FreeSurface(surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
  }

  TextLine* Line(TTF_Font* font, int pixels, bool bold, int outline, const std::string& text) {
    std::string key =
        std::to_string(pixels) + (bold ? "b" : "r") + std::to_string(outline) + "|" + text;
    auto it = s_.lines.find(key);
    if (it == s_.lines.end()) {
      TextLine line;
      const SDL_Color white{255, 255, 255, 255};
      line.fill = Upload(TTF_RenderUTF8_Blended(font, text.c_str(), white));
      if (!line.fill) return nullptr;
      SDL_QueryTexture(line.fill, nullptr, nullptr, &line.width, &line.height);
      if (outline > 0) {
        TTF_SetFontOutline(font, outline);
        line.outline = Upload(TTF_RenderUTF8_Blended(font, text.c_str(), white));
        TTF_SetFontOutline(font, 0);
        line.outlinePixels = outline;
      }
      it = s_.lines.emplace(std::move(key), line).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
  }

  // Word wrap to a width in font pixels, kept while the text is drawn:
  // measuring shapes the whole trial line each time.
  const std::vector<std::string>& Wrap(TTF_Font* font, int pixels, bool bold, float max_px,
                                       const std::string& visible) {
    std::string key = std::to_string(pixels) + (bold ? "b" : "r") +
                      std::to_string(std::bit_cast<uint32_t>(max_px)) + "|" + visible;
    auto [it, fresh] = s_.wrapped.try_emplace(std::move(key));
    it->second.lastUsed = frame_;
    if (!fresh) return it->second.lines;
    std::vector<std::string>& lines = it->second.lines;
    size_t start = 0;
    while (start <= visible.size()) {
      size_t nl = visible.find('\n', start);
      std::string para =
          visible.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      std::string cur;
      for (const std::string& word : SplitWords(para)) {
        std::string trial = cur.empty() ? word : cur + " " + word;
        if (!cur.empty() && max_px > 0 && Measure(font, trial) > max_px) {
          lines.push_back(cur);
          cur = word;
        } else {
          cur = trial;
        }
      }
      lines.push_back(cur);
      if (nl == std::string::npos) break;
      start = nl + 1;
    }
    return lines;
  }

  int Measure(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
  }

  void DrawText(Text& text, Color color, float scale_factor) {
    const std::string visible = text.visibleText();
    const bool caret = CaretFor(text);
    if (visible.empty() && !caret) return;
    const int pixels = std::max(1, static_cast<int>(std::lround(text.fontSize() * scale_factor)));
    TTF_Font* font = Font(pixels, text.bold());
    if (!font) return;
    RectTransform& rt = text.rectTransform();
    Sync(rt);
    const Rect r = rt.rect();
    const float unit = 1 / scale_factor;  // canvas units per font pixel

    const std::vector<std::string>& lines =
        Wrap(font, pixels, text.bold(), r.width * scale_factor, visible);

    const float skip = TTF_FontLineSkip(font) * text.lineSpacing() * unit;
    const float block = TTF_FontHeight(font) * unit + skip * (lines.size() - 1);
    const Vec2 f = AlignmentFraction(text.alignment());
    float top = r.yMax() - (r.height - block) * f.y;
    const int outline = static_cast<int>(std::lround(text.outlineWidth() * scale_factor));
    Color outline_color = text.outlineColor();
    outline_color.a *= color.a;
    Transform& tf = text.transform();
    auto to_screen = [&](float lx, float ly) -> SDL_FPoint {
      Vec3 p = tf.TransformPoint({lx, ly, 0});
      return {p.x, H() - p.y};
    };
    auto blit = [&](SDL_Texture* tex, float x, float y_top, float w, float h, Color c) {
      const SDL_FPoint p[4] = {to_screen(x, y_top - h), to_screen(x + w, y_top - h),
                               to_screen(x + w, y_top), to_screen(x, y_top)};
      static const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
      Quad(tex, p, uv, c);
    };
    float last_right = 0, last_top = top;
    for (const std::string& s : lines) {
      TextLine* line = s.empty() ? nullptr : Line(font, pixels, text.bold(), outline, s);
      const float w = line ? line->width * unit : 0;
      const float x = r.x + (r.width - w) * f.x;
      if (line) {
        const float h = line->height * unit;
        if (line->outline) {
          const float o = line->outlinePixels * unit;
          blit(line->outline, x - o, top + o, w + 2 * o, h + 2 * o, outline_color);
        }
        blit(line->fill, x, top, w, h, color);
      }
      last_right = x + w;
      last_top = top;
      top -= skip;
    }
    if (caret && std::fmod(Time::unscaledTime(), 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds) {
      const float h = TTF_FontHeight(font) * unit;
      blit(s_.white, last_right + unit, last_top, std::max(2 * unit, 1.0f), h, color);
    }
  }

  // Whether the text is the label of an input field being edited.
  static bool CaretFor(Text& text) {
    for (Transform* t = &text.transform(); t; t = t->parent()) {
      if (auto* field = t->gameObject().GetComponent<InputField>()) {
        return field->isFocused() && field->textComponent().get() == &text;
      }
    }
    return false;
  }

  SDL_Renderer* r_;
  SdlRenderer::State& s_;
  uint64_t frame_;
  // This frame's UI pass only.
  std::unordered_set<RectTransform*> synced_;
  std::unordered_map<Transform*, std::optional<SDL_Rect>> clips_;
};

}  // namespace

void SdlRenderer::Render(const RenderFrame& frame) {
  ++frame_;
  State& s = *s_;
  s.height = outputHeight();
  Painter painter(renderer_, s, frame_);
  Camera* cam = Camera::main();
  SDL_Color bg = ToSdl(cam ? cam->backgroundColor() : Color::Black());
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  if (cam && frame.drawList) painter.Sprites(*frame.drawList, *cam);
  if (cam && Engine::Current()) painter.Particles(*cam);
  painter.Ui();
  if (s.screenshot) {
    s.screenshotOk = SaveScreenshot(*s.screenshot);
    s.screenshot.reset();
  }
  SDL_RenderPresent(renderer_);

  // Eviction of what nobody draws any more.
  s.BuryTaken();
  std::erase_if(s.scaled, [&](const auto& e) {
    if (frame_ - e.second.lastUsed <= kScaledEvictAfterFrames) return false;
    s.scaledPixels -= static_cast<int64_t>(e.first.width) * e.first.height;
    SDL_DestroyTexture(e.second.texture);
    return true;
  });
  std::erase_if(s.scaledSeen, [&](const auto& e) { return e.second + 1 < frame_; });
  std::erase_if(s.wrapped,
                [&](const auto& e) { return frame_ - e.second.lastUsed > kTextEvictAfterFrames; });
  for (auto it = s.textures.begin(); it != s.textures.end();) {
    if (frame_ - it->second.lastUsed > kEvictAfterFrames && it->second.source.use_count() == 1) {
      s.Forget(it->second.texture);
      SDL_DestroyTexture(it->second.texture);
      it = s.textures.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = s.lines.begin(); it != s.lines.end();) {
    if (frame_ - it->second.lastUsed > kTextEvictAfterFrames) {
      s.Forget(it->second.fill);
      SDL_DestroyTexture(it->second.fill);
      if (it->second.outline) {
        s.Forget(it->second.outline);
        SDL_DestroyTexture(it->second.outline);
      }
      it = s.lines.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform

// A known scene drawn by the SDL back end with the software renderer, read
// back from the PNG it writes. Pixel checks sit well inside shapes so that
// anti-aliasing and rounding never decide them.
#include "platform/render/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/picture.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/common/world.h"

namespace platform {
namespace {

constexpr int kWidth = 320, kHeight = 180;
constexpr Color kSky = Color::Hex(0x9FD8F5);
constexpr Color kTeal = Color::Hex(0x2BB3A3);
constexpr Color kYellow = Color::Hex(0xFFC93C);
constexpr Color kRed = Color::Hex(0xE8554E);

SpritePtr Square() {
  Picture p(100, 100);
  p.Clear(Color::White());
  return p.ToSprite("square");
}

// A w x h picture of `colour`, all over or with its first pixel white.
SpritePtr Tile(int w, int h, Color colour, bool one_pixel_off, float pixels_per_unit = 100) {
  auto px = std::make_shared<std::vector<uint8_t>>();
  for (int i = 0; i < w * h; ++i) {
    const Color c = one_pixel_off && i == 0 ? Color::White() : colour;
    for (float v : {c.r, c.g, c.b, c.a}) px->push_back(static_cast<uint8_t>(v * 255 + 0.5f));
  }
  Sprite::Params p;
  p.name = "tile";
  p.rect = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
  p.pixelsPerUnit = pixels_per_unit;
  p.pixels = std::move(px);
  return Sprite::Make(std::move(p));
}

RectTransform& UiRect(Transform& canvas, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject& o = GameObject::Create("ui", &canvas);
  RectTransform& rt = RectTransform::Of(o);
  rt.SetAnchors(anchor, anchor);
  rt.pivot(anchor);
  rt.anchoredPosition(position);
  rt.sizeDelta(size);
  return rt;
}

// 18 px per world unit on a 320x180 screen with the camera's size 5.
void BuildKnownScene(Scene&) {
  GameObject& camera = GameObject::Create("Main Camera");
  Camera& cam = camera.AddComponent<Camera>();
  cam.isMain(true);
  cam.backgroundColor(kSky);
  camera.transform().localPosition({0, 0, -10});

  // Made first but on a later layer: drawn over the teal square.
  GameObject& front = GameObject::Create("front");
  auto& fr = front.AddComponent<SpriteRenderer>(Square());
  fr.color(kYellow);
  fr.sortingLayerName("Foreground");
  GameObject& back = GameObject::Create("back");
  back.transform().localScale({3, 3, 1});
  back.transform().localEulerAngles({0, 0, 45});
  back.AddComponent<SpriteRenderer>(Square()).color(kTeal);

  GameObject& canvas = GameObject::Create("Canvas");
  RectTransform::Of(canvas);
  canvas.AddComponent<Canvas>();
  RectTransform& plain = UiRect(canvas.transform(), {0, 0}, {10, 10}, {40, 40});
  plain.gameObject().AddComponent<Image>().color(kRed);
  // A stretched, tinted picture: drawn from a prepared copy.
  RectTransform& tiled = UiRect(canvas.transform(), {0, 0}, {60, 10}, {30, 30});
  Image& tile = tiled.gameObject().AddComponent<Image>();
  tile.sprite(Tile(4, 4, kTeal, true));
  tile.color(kYellow);

  RectTransform& bar = UiRect(canvas.transform(), {0, 1}, {10, -10}, {100, 20});
  Image& fill = bar.gameObject().AddComponent<Image>();
  fill.color(kYellow);
  fill.type(Image::Type::Filled);
  fill.fillMethod(Image::FillMethod::Horizontal);
  fill.fillAmount(0.5f);

  RectTransform& hidden = UiRect(canvas.transform(), {1, 0}, {-10, 10}, {40, 40});
  hidden.gameObject().AddComponent<CanvasGroup>().alpha(0);
  hidden.gameObject().AddComponent<Image>().color(kRed);

  RectTransform& label = UiRect(canvas.transform(), {1, 1}, {-10, -10}, {120, 40});
  Text& text = label.gameObject().AddComponent<Text>();
  text.text("Жук");
  text.fontSize(30);
  text.bold(true);
  text.color(Color::White());
  text.alignment(TextAnchor::MiddleCenter);
}

struct Rgba {
  int r, g, b;
};

class Screenshot {
 public:
  explicit Screenshot(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded) surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
  }
  ~Screenshot() { SDL_FreeSurface(surface_); }
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // x from the left, y from the top, as image viewers count.
  Rgba At(int x, int y) const {
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

::testing::AssertionResult Near(Rgba got, Color want) {
  auto d = [](int v, float w) { return std::abs(v - static_cast<int>(w * 255 + 0.5f)); };
  if (d(got.r, want.r) <= 6 && d(got.g, want.g) <= 6 && d(got.b, want.b) <= 6)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r * 255 << ", "
         << want.g * 255 << ", " << want.b * 255 << ")";
}

const char* Name(SdlRendererOptions::Target target) {
  return target == SdlRendererOptions::Target::Window ? "Window" : "Offscreen";
}

}  // namespace

// Failures and test lists name the target, not its bytes.
static void PrintTo(SdlRendererOptions::Target target, std::ostream* os) {
  *os << Name(target);
}

namespace {

class SdlRendererTest : public ::testing::TestWithParam<SdlRendererOptions::Target> {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

// Draws a scene with the software renderer onto the given target and reads
// the frame back.
// With `take_pixels`, sprites hand their pixels to the renderer as they are
// made, as in the game's window.
// `copies` gets the prepared copies held before the last frame.
std::unique_ptr<Screenshot> RenderScene(SceneBuilder build, SdlRendererOptions::Target target,
                                        bool take_pixels = false, size_t* copies = nullptr) {
  testing_support::WorldOptions world_options;
  world_options.screen_width = kWidth;
  world_options.screen_height = kHeight;
  testing_support::World world(world_options);
  SdlRendererOptions options;
  options.target = target;
  options.width = kWidth;
  options.height = kHeight;
  options.software = true;
  std::string error;
  auto renderer = SdlRenderer::Create(options, &error);
  EXPECT_TRUE(renderer) << error;
  if (!renderer) return nullptr;
  EXPECT_TRUE(renderer->software());
  RenderSystem::Get().renderer(renderer.get());
  if (take_pixels) renderer->TakeSpritePixels();
  world.RegisterScene("Shot", std::move(build));
  world.LoadScene("Shot");
  world.Step(2);
  if (take_pixels) {
    // A second load frees the first scene's sprites and makes new ones,
    // which may reuse freed addresses. As in the game's window, the scene
    // change frees the old textures and prepared copies before the build.
    EXPECT_GT(renderer->preparedCopies(), 0u);
    SdlRenderer* r = renderer.get();
    world.scenes().sceneUnloaded += [r](Scene&) { r->ReleaseUnusedTextures(); };
    world.LoadScene("Shot");
    EXPECT_EQ(renderer->preparedCopies(), 0u);
    world.Step(2);
  }

  const std::string file =
      (std::filesystem::temp_directory_path() / ("brumo_shot_" + std::to_string(getpid()) + ".png"))
          .string();
  if (copies) *copies = renderer->preparedCopies();
  renderer->RequestScreenshot(file);
  world.Step();
  RenderSystem::Get().renderer(nullptr);
  EXPECT_TRUE(renderer->lastScreenshotOk());
  auto shot = std::make_unique<Screenshot>(file);
  std::filesystem::remove(file);
  EXPECT_TRUE(shot->ok()) << IMG_GetError();
  if (!shot->ok()) return nullptr;
  EXPECT_EQ(shot->width(), kWidth);
  EXPECT_EQ(shot->height(), kHeight);
  return shot;
}

TEST_P(SdlRendererTest, KnownSceneScreenshot) {
  auto drawn = RenderScene(BuildKnownScene, GetParam());
  ASSERT_TRUE(drawn);
  const Screenshot& shot = *drawn;

  EXPECT_TRUE(Near(shot.At(5, 90), kSky));              // background
  EXPECT_TRUE(Near(shot.At(160, 90), kYellow));         // the later layer on top
  EXPECT_TRUE(Near(shot.At(160, 90 - 30), kTeal));      // the rotated square's top corner
  EXPECT_TRUE(Near(shot.At(160 - 30, 90 - 30), kSky));  // ... which is not an upright square
  EXPECT_TRUE(Near(shot.At(30, kHeight - 30), kRed));   // UI image at the bottom left
  EXPECT_TRUE(Near(shot.At(35, 20), kYellow));          // left half of the filled bar
  EXPECT_TRUE(Near(shot.At(85, 20), kSky));             // its unfilled right half
  EXPECT_TRUE(Near(shot.At(kWidth - 30, kHeight - 30), kSky));  // a group with alpha 0

  // The label draws white glyphs somewhere in its rectangle.
  int white = 0;
  for (int y = 10; y < 50; ++y)
    for (int x = kWidth - 130; x < kWidth - 10; ++x)
      if (Near(shot.At(x, y), Color::White())) ++white;
  EXPECT_GT(white, 30);
}

// Sprites that hand their pixels over draw exactly as sprites that keep
// them, also after a scene change freed the old scene's textures and
// prepared copies; no pixels stay
// behind in the sprite, and a sprite made once the renderer is gone keeps
// its own again.
TEST(SdlRendererTakenPixels, DrawExactlyAsKeptPixelsAndLeaveNoCopy) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const auto target = SdlRendererOptions::Target::Offscreen;
  auto kept = RenderScene(BuildKnownScene, target);
  auto taken = RenderScene(BuildKnownScene, target, true);
  ASSERT_TRUE(kept && taken);
  int differing = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Rgba a = kept->At(x, y), b = taken->At(x, y);
      if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
    }
  EXPECT_EQ(differing, 0);

  SdlRendererOptions options;
  options.target = target;
  options.width = kWidth;
  options.height = kHeight;
  auto renderer = SdlRenderer::Create(options);
  ASSERT_TRUE(renderer);
  renderer->TakeSpritePixels();
  const SpritePtr handed = Square();
  EXPECT_TRUE(handed->texture());
  EXPECT_FALSE(handed->pixels());
  renderer.reset();
  const SpritePtr own = Square();
  EXPECT_FALSE(own->texture());
  EXPECT_TRUE(own->pixels());
}

// A picture of one colour, stretched and tinted, is that colour's rectangle
// (opaque or blended over what is below) and needs no prepared copy; a
// picture one pixel off it draws the same inside and gets one.
TEST(SdlRendererFlatPictures, DrawAsTheirColourWithoutACopy) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  auto scene = [](bool one_pixel_off) {
    return [one_pixel_off](Scene&) {
      GameObject& camera = GameObject::Create("Main Camera");
      Camera& cam = camera.AddComponent<Camera>();
      cam.isMain(true);
      cam.backgroundColor(kSky);
      camera.transform().localPosition({0, 0, -10});
      // 4 x 4 pixels at 4 per unit: 18 x 18 on the screen, scaled to 90 x 54.
      for (float x : {-3.0f, 3.0f}) {
        GameObject& o = GameObject::Create("sheet");
        o.transform().localPosition({x, 0, 0});
        o.transform().localScale({5, 3, 1});
        auto& r = o.AddComponent<SpriteRenderer>(Tile(4, 4, kTeal, one_pixel_off, 4));
        r.color(x < 0 ? kYellow : kYellow.WithAlpha(0.5f));
      }
    };
  };
  const auto target = SdlRendererOptions::Target::Offscreen;
  size_t flat_copies = 99, other_copies = 0;
  auto flat = RenderScene(scene(false), target, false, &flat_copies);
  auto other = RenderScene(scene(true), target, false, &other_copies);
  ASSERT_TRUE(flat && other);
  EXPECT_EQ(flat_copies, 0u);
  EXPECT_EQ(other_copies, 2u);

  const Color tinted(kTeal.r * kYellow.r, kTeal.g * kYellow.g, kTeal.b * kYellow.b, 1);
  const Color blended((tinted.r + kSky.r) / 2, (tinted.g + kSky.g) / 2, (tinted.b + kSky.b) / 2, 1);
  // Screen centres of the two sheets: 54 px either side of the middle.
  for (const auto* shot : {flat.get(), other.get()}) {
    EXPECT_TRUE(Near(shot->At(160 - 54, 90), tinted));
    EXPECT_TRUE(Near(shot->At(160 + 54, 90), blended));
    EXPECT_TRUE(Near(shot->At(160, 90), kSky));
  }
}

// Radial fills, each in its own 70 px square on the sky; points in the
// image's normalized space (y up) sit well away from the sweep's edges.
struct RadialCase {
  Image::FillMethod method;
  int origin;
  float amount;
  std::vector<Vec2> filled;
  std::vector<Vec2> empty;
};

const std::vector<RadialCase>& RadialCases() {
  using M = Image::FillMethod;
  static const std::vector<RadialCase> cases = {
      // The quarter sweep around the bottom-left corner, from its left edge.
      {M::Radial90, 0, 1, {{0.2f, 0.2f}, {0.8f, 0.8f}, {0.2f, 0.8f}, {0.8f, 0.2f}}, {}},
      {M::Radial90,
       0,
       0.5f,
       {{0.2f, 0.8f}, {0.1f, 0.5f}, {0.5f, 0.9f}},
       {{0.8f, 0.2f}, {0.5f, 0.1f}}},
      {M::Radial90, 0, 0.1f, {{0.03f, 0.9f}}, {{0.5f, 0.5f}, {0.9f, 0.1f}}},
      // Around the top-right corner, from its right edge.
      {M::Radial90, 2, 0.5f, {{0.8f, 0.2f}, {0.9f, 0.6f}}, {{0.2f, 0.8f}, {0.6f, 0.9f}}},
      // The half sweep around the bottom edge's middle, from the left.
      {M::Radial180, 0, 0.25f, {{0.1f, 0.1f}}, {{0.4f, 0.8f}, {0.9f, 0.1f}}},
      {M::Radial180, 0, 0.9f, {{0.1f, 0.1f}, {0.5f, 0.8f}, {0.9f, 0.5f}}, {{0.95f, 0.05f}}},
      // The full sweep around the centre, from the bottom towards the left.
      {M::Radial360, 0, 0.1f, {{0.4f, 0.1f}}, {{0.6f, 0.1f}, {0.5f, 0.9f}}},
      {M::Radial360,
       0,
       0.9f,
       {{0.4f, 0.1f}, {0.9f, 0.5f}, {0.5f, 0.9f}, {0.1f, 0.5f}},
       {{0.6f, 0.1f}}},
  };
  return cases;
}

constexpr int kFillPixels = 70;

// Bottom-left corner of case i's square in screen pixels (origin bottom left).
Vec2 FillCorner(size_t i) {
  return {10.0f + (i % 4) * 77.0f, 10.0f + (i / 4) * 85.0f};
}

void BuildRadialScene(Scene&) {
  GameObject& camera = GameObject::Create("Main Camera");
  Camera& cam = camera.AddComponent<Camera>();
  cam.isMain(true);
  cam.backgroundColor(kSky);
  camera.transform().localPosition({0, 0, -10});
  GameObject& canvas = GameObject::Create("Canvas");
  RectTransform::Of(canvas);
  canvas.AddComponent<Canvas>();
  const auto& cases = RadialCases();
  for (size_t i = 0; i < cases.size(); ++i) {
    RectTransform& rt =
        UiRect(canvas.transform(), {0, 0}, FillCorner(i), {kFillPixels, kFillPixels});
    Image& img = rt.gameObject().AddComponent<Image>();
    img.sprite(Square());
    img.color(kRed);
    img.type(Image::Type::Filled);
    img.fillMethod(cases[i].method);
    img.fillOrigin(cases[i].origin);
    img.fillAmount(cases[i].amount);
  }
}

TEST_P(SdlRendererTest, RadialFillsCoverTheirSweep) {
  auto drawn = RenderScene(BuildRadialScene, GetParam());
  ASSERT_TRUE(drawn);
  const auto& cases = RadialCases();
  for (size_t i = 0; i < cases.size(); ++i) {
    const RadialCase& c = cases[i];
    SCOPED_TRACE(::testing::Message()
                 << "method " << static_cast<int>(c.method) << " amount " << c.amount);
    auto at = [&](Vec2 n) {
      const Vec2 corner = FillCorner(i);
      const int x = static_cast<int>(corner.x + n.x * kFillPixels);
      const int y = kHeight - 1 - static_cast<int>(corner.y + n.y * kFillPixels);
      return drawn->At(x, y);
    };
    for (Vec2 n : c.filled) EXPECT_TRUE(Near(at(n), kRed)) << "at " << n.x << ", " << n.y;
    for (Vec2 n : c.empty) EXPECT_TRUE(Near(at(n), kSky)) << "at " << n.x << ", " << n.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, SdlRendererTest,
                         ::testing::Values(SdlRendererOptions::Target::Window,
                                           SdlRendererOptions::Target::Offscreen),
                         [](const auto& info) { return std::string(Name(info.param)); });

// Keeps an environment variable as it was around a test.
class ScopedEnv {
 public:
  explicit ScopedEnv(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) value_ = v;
    unsetenv(name);
  }
  ~ScopedEnv() {
    if (value_) setenv(name_, value_->c_str(), 1);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> value_;
};

TEST(SdlRendererWindow, NoDisplayIsNoWindowEvenWhereSdlWouldDrawOffscreen) {
  // SDL falls back to drivers that show nothing; a driver named on purpose
  // (as every other test here does) is still taken.
  const ScopedEnv x("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  SdlRendererOptions options;
  options.software = true;
  std::string error;
  EXPECT_EQ(SdlRenderer::Create(options, &error), nullptr);
  EXPECT_EQ(error, "no display");

  setenv("SDL_VIDEODRIVER", "dummy", 1);
  EXPECT_NE(SdlRenderer::Create(options, &error), nullptr) << error;
  unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace platform

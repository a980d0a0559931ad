// Frames per second of the SDL back end's software path at 1280x720, beside
// raw SDL drawing the same list in the same binary, and the cold start to the
// first presented frame.
//
// Run pinned to one core, with the dummy video driver:
//   SDL_VIDEODRIVER=dummy taskset -c 2 ./render_bench --benchmark_repetitions=5
//   --benchmark_report_aggregates_only=true
// "fps" is frames per second (the items rate); the ratio ours / raw is the
// Engine fps over the RawSdl fps of the same list.
//
// Instruction counts: under valgrind the sprite benchmarks first draw a fixed
// block of kCountedFrames frames between callgrind's start/stop requests, so
//   valgrind --tool=callgrind --collect-atstart=no render_bench --benchmark_filter=NAME
// gives Ir / kCountedFrames instructions per frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/counted_block.h"
#include "platform/boot/platform.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/picture.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace {

using namespace platform;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSprites = 300;
constexpr int kSpritePixels = 64;
constexpr int kCountedFrames = 5;

// A soft-edged, half-transparent 64 px picture: every pixel blends.
SpritePtr Blob() {
  Picture p(kSpritePixels, kSpritePixels);
  p.Fill(Shape::RoundedRect({2, 2, 60, 60}, 16),
         Paint::Linear({0, 0}, {0, 64}, Color(0.2f, 0.7f, 0.6f, 0.8f), Color(1, 0.8f, 0.3f, 0.8f)));
  p.Outline(Shape::RoundedRect({2, 2, 60, 60}, 16), 4, Color::Hex(0x4A2E1F));
  return p.ToSprite("blob");
}

// Where sprite i sits (pixels, top-left origin) and its angle: the one list
// both sides draw.
struct Placement {
  float x, y, angle;
};
Placement Place(int i, int frame) {
  return {40.0f + (i * 97) % (kWidth - 80), 40.0f + (i * 53) % (kHeight - 80),
          static_cast<float>((i * 7 + frame) % 360)};
}

RectTransform& UiRect(Transform& parent, Vec2 pos, Vec2 size) {
  GameObject& o = GameObject::Create("ui", &parent);
  RectTransform& rt = RectTransform::Of(o);
  rt.SetAnchors({0, 1}, {0, 1});
  rt.pivot({0, 1});
  rt.anchoredPosition(pos);
  rt.sizeDelta(size);
  return rt;
}

Text& UiText(RectTransform& rt, const std::string& s, int size) {
  Text& t = rt.gameObject().AddComponent<Text>();
  t.text(s);
  t.fontSize(size);
  t.color(Color::Hex(0x4A2E1F));
  t.alignment(TextAnchor::MiddleCenter);
  return t;
}

// A screen of UI as a game menu has: a panel, buttons with labels, toggles,
// a slider, a scroll list and a title.
void BuildFullUi(SpritePtr panel) {
  GameObject& canvas = GameObject::Create("Canvas");
  RectTransform::Of(canvas);
  canvas.AddComponent<Canvas>();
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  scaler.uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.referenceResolution({1920, 1080});
  Transform& root = canvas.transform();
  RectTransform& back = UiRect(root, {20, -20}, {600, 1040});
  back.gameObject().AddComponent<Image>().sprite(panel);
  back.gameObject().GetComponent<Image>()->type(Image::Type::Sliced);
  UiText(UiRect(root, {40, -40}, {560, 80}), "Brumo — меню", 48).bold(true);
  for (int i = 0; i < 8; ++i) {
    RectTransform& b = UiRect(root, {40, -140.0f - i * 90}, {260, 80});
    Image& img = b.gameObject().AddComponent<Image>();
    img.sprite(panel);
    img.type(Image::Type::Sliced);
    b.gameObject().AddComponent<Button>().targetGraphic(&img);
    UiText(UiRect(b.transform(), {0, 0}, {260, 80}), "Button " + std::to_string(i), 28);
    RectTransform& t = UiRect(root, {340, -150.0f - i * 90}, {60, 60});
    Image& box = t.gameObject().AddComponent<Image>();
    t.gameObject().AddComponent<Toggle>().targetGraphic(&box);
  }
  RectTransform& s = UiRect(root, {420, -160}, {180, 30});
  s.gameObject().AddComponent<Image>();
  s.gameObject().AddComponent<Slider>().value(0.5f);
  RectTransform& view = UiRect(root, {420, -220}, {180, 600});
  view.gameObject().AddComponent<Image>().color(Color::Hex(0x9FD8F5));
  RectTransform& content = UiRect(view.transform(), {0, 0}, {180, 1200});
  view.gameObject().AddComponent<ScrollRect>().content(&content);
  for (int i = 0; i < 20; ++i)
    UiText(UiRect(content.transform(), {0, -i * 60.0f}, {180, 56}), "Строка " + std::to_string(i),
           24);
}

struct EngineScene {
  std::unique_ptr<SdlRenderer> renderer;
  std::unique_ptr<Platform> boot;
  std::vector<Transform*> sprites;
};

std::unique_ptr<EngineScene> MakeEngineScene(bool with_ui) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  auto s = std::make_unique<EngineScene>();
  SdlRendererOptions ro;
  ro.target = SdlRendererOptions::Target::Offscreen;
  ro.width = kWidth;
  ro.height = kHeight;
  s->renderer = SdlRenderer::Create(ro);
  PlatformOptions po;
  po.open_prefs = false;
  po.renderer = s->renderer.get();
  po.screen_width = kWidth;
  po.screen_height = kHeight;
  s->boot = std::make_unique<Platform>(po);
  SpritePtr blob = Blob();
  s->boot->engine().scenes().Register("Bench", [&, blob, with_ui](Scene&) {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.AddComponent<Camera>().isMain(true);
    cam.transform().localPosition({0, 0, -10});
    // 72 px per unit at 720 px high: a 64 px sprite at 100 px per unit is 46 px.
    const float unit = kHeight / 10.0f;
    for (int i = 0; i < kSprites; ++i) {
      GameObject& o = GameObject::Create("s");
      Placement p = Place(i, 0);
      o.transform().localPosition({(p.x - kWidth / 2) / unit, (kHeight / 2 - p.y) / unit, 0});
      o.transform().localScale({100.0f / unit, 100.0f / unit, 1});  // 64 px on screen
      o.AddComponent<SpriteRenderer>(blob);
      s->sprites.push_back(&o.transform());
    }
    if (with_ui) BuildFullUi(blob);
  });
  s->boot->engine().scenes().LoadScene("Bench");
  s->boot->engine().StepFrames(2);
  return s;
}

void RunEngine(benchmark::State& state, bool with_ui, bool& counted) {
  auto scene = MakeEngineScene(with_ui);
  int frame = 0;
  auto draw = [&] {
    ++frame;
    for (int i = 0; i < kSprites; ++i)
      scene->sprites[i]->localEulerAngles({0, 0, -Place(i, frame).angle});
    scene->boot->engine().Step();
  };
  bench::CountInstructions(counted, kCountedFrames, draw);
  for (auto _ : state) draw();
  state.SetItemsProcessed(state.iterations());
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EngineSprites300(benchmark::State& state) {
  static bool counted = false;
  RunEngine(state, false, counted);
}
BENCHMARK(BM_EngineSprites300)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EngineSprites300FullUi(benchmark::State& state) {
  static bool counted = false;
  RunEngine(state, true, counted);
}
BENCHMARK(BM_EngineSprites300FullUi)->Unit(benchmark::kMillisecond)->UseRealTime();

// Raw SDL: the same 300 sprites on the same kind of target, no engine.
struct RawTarget {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  RawTarget() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    SpritePtr blob = Blob();
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                kSpritePixels, kSpritePixels);
    SDL_UpdateTexture(texture, nullptr, blob->pixels()->data(), kSpritePixels * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  ~RawTarget() {
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

void BM_RawSdlCopyEx300(benchmark::State& state) {
  RawTarget t;
  int frame = 0;
  auto draw = [&] {
    ++frame;
    SDL_SetRenderDrawColor(t.renderer, 159, 216, 245, 255);
    SDL_RenderClear(t.renderer);
    for (int i = 0; i < kSprites; ++i) {
      Placement p = Place(i, frame);
      SDL_FRect dst{p.x - 32, p.y - 32, 64, 64};
      SDL_RenderCopyExF(t.renderer, t.texture, nullptr, &dst, p.angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(t.renderer);
  };
  static bool counted = false;
  bench::CountInstructions(counted, kCountedFrames, draw);
  for (auto _ : state) draw();
  state.SetItemsProcessed(state.iterations());
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawSdlCopyEx300)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RawSdlGeometry300(benchmark::State& state) {
  RawTarget t;
  int frame = 0;
  static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
  for (auto _ : state) {
    ++frame;
    SDL_SetRenderDrawColor(t.renderer, 159, 216, 245, 255);
    SDL_RenderClear(t.renderer);
    for (int i = 0; i < kSprites; ++i) {
      Placement p = Place(i, frame);
      const float c = std::cos(p.angle * kDeg2Rad) * 32, s = std::sin(p.angle * kDeg2Rad) * 32;
      auto at = [&](float u, float v) {
        float dx = u * 2 - 1, dy = v * 2 - 1;
        return SDL_FPoint{p.x + dx * c - dy * s, p.y + dx * s + dy * c};
      };
      const SDL_Color white{255, 255, 255, 255};
      SDL_Vertex v[4] = {{at(0, 1), white, {0, 1}},
                         {at(1, 1), white, {1, 1}},
                         {at(1, 0), white, {1, 0}},
                         {at(0, 0), white, {0, 0}}};
      SDL_RenderGeometry(t.renderer, t.texture, v, 4, kIdx, 6);
    }
    SDL_RenderPresent(t.renderer);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawSdlGeometry300)->Unit(benchmark::kMillisecond)->UseRealTime();

// From nothing to the first presented frame of a window (dummy driver,
// software renderer) with a camera, a sprite and a UI text: SDL video start,
// window, renderer, boot, scene load, font open, one frame.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (auto _ : state) {
    SdlRendererOptions ro;
    ro.width = kWidth;
    ro.height = kHeight;
    auto renderer = SdlRenderer::Create(ro);
    PlatformOptions po;
    po.open_prefs = false;
    po.renderer = renderer.get();
    po.screen_width = renderer->outputWidth();
    po.screen_height = renderer->outputHeight();
    auto boot = std::make_unique<Platform>(po);
    boot->engine().scenes().Register("First", [](Scene&) {
      GameObject& cam = GameObject::Create("Main Camera");
      cam.AddComponent<Camera>().isMain(true);
      cam.transform().localPosition({0, 0, -10});
      GameObject::Create("s").AddComponent<SpriteRenderer>(Blob());
      GameObject& canvas = GameObject::Create("Canvas");
      RectTransform::Of(canvas);
      canvas.AddComponent<Canvas>();
      UiText(UiRect(canvas.transform(), {20, -20}, {400, 80}), "Brumo", 48);
    });
    boot->engine().scenes().LoadScene("First");
    // The load completes at the end of the first frame; the second draws it.
    boot->engine().StepFrames(2);
    benchmark::DoNotOptimize(renderer->framesRendered());
    boot.reset();
    renderer.reset();
  }
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

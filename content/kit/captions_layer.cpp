#include "content/kit/captions_layer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "audio/audio_controller_base.h"
#include "audio/stream_group.h"
#include "content/kit/menu_ui.h"
#include "content/kit/pictures.h"
#include "core/pause_manager.h"
#include "game/captions/caption_layout.h"
#include "game/captions/caption_texts.h"
#include "game/captions/captions.h"
#include "platform/device/device.h"
#include "platform/loop/engine.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/picture.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"

namespace content::kit {
namespace {

using namespace platform;
using Game::Captions::Captions;
using Game::Captions::CaptionTexts;
using Kelto::Audio::PlayingSound;
namespace pal = palette;

// Above every scene canvas, below the service canvas (fade screen, windows).
constexpr int kSortingOrder = 1000;
constexpr float kLineHeight = 1.22f;  // of the font size
// The renderer's glyphs are about this wide on average, of the font size.
constexpr float kCharWidth = 0.56f;
constexpr Vec2 kTailSize{44, 36};
constexpr float kPanelRadius = 34;
// The tail starts inside the panel, past its outline and shadow margin.
constexpr float kTailOverlap = 16;

// The layer of the run; a new engine (tests) makes a new one.
Ref<CaptionsLayer> g_layer;
Engine* g_layer_engine = nullptr;

size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// A speech-bubble tail pointing down: cream with the house outline on its
// two slanted sides (the top joins the panel).
SpritePtr TailSprite() {
  const std::string key = "Kit/CaptionTail";
  if (auto cached = Resources::Load<Sprite>(key)) return cached;
  constexpr int w = 46, h = 40;
  Picture p(w, h);
  p.Fill(Shape::Polygon({{0, h}, {w / 2.0f, 0}, {w, h}}), pal::kOutline);
  p.Fill(Shape::Polygon({{7, h}, {w / 2.0f, 9}, {w - 7.0f, h}}), pal::kCream);
  SpritePtr sprite = p.ToSprite("CaptionTail");
  Resources::RegisterAsset<Sprite>(key, sprite);
  return sprite;
}

}  // namespace

std::vector<std::string> CaptionsLayer::Wrap(const std::string& text, int chars) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    if (!line.empty() && CodePoints(line) + 1 + CodePoints(word) > static_cast<size_t>(chars)) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

CaptionsLayer* CaptionsLayer::Install() {
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  if (g_layer && g_layer_engine == engine) return g_layer.get();
  GameObject& canvas = GameObject::Create("Captions");
  RectTransform::Of(canvas);
  canvas.AddComponent<Canvas>().sortingOrder(kSortingOrder);
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  scaler.uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.referenceResolution({1920, 1080});
  scaler.screenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  // No raycaster: the bubbles never stand between a finger and a prop.
  DontDestroyOnLoad(canvas);
  g_layer = &canvas.AddComponent<CaptionsLayer>();
  g_layer_engine = engine;
  return g_layer.get();
}

void CaptionsLayer::Awake() {
  Kelto::Audio::AudioControllerBase::OnSoundStarted +=
      Bind<void(int, PlayingSound)>(this, &CaptionsLayer::Heard);
  Look cream;
  cream.fill = pal::kCream;
  cream.shine = 0.15f;
  cream.outline = 5;
  cream.shadow = 8;
  for (int i = 0; i < kMaxBubbles; ++i) {
    GameObject& o = GameObject::Create("Bubble" + std::to_string(i), &transform());
    Bubble b;
    b.rect = &RectTransform::Of(o);
    b.rect->SetAnchors({0, 0}, {0, 0});
    b.rect->pivot({0, 0});
    Image& panel = o.AddComponent<Image>();
    panel.sprite(Panel(kPanelRadius, cream));
    panel.type(Image::Type::Sliced);
    panel.raycastTarget(false);

    GameObject& label = GameObject::Create("Text", &o.transform());
    RectTransform& lr = RectTransform::Of(label);
    lr.SetAnchors({0, 0}, {1, 1});
    lr.offsetMin({kPadding * 0.6f, kPadding * 0.5f});
    lr.offsetMax({-kPadding * 0.6f, -kPadding * 0.5f});
    b.text = &label.AddComponent<Text>();
    b.text->fontSize(kFontSize);
    b.text->color(pal::kOutline);
    b.text->alignment(TextAnchor::MiddleCenter);
    b.text->lineSpacing(kLineHeight);
    b.text->supportRichText(false);
    b.text->raycastTarget(false);

    GameObject& tail = GameObject::Create("Tail", &o.transform());
    b.tail = &RectTransform::Of(tail);
    b.tail->SetAnchors({0, 0}, {0, 0});
    b.tail->pivot({0.5f, 1});
    b.tail->sizeDelta(kTailSize);
    Image& tailImage = tail.AddComponent<Image>();
    tailImage.sprite(TailSprite());
    tailImage.raycastTarget(false);
    o.SetActive(false);
    _bubbles.push_back(b);
  }
}

void CaptionsLayer::OnDestroy() {
  Kelto::Audio::AudioControllerBase::OnSoundStarted -=
      Bind<void(int, PlayingSound)>(this, &CaptionsLayer::Heard);
}

void CaptionsLayer::Heard(int group, PlayingSound sound) {
  if (group != static_cast<int>(Kelto::Audio::StreamGroup::VOICE)) return;
  const auto clip = sound.Clip();
  _lines.push_back({sound, clip ? Captions::SpeakerOf(clip->name()) : nullptr});
}

void CaptionsLayer::HideFrom(size_t first) {
  for (size_t i = first; i < _bubbles.size(); ++i) {
    if (_bubbles[i].rect->gameObject().activeSelf()) _bubbles[i].rect->gameObject().SetActive(false);
  }
}

void CaptionsLayer::LateUpdate() {
  std::erase_if(_lines, [](const Line& l) { return !l.sound.IsLive(); });
  _shown.clear();
  const Camera* camera = Camera::main();
  if (_lines.empty() || !camera || Kelto::PauseManager::pauseState || !Captions::Shown()) {
    HideFrom(0);
    return;
  }
  const Canvas* canvas = gameObject().GetComponent<Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  const Rect safe = Device::safeArea();
  std::vector<Rect> avoid = Captions::TargetRects();
  const CaptionTexts& texts = CaptionTexts::Current();
  const int chars = static_cast<int>(kMaxTextWidth / (kFontSize * kCharWidth));

  size_t used = 0;
  const size_t first = _lines.size() > static_cast<size_t>(kMaxBubbles)
                           ? _lines.size() - static_cast<size_t>(kMaxBubbles)
                           : 0;
  for (size_t i = first; i < _lines.size(); ++i) {
    const Line& line = _lines[i];
    const auto clip = line.sound.Clip();
    const std::string* words = clip ? texts.Find(clip->name()) : nullptr;
    if (!words) continue;
    const std::vector<std::string> wrapped = Wrap(*words, chars);
    size_t longest = 0;
    std::string joined;
    for (const std::string& l : wrapped) {
      longest = std::max(longest, CodePoints(l));
      joined += (joined.empty() ? "" : "\n") + l;
    }
    const Vec2 units{static_cast<float>(longest) * kFontSize * kCharWidth + 2 * kPadding,
                     static_cast<float>(wrapped.size()) * kFontSize * kLineHeight + 2 * kPadding};
    std::optional<Vec2> head;
    if (line.speaker && line.speaker->isActiveAndEnabled()) {
      const Vec3 p = camera->WorldToScreenPoint(Captions::HeadOf(*line.speaker));
      if (safe.Contains({p.x, p.y})) head = Vec2{p.x, p.y};
    }
    const Game::Captions::CaptionPlace place{units * scale, kGap * scale};
    const Rect at = Game::Captions::PlaceCaption(place, head, safe, avoid);
    avoid.push_back(at);

    Bubble& b = _bubbles[used++];
    b.rect->anchoredPosition({at.x / scale, at.y / scale});
    b.rect->sizeDelta({at.width / scale, at.height / scale});
    b.text->text(joined);
    // The tail points down at the head when the bubble is above it.
    const bool above = head && at.yMin() >= head->y && head->x > at.xMin() + kPanelRadius * scale &&
                       head->x < at.xMax() - kPanelRadius * scale;
    if (above) b.tail->anchoredPosition({(head->x - at.x) / scale, kTailOverlap});
    if (b.tail->gameObject().activeSelf() != above) b.tail->gameObject().SetActive(above);
    if (!b.rect->gameObject().activeSelf()) b.rect->gameObject().SetActive(true);
    _shown.push_back({clip->name(), joined, at});
    if (used == _bubbles.size()) break;
  }
  HideFrom(used);
}

}  // namespace content::kit

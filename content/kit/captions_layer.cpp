#include "content/kit/captions_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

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
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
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
constexpr float kLineSpacing = 1.1f;
// What a line of that spacing takes in the renderer, of the font size (its
// font's own line height is about 1.19 of the size).
constexpr float kLineHeight = 1.32f;
constexpr float kTailWidth = 44;
constexpr float kTailReach = 36;
// Half a face's width, world units (a face is about as tall as wide).
constexpr float kFaceHalfWidth = 0.75f;
constexpr float kPanelRadius = 34;
// The words' rectangle inside the panel's padding: a little room either side
// for a line the renderer draws wider than measured.
constexpr float kTextInset = CaptionsLayer::kPadding * 0.8f;
// The tail starts inside the panel, past its outline and shadow margin.
constexpr float kTailOverlap = 16;

// The layer of the run; a new engine (tests) makes a new one.
Ref<CaptionsLayer> g_layer;
Engine* g_layer_engine = nullptr;

// Advance widths of the renderer's sans font, of the font size, by kind of
// letter; a little generous, so that the renderer never has to wrap a line
// again (it would run out of the bubble).
float LetterEm(uint32_t c) {
  if (c == ' ') return 0.32f;
  if (c < 0x80) {
    if (std::string_view("iljtfr'.,:;!|").find(static_cast<char>(c)) != std::string_view::npos)
      return 0.4f;
    if (c == 'm' || c == 'W') return 1.0f;
    if (c == 'w' || c == 'M') return 0.88f;
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return 0.76f;
    return 0.63f;
  }
  return 0.72f;  // Cyrillic and the rest: wider on the whole
}

}  // namespace

float CaptionsLayer::Em(std::string_view text) {
  float em = 0;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    uint32_t c = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n && i + static_cast<size_t>(k) < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
    em += LetterEm(c);
    i += static_cast<size_t>(n);
  }
  return em;
}

namespace {

enum class TailWay { Down, Left, Right };

// A speech-bubble tail: cream with the house outline on its two slanted
// sides (the open side joins the panel), pointing `way`.
SpritePtr TailSprite(TailWay way) {
  const char* name = way == TailWay::Down   ? "CaptionTailDown"
                     : way == TailWay::Left ? "CaptionTailLeft"
                                            : "CaptionTailRight";
  const std::string key = std::string("Kit/") + name;
  if (auto cached = Resources::Load<Sprite>(key)) return cached;
  constexpr float l = 44, d = 36;  // along the joined side, and the tail's reach
  const bool down = way == TailWay::Down;
  Picture p(static_cast<int>(down ? l : d), static_cast<int>(down ? d : l));
  // Drawn pointing down, then turned: (u along the panel, v away from it).
  auto at = [&](float u, float v) -> Vec2 {
    if (down) return {u, d - v};
    return way == TailWay::Right ? Vec2{v, u} : Vec2{d - v, u};
  };
  p.Fill(Shape::Polygon({at(0, 0), at(l / 2, d), at(l, 0)}), pal::kOutline);
  p.Fill(Shape::Polygon({at(7, 0), at(l / 2, d - 9), at(l - 7, 0)}), pal::kCream);
  SpritePtr sprite = p.ToSprite(name);
  Resources::RegisterAsset<Sprite>(key, sprite);
  return sprite;
}

// Where another character's face is, on screen: a bubble keeps off it, so
// that it is clear who speaks and who listens.
Rect FaceRect(const Camera& camera, const Game::Characters::BrumoFamilyCharacterModel& model) {
  const Vec3 top = Captions::HeadOf(model);
  const Vec3 lo = camera.WorldToScreenPoint(top + Vec3{-kFaceHalfWidth, -2 * kFaceHalfWidth, 0});
  const Vec3 hi = camera.WorldToScreenPoint(top + Vec3{kFaceHalfWidth, 0, 0});
  return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

}  // namespace

std::vector<std::string> CaptionsLayer::Wrap(const std::string& text, float max_em) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    if (!line.empty() && Em(line + " " + word) > max_em) {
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
    lr.offsetMin({kTextInset, kPadding * 0.5f});
    lr.offsetMax({-kTextInset, -kPadding * 0.5f});
    b.text = &label.AddComponent<Text>();
    b.text->fontSize(kFontSize);
    b.text->color(pal::kOutline);
    b.text->alignment(TextAnchor::MiddleCenter);
    b.text->lineSpacing(kLineSpacing);
    b.text->supportRichText(false);
    b.text->raycastTarget(false);

    GameObject& tail = GameObject::Create("Tail", &o.transform());
    b.tail = &RectTransform::Of(tail);
    b.tail->SetAnchors({0, 0}, {0, 0});
    b.tailImage = &tail.AddComponent<Image>();
    b.tailImage->raycastTarget(false);

    GameObject& picture = GameObject::Create("Picture", &o.transform());
    RectTransform& pr = RectTransform::Of(picture);
    pr.SetAnchors({1, 0.5f}, {1, 0.5f});
    pr.pivot({1, 0.5f});
    pr.anchoredPosition({-kPadding * 0.6f, 0});
    pr.sizeDelta({kPicture, kPicture});
    b.picture = &picture.AddComponent<Image>();
    b.picture->preserveAspect(true);
    b.picture->raycastTarget(false);
    picture.SetActive(false);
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
    if (_bubbles[i].rect->gameObject().activeSelf())
      _bubbles[i].rect->gameObject().SetActive(false);
  }
}

void CaptionsLayer::PointTail(Bubble& b, const Rect& at, std::optional<Vec2> head, float scale,
                              float faceHalf) {
  // Down at the head when the bubble is above it, sideways when beside it;
  // none when the bubble had to go elsewhere (it is the narrator's place).
  const float inset = kPanelRadius * scale;
  const float reach = 2 * kGap * scale;  // a tail longer than that points at nothing
  std::optional<TailWay> way;
  // Above the head, straight or to one side: down from the nearest point of
  // the straight bottom edge.
  if (head && at.yMin() >= head->y - inset && at.yMin() <= head->y + reach &&
      head->x > at.xMin() - faceHalf - reach && head->x < at.xMax() + faceHalf + reach)
    way = TailWay::Down;
  else if (head && head->y > at.yMin() && head->y < at.yMax() + inset && head->x >= at.xMax() &&
           head->x <= at.xMax() + faceHalf + reach)
    way = TailWay::Right;
  else if (head && head->y > at.yMin() && head->y < at.yMax() + inset && head->x <= at.xMin() &&
           head->x >= at.xMin() - faceHalf - reach)
    way = TailWay::Left;
  if (b.tail->gameObject().activeSelf() != way.has_value())
    b.tail->gameObject().SetActive(way.has_value());
  if (!way) return;
  b.tailImage->sprite(TailSprite(*way));
  const float h = at.height / scale, w = at.width / scale;
  if (*way == TailWay::Down) {
    b.tail->pivot({0.5f, 1});
    b.tail->sizeDelta({kTailWidth, kTailReach});
    b.tail->anchoredPosition({std::clamp((head->x - at.x) / scale, kPanelRadius + kTailWidth / 2,
                                         w - kPanelRadius - kTailWidth / 2),
                              kTailOverlap});
    return;
  }
  // Level with the face, within the panel's straight side.
  const float y = std::clamp((head->y - at.y) / scale - kTailWidth, kPanelRadius, h - kPanelRadius);
  b.tail->sizeDelta({kTailReach, kTailWidth});
  if (*way == TailWay::Right) {
    b.tail->pivot({0, 0.5f});
    b.tail->anchoredPosition({w - kTailOverlap, y});
  } else {
    b.tail->pivot({1, 0.5f});
    b.tail->anchoredPosition({kTailOverlap, y});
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
  Captions::Sight sight = Captions::Look();
  std::vector<Rect> avoid = std::move(sight.targets);
  for (const Rect& control : sight.controls) avoid.push_back(control);
  // Every face in sight, the speaker's own too (the bubbles are placed by it).
  std::vector<Rect> faces;
  for (auto* model : sight.family) faces.push_back(FaceRect(*camera, *model));
  const CaptionTexts& texts = CaptionTexts::Current();
  const std::optional<Captions::ShownCloud> shownCloud = std::move(sight.cloud);
  const SpritePtr cloud = shownCloud ? shownCloud->picture : nullptr;
  if (shownCloud) avoid.push_back(shownCloud->screen);
  const float pictureWidth = cloud ? kPicture + kPadding * 0.6f : 0;

  size_t used = 0;
  const size_t first = _lines.size() > static_cast<size_t>(kMaxBubbles)
                           ? _lines.size() - static_cast<size_t>(kMaxBubbles)
                           : 0;
  for (size_t i = first; i < _lines.size(); ++i) {
    const Line& line = _lines[i];
    const auto clip = line.sound.Clip();
    const std::string* words = clip ? texts.Find(clip->name()) : nullptr;
    if (!words) continue;
    const std::vector<std::string> wrapped = Wrap(*words, kMaxTextWidth / kFontSize);
    float longest = 0;  // em
    std::string joined;
    for (const std::string& l : wrapped) {
      longest = std::max(longest, Em(l));
      joined += (joined.empty() ? "" : "\n") + l;
    }
    const Vec2 units{longest * kFontSize + 2 * kPadding + pictureWidth,
                     std::max(static_cast<float>(wrapped.size()) * kFontSize * kLineHeight,
                              cloud ? kPicture : 0.0f) +
                         2 * kPadding};
    std::optional<Vec2> head;
    if (line.speaker && line.speaker->isActiveAndEnabled()) {
      const Vec3 p = camera->WorldToScreenPoint(Captions::HeadOf(*line.speaker));
      if (safe.Contains({p.x, p.y})) head = Vec2{p.x, p.y};
    }
    std::vector<Rect> keepOff = avoid;
    for (const Rect& face : faces) keepOff.push_back(face);
    const float faceHalf = std::abs(camera->WorldToScreenPoint({kFaceHalfWidth, 0, 0}).x -
                                    camera->WorldToScreenPoint({0, 0, 0}).x);
    const Game::Captions::CaptionPlace place{units * scale, kGap * scale, faceHalf};
    const Rect at = Game::Captions::PlaceCaption(place, head, safe, keepOff);
    avoid.push_back(at);

    Bubble& b = _bubbles[used++];
    b.rect->anchoredPosition({at.x / scale, at.y / scale});
    b.rect->sizeDelta({at.width / scale, at.height / scale});
    b.text->text(joined);
    b.text->rectTransform().offsetMax({-kTextInset - pictureWidth, -kPadding * 0.5f});
    if (cloud) b.picture->sprite(cloud);
    if (b.picture->gameObject().activeSelf() != (cloud != nullptr))
      b.picture->gameObject().SetActive(cloud != nullptr);
    PointTail(b, at, head, scale, faceHalf);
    if (!b.rect->gameObject().activeSelf()) b.rect->gameObject().SetActive(true);
    _shown.push_back({clip->name(), joined, at, cloud != nullptr});
    if (used == _bubbles.size()) break;
  }
  HideFrom(used);
}

}  // namespace content::kit

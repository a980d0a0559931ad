/*
 * Draws a diagnostic overlay and collects the errors logged while it exists. Waking computes the
 * layout from the screen size, subscribes to the log, the ads and the scene manager, then builds
 * the widgets once. From then on Update drains the lines queued by the log listener, matches the
 * slider to the current time scale, and refreshes the texts once a second or as soon as errors
 * arrive. The queue is the only state shared with the log listener and has its own mutex.
 * Destroying undoes the subscriptions and the time-scale change.
 */
#include "devmenu/test_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ads/kelto_ads.h"
#include "audio/audio_core_bridge.h"
#include "core/service_container.h"
#include "devmenu/menu_widgets.h"
#include "platform/device/device.h"
#include "platform/loop/time.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ui/canvas_constructor.h"

namespace Kelto::DevMenu {
namespace {

// Characters counted as one row when an entry's first line is measured: 120 characters add 120 /
// 55 = 2 rows in portrait, 120 / 110 = 1 in landscape.
constexpr int kPortraitLineLength = 55;
constexpr int kLandscapeLineLength = 110;
constexpr int kStackLines = 3;
constexpr float kGap = 6;
constexpr platform::Color kButton{0.1f, 0.1f, 0.1f, 0.75f};
constexpr platform::Color kErrorsButton{0.6f, 0.1f, 0.1f, 0.85f};
constexpr platform::Color kTrack{1, 1, 1, 0.5f};
constexpr platform::Color kFill{0.3f, 1, 0.3f, 0.9f};
constexpr platform::Color kHandle{1, 1, 1, 1};
constexpr platform::Color kShade{0, 0, 0, 0.88f};
constexpr platform::Color kInfoBack{0, 0, 0, 0.45f};

// A rectangle pinned to the bottom-left of its parent, in pixels.
platform::RectTransform& At(platform::Transform& parent, const std::string& name,
                            platform::Vec2 position, platform::Vec2 size) {
  platform::GameObject& object = platform::GameObject::Create(name, &parent);
  platform::RectTransform& rect = platform::RectTransform::Of(object);
  // With anchors and pivot in the lower left corner, the position is the distance between both
  // lower left corners; a negative y puts the rectangle below its parent's, as the error buttons
  // need.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.pivot({0, 0});
  rect.anchoredPosition(position);
  rect.sizeDelta(size);
  return rect;
}

// The label takes no raycasts, so presses land on the plate, which is also the button's target
// graphic. `label` may be null; otherwise it receives the text, which starts empty for the caller
// to fill.
platform::Button& PlainButton(platform::RectTransform& rect, platform::Color color,
                              platform::Ref<platform::Text>* label, int font) {
  platform::Image& plate = rect.gameObject().AddComponent<platform::Image>();
  plate.color(color);
  platform::Text& text = Widgets::Label(rect.transform(), "Label", "", font);
  text.supportRichText(true);
  if (label) *label = &text;
  platform::Button& button = rect.gameObject().AddComponent<platform::Button>();
  button.targetGraphic(&plate);
  return button;
}

// A whole scale prints without decimals: 2 gives "2", 1.5 gives "1.5". The tolerance also accepts
// floats that miss a whole number by less than 0.001.
std::string ScaleText(float scale) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer,
                std::fabs(scale - std::round(scale)) < 1e-3f ? "%.0f" : "%.1f",
                static_cast<double>(scale));
  return buffer;
}

std::string TwoDigits(long value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02ld", value % 100);
  return buffer;
}

// Blank lines do not use up the limit of further lines: "a", "", "b", "c", "d", "e" becomes "--
// a", " > b", " > c", " > d", and "e" is dropped. Adds the first line's extra rows to
// `*additional`, which must not be null.
std::string FormatError(const std::string& text, int line_length, int* additional) {
  std::string out;
  size_t start = 0;
  int extra = 0;
  bool first = true;
  // The "<=" lets an empty text run once and still give a "-- " entry; after the last line `start`
  // is past the size and the loop ends.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (first) {
      out += "-- " + line + "\n";
      *additional += static_cast<int>(line.size()) / std::max(1, line_length);
      first = false;
    } else if (!line.empty() && extra < kStackLines) {
      out += " > " + line + "\n";
      ++extra;
    }
    start = end + 1;
  }
  return out + "\n";
}

}  // namespace

// Moves the overlay with the pointer that drags its main button.
class OverlayDrag : public platform::Component,
                    public platform::IBeginDragHandler,
                    public platform::IDragHandler,
                    public platform::IEndDragHandler {
 public:
  platform::Ref<TestHelper> helper;

  void OnBeginDrag(const platform::PointerEventData&) override {
    if (helper) helper->dragged_ = true;
  }
  void OnDrag(const platform::PointerEventData& data) override {
    if (!helper || !helper->panel_) return;
    // Moves the panel, not the dragged button, so the slider and the error buttons come along. The
    // pointer's pixels can be added directly because the canvas has one unit per pixel.
    helper->panel_->anchoredPosition(helper->panel_->anchoredPosition() + data.delta);
  }
  // After the click of the same release, so that a drag is not also a press.
  void OnEndDrag(const platform::PointerEventData&) override {
    if (helper) helper->dragged_ = false;
  }
};

void TestHelper::OnAgentAwake() {
  const int w = platform::Device::screenWidth();
  const int h = platform::Device::screenHeight();
  maxLogLineCount = h > w ? kPortraitLineLength : kLandscapeLineLength;
  const float longer = static_cast<float>(std::max(w, h));
  const float shorter = static_cast<float>(std::min(w, h));
  // Measured on the longer and shorter side, so both orientations give the same button: 124.8 by
  // 64.8 for 1080x1920 and for 1920x1080.
  const platform::Vec2 button{0.065f * longer, 0.06f * shorter};
  // The button's top edge lies at half the screen height: on a 1920 high screen y is 960 - 64.8 =
  // 895.2.
  mainBtnRect = platform::Rect(0.01f * static_cast<float>(w),
                               0.5f * static_cast<float>(h) - button.y, button.x, button.y);
  systemInfoRect = platform::Rect(5, 0.5f * static_cast<float>(h), 0.5f * static_cast<float>(w),
                                  0.5f * static_cast<float>(h));
  // An overlay created in the middle of a scene counts that scene's seconds from here.
  scene_started_ = platform::Time::unscaledTimeAsDouble();

  sink_ = std::make_shared<Sink>();
  // The listener holds the sink weakly, so the reset in OnAgentDestroy ends the collecting even
  // for a callback that is about to start.
  std::weak_ptr<Sink> weak = sink_;
  listener_ = platform::Log::AddListener([weak](const platform::LogLine& line) {
    // Warnings and information lines are not the overlay's business.
    if (line.level != platform::LogLevel::Error && line.level != platform::LogLevel::Exception)
      return;
    // The local shared pointer outlives the lock, so the mutex is unlocked before the sink can be
    // freed.
    if (auto sink = weak.lock()) {
      std::lock_guard<std::mutex> lock(sink->mutex);
      sink->lines.push_back(line.text);
    }
  });
  KeltoAds::OnFullscreenVisibilityChanged() +=
      platform::Bind<void(bool)>(this, &TestHelper::OnFullscreenVisibility);
  platform::SceneManager::Get().activeSceneChanged +=
      platform::Bind<void(platform::Scene*, platform::Scene*)>(this, &TestHelper::OnActiveScene);
  // Build reads the rectangles computed above, and Refresh writes into the widgets that Build
  // creates, so this order must stay.
  Build();
  Refresh();
}

void TestHelper::OnAgentDestroy() {
  platform::Log::RemoveListener(listener_);
  sink_.reset();
  KeltoAds::OnFullscreenVisibilityChanged() -=
      platform::Bind<void(bool)>(this, &TestHelper::OnFullscreenVisibility);
  platform::SceneManager::Get().activeSceneChanged -=
      platform::Bind<void(platform::Scene*, platform::Scene*)>(this, &TestHelper::OnActiveScene);
  // Without a change through SetTimeScale neither the clock nor the audio was touched, and there
  // is nothing to give back.
  if (firstChange) {
    if (platform::Time::timeScale() == set_time_scale_)
      platform::Time::timeScale(found_time_scale_);
    AudioCoreBridge::ChangeHandleTimeScaleForAudio(false);
  }
  if (canvas_) platform::Destroy(canvas_.get());
}

void TestHelper::Build() {
  platform::RectTransform* root = nullptr;
  platform::Canvas& canvas = CanvasConstructor::CreateCanvas(
      "TestHelper", platform::RenderMode::ScreenSpaceOverlay, &root);
  canvas.sortingOrder(kSortingOrder);
  // One canvas unit per pixel, because the sizes below come from the device's pixel dimensions.
  root->gameObject().GetComponent<platform::CanvasScaler>()->uiScaleMode(
      platform::CanvasScaler::ScaleMode::ConstantPixelSize);
  root->transform().SetParent(&gameObject().transform(), false);
  canvas_ = &root->gameObject();
  platform::Transform& top = root->transform();
  const platform::Vec2 size{mainBtnRect.width, mainBtnRect.height};
  // A 64.8 high button gives font 32, and the smaller labels at two thirds get 21. The minimum of
  // 8 applies before the two thirds are taken.
  const int font = std::max(8, static_cast<int>(size.y * 0.5f));
  // The callbacks below copy this reference and test it, so one that fires after the overlay is
  // gone does nothing.
  platform::Ref<TestHelper> me(this);

  // The information area, top left.
  platform::GameObject& info = platform::GameObject::Create("Information", &top);
  platform::RectTransform& info_rect = platform::RectTransform::Of(info);
  info_rect.SetAnchors({0, 1}, {0, 1});
  info_rect.pivot({0, 1});
  info_rect.anchoredPosition({systemInfoRect.x, 0});
  // Room for the three rows that Refresh writes: font 32 gives 115.2 pixels for text of size 21.
  info_rect.sizeDelta({systemInfoRect.width, static_cast<float>(font) * 3.6f});
  platform::Image& info_back = info.AddComponent<platform::Image>();
  info_back.color(kInfoBack);
  // Presses on the information area go through to what lies beneath.
  info_back.raycastTarget(false);
  platform::Text& info_text =
      Widgets::Label(info.transform(), "Text", "", font * 2 / 3, platform::TextAnchor::UpperLeft);
  info_text.outlineWidth(1);
  info_ = &info_text;

  panel_ = &At(top, "Panel", {mainBtnRect.x, mainBtnRect.y}, size);
  platform::Transform& panel = panel_->transform();

  platform::RectTransform& main = At(panel, "Main button", {0, 0}, size);
  main_button_ = &PlainButton(main, kButton, &main_label_, font);
  main_button_->onClick += [me] {
    if (me) me->OnMainButton();
  };
  main.gameObject().AddComponent<OverlayDrag>().helper = me;

  // The open part: the time-scale slider and its label, right of the button.
  platform::RectTransform& open_part = At(panel, "Open", {0, 0}, size);
  open_part_ = &open_part.gameObject();
  const float slider_x = size.x + kGap;
  platform::RectTransform& label_rect = At(open_part.transform(), "Scale label",
                                           {slider_x, size.y * 0.5f}, {3 * size.x, size.y * 0.5f});
  scale_label_ = &Widgets::Label(label_rect.transform(), "Text", "", font * 2 / 3,
                                 platform::TextAnchor::MiddleLeft);
  scale_label_->outlineWidth(1);
  platform::RectTransform& slider_rect =
      At(open_part.transform(), "Time scale", {slider_x, 0}, {3 * size.x, size.y * 0.5f});
  slider_rect.gameObject().AddComponent<platform::Image>().color(kTrack);
  platform::RectTransform& fill = Widgets::Stretched(slider_rect.transform(), "Fill");
  platform::Image& fill_image = fill.gameObject().AddComponent<platform::Image>();
  fill_image.color(kFill);
  // Fill and handle ignore raycasts, so a press lands on the track image, which sits on the
  // slider's own object.
  fill_image.raycastTarget(false);
  platform::RectTransform& handle = Widgets::Stretched(slider_rect.transform(), "Handle");
  handle.sizeDelta({size.y * 0.3f, 0});
  platform::Image& handle_image = handle.gameObject().AddComponent<platform::Image>();
  handle_image.color(kHandle);
  handle_image.raycastTarget(false);
  auto& slider = slider_rect.gameObject().AddComponent<platform::Slider>();
  slider.minValue(0);
  // The slider counts steps, not scale: it runs from 0 to 3 / 0.5 = 6, and position 3 means scale
  // 1.5.
  slider.maxValue(kMaxTimeScale / kTimeScaleStep);
  slider.wholeNumbers(true);
  slider.fillRect(&fill);
  slider.handleRect(&handle);
  // Shows the current scale without calling SetTimeScale, which would count it as the first change
  // and switch the audio over.
  slider.SetValueWithoutNotify(platform::Time::timeScale() / kTimeScaleStep);
  slider.onValueChanged += [me](float steps) {
    if (me) me->SetTimeScale(steps * kTimeScaleStep);
  };
  slider_ = &slider;

  // The errors' buttons, below the main button; shown once there are errors.
  platform::RectTransform& errors = At(panel, "Errors", {0, -size.y - kGap}, {2 * size.x, size.y});
  errors_button_ = &PlainButton(errors, kErrorsButton, &errors_label_, font * 2 / 3);
  errors_button_->onClick += [me] {
    if (me) me->OpenErrorsLog(true);
  };
  platform::RectTransform& copy =
      At(panel, "Copy", {2 * size.x + kGap, -size.y - kGap}, {2 * size.x, size.y});
  platform::Ref<platform::Text> copy_label;
  copy_button_ = &PlainButton(copy, kButton, &copy_label, font * 2 / 3);
  // This text stays fixed, so its label needs no member; Refresh rewrites the other one.
  copy_label->text("Click to copy");
  copy_button_->onClick += [me] {
    if (me) me->CopyErrors();
  };

  // The error log over the whole screen; it takes every press while open.
  platform::RectTransform& view = Widgets::Stretched(top, "Errors log");
  view.gameObject().AddComponent<platform::Image>().color(kShade);
  auto& scroll = view.gameObject().AddComponent<platform::ScrollRect>();
  scroll.horizontal(false);
  scroll.movementType(platform::ScrollRect::MovementType::Clamped);
  platform::GameObject& content = platform::GameObject::Create("Content", &view.transform());
  platform::RectTransform& content_rect = platform::RectTransform::Of(content);
  content_rect.SetAnchors({0, 1}, {1, 1});
  content_rect.pivot({0.5f, 1});
  // The width is relative to the stretched anchors: -20 leaves 10 pixels free on each side.
  // OpenErrorsLog sets the height again for the actual text.
  content_rect.sizeDelta({-20, static_cast<float>(platform::Device::screenHeight())});
  scroll.content(&content_rect);
  errors_text_ = &Widgets::Label(content.transform(), "Text", "", font * 2 / 3,
                                 platform::TextAnchor::UpperLeft);
  // Logged text may contain angle brackets; they are to appear as written, not act as formatting.
  errors_text_->supportRichText(false);
  platform::Button& close = view.gameObject().AddComponent<platform::Button>();
  close.onClick += [me] {
    if (me) me->OpenErrorsLog(false);
  };
  errors_view_ = &close;
  view.gameObject().SetActive(false);
}

std::string TestHelper::errorsList() const {
  std::string out;
  for (const std::string& e : errors_) out += e;
  return out;
}

void TestHelper::OnMainButton() {
  if (dragged_) return;
  SetOpen(!open);
}

void TestHelper::SetOpen(bool value) {
  open = value;
  Refresh();
}

void TestHelper::OpenErrorsLog(bool value) {
  // A request to open without any errors leaves the log closed.
  openErrorsLog = value && errorsCount > 0;
  if (!errors_view_) return;
  if (openErrorsLog && errors_text_) {
    const std::string list = errorsList();
    // The text is taken at the moment of opening; Refresh does not touch it.
    errors_text_->text(list);
    // Every line, and the lines long ones wrap into, one line skip each.
    const int lines =
        static_cast<int>(std::count(list.begin(), list.end(), '\n')) + additionalLine + 1;
    const float skip = static_cast<float>(errors_text_->fontSize()) * 1.2f;
    // At least the screen's height, more for a long list: 200 line breaks at font 21 give 201 *
    // 25.2 + 20 = 5085.2 pixels.
    const float height = std::max(static_cast<float>(platform::Device::screenHeight()),
                                  static_cast<float>(lines) * skip + 20);
    // The label is stretched over its parent, the scroll content, so resizing the parent resizes
    // the text area too.
    if (auto* content = errors_text_->gameObject().transform().parent())
      if (auto* rect = content->gameObject().GetComponent<platform::RectTransform>())
        rect->sizeDelta({-20, height});
  }
  errors_view_->gameObject().SetActive(openErrorsLog);
}

void TestHelper::CopyErrors() {
  platform::Device::SetClipboardText(errorsList());
}

void TestHelper::SetTimeScale(float scale) {
  scale = std::clamp(scale, 0.0f, kMaxTimeScale);
  if (!firstChange) {
    firstChange = true;
    // Recorded once, before the first write. Recording it again on a later change would make a
    // scale tried in the test the one given back.
    found_time_scale_ = platform::Time::timeScale();
    AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
  }
  platform::Time::timeScale(scale);
  // Read back instead of copied from `scale`, so that the exact comparison in OnAgentDestroy holds
  // even if the clock adjusts what it is given.
  set_time_scale_ = platform::Time::timeScale();
  // Without notification, because the slider's change callback calls this method.
  if (slider_) slider_->SetValueWithoutNotify(scale / kTimeScaleStep);
  Refresh();
}

void TestHelper::OnFullscreenVisibility(bool visible) {
  // Only the appearing counts, so one show and hide adds 1.
  if (visible) ++interShownCount;
}

void TestHelper::OnActiveScene(platform::Scene*, platform::Scene*) {
  // Unscaled time keeps the scene's seconds real while the slider slows or stops the game.
  scene_started_ = platform::Time::unscaledTimeAsDouble();
}

bool TestHelper::TakePending() {
  std::vector<std::string> lines;
  {
    std::lock_guard<std::mutex> lock(sink_->mutex);
    // The swap keeps the lock short: threads that log do not wait for the formatting below.
    // `sink_` must be set, which Update checks before the call.
    lines.swap(sink_->lines);
  }
  for (const std::string& line : lines) {
    ++errorsCount;
    // Lines come in logging order and each goes to the front. The 101st error pushes out the
    // oldest entry, while the count reaches 101.
    errors_.push_front(FormatError(line, maxLogLineCount, &additionalLine));
    if (errors_.size() > kMaxErrors) errors_.pop_back();
  }
  return !lines.empty();
}

void TestHelper::Refresh() {
  const double now = platform::Time::unscaledTimeAsDouble();
  const long played = static_cast<long>(now);
  std::string fps = std::to_string(lastFPS);
  // 14 is red, 15 to 49 orange, and from 50 on the number stays plain.
  if (lastFPS < 15) {
    fps = "<color=red>" + fps + "</color>";
  } else if (lastFPS < 50) {
    fps = "<color=orange>" + fps + "</color>";
  }
  platform::Scene* scene = platform::SceneManager::Get().activeScene();
  // Without an active scene the name is empty. Minutes are not split into hours: 3725 seconds
  // print as 62:05.
  totalSystemInfo = "Scene: <b>" + (scene ? scene->name() : std::string()) +
                    "</b> : " + std::to_string(static_cast<long>(now - scene_started_)) + " sec\n" +
                    "Inter count " + std::to_string(interShownCount) + "\n" +
                    "Time: " + TwoDigits(played / 60) + ":" + TwoDigits(played % 60) +
                    " FPS: " + fps;
  if (info_) {
    info_->text(totalSystemInfo);
    // The parent is the backing panel, so text and background hide together.
    info_->transform().parent()->gameObject().SetActive(open);
  }
  if (main_label_) main_label_->text(open ? "Hide" : std::to_string(lastFPS));
  if (open_part_) open_part_->SetActive(open);
  if (scale_label_)
    scale_label_->text("<b>Scale x" + ScaleText(platform::Time::timeScale()) + "</b>");
  const bool errors = errorsCount > 0;
  if (errors_button_) {
    errors_button_->gameObject().SetActive(errors);
    if (errors_label_) errors_label_->text("ERRORS: " + std::to_string(errorsCount));
  }
  if (copy_button_) copy_button_->gameObject().SetActive(errors);
}

void TestHelper::Update() {
  const bool new_errors = sink_ && TakePending();
  // Others set the time scale too (the menu's closing, the pause): the
  // slider shows the scale there is.
  const float steps = platform::Time::timeScale() / kTimeScaleStep;
  // The cap matters for scales beyond the slider: scale 4 is 8 steps but the slider stops at 6,
  // and without it the two would differ on every frame.
  if (slider_ && slider_->value() != std::min(steps, slider_->maxValue())) {
    slider_->SetValueWithoutNotify(steps);
    if (scale_label_)
      scale_label_->text("<b>Scale x" + ScaleText(platform::Time::timeScale()) + "</b>");
  }
  const double now = platform::Time::unscaledTimeAsDouble();
  if (now >= nextUpdateTime) {
    // Timed on the unscaled clock, so the overlay goes on refreshing at time scale 0.
    nextUpdateTime = now + 1;
    const float dt = platform::Time::unscaledDeltaTime();
    // The rate of this one frame, not an average: 0.016 seconds give 62. A zero delta gives 0
    // instead of a division by zero.
    lastFPS = dt > 0 ? static_cast<int>(1.0f / dt) : 0;
    Refresh();
  } else if (new_errors) {
    // New errors show at once and leave the one-second timer as it is.
    Refresh();
  }
}

}  // namespace Kelto::DevMenu

/*
 * Builds the developer menu in stages and closes it into another scene. Create lays out the scroll
 * view and a loading cover at once; Update then runs one numbered step per call, and height_
 * carries the bottom edge of the content from each step to the next. The extension list taken in
 * step 1 serves the later steps and the closing calls. Extension calls go through CallGuarded, so
 * a standard exception from one is logged and the rest still run. Both ways of closing meet in
 * CloseTo, which closing_ keeps from running twice.
 */
#include "devmenu/hidden_window.h"

#include <algorithm>
#include <string>

#include "audio/audio_controller_base.h"
#include "audio/vibration.h"
#include "core/catched_exception.h"
#include "core/const_settings.h"
#include "core/kelto_debug.h"
#include "core/kelto_settings.h"
#include "devmenu/hidden_information.h"
#include "devmenu/menu_widgets.h"
#include "devmenu/test_helper.h"
#include "platform/device/device.h"
#include "platform/loop/engine.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/canvas_constructor.h"

namespace Kelto::DevMenu {
namespace {

using Entry = HiddenMenuExtensions::Entry;
using Kind = HiddenMenuExtension;

constexpr int kSortingOrder = 0;
constexpr platform::Color kBackground{0, 0.208f, 0.208f, 1};
constexpr platform::Color kTrack{1, 1, 1, 0.7f};
constexpr platform::Color kHandle{0.63f, 1, 0.63f, 1};
constexpr platform::Color kLoading{0.6f, 0.6f, 0.6f, 0.7f};
constexpr platform::Color kProgress{0.3f, 1, 0.3f, 1};
constexpr platform::Color kOutline{0, 0, 0, 0.8f};
constexpr float kProgressHeight = 70;
// The ends of the progress bar, as shares of the cover's width.
constexpr float kProgressFrom = 0.1f;
constexpr float kProgressTo = 0.9f;
constexpr float kTopMargin = 5;
constexpr int kInfoFontSize = 20;
// A font's line skip is about 1.2 of its size: this keeps a line 30 high.
constexpr float kInfoLineSpacing = 1.25f;
constexpr int kRowSpacing = 6;
constexpr int kRowPaddingX = 6;
constexpr int kRowPaddingY = 8;

// Pins `rect` to the top of its parent across the whole width.
void PinTop(platform::RectTransform& rect, float top, float height) {
  // Both anchors lie on the top edge, so `top` counts downwards and is negated below: top 5 and
  // height 60 cover 5 to 65 under the parent's edge.
  rect.SetAnchors({0, 1}, {1, 1});
  rect.pivot({0.5f, 1});
  rect.anchoredPosition({0, -top});
  rect.sizeDelta({0, height});
}

// Counts line breaks plus one, so "a\nb" gives 2 and an empty text gives 1. Lines wrapped by the
// layout are not counted.
int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// Draws the scroll bar from the scroll view: shown only while the content
// is taller than the view, the handle's length the visible share.
class MenuScrollbar : public platform::Component {
 public:
  platform::Ref<platform::ScrollRect> scroll;
  platform::Ref<platform::RectTransform> track;
  platform::Ref<platform::RectTransform> handle;

  void LateUpdate() override {
    // The parts are held by references that are tested on each pass, since they can be destroyed
    // before this component.
    if (!scroll || !track || !handle || !scroll->content()) return;
    const float view = scroll->gameObject().GetComponent<platform::RectTransform>()->size().y;
    const float content = scroll->content()->size().y;
    // The half unit of slack keeps rounding differences from showing a bar when the content just
    // fits.
    const bool needed = content > view + 0.5f;
    track->gameObject().SetActive(needed);
    if (!needed) return;
    // A view of 600 over content of 2400 gives a share of 0.25. The lower bound of 0.05 keeps the
    // handle visible on very long content.
    const float share = std::clamp(view / content, 0.05f, 1.0f);
    const float position = std::clamp(scroll->verticalNormalizedPosition(), 0.0f, 1.0f);
    // The handle travels over what its own length leaves free. With a share of 0.25, position 1
    // puts it at 0.75 to 1 and position 0 at 0 to 0.25.
    const float low = (1 - share) * position;
    handle->SetAnchors({0, low}, {1, low + share});
    handle->offsetMin({0, 0});
    handle->offsetMax({0, 0});
  }
};

// Adds one line of the standard height that lays its children out side by side. The vertical
// padding is taken out of that height, so it does not make the line taller.
platform::HorizontalLayoutGroup& NewRow(platform::RectTransform& lines, const std::string& name) {
  platform::RectTransform& line = HiddenWindow::AddLine(lines, name);
  auto& row = line.gameObject().AddComponent<platform::HorizontalLayoutGroup>();
  row.padding({kRowPaddingX, kRowPaddingX, kRowPaddingY, kRowPaddingY});
  row.spacing(kRowSpacing);
  row.childControlWidth(true);
  row.childControlHeight(true);
  return row;
}

int ChildCount(platform::Transform& t) {
  return static_cast<int>(t.childCount());
}

// Returns true only if `f` ran to its end, so callers can drop a partial result. It catches what
// derives from std::exception; anything else thrown passes through.
template <class F>
bool CallGuarded(const Entry& entry, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    LogExtensionFailure(entry, e);
  }
  return false;
}

}  // namespace

void LogExtensionFailure(const Entry& entry, const std::exception& e) {
  // The kind and target are put in the message because the exception text alone need not tell
  // which extension threw.
  CatchedException::Log("Hidden menu attach " + std::string(ToString(entry.kind)) +
                            " extension failed. Target: " + entry.target,
                        e);
}

HiddenWindow& HiddenWindow::Create(std::string backToSceneName) {
  platform::RectTransform& canvas = Widgets::Canvas("HiddenMenuCanvas", kSortingOrder);
  platform::RectTransform& root = Widgets::Stretched(canvas.transform(), kObjectName);
  HiddenWindow& window = root.gameObject().AddComponent<HiddenWindow>();
  window.backToSceneName = std::move(backToSceneName);
  // Remembered so that CloseTo can put it back, whatever the time scale was set to while the menu
  // was open.
  window.found_time_scale_ = platform::Time::timeScale();
  window.BuildFrame();
  return window;
}

void HiddenWindow::BuildFrame() {
  platform::RectTransform& root = *gameObject().GetComponent<platform::RectTransform>();
  const float canvas_height = root.size().y;
  // At least 1, because both screen sizes are used as divisors below.
  const float screen_w = static_cast<float>(std::max(1, platform::Device::screenWidth()));
  const float screen_h = static_cast<float>(std::max(1, platform::Device::screenHeight()));
  const platform::Rect safe = platform::Device::safeArea();
  // The safe area is measured from the bottom edge. For a screen 2000 high with y 60 and height
  // 1840, the inset at the top is 100; on a canvas 1000 high that becomes an offset of 50, and the
  // content starts at 55.
  const float top_inset = screen_h - (safe.y + safe.height);
  safeAreaTopOffset = canvas_height * (top_inset / screen_h);
  height_ = safeAreaTopOffset + kTopMargin;

  Widgets::Panel(root.transform(), "Main", kBackground);

  platform::RectTransform& scroll_rect = Widgets::Stretched(root.transform(), "Scroll");
  // Only the sides are cut to the safe area. The top inset is part of the starting height instead,
  // so it scrolls away with the content.
  scroll_rect.SetAnchors({safe.x / screen_w, 0}, {(safe.x + safe.width) / screen_w, 1});
  // A clear graphic over the view, so that a drag anywhere scrolls.
  scroll_rect.gameObject().AddComponent<platform::Image>().color({0, 0, 0, 0});
  auto& scroll = scroll_rect.gameObject().AddComponent<platform::ScrollRect>();
  scroll.horizontal(false);
  scroll.movementType(platform::ScrollRect::MovementType::Clamped);

  platform::GameObject& content = platform::GameObject::Create("Content", &scroll_rect.transform());
  platform::RectTransform& content_rect = platform::RectTransform::Of(content);
  content_rect.SetAnchors({0, 1}, {1, 1});
  content_rect.pivot({0.5f, 1});
  // Works together with SetContentHeight, which makes the content narrower by the whole offset.
  // Moved left by half of it, the content keeps its left edge and leaves the strip on the right
  // free for the scroll bar.
  content_rect.anchoredPosition({-rightScrollOffset / 2, 0});
  scroll.content(&content_rect);
  mainContentTran = &content_rect;
  mainScrollRect = &scroll;

  platform::GameObject& bar = platform::GameObject::Create("Scrollbar", &scroll_rect.transform());
  platform::RectTransform& bar_rect = platform::RectTransform::Of(bar);
  bar_rect.SetAnchors({1, 0}, {1, 1});
  bar_rect.pivot({1, 0.5f});
  bar_rect.sizeDelta({rightScrollOffset, 0});
  bar.AddComponent<platform::Image>().color(kTrack);
  platform::Image& handle = Widgets::Panel(bar.transform(), "Handle", kHandle);
  // Placed on the window's object and not on the bar, because it switches the bar's object off and
  // must still be able to switch it on again.
  auto& drawer = gameObject().AddComponent<MenuScrollbar>();
  drawer.scroll = &scroll;
  drawer.track = &bar_rect;
  drawer.handle = handle.gameObject().GetComponent<platform::RectTransform>();

  // This cover stays until step 4 destroys it.
  platform::Image& loading = Widgets::Panel(root.transform(), "Loading", kLoading);
  loading_ = loading.gameObject().GetComponent<platform::RectTransform>();
  platform::GameObject& progress = platform::GameObject::Create("Progress", &loading.transform());
  platform::RectTransform& progress_rect = platform::RectTransform::Of(progress);
  progress_rect.pivot({0, 0.5f});
  progress.AddComponent<platform::Image>().color(kProgress);
  loadProgressRect = &progress_rect;
  SetProgress(0.125f);
  SetContentHeight(height_);
  // Set last: Update does nothing until this is at least 1, so no step meets a half-built frame.
  step_ = 1;
}

void HiddenWindow::SetProgress(float progress) {
  progress_ = progress;
  if (!loadProgressRect) return;
  // Maps 0 to 1 onto the span between the two ends: 0.125 puts the right end at 0.2, 0.5 puts it
  // at 0.5, and 1 at 0.9.
  const float right = kProgressFrom + (kProgressTo - kProgressFrom) * progress;
  loadProgressRect->SetAnchors({kProgressFrom, 0.5f}, {right, 0.5f});
  loadProgressRect->sizeDelta({0, kProgressHeight});
  loadProgressRect->anchoredPosition({0, 0});
}

void HiddenWindow::SetContentHeight(float height) {
  height_ = height;
  // The negative width is relative to the stretched anchors: the parent's width less the scroll
  // bar's strip.
  if (mainContentTran) mainContentTran->sizeDelta({-rightScrollOffset, height});
}

void HiddenWindow::Update() {
  // One step per call lets the progress bar move between them. The counter is raised before the
  // step's body runs, so a step that throws is not repeated.
  if (step_ >= 1 && step_ <= kLastStep) Step(step_++);
}

void HiddenWindow::Step(int step) {
  switch (step) {
    case 1:
      // Must come first, since the later steps and CloseTo read this list. Extensions registered
      // after this point do not appear in this window.
      extensions = HiddenMenuExtensions::Collect();
      SetProgress(0.4f);
      break;
    case 2:
      // Each part gets the current bottom edge and returns the new one, so the order of the steps
      // is the order on the screen.
      SetContentHeight(AddInformation(height_));
      SetProgress(0.5f);
      break;
    case 3:
      SetContentHeight(AddControlLines(height_));
      SetProgress(0.7f);
      break;
    case 4:
      SetContentHeight(AddBlocks(height_));
      SetProgress(1);
      // Removed only now, when all parts have been added.
      if (loading_) platform::Destroy(&loading_->gameObject());
      loading_.Reset();
      break;
    default:
      break;
  }
}

// Joins the fixed facts with what the BuildInfo extensions append. Each extension works on a copy
// of the text so far, and the copy replaces the text only if the call succeeds.
std::string HiddenWindow::InformationText(const std::vector<Entry>& extensions) {
  using platform::Device;
  const platform::SystemInfo& info = Device::systemInfo();
  const KeltoSettingsData& settings = KeltoSettings::settings();
  std::string text = Device::identifier() + ": <b>" + Device::version() + "</b>\n";
  text += std::string("<b>") + platform::kEngineName + " " + platform::kEngineVersion + "</b>" +
          " Prototype: <b>" + std::string(ConstSettings::version) + "</b>\n";
  text += "Core: " + std::to_string(info.processorCount) + "x" +
          std::to_string(info.processorFrequency) + "hz " + info.operatingSystem +
          " RAM: " + std::to_string(info.systemMemorySize) +
          " GPU: " + std::to_string(info.graphicsMemorySize) + "\n";
  std::string languages;
  for (Language l : settings.available_languages)
    languages += (languages.empty() ? "" : ", ") + std::string(ToString(l));
  // std::to_string writes six decimals, so 0.5 becomes "0.500000" and the first four characters
  // give "0.50".
  text += "Settings: first scene <b>" + settings.first_scene_name + "</b>, fade " +
          std::to_string(settings.transition_duration).substr(0, 4) + " s, languages " + languages +
          "\n";
  for (const Entry& e : extensions) {
    if (e.kind != Kind::BuildInfo) continue;
    // What a failing extension appended before it threw stays out.
    std::string part = text;
    // Asking for this type fits the kind, because Add accepts only a callable with the kind's own
    // signature.
    if (CallGuarded(e, [&] { std::get<HiddenMenuExtensions::TextCall>(e.call)(part); }))
      text = std::move(part);
  }
  // A final line break would count as one more, empty line in LineCount and leave a gap under the
  // text.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

float HiddenWindow::AddInformation(float top) {
  const std::string text = InformationText(extensions);
  // The height comes from the number of line breaks, not from the laid-out text, so it is known
  // before the label exists.
  const float height = kInfoLineHeight * static_cast<float>(LineCount(text));
  platform::GameObject& object =
      platform::GameObject::Create("Information", &mainContentTran->transform());
  PinTop(platform::RectTransform::Of(object), top, height);
  auto& label = object.AddComponent<platform::Text>();
  label.text(text);
  label.fontSize(kInfoFontSize);
  label.lineSpacing(kInfoLineSpacing);
  label.alignment(platform::TextAnchor::MiddleCenter);
  label.color({1, 1, 1, 1});
  label.outlineColor(kOutline);
  label.outlineWidth(1.5f);
  // Lets a drag that starts on the text reach the scroll view's graphic behind it.
  label.raycastTarget(false);
  return top + height;
}

platform::RectTransform& HiddenWindow::AddLine(platform::RectTransform& lines,
                                               const std::string& name) {
  platform::GameObject& line = platform::GameObject::Create(name, &lines.transform());
  platform::RectTransform& rect = platform::RectTransform::Of(line);
  // The height is fixed here because the column in AddControlLines leaves it alone, and that
  // method computes the total from this same constant. The width of 0 is replaced by the column.
  rect.sizeDelta({0, singleControllLineHeight});
  return rect;
}

void HiddenWindow::AddFirstRow(platform::RectTransform& lines) {
  platform::Transform& row = NewRow(lines, "Row 1").transform();
  platform::Ref<HiddenWindow> me(this);
  const auto& rate = HiddenMenuExtensions::rateApp();
  platform::Button& rate_button = CanvasConstructor::AddButton(row, "Rate app", [] {
    if (const auto& launch = HiddenMenuExtensions::rateApp()) launch();
  });
  // Decided once, when the row is built. The press reads the registry again, so it does nothing if
  // the launch has been cleared since.
  rate_button.interactable(static_cast<bool>(rate));
  CanvasConstructor::AddToggle(row, "Test Helper", TestHelper::Instance() != nullptr, [](bool on) {
    if (on) {
      TestHelper::CheckAgent();
    } else if (TestHelper* helper = TestHelper::Instance()) {
      // Passes the component and not its game object, so other components on that object stay.
      platform::Destroy(helper);
    }
  });
  CanvasConstructor::AddButton(row, "Clear data", [me] {
    if (me) me->ClearData();
  });
  CanvasConstructor::AddButton(row, "Close", [me] {
    if (me) me->Close();
  });
}

float HiddenWindow::AddControlLines(float top) {
  platform::GameObject& object =
      platform::GameObject::Create("Controls", &mainContentTran->transform());
  platform::RectTransform& lines = platform::RectTransform::Of(object);
  auto& column = object.AddComponent<platform::VerticalLayoutGroup>();
  column.childControlWidth(true);
  // The column sets the widths but not the heights, so each line keeps the height AddLine gave it.
  column.childControlHeight(false);
  column.childForceExpandHeight(false);

  AddFirstRow(lines);
  // Starts at 1 for the row just added.
  int line_count = 1;

  // A square screen counts as landscape.
  const bool portrait = platform::Device::screenHeight() > platform::Device::screenWidth();
  const int per_row = portrait ? kRowPortrait : kRowLandscape;
  platform::Transform* row = nullptr;
  for (const Entry& e : extensions) {
    if (e.kind != Kind::Utility) continue;
    // Counts the controls really present, not the extensions called. With 3 per row, five
    // extensions adding one control each fill a row of 3 and a row of 2, and one spacer completes
    // the second. An extension that adds nothing uses no place.
    if (!row || ChildCount(*row) >= per_row) {
      row = &NewRow(lines, "Row " + std::to_string(line_count + 1)).transform();
      ++line_count;
    }
    platform::RectTransform& row_rect = *row->gameObject().GetComponent<platform::RectTransform>();
    CallGuarded(e, [&] { std::get<HiddenMenuExtensions::RectCall>(e.call)(row_rect); });
  }
  // Empty places keep the last row's controls as wide as the others.
  if (row && ChildCount(*row) > 0)
    while (ChildCount(*row) < per_row) Widgets::Stretched(*row, "Spacer");

  // Each subscriber is allotted one line, whatever it adds to the list.
  line_count += static_cast<int>(HiddenInformation::onCreateGUI().Count());
  HiddenInformation::onCreateGUI().Invoke(lines);
  for (const Entry& e : extensions) {
    if (e.kind != Kind::GUILine) continue;
    CallGuarded(e, [&] { std::get<HiddenMenuExtensions::RectCall>(e.call)(lines); });
    // Counted even when the call failed, so every GUILine extension takes one line of the height.
    ++line_count;
  }
  const float height = singleControllLineHeight * static_cast<float>(line_count);
  // Possible only now, because the height depends on the number of lines added above.
  PinTop(lines, top, height);
  return top + height;
}

// Stacks the blocks under the controls, each starting where the one before it ended.
float HiddenWindow::AddBlocks(float top) {
  float height = top;
  for (const Entry& e : extensions) {
    if (e.kind != Kind::GUIBlock) continue;
    // Begins at the current height and is used only after a successful call, so a block that
    // throws moves nothing. From 300, a block returning 450 starts the next at 450; a smaller
    // result such as 100 would leave it at 450.
    float next = height;
    if (CallGuarded(e, [&] {
          next = std::get<HiddenMenuExtensions::BlockCall>(e.call)(*mainContentTran, height);
        }))
      height = std::max(height, next);
  }
  return height;
}

void HiddenWindow::Close() {
  CloseTo(backToSceneName);
}

void HiddenWindow::ClearData() {
  if (closing_) return;
  // Done before CloseTo calls the OnClosed extensions, so anything they write to the store comes
  // after the deletion.
  platform::Prefs::DeleteAll();
  platform::Prefs::Save();
  KeltoSettings::isUnlockedProgress = false;
  // What the modules read from the store stays in memory for the run: give
  // them the store's defaults, as the next start would.
  if (Audio::AudioControllerBase::created()) {
    Audio::AudioControllerBase::SetVolume(1, false);
    for (Audio::AudioStreamContainer* group : Audio::AudioControllerBase::GetGroups()) {
      group->SetVolume(1, false);
      group->Mute(false, false);
    }
  }
  Vibration::SetEnabled(true, false);
  KeltoDebugExtensions::Log(KeltoDebug::Game, "Hidden menu: player data cleared");
  // Goes to the configured first scene, not to the one the menu was opened from.
  CloseTo(KeltoSettings::settings().first_scene_name);
}

void HiddenWindow::CloseTo(const std::string& scene) {
  if (closing_) return;
  // Set before the extensions run, so one that asks to close again returns at the check above.
  closing_ = true;
  for (const Entry& e : extensions) {
    if (e.kind != Kind::OnClosed) continue;
    CallGuarded(e, [&] { std::get<HiddenMenuExtensions::PlainCall>(e.call)(); });
  }
  // Comes after the OnClosed calls, so a time scale set by one of them does not outlast the menu.
  platform::Time::timeScale(found_time_scale_);
  platform::SceneManager& scenes = platform::SceneManager::Get();
  auto op = scenes.LoadSceneAsync(scene);
  // A scene made at run time cannot be loaded again by name: the first scene
  // rather than a menu that cannot close.
  if (!op) op = scenes.LoadSceneAsync(KeltoSettings::settings().first_scene_name);
  if (!op) {
    // Neither load started, so the menu stays and closing can be tried again. A new try calls the
    // OnClosed extensions once more.
    closing_ = false;
    return;
  }
  // Captures nothing from the window, which may be gone by the time the load completes.
  op->completed +=
      [](platform::AsyncOperation&) { CanvasConstructor::CreateEventSystemIfNotExist(); };
}

}  // namespace Kelto::DevMenu

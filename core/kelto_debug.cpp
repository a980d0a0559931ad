/*
 * Decides which log channels may write and puts the channel tag in front of their lines.
 * Information lines pass through IsEnabled, which looks at the explicit switch first and then at
 * the default rule; the other kinds go straight to the log. The switches and the development-build
 * override are static state shared by all callers, changed by SetEnabled, the developer menu and
 * Reset.
 */
#include "core/kelto_debug.h"

#include <array>
#include <utility>

#include "core/catched_exception.h"
#include "core/kelto_settings.h"
#include "core/utils.h"
#include "platform/ui/rect_transform.h"
#include "ui/canvas_constructor.h"

namespace Kelto {
namespace {

// Single source for both name lookups. Value 5 has no row, so ToString gives an empty view for it
// and GetTag falls back to the number.
constexpr std::array<std::pair<KeltoDebug, std::string_view>, 7> kChannels = {{
    {KeltoDebug::Game, "Game"},
    {KeltoDebug::ADS, "ADS"},
    {KeltoDebug::Audio, "Audio"},
    {KeltoDebug::Analytics, "Analytics"},
    {KeltoDebug::AssetBundles, "AssetBundles"},
    {KeltoDebug::SceneLoader, "SceneLoader"},
    {KeltoDebug::Localization, "Localization"},
}};

// Channel values outside 0..7 have no byte; they follow the default rule.
int Slot(KeltoDebug channel) {
  // Guards every index into debugMode, which has eight bytes. The unassigned 5 passes and has a
  // byte like the others.
  const int v = static_cast<int>(channel);
  return v >= 0 && v < 8 ? v : -1;
}

}  // namespace

std::string_view ToString(KeltoDebug channel) {
  for (const auto& [value, name] : kChannels)
    if (value == channel) return name;
  return {};
}

std::optional<KeltoDebug> ParseKeltoDebug(std::string_view name) {
  for (const auto& [value, n] : kChannels)
    if (Utils::EqualsIgnoreCase(n, name)) return value;
  return std::nullopt;
}

bool KeltoDebugExtensions::developmentBuild() {
  // An override set at run time wins over the build kind, in either direction.
  if (development_build_) return *development_build_;
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

void KeltoDebugExtensions::AddDebugToggleToHiddenMenu(platform::RectTransform& parent) {
  // The toggle takes its initial state when the menu is built; switching it writes the override
  // and leaves debugMode alone.
  CanvasConstructor::AddToggle(parent.transform(), "Debug log", developmentBuild(),
                               [](bool on) { developmentBuild(on); });
}

void KeltoDebugExtensions::developmentBuild(bool value) {
  development_build_ = value;
}

void KeltoDebugExtensions::Reset() {
  for (auto& b : debugMode) b = 0;
  development_build_.reset();
}

bool KeltoDebugExtensions::IsEnabled(KeltoDebug channel) {
  const int slot = Slot(channel);
  // An explicit switch returns here, before the default rules, so SetEnabled can turn Analytics on
  // although its default below is false.
  if (slot >= 0) {
    if (debugMode[slot] == 1) return true;
    if (debugMode[slot] == 2) return false;
  }
  switch (channel) {
    case KeltoDebug::Audio:
      return KeltoSettings::settings().audio_controller_debug;
    case KeltoDebug::Analytics:
      return false;  // an editor preference; off at run time
    case KeltoDebug::SceneLoader:
      return KeltoSettings::settings().scene_loader_debug;
    default:
      return developmentBuild();
  }
}

void KeltoDebugExtensions::SetEnabled(KeltoDebug channel, bool on) {
  const int slot = Slot(channel);
  // Off is stored as 2 because 0 means "not set" and would bring the default rule back. A channel
  // without a slot is ignored.
  if (slot >= 0) debugMode[slot] = on ? 1 : 2;
}

std::string KeltoDebugExtensions::GetTag(KeltoDebug channel) {
  std::string_view name = ToString(channel);
  std::string tag = "Kelto ";
  // Keeps a line traceable when the channel has no name: value 5 gives "Kelto 5 ► ".
  if (name.empty()) {
    tag += std::to_string(static_cast<int>(channel));
  } else {
    tag += name;
  }
  tag += " \u25BA ";
  return tag;
}

void KeltoDebugExtensions::Log(KeltoDebug channel, std::string_view message) {
  // Tested before the tag is built, so a disabled channel costs no string work.
  if (!IsEnabled(channel)) return;
  platform::Log::Info(GetTag(channel) + std::string(message));
}

void KeltoDebugExtensions::Warning(KeltoDebug channel, std::string_view message) {
  platform::Log::Warning(GetTag(channel) + std::string(message));
}

void KeltoDebugExtensions::Error(KeltoDebug channel, std::string_view message) {
  platform::Log::Error(GetTag(channel) + std::string(message));
}

void KeltoDebugExtensions::Exception(KeltoDebug channel, std::string_view message,
                                     const std::exception& e) {
  CatchedException::Log(GetTag(channel) + std::string(message), e);
}

}  // namespace Kelto

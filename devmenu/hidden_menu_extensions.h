// The developer menu's extensions: controls and texts that other modules
// contribute to the menu, and the one registry that lists them.
//
// There is no reflection to find marked methods, so every extension is added
// by name at start-up. The framework's own list is `RegisterHiddenMenuExtensions`
// (hidden_menu_registry.cpp): a reader sees every framework extension there,
// one line each. Layers above the framework add theirs from their own start-up
// (the game's is in content/startup.cpp), never by an include upward.
//
//   KELTO_HIDDEN_MENU_EXTENSION(Utility, Kelto::KeltoSettings, AddUnlockProgressToHiddenMenu);
//
// The macro checks the method's signature against the kind at compile time and
// names the target "<class>.<method>", which the menu logs when the call fails.
//
// Signatures by kind:
//   BuildInfo  void(std::string& text)               appends to the information text
//   Utility    void(platform::RectTransform& row)     adds one control to the current row
//   GUILine    void(platform::RectTransform& lines)   adds one whole line (see AddLine)
//   GUIBlock   float(platform::RectTransform& content, float height)
//                                                     adds a block below `height`, returns the new
//                                                     height
//   OnClosed   void()                                 the menu is closing
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {
class RectTransform;
}

namespace Kelto::DevMenu {

enum class HiddenMenuExtension : int32_t {
  BuildInfo = 0,
  Utility = 1,
  GUILine = 2,
  GUIBlock = 3,
  OnClosed = 4,
};
std::string_view ToString(HiddenMenuExtension kind);

template <HiddenMenuExtension K>
struct HiddenMenuSignature;
template <>
struct HiddenMenuSignature<HiddenMenuExtension::BuildInfo> {
  using type = void(std::string&);
};
template <>
struct HiddenMenuSignature<HiddenMenuExtension::Utility> {
  using type = void(platform::RectTransform&);
};
template <>
struct HiddenMenuSignature<HiddenMenuExtension::GUILine> {
  using type = void(platform::RectTransform&);
};
template <>
struct HiddenMenuSignature<HiddenMenuExtension::GUIBlock> {
  using type = float(platform::RectTransform&, float);
};
template <>
struct HiddenMenuSignature<HiddenMenuExtension::OnClosed> {
  using type = void();
};

class HiddenMenuExtensions {
 public:
  using TextCall = std::function<void(std::string&)>;
  using RectCall = std::function<void(platform::RectTransform&)>;
  using BlockCall = std::function<float(platform::RectTransform&, float)>;
  using PlainCall = std::function<void()>;

  struct Entry {
    HiddenMenuExtension kind;
    int priority = 0;
    // "<declaring class>.<method>", as failures are logged.
    std::string target;
    std::variant<TextCall, RectCall, BlockCall, PlainCall> call;
  };

  // Adds an extension of kind K; the same target added again replaces the
  // earlier entry, so start-up code may run more than once.
  template <HiddenMenuExtension K>
  static void Add(std::string target, std::function<typename HiddenMenuSignature<K>::type> call,
                  int priority = 0) {
    Put(Entry{K, priority, std::move(target), std::move(call)});
  }

  // Every extension, highest priority first; equal priorities keep the order
  // they were added in.
  static std::vector<Entry> Collect();

  // The menu's "Rate app" button: the review module installs its launch
  // here. Without one the button is shown but cannot be pressed.
  static void SetRateApp(std::function<void()> launch) { rate_app_ = std::move(launch); }
  static const std::function<void()>& rateApp() { return rate_app_; }

  // Forgets everything (fresh runs in tests).
  static void Clear();

 private:
  static void Put(Entry entry);

  static inline std::vector<Entry> entries_;
  static inline std::function<void()> rate_app_;
};

// The framework's extensions; registered before the first scene.
void RegisterHiddenMenuExtensions();

}  // namespace Kelto::DevMenu

#define KELTO_HIDDEN_MENU_EXTENSION(kind, Class, Method)                                     \
  ::Kelto::DevMenu::HiddenMenuExtensions::Add< ::Kelto::DevMenu::HiddenMenuExtension::kind>( \
      #Class "." #Method, &Class::Method)

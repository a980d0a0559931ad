// Collaborators of scene management that live in other subsystems (the
// service windows, the current language), reached through calls those
// subsystems connect at start-up, so that this folder includes nothing above
// it and works before they exist.
//
// The service windows connect their calls at start-up (ui/service_windows.h),
// localization the language. Unconnected: the no-connection warning and the service message show
// nothing (the message reports that no window is shown), and the language
// reads as English.
#pragma once

#include <functional>
#include <string>

#include "core/language.h"

namespace Kelto::SceneManagement {

struct SceneLinks {
  // The warning window's no-connection message.
  std::function<void()> show_no_connection;
  // The service message window at the lower centre, upper-right aligned,
  // with `text`; whether a window is shown.
  std::function<bool(const std::string& text)> show_service_message;
  std::function<void(const std::string& text)> set_service_message_text;
  std::function<void()> hide_service_message;
  std::function<Language()> current_language;

  static SceneLinks& Get() {
    static SceneLinks links;
    return links;
  }
  static void Reset() { Get() = {}; }

  void ShowNoConnection() const {
    if (show_no_connection) show_no_connection();
  }
  bool ShowServiceMessage(const std::string& text) const {
    return show_service_message ? show_service_message(text) : false;
  }
  void SetServiceMessageText(const std::string& text) const {
    if (set_service_message_text) set_service_message_text(text);
  }
  void HideServiceMessage() const {
    if (hide_service_message) hide_service_message();
  }
  Language CurrentLanguage() const {
    return current_language ? current_language() : Language::English;
  }
};

}  // namespace Kelto::SceneManagement

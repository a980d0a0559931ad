// Connects scene management's window calls (scenes/scene_links.h) to the
// service windows: the no-connection notice is the warning window above the
// fade screen, the download message is the service message at the lower
// centre with upper-right alignment. The language link is localization's.
//
// A start-up call (core/startup_calls.cpp) runs Connect. It fills only the
// links nobody has set, so a call connected earlier (a test's recorder, a
// game's own window) stays, and calling it again changes nothing.
#pragma once

namespace Kelto {

class ServiceWindows {
 public:
  static void Connect();
};

}  // namespace Kelto

// The simulated phone's notification plug-in: the stand-in for
// "com.vizirezavode.notification.Notification" on the `phone` profile.
//
// It keeps the scheduled notifications in "notifications.json" in the data
// folder, so they survive a restart and can be listed, as the real plug-in
// keeps them in the phone's storage; it shows nothing. Re-scheduling an id
// replaces it; "cancelObsoleteNotifications" drops the one-off ones whose
// time has passed. The file is read at every call (it is the only state) and
// written whole through a temporary file and a rename, so a crash never
// leaves half a list. An unreadable file is moved aside to
// "notifications.json.corrupt" with one warning line and the list starts
// empty. The listing is one line per notification, in id order:
//   10020 "Test Title" | Test message at 2026-12-25 14:00:10 UTC every 86400 s
#pragma once

#include <cstddef>
#include <string>

namespace Kelto {

class NotificationPluginFake {
 public:
  static constexpr const char* kFileName = "notifications.json";

  // Adds the fake to the simulated phone (once; later calls answer the same id).
  static size_t RegisterPhoneFake();
  // The file the fake reads and writes now.
  static std::string FilePath();
};

}  // namespace Kelto

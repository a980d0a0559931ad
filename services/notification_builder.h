// A scene's reminder: a few seconds after the scene starts (on Android), one
// notification for the next day at `info.targetTime` minutes after local
// midnight, its text chosen by the device language. A repeating one is
// scheduled once per installation ("BuildNotify_" + id), a one-off one on
// every visit (replacing the earlier one when its id is fixed).
#pragma once

#include <string>
#include <vector>

#include "platform/object/component.h"
#include "services/native_notifications.h"

namespace Kelto {

struct LocalizedNotify {
  // Device-language number (platform::DeviceLanguage).
  int lang = 0;
  std::string title;
  std::string message;
};

class NotificationBuilder : public platform::Component {
 public:
  static constexpr float kBuildDelay = 3.0f;
  static constexpr int kEnglish = 10;
  static constexpr const char* kBuildPrefPrefix = "BuildNotify_";

  bool awakeBuild = true;
  // Its targetTime holds minutes after midnight.
  NativeNotifications::Builder info;
  std::vector<LocalizedNotify> localizedText;

  void Awake() override;
  void Build();
  // The same for a copy that outlives its component.
  static void BuildFrom(NativeNotifications::Builder& info,
                        const std::vector<LocalizedNotify>& localizedText);
};

}  // namespace Kelto

// The platform's in-app review flow through the maker's Java plug-in
// ("com.vizirezavode.review.AppReviewBridge", static "launch"(listener)).
//
// While the flow runs the please-wait window shows. The listener may be
// called on a Java thread: it only queues work for the main thread's next
// frame. A failing flow opens the game's store page instead; either way the
// window goes and the callback runs once. A plug-in that never answers is
// treated as failed after `answer_timeout` seconds of wall-clock time (the
// window would otherwise stay up for good).
#pragma once

#include <string_view>

#include "core/action.h"

namespace Kelto {

class InAppReview {
 public:
  static constexpr std::string_view bridge_class_name = "com.vizirezavode.review.AppReviewBridge";
  static constexpr std::string_view listener_interface_name =
      "com.vizirezavode.review.AppReviewListener";
  static inline float answer_timeout = 30.0f;

  static void Launch(Action callback);
  // The game's store page, when there is an address to open, through the
  // parent gate.
  static void OpenBrowser();
};

}  // namespace Kelto

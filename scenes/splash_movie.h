// The optional splash video before the first scene (the settings'
// `splash_video_path`; empty: none). It plays full screen over everything,
// on a white background, filling the screen while keeping its aspect (the
// overflow is cropped), without controls; the switch to the first scene
// waits for its end (a loadable of the loader). Frames advance with
// unscaled time, so headless runs play it on game time.
//
// A relative path is read from the streaming assets. A file that is missing
// or cannot be decoded logs one error and the game goes straight on; data
// that breaks off mid-way ends the video there.
#pragma once

#include <memory>
#include <string>

#include "platform/object/ref.h"

namespace platform {
class GameObject;
}

namespace Kelto::SceneManagement {

class SplashMovie {
 public:
  static constexpr const char* kIdentifier = "Splash video";
  static constexpr int kCanvasSortingOrder = 32767;

  // Start-up call before the first scene (not gated).
  static void Play();
  // The path played or to play: absolute, or under the streaming assets.
  static std::string ResolvePath(const std::string& setting);
  static bool IsPlaying();
  // Frames shown so far by the running (or last) video.
  static int64_t FramesShown();
  // Ends a running video and forgets it (tests).
  static void Reset();
};

}  // namespace Kelto::SceneManagement

// Game-side questions about a stream group.
#pragma once

#include "audio/audio_controller_base.h"
#include "audio/stream_group.h"

namespace Kelto::Audio {

class Common {
 public:
  static bool IsMusicLikeGroup(StreamGroup group) { return Group(group).IsMusicLike(); }
  // Music-like groups answer the MUSIC switch, the others the FX switch.
  static bool IsGroupSettingsMuted(StreamGroup group) {
    return Group(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX).IsMuted();
  }
  static float GetGroupVolume(StreamGroup group) { return Group(group).volume; }
  static bool IsSoloGroup(StreamGroup group) { return Group(group).solo_playing; }

 private:
  static AudioStreamContainer& Group(StreamGroup group) {
    return AudioControllerBase::GetGroup(static_cast<int>(group));
  }
};

}  // namespace Kelto::Audio

// Game-side shortcuts taking a StreamGroup.
#pragma once

#include "audio/audio_controller_base.h"
#include "audio/stream_group.h"

namespace Kelto::Audio {

class AudioHandlerExtensions {
 public:
  static AudioStreamContainer& Container(StreamGroup type) {
    return AudioControllerBase::GetGroup(static_cast<int>(type));
  }
  static AudioHandler& Group(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
    return handler.Group(static_cast<int>(group));
  }
  static AudioHandler& SetGroup(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
    return handler.Group(static_cast<int>(group));
  }
};

// Sounds by name from the localization storage; the flag changes nothing.
class LanguageAudio {
 public:
  static ClipPtr GetSoundByName(std::string_view name, bool multilanguage = true) {
    (void)multilanguage;
    return AudioControllerBase::GetSound(name);
  }
};

}  // namespace Kelto::Audio

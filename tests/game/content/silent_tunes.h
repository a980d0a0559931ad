// The scenes' tunes as silent clips of their real lengths, for the test
// worlds that play the build's scenes.
#pragma once

#include <string>

#include "content/sounds/music.h"
#include "platform/audio/audio_clip.h"
#include "platform/resources/resources.h"

namespace testing_support {

inline void RegisterSilentTunes(int rate) {
  for (const content::Tune& tune : content::GameTunes()) {
    const double seconds = content::TuneBeats(tune) * 60 / tune.bpm;
    platform::Resources::RegisterAsset<platform::AudioClip>(
        std::string("Sounds/NonLanguage/") + tune.name,
        platform::AudioClip::Create(tune.name, static_cast<int>(seconds * rate), 1, rate, {}));
  }
}

}  // namespace testing_support

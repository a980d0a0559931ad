/*
 * Remembers the last instruction heard on the voice group and its speaker, and starts it again on
 * request. Awake subscribes Heard to the sound events, Heard fills _clip and _speaker, and Replay
 * reads both.
 */
#include "game/captions/say_it_again.h"

#include "audio/audio_controller_base.h"
#include "audio/stream_group.h"
#include "game/captions/captions.h"
#include "game/characters/brumo_family_character_animations.h"
#include "game/characters/speech_kinds.h"
#include "platform/object/delegate.h"

namespace Game::Captions {

using Kelto::Audio::AudioControllerBase;
using Kelto::Audio::PlayingSound;
using Kelto::Audio::StreamGroup;

namespace {
constexpr int kVoice = static_cast<int>(StreamGroup::VOICE);
}

void SayItAgain::Awake() {
  AudioControllerBase::OnSoundStarted +=
      platform::Bind<void(int, PlayingSound)>(this, &SayItAgain::Heard);
}

void SayItAgain::OnDestroy() {
  // Bound to the same object and method as in Awake, so that it matches the handler added there.
  AudioControllerBase::OnSoundStarted -=
      platform::Bind<void(int, PlayingSound)>(this, &SayItAgain::Heard);
}

void SayItAgain::Heard(int group, PlayingSound sound) {
  if (group != kVoice) return;
  const auto clip = sound.Clip();
  if (!clip || !Speeches::IsInstruction(clip->name())) return;
  _clip = clip->name();
  // Finds a speaker only if the model's currentSpeech already names the clip at this moment;
  // otherwise the line is replayed as a plain voice line.
  _speaker = Captions::SpeakerOf(_clip);
}

bool SayItAgain::Replay() {
  if (_clip.empty()) return false;
  if (AudioControllerBase::GetGroup(kVoice).IsSoundPlayingAny()) return false;
  // A copy, because the started line can come back through Heard, which assigns _clip.
  const std::string clip = _clip;
  if (_speaker && _speaker->isActiveAndEnabled()) {
    // Seated speakers talk seated, as they said it the first time.
    if (_speaker->currentIdleAnimaton == Characters::BrumoFamilyCharacterAnimations::IdleSit)
      return _speaker->TalkSit(clip).IsLive();
    return _speaker->Talk(clip).IsLive();
  }
  return AudioControllerBase::PlayVoice(clip).IsLive();
}

}  // namespace Game::Captions

/*
 * Translates StreamGroup calls into the base class's calls, which know groups by number. Volume,
 * mute and stop requests go straight to the one group's container. Play requests become a chain:
 * Play finds the clips and returns a handler, the setters fill in group, volume, loop and the
 * rest, and Start begins playback. The forms with a custom source pass it to Start and answer with
 * TimeLeft instead of the sound.
 */
#include "audio/audio_controller.h"

namespace Kelto::Audio {

namespace {

// The enumerator's value is the group's position, so the order of StreamGroup must match the
// audio_groups list in the settings, from which the base builds its groups.
int Index(StreamGroup group) {
  return static_cast<int>(group);
}

// One equal pause for each entry: a count of 3 and 0.5 give {0.5, 0.5, 0.5}.
std::vector<float> Repeated(size_t count, float interval) {
  return std::vector<float>(count, interval);
}

}  // namespace

// The base class must be named here: this GetGroup hides the one taking an int, and an int doesn't
// convert to a StreamGroup.
AudioStreamContainer& AudioController::GetGroup(StreamGroup group) {
  return AudioControllerBase::GetGroup(Index(group));
}

float AudioController::GetGroupVolume(StreamGroup group) {
  return GetGroup(group).volume;
}
float AudioController::GetStreamVolume(StreamGroup group) {
  return GetGroup(group).volume;
}

void AudioController::SetStreamsVolume(StreamGroup group, float volume) {
  GetGroup(group).Volume(volume);
}

void AudioController::SetStreamsVolume(float volume, StreamGroup group) {
  GetGroup(group).Volume(volume);
}

// Works on a whole kind of group, by the music-like flag in the group settings, and passes false
// so that nothing is saved.
void AudioController::SetStreamsVolume(float volume, bool is_music) {
  if (is_music)
    SetMusicVolume(volume, false);
  else
    SetSoundsVolume(volume, false);
}

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) {
  GetGroup(group).Mute(param, save_settings);
}

// The container knows only muting, so the flag is turned round. Other music-like groups are not
// touched.
void AudioController::EnableMusic(bool param) {
  GetGroup(StreamGroup::MUSIC).Mute(!param, true);
}

// Returns the count from this group alone; the base form adds up all groups.
int AudioController::StopSound(const std::string& snd_name, StreamGroup group) {
  return GetGroup(group).StopSound(snd_name, 0);
}

void AudioController::Release(StreamGroup group) {
  GetGroup(group).StopSounds(0);
}

// The false keeps the search from covering the whole sequence of a queued sound.
bool AudioController::IsSoundPlaying(const std::string& snd_name, StreamGroup group) {
  return GetGroup(group).IsSoundPlaying(snd_name, false);
}

// Wrapped in a list of one, the name goes through the base's lookup. A name that isn't found gives
// a handler without clips, and the rest of the chain still runs on it.
PlayingSound AudioController::PlaySound(const std::string& snd_name, StreamGroup group,
                                        float volume_override, bool loop) {
  return Play(std::vector<std::string>{snd_name})
      .Group(Index(group))
      .Volume(volume_override)
      .Loop(loop)
      .Start();
}

// A null clip is logged by Play, which then returns a handler without clips.
PlayingSound AudioController::PlaySound(ClipPtr clip, StreamGroup group, float volume_override,
                                        bool loop) {
  return Play(std::vector<ClipPtr>{std::move(clip)})
      .Group(Index(group))
      .Volume(volume_override)
      .Loop(loop)
      .Start();
}

PlayingSound AudioController::PlaySound(std::vector<ClipPtr> clips, StreamGroup group,
                                        std::vector<float> intervals, float volume_override,
                                        bool loop) {
  // The clips carry no pauses of their own, so the caller's intervals are set as the complete
  // list.
  return Play(std::move(clips))
      .Group(Index(group))
      .Volume(volume_override)
      .Loop(loop)
      .Intervals(std::move(intervals))
      .Start();
}

PlayingSound AudioController::PlaySound(const std::vector<std::string>& snd_name, StreamGroup group,
                                        float interval, float volume_override, bool loop) {
  // The handler is kept in a variable because a step that depends on the interval comes before
  // Start.
  AudioHandler h = Play(snd_name);
  h.Group(Index(group)).Volume(volume_override).Loop(loop);
  // Play may already have set pauses from names starting with PAUSE, so the interval goes in
  // through AddIntervals rather than Intervals. At 0 or below, the handler keeps what Play gave
  // it.
  if (interval > 0) h.AddIntervals(Repeated(snd_name.size(), interval));
  return h.Start();
}

float AudioController::PlaySound(const std::string& snd_name, platform::AudioSource* custom_src,
                                 StreamGroup group, float volume_override, bool loop, float pitch,
                                 Action on_complete) {
  // The source is given only at Start, so pitch and the completion callback are in place before
  // playback begins.
  return Play(std::vector<std::string>{snd_name})
      .Group(Index(group))
      .Volume(volume_override)
      .Loop(loop)
      .Pitch(pitch)
      .OnComplete(std::move(on_complete))
      .Start(custom_src)
      .TimeLeft();
}

float AudioController::PlaySound(ClipPtr clip, platform::AudioSource* custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch,
                                 Action on_complete) {
  return Play(std::vector<ClipPtr>{std::move(clip)})
      .Group(Index(group))
      .Volume(volume_override)
      .Loop(loop)
      .Pitch(pitch)
      .OnComplete(std::move(on_complete))
      .Start(custom_src)
      .TimeLeft();
}

float AudioController::PlaySound(std::vector<ClipPtr> clips, platform::AudioSource* custom_src,
                                 StreamGroup group, std::vector<float> intervals,
                                 float volume_override, bool loop, float pitch,
                                 Action on_complete) {
  return Play(std::move(clips))
      .Group(Index(group))
      .Volume(volume_override)
      .Loop(loop)
      .Intervals(std::move(intervals))
      .Pitch(pitch)
      .OnComplete(std::move(on_complete))
      .Start(custom_src)
      .TimeLeft();
}

float AudioController::PlaySound(const std::vector<std::string>& snd_name,
                                 platform::AudioSource* custom_src, StreamGroup group,
                                 float interval, float volume_override, bool loop, float pitch,
                                 Action on_complete) {
  AudioHandler h = Play(snd_name);
  h.Group(Index(group))
      .Volume(volume_override)
      .Loop(loop)
      .Pitch(pitch)
      .OnComplete(std::move(on_complete));
  // Same rule as in the pooled form: only a positive interval is added to the pauses from the
  // names.
  if (interval > 0) h.AddIntervals(Repeated(snd_name.size(), interval));
  return h.Start(custom_src).TimeLeft();
}

}  // namespace Kelto::Audio

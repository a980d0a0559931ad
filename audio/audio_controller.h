// AudioController: the game's shortcuts into the audio module, by StreamGroup.
//
//   AudioController::PlaySound("Button - Click");
//   float left = AudioController::PlaySound("uv-brm-look", StreamGroup::VOICE);
//
// The forms taking a custom source answer the started sound's time left.
#pragma once

#include <string>
#include <vector>

#include "audio/audio_controller_base.h"
#include "audio/stream_group.h"

namespace Kelto::Audio {

// A layer of static functions with no data of its own; groups and state live in
// AudioControllerBase. Its GetGroup hides the base's form by number, which needs the base's name
// in front when called through this class.
class AudioController : public AudioControllerBase {
 public:
  // The base owns the container and destroys it when the module is rebuilt, so don't store the
  // reference. A value beyond the configured groups throws std::out_of_range.
  static AudioStreamContainer& GetGroup(StreamGroup group);
  static float GetGroupVolume(StreamGroup group);
  // Reads the same field as GetGroupVolume.
  static float GetStreamVolume(StreamGroup group);
  // Not saved.
  static void SetStreamsVolume(StreamGroup group, float volume);
  // The same as the form above with the arguments swapped.
  static void SetStreamsVolume(float volume, StreamGroup group);
  // Saves only on request, unlike EnableMusic.
  static void MuteStreams(StreamGroup group, bool param, bool save_settings = false);
  // Saved.
  static void EnableMusic(bool param);
  // Stops with a fade of 0 and returns how many sounds this group reports.
  static int StopSound(const std::string& snd_name, StreamGroup group);
  // Stops the group's sounds; the group itself stays usable.
  static void Release(StreamGroup group);
  static bool IsSoundPlaying(const std::string& snd_name, StreamGroup group);

  static PlayingSound PlaySound(const std::string& snd_name, StreamGroup group = StreamGroup::FX,
                                float volume_override = 1, bool loop = false);
  static PlayingSound PlaySound(ClipPtr clip, StreamGroup group = StreamGroup::FX,
                                float volume_override = 1, bool loop = false);
  // Without intervals the handler gets an empty list.
  static PlayingSound PlaySound(std::vector<ClipPtr> clips, StreamGroup group = StreamGroup::FX,
                                std::vector<float> intervals = {}, float volume_override = 1,
                                bool loop = false);
  // The single interval applies to the whole queue, and names starting with PAUSE count as pauses,
  // not sounds.
  static PlayingSound PlaySound(const std::vector<std::string>& snd_name,
                                StreamGroup group = StreamGroup::FX, float interval = 0,
                                float volume_override = 1, bool loop = false);

  // On the caller's source (deprecated in favour of pooled playback).
  static float PlaySound(const std::string& snd_name, platform::AudioSource* custom_src,
                         StreamGroup group = StreamGroup::FX, float volume_override = 1,
                         bool loop = false, float pitch = 1, Action on_complete = nullptr);
  // The group has no default here, unlike in the other forms with a custom source.
  static float PlaySound(ClipPtr clip, platform::AudioSource* custom_src, StreamGroup group,
                         float volume_override = 1, bool loop = false, float pitch = 1,
                         Action on_complete = nullptr);
  static float PlaySound(std::vector<ClipPtr> clips, platform::AudioSource* custom_src,
                         StreamGroup group = StreamGroup::FX, std::vector<float> intervals = {},
                         float volume_override = 1, bool loop = false, float pitch = 1,
                         Action on_complete = nullptr);
  // The interval comes before the volume: a 0.5 after the group is a pause here, but a volume in
  // the form taking one name.
  static float PlaySound(const std::vector<std::string>& snd_name,
                         platform::AudioSource* custom_src, StreamGroup group = StreamGroup::FX,
                         float interval = 0, float volume_override = 1, bool loop = false,
                         float pitch = 1, Action on_complete = nullptr);

 protected:
  // True reaches every music-like group, false every other group.
  static void SetStreamsVolume(float volume, bool is_music);
};

}  // namespace Kelto::Audio

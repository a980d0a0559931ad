/*
 * Helpers that put together a world for the localization tests and give it clips, either
 * registered in memory or written to disk as silent WAV files. The shorter ways to make options or
 * a world all end in the first function, which turns the options into settings JSON.
 */
#include "tests/framework/localization/localization_test_world.h"

#include <cstdint>
#include <fstream>

#include "platform/audio/audio_clip.h"
#include "platform/resources/resource_path.h"
#include "platform/resources/resources.h"

namespace testing_support {

std::unique_ptr<FrameworkWorld> MakeLocalizationWorld(const LocalizationWorldOptions& options) {
  // With English and Russian available the text becomes {"available_languages": ["English",
  // "Russian"]}; extra settings follow after a comma, so they must be bare members without braces.
  std::string json = "{\"available_languages\": [";
  for (size_t i = 0; i < options.available.size(); ++i) {
    if (i) json += ", ";
    json += "\"" + std::string(Kelto::ToString(options.available[i])) + "\"";
  }
  json += "]";
  if (!options.extra_settings.empty()) json += ", " + options.extra_settings;
  json += "}";
  FrameworkWorldOptions fo;
  fo.settings_json = json;
  // Leaves Start to the test, which can register resources and listeners first.
  fo.start = false;
  fo.world.profile = options.profile;
  fo.world.locale = options.locale;
  fo.world.resources_dir = options.resources_dir;
  return std::make_unique<FrameworkWorld>(fo);
}

std::unique_ptr<FrameworkWorld> MakeLocalizationWorld(const std::string& locale,
                                                      platform::Profile profile) {
  LocalizationWorldOptions o;
  o.locale = locale;
  o.profile = profile;
  return MakeLocalizationWorld(o);
}

LocalizationWorldOptions WithSettings(std::string extra_settings) {
  LocalizationWorldOptions o;
  o.extra_settings = std::move(extra_settings);
  return o;
}

LocalizationWorldOptions WithResources(std::string resources_dir) {
  LocalizationWorldOptions o;
  o.resources_dir = std::move(resources_dir);
  return o;
}

Kelto::Localization::ClipPtr RegisterClip(const std::string& path) {
  // The clip is named after the last part of the path: "Sounds/NonLanguage/door" gives "door".
  auto clip = platform::AudioClip::Create(std::string(platform::resource_path::Name(path)), 441, 1,
                                          44100, {});
  platform::Resources::RegisterAsset<platform::AudioClip>(path, clip);
  return clip;
}

void WriteWav(const std::string& file, int frames) {
  std::ofstream out(file, std::ios::binary);
  // Numbers are written in the machine's own byte order, which is the one WAV needs on
  // little-endian machines.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t rate = 8000;
  const uint32_t data = static_cast<uint32_t>(frames) * 2;
  out.write("RIFF", 4);
  // The size counts what follows it: 4 bytes for "WAVE", 24 for the format block and 8 for the
  // data header make 36. With 800 frames of 2 bytes the value is 1636.
  u32(36 + data);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data);
  for (int i = 0; i < frames; ++i) u16(0);
}

}  // namespace testing_support

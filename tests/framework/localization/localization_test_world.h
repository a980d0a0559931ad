// A framework world for localization tests: the settings' language list,
// the device locale and profile, clips registered in memory before start-up,
// and a folder of clip files to mount.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/language.h"
#include "localization/localization_storage.h"
#include "platform/device/device_profile.h"
#include "tests/framework/common/framework_world.h"

namespace testing_support {

struct LocalizationWorldOptions {
  std::vector<Kelto::Language> available = {Kelto::Language::English, Kelto::Language::Russian};
  std::string locale = "en_US.UTF-8";
  platform::Profile profile = platform::Profile::Desktop;
  // Extra settings fields, JSON members without braces ("\"a\": 1").
  std::string extra_settings;
  std::string resources_dir;
};

// The world is built unstarted; call Start() after registering clips.
std::unique_ptr<FrameworkWorld> MakeLocalizationWorld(const LocalizationWorldOptions& options = {});

std::unique_ptr<FrameworkWorld> MakeLocalizationWorld(
    const std::string& locale, platform::Profile profile = platform::Profile::Desktop);
LocalizationWorldOptions WithSettings(std::string extra_settings);
LocalizationWorldOptions WithResources(std::string resources_dir);

// A short silent clip named after the last part of `path`, registered there.
Kelto::Localization::ClipPtr RegisterClip(const std::string& path);

// Writes a valid 16-bit mono WAV file of `frames` samples.
void WriteWav(const std::string& file, int frames);

}  // namespace testing_support

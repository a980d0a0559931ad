/*
 * Checks how project settings are loaded from JSON and what is derived from them: the start-up
 * gate, the assets version, store links and the icon path. Most tests build a FrameworkWorld with
 * given JSON and without starting it, then call KeltoSettings::settings(), which does the load.
 * Values and error lines are compared after that. The load also writes the static gate in
 * AwakeStatic, so the order of world, settings call and check matters. Version and link tests set
 * the device version or profile instead.
 */
#include "core/kelto_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/awake_static.h"
#include "core/const_settings.h"
#include "platform/device/device.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Kelto::AudioGroupSettings;
using Kelto::KeltoSettings;
using Kelto::KeltoSettingsData;
using Kelto::Language;
using platform::LogLevel;
using testing_support::FrameworkWorld;
using testing_support::FrameworkWorldOptions;

// The world is not started, so the settings call below does the load after the log was cleared.
// The error count therefore covers exactly that load: a missing asset is a normal case, not an
// error.
TEST(KeltoSettingsDefaults, MissingAssetGivesTheDefaultsSilently) {
  FrameworkWorld w({.start = false});
  w.log().Clear();
  const KeltoSettingsData& s = KeltoSettings::settings();
  EXPECT_EQ(w.log().Count(LogLevel::Error), 0);

  EXPECT_EQ(s.click_btn_sound, "Button - Click");
  EXPECT_FALSE(s.audio_controller_debug);
  EXPECT_EQ(s.audio_standard_lang, Language::Russian);
  ASSERT_EQ(s.audio_groups.size(), 3u);
  // The first flag is isMusicLike and the number is the volume multiplier, so MUSIC is the one
  // group that is music-like, at 0.3.
  EXPECT_EQ(s.audio_groups[AudioGroupSettings::FX], (AudioGroupSettings{false, false, 0.8f}));
  EXPECT_EQ(s.audio_groups[AudioGroupSettings::VOICE], (AudioGroupSettings{false, false, 1.0f}));
  EXPECT_EQ(s.audio_groups[AudioGroupSettings::MUSIC], (AudioGroupSettings{true, true, 0.3f}));
  EXPECT_FALSE(s.scene_loader_debug);
  EXPECT_FLOAT_EQ(s.transition_duration, 0.5f);
  EXPECT_EQ(s.first_scene_name, "MainMenu");
  EXPECT_EQ(s.video_player_scene_name, "VideoPlayer");
  EXPECT_TRUE(s.splash_video_path.empty());
  EXPECT_EQ(s.transition_method, Kelto::TransitionMethod::Tween);
  EXPECT_EQ(s.available_languages, (std::vector<Language>{Language::English, Language::Russian}));
  EXPECT_TRUE(s.localized_local_storage.empty());
  EXPECT_EQ(s.locale_text_format, Kelto::TextFormat::none);
  EXPECT_EQ(s.localized_text_path, (Kelto::PathInfo{"LanguageText/Text", ""}));
  EXPECT_FALSE(s.asset_bundle_storage_enabled);
  // The largest 32-bit value means that no custom version is set. Zero cannot serve for that,
  // since it asks for the version to be taken from the application version.
  EXPECT_EQ(s.custom_global_assets_version, 4294967295u);
  EXPECT_EQ(s.asset_bundle_request_timeout, 30);
  EXPECT_TRUE(s.asssetbundle_pathes.empty());
  EXPECT_TRUE(s.static_awake_initialization);
  EXPECT_EQ(s.resized_capture_hotkey, 293);
  EXPECT_FALSE(KeltoSettings::isUnlockedProgress);
  EXPECT_FALSE(KeltoSettings::AllowedAssetBundles());
}

TEST(KeltoSettingsJson, FieldsOverrideTheDefaults) {
  // Enum fields accept a number or a name, even mixed in one list: 30 is read as Russian next to
  // "English", and the order of the list is kept. An unknown key is ignored without an error line.
  FrameworkWorld w({.settings_json = R"({
    "first_scene_name": "Map", "transition_duration": 1.25, "transition_method": 2,
    "audio_standard_lang": "English", "available_languages": [30, "English"],
    "locale_text_format": "XmlSeveralRoot", "asset_bundle_storage_enabled": true,
    "localized_text_path": {"prefix": "T/", "postfix": ".txt"},
    "asssetbundle_pathes": [{"prefix": "a"}, {"prefix": "b", "postfix": "c"}],
    "audio_groups": [{"isMusicLike": true, "volume_multiplier": 0.1}],
    "custom_global_assets_version": 7, "unknown_key": 1})",
                    .start = false});
  const KeltoSettingsData& s = KeltoSettings::settings();
  EXPECT_EQ(w.log().Count(LogLevel::Error), 0);
  EXPECT_EQ(s.first_scene_name, "Map");
  EXPECT_FLOAT_EQ(s.transition_duration, 1.25f);
  EXPECT_EQ(s.transition_method, Kelto::TransitionMethod::None);
  EXPECT_EQ(s.audio_standard_lang, Language::English);
  EXPECT_EQ(s.available_languages, (std::vector<Language>{Language::Russian, Language::English}));
  EXPECT_EQ(s.locale_text_format, Kelto::TextFormat::XmlSeveralRoot);
  EXPECT_TRUE(KeltoSettings::AllowedAssetBundles());
  EXPECT_EQ(s.localized_text_path, (Kelto::PathInfo{"T/", ".txt"}));
  ASSERT_EQ(s.asssetbundle_pathes.size(), 2u);
  EXPECT_EQ(s.asssetbundle_pathes[1], (Kelto::PathInfo{"b", "c"}));
  // A list in the JSON replaces the default list instead of merging with it: one entry leaves one
  // group, not three. The flag missing from the entry falls back to false.
  ASSERT_EQ(s.audio_groups.size(), 1u);
  EXPECT_EQ(s.audio_groups[0], (AudioGroupSettings{true, false, 0.1f}));
  EXPECT_EQ(s.custom_global_assets_version, 7u);
  EXPECT_EQ(s.click_btn_sound, "Button - Click");  // absent: default
}

// Each block has its own world, so the first one is gone before the second load begins. Text that
// is not JSON loses all fields, while a bad field loses just itself.
TEST(KeltoSettingsJson, UnreadableTextOrFieldsKeepDefaultsWithOneErrorLine) {
  {
    FrameworkWorld w({.settings_json = "{ not json", .start = false});
    w.log().Clear();
    EXPECT_EQ(KeltoSettings::settings().first_scene_name, "MainMenu");
    EXPECT_EQ(w.log().Count(LogLevel::Error, "ProjectSettings"), 1);
  }
  {
    // Three fields are bad in different ways: a string for a number, an enum number out of range
    // and an unknown language name. Each keeps its default, while the valid scene name "Map" is
    // still taken.
    FrameworkWorld w({.settings_json = R"({"transition_duration": "slow", "first_scene_name": "Map",
                      "transition_method": 9, "available_languages": ["Klingon"]})",
                      .start = false});
    w.log().Clear();
    const KeltoSettingsData& s = KeltoSettings::settings();
    EXPECT_FLOAT_EQ(s.transition_duration, 0.5f);
    EXPECT_EQ(s.transition_method, Kelto::TransitionMethod::Tween);
    EXPECT_EQ(s.available_languages.size(), 2u);
    EXPECT_EQ(s.first_scene_name, "Map");
    // The faults of one load are gathered into a single error line instead of one line per field,
    // yet the log still names the fields.
    ASSERT_EQ(w.log().Count(LogLevel::Error), 1);
    EXPECT_TRUE(w.log().Contains("transition_duration"));
    EXPECT_TRUE(w.log().Contains("available_languages"));
  }
}

// Parses the real asset from the source tree with FromJson directly, so an edit that breaks a
// field fails here and not at run time.
TEST(KeltoSettingsJson, TheShippedAssetParsesCleanly) {
  std::vector<std::string> errors;
  std::ifstream in(std::filesystem::path(BRUMO_SOURCE_DIR) /
                   "content/resources/ProjectSettings.json");
  // Stops the test when the file cannot be opened. Otherwise the parser would be given empty text
  // and the failure would point at the wrong cause.
  ASSERT_TRUE(in.good());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  KeltoSettingsData s = KeltoSettingsData::FromJson(text, &errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(s.first_scene_name, "MainMenu");
}

// The gate is open until the settings are read. The load then copies static_awake_initialization
// into it, so the value before the settings call differs from the value after.
TEST(StartupGate, SettingsLoadCopiesTheFlagIntoTheGate) {
  FrameworkWorld w({.settings_json = R"({"static_awake_initialization": false})", .start = false});
  EXPECT_TRUE(Kelto::AwakeStatic::enabled);
  // Called for its side effect on the gate; the result is not needed.
  KeltoSettings::settings();
  EXPECT_FALSE(Kelto::AwakeStatic::enabled);
  try {
    Kelto::AwakeStatic::Done("TweenLibraryInit");
    // FAIL returns from the test instead of throwing, so the catch below sees just what Done
    // throws.
    FAIL() << "the closed gate must throw";
  } catch (const Kelto::SkipAwakeStatic& e) {
    EXPECT_STREQ(e.what(), "by Kelto Settings.");
    EXPECT_EQ(e.StackTrace(), "");
  }
}

TEST(StartupGate, GatedCallsEndLoggedWhenClosedAndRunWhenOpen) {
  {
    // This world does start, so the closed gate throws inside the start-up call. The exception
    // must end as one log line with the name of the call, and start-up must go on.
    FrameworkWorld w({.settings_json = R"({"static_awake_initialization": false})"});
    EXPECT_EQ(
        w.log().Count(LogLevel::Exception,
                      "TweenLibraryInit.InitDefault Kelto::SkipAwakeStatic: by Kelto Settings."),
        1);
  }
  {
    FrameworkWorld w;
    // The log is not cleared first, so this count covers the whole start-up.
    EXPECT_EQ(w.log().Count("by Kelto Settings."), 0);
    EXPECT_TRUE(KeltoSettings::loaded());  // read before the first scene
  }
}

// Inputs are the custom value and the application version; expected are the resulting number and
// the folder name made from it.
struct AssetsVersionCase {
  uint32_t custom;
  std::string app_version;
  uint32_t version;
  std::string folder;
};
// "Custom5App1_2_10": readable in test names and failures.
std::string Name(const AssetsVersionCase& c) {
  // Googletest allows no dots in parameterized test names, so they become underscores, and an
  // empty version gets a word of its own. The names must also stay unique within the suite.
  std::string app = c.app_version.empty() ? "None" : c.app_version;
  for (char& ch : app)
    if (ch == '.') ch = '_';
  return (c.custom == 0xFFFFFFFFu ? std::string("Unset") : "Custom" + std::to_string(c.custom)) +
         "App" + app;
}
// Googletest finds this through argument-dependent lookup, so it has to stay in the namespace of
// the struct.
void PrintTo(const AssetsVersionCase& c, std::ostream* os) {
  *os << Name(c);
}

class GlobalAssetsVersion : public ::testing::TestWithParam<AssetsVersionCase> {};

// Fills the settings struct by hand, without JSON. The device version must be set before the
// getters run, because a custom value of 0 makes them read it.
TEST_P(GlobalAssetsVersion, ComputedFromTheCustomValue) {
  const auto& c = GetParam();
  FrameworkWorld w({.start = false});
  platform::Device::SetVersion(c.app_version);
  KeltoSettingsData d;
  d.custom_global_assets_version = c.custom;
  EXPECT_EQ(d.global_assets_version(), c.version);
  EXPECT_EQ(d.global_assets_version_folder(), c.folder);
}

// Unset gives version 1 and no folder. Zero derives both from the application version, so "1.2.10"
// gives 1210, and an empty version gives 1 with folder "1". Any other value, here 5, is used as it
// is.
INSTANTIATE_TEST_SUITE_P(All, GlobalAssetsVersion,
                         ::testing::Values(AssetsVersionCase{0xFFFFFFFFu, "1.2.10", 1, ""},
                                           AssetsVersionCase{0, "1.2.10", 1210, "1210"},
                                           AssetsVersionCase{0, "", 1, "1"},
                                           AssetsVersionCase{5, "1.2.10", 5, "5"}),
                         [](const auto& info) { return Name(info.param); });

// Everything but digits is dropped and the rest is read as one number, so "v2 beta 3" gives 23. No
// digits, or a number above 4294967295, gives 1: "99.99.99.99.99" would be 9999999999. Different
// versions can share a number, since the dots leave no trace.
TEST(VersionNumber, DigitsConcatenatedElseOne) {
  const std::pair<const char*, uint32_t> cases[] = {
      {"7.9.9", 799},        {"", 1},           {"v", 1},
      {"1.2.10", 1210},      {"v2 beta 3", 23}, {"4294967295", 4294967295u},
      {"4294967296", 1},  // overflow
      {"99.99.99.99.99", 1},
  };
  for (const auto& [text, number] : cases)
    EXPECT_EQ(Kelto::ConstSettings::GetVersionNumber(text), number) << text;
}

testing_support::WorldOptions Profile(platform::Profile p) {
  testing_support::WorldOptions o;
  o.profile = p;
  return o;
}

// An empty market or utm string means that no link is expected.
struct LinkCase {
  platform::Profile profile;
  std::string alias;
  std::string market;
  std::string utm;  // source "src", medium "med", no campaign
};

TEST(StoreLinks, MarketAndUtmLinksPerPlatform) {
  // The "=" and "&" inside the referrer are escaped as %3D and %26, so the store reads them as one
  // parameter. The desktop profile has no market link, and an alias of one character is refused.
  const LinkCase cases[] = {
      {platform::Profile::Phone, "com.a.b", "market://details?id=com.a.b",
       "market://details?id=com.a.b&referrer=utm_source%3Dsrc%26utm_medium%3Dmed"},
      {platform::Profile::Desktop, "com.a.b", "", ""},
      {platform::Profile::Phone, "x", "", ""},
  };
  for (const auto& c : cases) {
    FrameworkWorld w({.start = false, .world = Profile(c.profile)});
    w.log().Clear();
    EXPECT_EQ(Kelto::ConstSettings::GetMarketURL(c.alias), c.market);
    EXPECT_EQ(Kelto::ConstSettings::GetUTMLink(c.alias, "src", "med"), c.utm);
    if (c.alias.size() < 2) {
      // Two lines, because GetUTMLink reports a bad alias with the same GetMarketURL message as
      // the direct call.
      EXPECT_EQ(w.log().Count(LogLevel::Error, "ConstSettings: GetMarketURL( app_alias ) is empty"),
                2);
    }
  }
  FrameworkWorld w({.start = false, .world = Profile(platform::Profile::Phone)});
  // Without a source the whole referrer is left out, even though a medium is given.
  EXPECT_EQ(Kelto::ConstSettings::GetUTMLink("com.a.b", "", "med"), "market://details?id=com.a.b");
  EXPECT_EQ(Kelto::ConstSettings::GetApplicationMarketURL(),
            "market://details?id=" + platform::Device::identifier() +
                "&referrer=utm_source%3DOpenSelf%26utm_medium%3Dkelto_referral");
}

TEST(StoreLinks, StorageIconPath) {
  FrameworkWorld w({.start = false});
  EXPECT_FALSE(Kelto::ConstSettings::GetStorageIconPath("").has_value());
  // The alias is cut at the slash, so "com.a.b/extra" names the icon com.a.b.png. The folder has
  // to exist once the call returns, ready for the icon to be written.
  auto path = Kelto::ConstSettings::GetStorageIconPath("com.a.b/extra");
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, platform::Device::persistentDataPath() + "/KeltoPromo/com.a.b.png");
  EXPECT_TRUE(
      std::filesystem::is_directory(platform::Device::persistentDataPath() + "/KeltoPromo"));
}

}  // namespace

// Resource paths: roots, platform and version folders, languages stored
// locally, resource paths and the https test.
#include "core/path_info.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "core/kelto_settings.h"
#include "platform/device/device.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Kelto::Language;
using Kelto::PathInfo;
using testing_support::FrameworkWorld;
using testing_support::FrameworkWorldOptions;

// The world is not started, so the given JSON is read when a path first asks for the settings.
FrameworkWorldOptions WithSettings(const std::string& json) {
  FrameworkWorldOptions o;
  o.settings_json = json;
  o.start = false;
  return o;
}

// A remote root, a custom assets version and Russian shipped with the build.
constexpr const char* kRemote = R"({
  "global_bundle_storage_path": "https://cdn.example.com/data/Texts/",
  "custom_global_assets_version": 7,
  "localized_local_storage": ["Russian"]
})";

// A string with a flag builds a path from the postfix alone: false sets the prefix to "main", the
// shared root, and true leaves it empty. Unique means any prefix other than "main", so an explicit
// root counts as unique too.
TEST(PathInfoTest, ConstructorsAndUniqueness) {
  EXPECT_EQ(PathInfo("LanguageText/Text", ""), (PathInfo{"LanguageText/Text", ""}));
  const PathInfo literal("T/", ".txt");  // two strings: prefix and postfix
  EXPECT_EQ(literal.prefix, "T/");
  EXPECT_EQ(literal.postfix, ".txt");

  PathInfo shared("file.json", false);
  EXPECT_EQ(shared.prefix, "main");
  EXPECT_FALSE(shared.IsUnique());
  PathInfo unique("file.json", true);
  EXPECT_EQ(unique.prefix, "");
  EXPECT_TRUE(unique.IsUnique());
  // Changing the flag rewrites the prefix, so the two objects swap their forms and compare equal
  // to freshly built ones.
  shared.SetUnique(true);
  EXPECT_EQ(shared, unique);
  unique.SetUnique(false);
  EXPECT_EQ(unique.prefix, "main");
  EXPECT_TRUE(PathInfo("https://x/", "f").IsUnique());
}

TEST(PathInfoTest, EqualityAndHashingByPrefixAndPostfix) {
  // Four entries with one duplicate leave three. Swapping prefix and postfix makes a different
  // key.
  std::unordered_set<PathInfo> set{{"a", "b"}, {"a", "b"}, {"a", "c"}, {"b", "a"}};
  EXPECT_EQ(set.size(), 3u);
  // Both join to "ab", but the border between the parts counts, so they must not be equal.
  EXPECT_NE(PathInfo("ab", ""), PathInfo("a", "b"));
}

TEST(PathInfoTest, PlatformFolders) {
  struct Case {
    std::string platform;
    std::string folder;
  };
  // Player and editor of one desktop system share a folder, and the phone player has a name of its
  // own. The remaining platforms take their own name followed by "Bundles". The string and enum
  // forms must agree.
  const std::vector<Case> cases = {
      {"OSXPlayer", "StandaloneOSXBundles"},
      {"OSXEditor", "StandaloneOSXBundles"},
      {"WindowsPlayer", "StandaloneWindowsBundles"},
      {"WindowsEditor", "StandaloneWindowsBundles"},
      {"IPhonePlayer", "iOSBundles"},
      {"Android", "AndroidBundles"},
      {"LinuxPlayer", "LinuxPlayerBundles"},
      {"WebGLPlayer", "WebGLPlayerBundles"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PathInfo::GetPlatformFolderName(c.platform), c.folder) << c.platform;
  EXPECT_EQ(PathInfo::GetPlatformFolderName(platform::RuntimePlatform::Android), "AndroidBundles");
  EXPECT_EQ(PathInfo::GetPlatformFolderName(platform::RuntimePlatform::LinuxPlayer),
            "LinuxPlayerBundles");
}

TEST(PathInfoTest, ThisDevicesPlatformFolderFollowsTheProfile) {
  FrameworkWorldOptions o = WithSettings("{}");
  // The profile must be set before the world is built, since the call without an argument asks the
  // device of that world.
  o.world.profile = platform::Profile::Phone;
  FrameworkWorld w(o);
  EXPECT_EQ(PathInfo::GetPlatformFolderName(), "AndroidBundles");
}

// One call of the long form of Path, with every folder passed in, so the result does not depend on
// the machine that runs the test.
struct PathCase {
  const char* name;
  PathInfo path;
  Language lang;
  std::string local_root, platform, version;
  bool allow_local_lang;
  std::string expected;
};

void ExpectPaths(const std::vector<PathCase>& cases) {
  for (const PathCase& c : cases) {
    EXPECT_EQ(c.path.Path(c.lang, c.local_root, c.platform, c.version, true, c.allow_local_lang),
              c.expected)
        << c.name;
  }
}

// The parts are joined as root, platform, version, language and postfix. An empty platform or
// version drops out together with its slash, and Language::None adds nothing. The postfix follows
// the language without a separator, so German with "t" ends in "germant".
TEST(PathInfoTest, FullPathsUnderARemoteRoot) {
  FrameworkWorld w(WithSettings(kRemote));
  const std::string root = "https://cdn.example.com/data/Texts/";
  // Russian is listed as stored locally, so it moves under the local root and loses the version
  // folder: "/sa/P/russian.json". When local languages are not allowed it stays remote, at
  // P/7/russian.json. An empty prefix also takes the local root and ignores the version, even
  // though "7" is passed.
  ExpectPaths({
      {"main: root, platform, version, language, postfix",
       {"main", ".json"},
       Language::English,
       "/sa",
       "AndroidBundles",
       "7",
       true,
       root + "AndroidBundles/7/english.json"},
      {"no platform folder",
       {"main", ".json"},
       Language::English,
       "/sa",
       "",
       "7",
       true,
       root + "7/english.json"},
      {"no version folder",
       {"main", ".json"},
       Language::English,
       "/sa",
       "AndroidBundles",
       "",
       true,
       root + "AndroidBundles/english.json"},
      {"no language",
       {"main", "all.json"},
       Language::None,
       "/sa",
       "P",
       "7",
       true,
       root + "P/7/all.json"},
      {"a local language sits under the local root, without version",
       {"main", ".json"},
       Language::Russian,
       "/sa",
       "P",
       "7",
       true,
       "/sa/P/russian.json"},
      {"local languages not allowed: the root holds",
       {"main", ".json"},
       Language::Russian,
       "/sa",
       "P",
       "7",
       false,
       root + "P/7/russian.json"},
      {"own prefix is its root",
       {"https://own.example/x/", "t"},
       Language::German,
       "/sa",
       "P",
       "7",
       true,
       "https://own.example/x/P/7/germant"},
      {"unique: local root and platform only",
       {"", "f.bin"},
       Language::None,
       "/sa",
       "P",
       "7",
       true,
       "/sa/P/f.bin"},
      {"unique without local root",
       {"", "f.bin"},
       Language::English,
       "",
       "",
       "7",
       true,
       "englishf.bin"},
  });
}

// With no storage path there is nothing remote to point at, so "main" falls back to the local
// root. The version "3" is dropped there, as for any local path.
TEST(PathInfoTest, MainWithAnEmptyStoragePathBuildsALocalPath) {
  FrameworkWorld w(WithSettings(R"({"global_bundle_storage_path": ""})"));
  ExpectPaths({
      {"local root and platform, no version",
       {"main", ".json"},
       Language::English,
       "/sa",
       "LinuxPlayerBundles",
       "3",
       true,
       "/sa/LinuxPlayerBundles/english.json"},
  });
  const PathInfo p("main", ".json");
  EXPECT_TRUE(p.IsLocal(Language::English, true));
  EXPECT_FALSE(p.IsHttps(Language::English, true));
}

TEST(PathInfoTest, ShortFormsTakeTheStreamingAssetsPlatformAndVersion) {
  FrameworkWorld w(WithSettings(kRemote));
  // The short form takes its local root from this path, so a fixed value makes the Russian result
  // predictable.
  platform::Device::SetStreamingAssetsPath("/opt/brumo/streaming_assets");
  const PathInfo p("main", ".json");
  // Asked from the code instead of spelled out, because the folder depends on the profile of the
  // world.
  const std::string folder = PathInfo::GetPlatformFolderName();
  EXPECT_EQ(p.Path(Language::English),
            "https://cdn.example.com/data/Texts/" + folder + "/7/english.json");
  EXPECT_EQ(p.Path(Language::Russian), "/opt/brumo/streaming_assets/" + folder + "/russian.json");
  // This form takes the platform and version from the caller. The empty version removes its folder
  // although the settings hold 7.
  EXPECT_EQ(p.Path(Language::English, "X", "", false),
            "https://cdn.example.com/data/Texts/X/english.json");
  // ToString joins just root and postfix, without platform, version or language folders.
  EXPECT_EQ(p.ToString(), "https://cdn.example.com/data/Texts/.json");
  EXPECT_EQ(PathInfo("", "a/b.txt").ToString(), "a/b.txt");
}

TEST(PathInfoTest, VersionFolderIsEmptyWithoutACustomVersion) {
  FrameworkWorld w(WithSettings(R"({"global_bundle_storage_path": "https://h/r/"})"));
  const PathInfo p("main", ".json");
  const std::string version = Kelto::KeltoSettings::settings().global_assets_version_folder();
  EXPECT_EQ(p.Path(Language::None, "P", version, false), "https://h/r/P/.json");
}

// Compares three steps of one lookup. GetRoot gives the configured root, or nothing for a locally
// stored language. GetRootForResource shortens the root when the path is local or forced to be.
// PathResource appends the language and the postfix to that second root.
TEST(PathInfoTest, RootsAndResourcePaths) {
  FrameworkWorld w(WithSettings(kRemote));
  const std::string root = "https://cdn.example.com/data/Texts/";
  struct Case {
    const char* name;
    PathInfo path;
    Language lang;
    // The force_local flag goes to the two resource calls and not to GetRoot, so a forced row
    // still expects the remote address as its plain root.
    bool allow_local_lang, force_local;
    std::string root, resource_root, resource;
  };
  const std::vector<Case> cases = {
      {"main remote",
       {"main", ".json"},
       Language::English,
       true,
       false,
       root,
       root,
       root + "english.json"},
      {"main, local language",
       {"main", ".json"},
       Language::Russian,
       true,
       false,
       "",
       "Texts/",
       "Texts/russian.json"},
      {"main, local language not allowed",
       {"main", ".json"},
       Language::Russian,
       false,
       false,
       root,
       root,
       root + "russian.json"},
      {"main forced local",
       {"main", ".json"},
       Language::English,
       false,
       true,
       root,
       "Texts/",
       "Texts/english.json"},
      {"empty prefix: no root",
       {"", ".json"},
       Language::English,
       true,
       false,
       "",
       "",
       "english.json"},
      {"own prefix",
       {"LanguageText/Text", ""},
       Language::English,
       true,
       false,
       "LanguageText/Text",
       "LanguageText/Text",
       "LanguageText/Textenglish"},
      {"own prefix forced local: after the second-to-last separator",
       {"a/b/c", ""},
       Language::None,
       false,
       true,
       "a/b/c",
       "b/c",
       "b/c"},
      {"fewer than two separators stay whole",
       {"Texts/", "x"},
       Language::None,
       false,
       true,
       "Texts/",
       "Texts/",
       "Texts/x"},
      {"own prefix, local language",
       {"https://own/x/y/", "t"},
       Language::Russian,
       true,
       false,
       "",
       "y/",
       "y/russiant"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.path.GetRoot(c.lang, c.allow_local_lang), c.root) << c.name;
    EXPECT_EQ(c.path.GetRootForResource(c.lang, c.allow_local_lang, c.force_local), c.resource_root)
        << c.name;
    EXPECT_EQ(c.path.PathResource(c.lang, c.allow_local_lang, c.force_local), c.resource) << c.name;
  }
}

// IsHttps looks at the root that results after the language rule, not at the prefix alone: "main"
// is https for English but not for Russian, which is stored locally, unless local languages are
// disallowed.
TEST(PathInfoTest, HttpsAndLocal) {
  FrameworkWorld w(WithSettings(kRemote));
  struct Case {
    PathInfo path;
    Language lang;
    bool allow_local_lang;
    bool https;
  };
  const std::vector<Case> cases = {
      {{"main", ""}, Language::English, true, true},
      {{"main", ""}, Language::Russian, true, false},  // stored locally
      {{"main", ""}, Language::Russian, false, true},
      {{"http://plain.example/", ""}, Language::English, true, false},
      {{"https:/broken/", ""}, Language::English, true, false},
      {{"", ""}, Language::English, true, false},
      {{"Texts/", ""}, Language::English, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.path.IsHttps(c.lang, c.allow_local_lang), c.https) << c.path.prefix;
    // The two answers must be exact opposites in every row, so a plain http root is reported as
    // local.
    EXPECT_EQ(c.path.IsLocal(c.lang, c.allow_local_lang), !c.https) << c.path.prefix;
  }
}

}  // namespace

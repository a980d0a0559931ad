// Where a resource file lives: a prefix (the root), a postfix (the file's
// name or tail) and, between them, the platform folder, the global assets
// version folder and the language.
//
// A prefix "main" stands for the settings' global storage root
// (`global_bundle_storage_path`); an empty prefix marks a unique path with no
// root, which then sits under a local root (the streaming assets). A
// language stored locally (`localized_local_storage`) is never fetched from
// the root, so its path is local too.
//
//   PathInfo p("main", "texts.json");
//   p.Path(Language::English);  // "<root><Platform>Bundles/<version>/englishtexts.json"
//
// Roots are expected to end with "/"; nothing is inserted between the root
// and what follows, nor between the language and the postfix.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/language.h"
#include "platform/device/device_profile.h"

namespace Kelto {

struct PathInfo {
  static constexpr std::string_view postfix_bundles = "Bundles";
  static constexpr std::string_view osx_standalone_unified = "StandaloneOSX";
  static constexpr std::string_view windows_standalone_unified = "StandaloneWindows";
  static constexpr std::string_view android_unified = "Android";
  static constexpr std::string_view ios_unified = "iOS";
  static constexpr std::string_view separator = "/";
  static constexpr std::string_view main_project_folder = "main";
  static constexpr uint32_t without_version_folder = 4294967295u;

  std::string prefix;
  std::string postfix;

  PathInfo() = default;
  PathInfo(std::string prefix, std::string postfix)
      : prefix(std::move(prefix)), postfix(std::move(postfix)) {}
  // A unique path (no root) or one under the global storage root. Only a
  // real bool selects this form: `PathInfo("a", "b")` must stay (prefix,
  // postfix), and a string literal converts to bool more readily than to
  // std::string.
  template <std::same_as<bool> B>
  PathInfo(std::string postfix, B unique)
      : prefix(unique ? std::string() : std::string(main_project_folder)),
        postfix(std::move(postfix)) {}

  bool IsUnique() const { return prefix != main_project_folder; }
  void SetUnique(bool unique) {
    prefix = unique ? std::string() : std::string(main_project_folder);
  }

  // This device's platform folder ("AndroidBundles").
  static std::string GetPlatformFolderName();
  static std::string GetPlatformFolderName(platform::RuntimePlatform platform);
  // By the platform's member name, including platforms this build never
  // runs on: the desktop players and editors of the two desktop systems
  // ("OSXPlayer", "OSXEditor", "WindowsPlayer", "WindowsEditor") give the
  // unified standalone folders, "IPhonePlayer" gives "iOS", any other name
  // is kept; "Bundles" is appended.
  static std::string GetPlatformFolderName(std::string_view platform_name);

  // Empty for none.
  std::string GetRoot(Language lang, bool allow_local_lang) const;
  std::string GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const;

  // Under the streaming assets, this platform's folder and the global assets
  // version folder, with local languages allowed.
  std::string Path(Language lang) const;
  std::string Path(Language lang, const std::string& platform, const std::string& version,
                   bool allow_editor_redirect) const;
  std::string Path(Language lang, const std::string& local_root, const std::string& platform,
                   const std::string& version, bool allow_editor_redirect,
                   bool allow_local_lang) const;
  std::string PathResource(Language lang, bool allow_local_lang, bool force_local) const;

  bool IsHttps(Language lang, bool allow_local_lang) const;
  bool IsLocal(Language lang, bool allow_local_lang) const {
    return !IsHttps(lang, allow_local_lang);
  }

  // The full path with no language, local root, platform or version.
  std::string ToString() const;

  bool operator==(const PathInfo&) const = default;
};

}  // namespace Kelto

template <>
struct std::hash<Kelto::PathInfo> {
  size_t operator()(const Kelto::PathInfo& p) const noexcept {
    const size_t a = std::hash<std::string>{}(p.prefix);
    const size_t b = std::hash<std::string>{}(p.postfix);
    return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
  }
};

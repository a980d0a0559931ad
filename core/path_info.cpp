/*
 * Assembles resource paths by joining a root, platform folder, version folder, language and
 * postfix as plain text. GetRoot decides between remote and local: an empty root sends Path down
 * its local branch, under the given local root and without a version. PathResource goes through
 * GetRootForResource instead, which does not drop the root for a local language but shortens it to
 * its last folder. Settings are not cached here, so the same PathInfo can give another path once
 * they change.
 */
#include "core/path_info.h"

#include <algorithm>
#include <cctype>

#include "core/kelto_settings.h"
#include "platform/device/device.h"

namespace Kelto {
namespace {

constexpr std::string_view kHttps = "https://";

bool IsStoredLocally(Language lang) {
  const auto& local = KeltoSettings::settings().localized_local_storage;
  return std::find(local.begin(), local.end(), lang) != local.end();
}

std::string LowerName(Language lang) {
  std::string name(Kelto::ToString(lang));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

// The last folder of a root: what follows its second-to-last separator.
std::string LastFolder(const std::string& root) {
  const size_t last = root.rfind('/');
  // Zero is caught here because last - 1 would wrap around and search the whole string again.
  if (last == std::string::npos || last == 0) return root;
  const size_t before = root.rfind('/', last - 1);
  if (before == std::string::npos) return root;
  return root.substr(before + 1);
}

}  // namespace

std::string PathInfo::GetPlatformFolderName() {
  return GetPlatformFolderName(platform::Device::platform());
}

std::string PathInfo::GetPlatformFolderName(platform::RuntimePlatform platform) {
  return GetPlatformFolderName(platform::ToString(platform));
}

std::string PathInfo::GetPlatformFolderName(std::string_view name) {
  std::string folder;
  if (name == "OSXPlayer" || name == "OSXEditor") {
    folder = osx_standalone_unified;
  } else if (name == "WindowsPlayer" || name == "WindowsEditor") {
    folder = windows_standalone_unified;
  } else if (name == "IPhonePlayer") {
    folder = ios_unified;
  } else if (name == "Android") {
    folder = android_unified;
  } else {
    folder = name;
  }
  return folder + std::string(postfix_bundles);
}

std::string PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
  // Local storage wins over any prefix, even an explicit one; Path and IsHttps both see it as an
  // empty root.
  if (allow_local_lang && IsStoredLocally(lang)) return {};
  if (prefix == main_project_folder) return KeltoSettings::settings().global_bundle_storage_path;
  return prefix;
}

std::string PathInfo::GetRootForResource(Language lang, bool allow_local_lang,
                                         bool force_local) const {
  std::string root =
      prefix == main_project_folder ? KeltoSettings::settings().global_bundle_storage_path : prefix;
  if (force_local || (allow_local_lang && IsStoredLocally(lang))) root = LastFolder(root);
  return root;
}

std::string PathInfo::Path(Language lang) const {
  return Path(lang, GetPlatformFolderName(),
              KeltoSettings::settings().global_assets_version_folder(), true);
}

std::string PathInfo::Path(Language lang, const std::string& platform, const std::string& version,
                           bool allow_editor_redirect) const {
  return Path(lang, platform::Device::streamingAssetsPath(), platform, version,
              allow_editor_redirect, true);
}

std::string PathInfo::Path(Language lang, const std::string& local_root,
                           const std::string& platform, const std::string& version,
                           bool /*allow_editor_redirect*/, bool allow_local_lang) const {
  // The redirect to a local bundle folder exists only in the authoring
  // editor; a built game always takes the root.
  std::string path;
  const std::string root = GetRoot(lang, allow_local_lang);
  if (!root.empty()) {
    path = root;
    if (!platform.empty()) path += platform + std::string(separator);
    if (!version.empty()) path += version + std::string(separator);
  } else {
    // Local files carry no version folder: they ship with the build.
    if (!local_root.empty()) path += local_root + std::string(separator);
    if (!platform.empty()) path += platform + std::string(separator);
  }
  // A number outside the enum has an empty name, so it adds nothing, just as None does.
  if (lang != Language::None) path += LowerName(lang);
  path += postfix;
  return path;
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
  std::string path = GetRootForResource(lang, allow_local_lang, force_local);
  if (lang != Language::None) path += LowerName(lang);
  return path + postfix;
}

bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
  const std::string root = GetRoot(lang, allow_local_lang);
  return root.starts_with(kHttps);
}

std::string PathInfo::ToString() const {
  return Path(Language::None, "", "", "", false, false);
}

}  // namespace Kelto

/*
 * Derives version numbers, store links and icon paths from the device's data and the framework's
 * constants. Links are built in layers: the alias goes into a market URL, and campaign data is
 * added to that on Android. An empty string means there is no link.
 */
#include "core/const_settings.h"

#include <filesystem>

#include "core/utils.h"
#include "platform/device/device.h"
#include "platform/log/log.h"

namespace Kelto {

uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
  uint64_t value = 0;
  bool any = false;
  for (char c : version_str) {
    // Separators and letters are skipped, not treated as ends: "7.9.9" gives 7, 79, then 799.
    if (c < '0' || c > '9') continue;
    any = true;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    // Checked after each digit, so `value` is at most UINT32_MAX before the next multiplication
    // and the 64-bit sum cannot wrap. "4294967296" returns 1.
    if (value > UINT32_MAX) return 1;
  }
  return any ? static_cast<uint32_t>(value) : 1;
}

uint32_t ConstSettings::GetVersionNumber() {
  return GetVersionNumber(platform::Device::version());
}

std::string ConstSettings::GetApplicationAlias(platform::RuntimePlatform) {
  // Android and the desktop player: the application identifier. (The other
  // phone platform's store id is not a platform of this build.)
  return platform::Device::identifier();
}

std::string ConstSettings::GetApplicationAlias() {
  return GetApplicationAlias(platform::Device::platform());
}

std::string ConstSettings::GetMarketURL(std::string_view app_alias) {
  if (app_alias.size() < 2) {
    platform::Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
    return {};
  }
  if (platform::Device::platform() == platform::RuntimePlatform::LinuxPlayer) return {};
  return std::string(androidMarketUrl) + std::string(app_alias);
}

std::string ConstSettings::GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                      std::string_view utm_medium, std::string_view utm_campaign,
                                      std::string_view) {
  std::string url = GetMarketURL(app_alias);
  // An empty url covers both a short alias and the desktop player; without a source, medium and
  // campaign are dropped as well.
  if (url.empty() || utm_source.empty()) return url;
  if (platform::Device::platform() != platform::RuntimePlatform::Android) return url;
  // %3D and %26 are the encoded "=" and "&", which keep all the utm fields inside the single
  // `referrer` parameter. The values themselves are appended as given.
  url += "&referrer=utm_source%3D";
  url += utm_source;
  if (!utm_medium.empty()) {
    url += "%26utm_medium%3D";
    url += utm_medium;
  }
  if (!utm_campaign.empty()) {
    url += "%26utm_campaign%3D";
    url += utm_campaign;
  }
  return url;
}

std::string ConstSettings::GetApplicationMarketURL() {
  const std::string alias = GetApplicationAlias();
  // On Android the link ends in "&referrer=utm_source%3DOpenSelf%26utm_medium%3Dkelto_referral";
  // the empty campaign adds nothing.
  return GetUTMLink(alias, "OpenSelf", "kelto_referral", {}, alias);
}

std::optional<std::string> ConstSettings::GetStorageIconPath(std::string_view alias) {
  if (alias.empty()) return std::nullopt;
  std::string folder =
      platform::Device::persistentDataPath() + "/" + std::string(cacheIconsFolder) + "/";
  try {
    // An existing folder is not an error, so repeated calls are fine.
    std::filesystem::create_directories(folder);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Create storage icon");
    return std::nullopt;
  }
  // Without a slash, find gives npos and substr keeps the whole alias; "app/icon" becomes
  // "app.png".
  const size_t slash = alias.find('/');
  return folder + std::string(alias.substr(0, slash)) + ".png";
}

}  // namespace Kelto

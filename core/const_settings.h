// Framework constants and the builders of store links.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/device_profile.h"

namespace Kelto {

class ConstSettings {
 public:
  static constexpr std::string_view version = "7.9.9";
  static constexpr std::string_view cacheIconsFolder = "KeltoPromo";
  static constexpr std::string_view keltoDataURL = "https://data.vizirezavode.com/";
  static constexpr std::string_view keltoDataAlternativeURL =
      "https://data-mirror.vizirezavode.com/";
  static constexpr std::string_view keltoDataFolderURL = "https://data.vizirezavode.com/kelto/";
  static constexpr std::string_view appleStoreUrl = "https://apps.apple.com/app/id";
  // The Android store's app page for an application identifier.
  static constexpr std::string_view androidMarketUrl = "market://details?id=";

  // All decimal digits of the text in order, as uint32; 1 for an empty text,
  // no digits, or overflow ("1.2.10" -> 1210).
  static uint32_t GetVersionNumber(std::string_view version_str);
  // Of the application's version.
  static uint32_t GetVersionNumber();

  static std::string GetApplicationAlias(platform::RuntimePlatform platform);
  static std::string GetApplicationAlias();
  // Empty (with the error "ConstSettings: GetMarketURL( app_alias ) is empty")
  // for an alias under 2 characters; empty on the desktop player.
  static std::string GetMarketURL(std::string_view app_alias);
  static std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                std::string_view utm_medium = {},
                                std::string_view utm_campaign = {},
                                std::string_view bundleName = {});
  static std::string GetApplicationMarketURL();
  // persistentDataPath/KeltoPromo/<alias up to the first '/'>.png; none for an
  // empty alias or when the folder cannot be made (logged).
  static std::optional<std::string> GetStorageIconPath(std::string_view alias);
};

}  // namespace Kelto

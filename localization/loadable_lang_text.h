// LoadableLangText: loads one language's text table before the next scene
// (a loadable, run by the scene loader during a transition).
//
// Its identifier is the settings path of the table for the language
// (`PathResource(lang, true, false)`, "LanguageText/Textenglish" by
// default). An identifier that is an https address is downloaded (with the
// format's extension) and cached; anything else is a built-in text
// resource. The download is polled once per frame (platform/net).
//
// Cache: <temporary cache path>/CachedText/<last segment><version>.t holding
// the downloaded text unchanged; read first on later runs, deleted when it
// no longer parses, never read across application versions. The segment is
// the address's last path segment (query and fragment left out), kept as
// written (never percent-decoded); any character other than letters,
// digits, '-', '_' and '.', a leading dot or a length past 96 is replaced
// and the name then carries a hash of the raw segment, so no address can
// name a file outside the folder or a hidden one, and distinct raw segments
// stay distinct.
//
// A loader made with the formats `none` or `Obsolete` is refused: it logs
// an error, keeps no format, language or result handler, and its load does
// nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/kelto_settings.h"
#include "core/language.h"
#include "core/path_info.h"
#include "localization/localization_text.h"
#include "platform/net/http_request.h"
#include "platform/routine/routine.h"
#include "scenes/loadable_object.h"

namespace Kelto::Localization {

class LoadableLangText : public SceneManagement::LoadableObject {
 public:
  using LoadResult = std::function<void(std::shared_ptr<LocalizationText> result, bool successfully,
                                        Language lang)>;

  static constexpr std::string_view cacheFolder = "/CachedText/";
  // Options every new loader's download starts with. Tests that serve
  // tables trust their own certificate here and put the defaults back.
  static inline platform::HttpRequestOptions request_defaults;

  LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                   Language targetLang = Language::None);

  TextFormat format = TextFormat::none;
  Language targetLang = Language::None;
  LoadResult onDone;
  std::shared_ptr<LocalizationText> result;
  platform::HttpRequestOptions request_options = request_defaults;

  // Endless 0 to 1: the fractional part of the real running time.
  float progress() override;
  // Bytes received of the announced size while a download runs; else empty.
  std::string GetProgressBytesString() override;
  std::shared_ptr<platform::IEnumerator> GetInstruction() override;

  bool LoadFromResources();
  bool LoadFromCache(std::string& cachedPath);
  // None when the cache folder cannot be created.
  static std::optional<std::string> GetCachePath(const std::string& url);
  // The file name the cache uses for `url` (see above).
  static std::string CacheFileName(const std::string& url);

 private:
  static platform::Routine Load(std::shared_ptr<LoadableLangText> self);
  void Report(std::shared_ptr<LocalizationText> table, bool success);
  // TryParse with the language's column; an exception counts as a failure.
  bool Parse(std::string_view content, std::shared_ptr<LocalizationText>& table) const;

  std::shared_ptr<platform::HttpRequest> request_;
};

}  // namespace Kelto::Localization

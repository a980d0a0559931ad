/*
 * Loads the text table of one language and hands it to onDone. An identifier that is not a valid
 * URL is read from the resources; otherwise the disk cache is tried first and then the network.
 * All three sources go through Parse, and result is set before Report runs. A downloaded body is
 * cached only after it has parsed, under a name that includes the device version string, so
 * another version looks for another file.
 */
#include "localization/loadable_lang_text.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/kelto_debug.h"
#include "localization/localization_manager.h"
#include "platform/device/device.h"
#include "platform/loop/time.h"
#include "platform/net/net_system.h"
#include "platform/resources/resources.h"

namespace Kelto::Localization {
namespace {

namespace fs = std::filesystem;
constexpr KeltoDebug kChannel = KeltoDebug::Localization;
constexpr size_t kMaxSegment = 96;

// Spelled out as ASCII ranges so the result does not depend on the locale; each byte of a
// multi-byte UTF-8 character fails the test.
bool IsPlainNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.';
}

// The path's last segment: the text after the last '/' once the query and
// fragment are cut off.
std::string_view LastSegment(std::string_view url) {
  // Cut before the slash is searched, since a query may contain one: "texts/en?from=a/b" gives
  // "en", not "b".
  const size_t cut = url.find_first_of("?#");
  if (cut != std::string_view::npos) url = url.substr(0, cut);
  const size_t slash = url.find_last_of('/');
  return slash == std::string_view::npos ? url : url.substr(slash + 1);
}

// Letters, digits, '-', '_' and '.' only, no leading dot, bounded length;
// when anything had to change, a hash of the raw text keeps names apart.
std::string PlainName(std::string_view raw, size_t max_length) {
  std::string name;
  bool changed = raw.size() > max_length;
  for (char c : raw.substr(0, max_length)) {
    if (IsPlainNameChar(c)) {
      name += c;
    } else {
      name += '_';
      changed = true;
    }
  }
  if (!name.empty() && name.front() == '.') {
    name.front() = '_';
    changed = true;
  }
  // The hash covers the whole raw text, including what was cut off, so two long names with the
  // same first characters still differ. "a b" becomes "a_b-" and sixteen hex digits, while "en"
  // stays "en".
  if (changed) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (char c : raw) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    name += '-';
    name += hex;
  }
  return name;
}

void LogError(std::string_view message, const std::error_code& ec) {
  KeltoDebugExtensions::Exception(kChannel, message, std::system_error(ec));
}

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                                   Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true, false)) {
  if (format == TextFormat::none || format == TextFormat::Obsolete) {
    KeltoDebugExtensions::Error(kChannel, "LoadableLangText are not supported text format " +
                                              std::string(ToString(format)));
    // Leaves before the handler is stored, so a refused format is logged but never reported
    // through onDone.
    return;
  }
  this->format = format;
  this->targetLang = targetLang;
  this->onDone = std::move(onDone);
}

float LoadableLangText::progress() {
  const double t = platform::Time::realtimeSinceStartup();
  // Only the fraction of the clock, a value that runs from 0 to 1 each second and says nothing
  // about bytes received: 12.75 seconds gives 0.75.
  return static_cast<float>(t - std::floor(t));
}

std::string LoadableLangText::GetProgressBytesString() {
  // Empty before the request, after it is done, and while the total length is still unknown.
  if (!request_ || request_->isDone() || request_->contentLength() == 0) return {};
  return BytesToString(static_cast<double>(request_->downloadedBytes()),
                       static_cast<double>(request_->contentLength()));
}

std::shared_ptr<platform::IEnumerator> LoadableLangText::GetInstruction() {
  if (format == TextFormat::none) return nullptr;  // refused at construction
  return std::make_shared<platform::Routine>(
      Load(std::static_pointer_cast<LoadableLangText>(self())));
}

void LoadableLangText::Report(std::shared_ptr<LocalizationText> table, bool success) {
  // Careful: the handler may start another loader (the main language's).
  if (onDone) onDone(std::move(table), success, targetLang);
}

bool LoadableLangText::Parse(std::string_view content,
                             std::shared_ptr<LocalizationText>& table) const {
  // The extra test of the table turns a successful parse that yields no table into a failure, so a
  // reported success comes with a table.
  return LocalizationText::TryParse(content, format, table, ToString(targetLang)) && table;
}

// The shared pointer is taken by value and lives in the coroutine, which keeps the loader alive
// across the yields even if its owner lets go.
platform::Routine LoadableLangText::Load(std::shared_ptr<LoadableLangText> self) {
  if (!self->IsValidURL()) {
    if (!self->LoadFromResources()) self->Report(nullptr, false);
    co_return;
  }
  std::string cached_path;
  // A hit has already been reported inside the call. On a miss cached_path is still filled in,
  // unless the cache folder is unusable, and names the file written after the download.
  if (self->LoadFromCache(cached_path)) co_return;

  const std::string url =
      self->identifier() + std::string(LocalizationManager::FileExtension(self->format));
  platform::NetSystem* net = platform::NetSystem::Current();
  if (!net) {
    KeltoDebugExtensions::Warning(kChannel, "LoadableLangText: no network for " + url);
    self->Report(nullptr, false);
    co_return;
  }
  // Kept in a member so that GetProgressBytesString can read the byte counts while this coroutine
  // waits.
  self->request_ = net->HttpGet(url, self->request_options);
  while (!self->request_->isDone()) {
    self->content_length(static_cast<int64_t>(self->request_->contentLength()));
    co_yield nullptr;
  }

  std::shared_ptr<LocalizationText> table;
  bool success = false;
  if (self->request_->succeeded() && !self->request_->text().empty()) {
    try {
      success = self->Parse(self->request_->text(), table);
    } catch (const std::exception& e) {
      KeltoDebugExtensions::Exception(kChannel, "LoadableLangText: could not parse " + url, e);
    }
  } else {
    KeltoDebugExtensions::Log(
        kChannel, "LoadableLangText: download failed " + url + ": " + self->request_->error());
  }
  self->result = success ? table : nullptr;
  self->Report(self->result, success);
  // The handler has its table by now; yielding once puts the disk write into a later step.
  co_yield nullptr;

  if (success && !cached_path.empty()) {
    // Written aside and renamed, so an interrupted write never leaves a
    // half file under the cache name.
    const fs::path target(cached_path);
    fs::path temp = target;
    temp += ".part";
    std::error_code ec;
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out << self->request_->text();
      out.flush();
      // Buffered output may fail only when it is flushed, so the stream is tested after that. The
      // block then closes the file before it is renamed.
      if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec) fs::rename(temp, target, ec);
    if (ec) {
      LogError("LoadableLangText: Write cache error:", ec);
      std::error_code ignored;
      fs::remove(temp, ignored);
    }
  }
  // Held until now because the cache write above still reads the response text.
  self->request_.reset();
}

bool LoadableLangText::LoadFromResources() {
  try {
    std::optional<std::string> text = platform::Resources::ReadText(identifier());
    // Returning false reports nothing here; Load then reports the failure.
    if (!text) return false;
    std::shared_ptr<LocalizationText> table;
    if (!Parse(*text, table)) return false;
    result = table;
    Report(table, true);
    return true;
  } catch (const std::exception& e) {
    KeltoDebugExtensions::Exception(
        kChannel, "LoadableLangText: could not read resources " + identifier() + "\n", e);
    return false;
  }
}

bool LoadableLangText::LoadFromCache(std::string& cachedPath) {
  cachedPath = GetCachePath(identifier()).value_or("");
  if (cachedPath.empty()) return false;
  std::error_code ec;
  // A file that is not there is an ordinary miss, so it returns without logging or deleting.
  if (!fs::is_regular_file(cachedPath, ec)) return false;
  std::string text;
  {
    std::ifstream in(cachedPath, std::ios::binary);
    std::ostringstream buffer;
    if (in) buffer << in.rdbuf();
    if (!in || in.bad()) {
      // Counts as empty: the file is deleted and fetched again.
      LogError("LoadableLangText: Read cache error:", std::make_error_code(std::errc::io_error));
    } else {
      text = buffer.str();
    }
  }
  std::shared_ptr<LocalizationText> table;
  bool parsed = false;
  if (!text.empty()) {
    try {
      parsed = Parse(text, table);
    } catch (const std::exception&) {
      parsed = false;  // a damaged cache: fetched again below
    }
  }
  if (parsed) {
    result = table;
    Report(table, true);
    return true;
  }
  // remove also returns false when the file was already gone, so only a real error code is logged.
  if (!fs::remove(cachedPath, ec) && ec) LogError("LoadableLangText: Delete cache error:", ec);
  return false;
}

std::string LoadableLangText::CacheFileName(const std::string& url) {
  const std::string version = PlainName(platform::Device::version(), 32);
  // With version "1.2.0" the identifier "texts/en" gives "en1.2.0.t".
  return PlainName(LastSegment(url), kMaxSegment) + version + ".t";
}

std::optional<std::string> LoadableLangText::GetCachePath(const std::string& url) {
  const std::string directory = platform::Device::temporaryCachePath() + std::string(cacheFolder);
  std::error_code ec;
  fs::create_directories(directory, ec);
  // An existing folder is no error for create_directories, so its return value is not used; the
  // second test catches a path that is not a folder.
  if (ec || !fs::is_directory(directory, ec)) return std::nullopt;
  // No separator is inserted here, so the one before the file name has to come from cacheFolder.
  return directory + CacheFileName(url);
}

}  // namespace Kelto::Localization

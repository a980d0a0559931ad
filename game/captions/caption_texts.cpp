/*
 * Turns a language's text resource into a map from folded clip name to words and keeps the last
 * table read for later calls. Current asks for the loaded language, For loads its asset and parses
 * it only when it is not the one already held, and Find folds the name it is given in the same way
 * as Parse did.
 */
#include "game/captions/caption_texts.h"

#include "localization/localization_manager.h"
#include "platform/resources/resources.h"

namespace Game::Captions {
namespace {

std::string Folded(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string_view Trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

}  // namespace

CaptionTexts CaptionTexts::Parse(std::string_view text) {
  CaptionTexts table;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // For a last line without a line break this lands past the end of the text, which ends the
    // loop.
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    const std::string_view clip = Trimmed(line.substr(0, tab));
    const std::string_view words = Trimmed(line.substr(tab + 1));
    if (clip.empty() || words.empty()) continue;
    // Names that differ only in ASCII case share one key, and try_emplace keeps the first line's
    // words.
    table.texts_.try_emplace(Folded(clip), words);
  }
  return table;
}

const CaptionTexts& CaptionTexts::Current() {
  return For(Kelto::Localization::LocalizationManager::GetLanguage());
}

const CaptionTexts& CaptionTexts::For(Kelto::Language language) {
  // Keyed by the asset itself: a fresh resource set (a new run, a test)
  // gives another asset and the table is read again.
  static std::shared_ptr<const platform::TextAsset> source;
  // One table serves all languages and is overwritten in place: a pointer from Find does not
  // outlive a call that loads another asset.
  static CaptionTexts table;
  static CaptionTexts empty;
  const std::string path = std::string(resource_folder) + std::string(Kelto::ToString(language));
  std::shared_ptr<const platform::TextAsset> asset = platform::Resources::LoadText(path);
  if (!asset) return empty;
  // Comparing addresses is enough because source keeps the old asset alive, so a new one cannot be
  // given the same address.
  if (asset != source) {
    table = Parse(asset->text());
    source = std::move(asset);
  }
  return table;
}

const std::string* CaptionTexts::Find(std::string_view clip) const {
  const auto it = texts_.find(Folded(clip));
  return it == texts_.end() ? nullptr : &it->second;
}

}  // namespace Game::Captions

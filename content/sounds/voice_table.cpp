/*
 * Turns a table's text into lines kept in file order and finds clips among them by name. Load
 * reads the whole file and leaves the rest to Parse, which stops at the first bad line. Names are
 * lower-cased only for comparing; the stored spelling stays as written.
 */
#include "content/sounds/voice_table.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

namespace content {

// Works on bytes and ignores the locale, so multi-byte UTF-8 characters pass through unchanged.
std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

VoiceTable VoiceTable::Parse(std::string_view text, const std::string& source) {
  VoiceTable table;
  std::unordered_set<std::string> seen;
  size_t number = 0;
  size_t start = 0;
  // With <= a final newline gives one more, empty line, which is skipped; start then passes the
  // size and ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const auto fail = [&](const std::string& why) {
      throw std::runtime_error(source + ":" + std::to_string(number) + ": " + why);
    };
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) fail("expected 'clip name<TAB>text'");
    // Only the first tab splits the line; later ones stay in the text.
    VoiceLine entry{std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))};
    if (entry.clip.empty()) fail("empty clip name");
    if (entry.text.find_first_not_of(" \t") == std::string::npos) fail("empty text");
    if (entry.clip.find_first_of("/\\") != std::string::npos) fail("clip name with a slash");
    if (!seen.insert(LowerAscii(entry.clip)).second) fail("duplicate clip '" + entry.clip + "'");
    table.lines_.push_back(std::move(entry));
  }
  return table;
}

VoiceTable VoiceTable::Load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file);
  std::ostringstream all;
  all << in.rdbuf();
  return Parse(all.str(), file);
}

// Scans all lines on each call. The pointer leads into this table and must not outlive it.
const VoiceLine* VoiceTable::Find(std::string_view clip) const {
  const std::string key = LowerAscii(clip);
  for (const VoiceLine& line : lines_) {
    if (LowerAscii(line.clip) == key) return &line;
  }
  return nullptr;
}

}  // namespace content

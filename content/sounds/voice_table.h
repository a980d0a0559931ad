// One language's voice lines: clip name -> the text spoken in that clip.
//
// File format (UTF-8): one line per clip, "clip name<TAB>spoken text"; blank
// lines and lines starting with '#' are ignored; a trailing '\r' is dropped.
// Clip names are looked up without regard to case (as the localization
// storage keys clips), so two names differing only in case are a duplicate.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct VoiceLine {
  std::string clip;
  std::string text;
};

class VoiceTable {
 public:
  // Throws std::runtime_error naming `source` and the line number for a line
  // without a tab, an empty name or text, a name with a '/' or '\', or a
  // duplicate name.
  static VoiceTable Parse(std::string_view text, const std::string& source);
  static VoiceTable Load(const std::string& file);

  // In file order.
  const std::vector<VoiceLine>& lines() const { return lines_; }
  // Case-insensitive; null when absent.
  const VoiceLine* Find(std::string_view clip) const;

 private:
  std::vector<VoiceLine> lines_;
};

// "Brm-1" -> "brm-1" (ASCII only; clip names are ASCII).
std::string LowerAscii(std::string_view s);

}  // namespace content

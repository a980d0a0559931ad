// Shared pieces of the sound content tests: where the content sources are,
// and a temporary folder that removes itself.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace sound_test {

inline std::filesystem::path ContentDir() {
  return std::filesystem::path(BRUMO_RESOURCES_DIR).parent_path();
}
inline std::string VoicesDir() {
  return (ContentDir() / "voices").string();
}
inline std::string EffectTable() {
  return (ContentDir() / "sounds" / "effects.tsv").string();
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brumo-sounds-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace sound_test

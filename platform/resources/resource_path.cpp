/*
 * Checks and splits resource paths purely as text, without touching the disk. Valid holds the
 * rules and NormalizeFolder builds on it; the other functions check nothing themselves and expect
 * well-formed input.
 */
#include "platform/resources/resource_path.h"

namespace platform::resource_path {

bool Valid(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos) return false;
  size_t start = 0;
  while (true) {
    const size_t end = path.find('/', start);
    const std::string_view part =
        path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // A trailing slash leaves an empty last part, so "a/b/" is refused here.
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

bool NormalizeFolder(std::string_view folder, std::string* out) {
  // Only one slash goes: "a//" becomes "a/" and is refused, while "/" becomes the root.
  if (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
  if (!folder.empty() && !Valid(folder)) return false;
  out->assign(folder);
  return true;
}

std::string_view Name(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view Folder(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

bool IsUnder(std::string_view path, std::string_view folder) {
  if (folder.empty()) return true;
  // The slash test keeps "Sounds2/a" out of "Sounds". A path equal to the folder is not under it.
  return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

}  // namespace platform::resource_path

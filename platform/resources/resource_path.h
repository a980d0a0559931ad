// Resource paths: "ProjectSettings", "Sounds/MultiLanguage/English/hello".
//
// Relative, '/'-separated, without extension, case-sensitive. The folder of a
// path is everything before its last '/', its name everything after. A path
// is refused when it is absolute or has an empty, "." or ".." part or a
// backslash, so that no resource path can name anything outside a mounted
// folder however it is later joined to a directory.
#pragma once

#include <string>
#include <string_view>

namespace platform::resource_path {

// True for a well-formed path (not empty).
bool Valid(std::string_view path);
// A folder for load-all: "" is the root; one trailing '/' is allowed
// ("Sounds/NonLanguage/"). Gives the folder without it, or false when refused.
bool NormalizeFolder(std::string_view folder, std::string* out);
// The last part of a path.
std::string_view Name(std::string_view path);
// Everything before the last '/', "" at the root.
std::string_view Folder(std::string_view path);
// True when `path` lies in `folder` or any folder below it ("" holds everything).
bool IsUnder(std::string_view path, std::string_view folder);

}  // namespace platform::resource_path

// The layering rules of the source tree, checked on its #include lines:
// app -> content -> game -> framework -> platform, each layer including only
// itself and the layers below; and SDL's headers only in the platform's SDL
// back-end files (platform/.../sdl_*.cpp), which link SDL privately.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

struct Violation {
  std::string file;  // relative to the root, with '/'
  int line = 0;
  std::string include;  // as written, with its quotes or brackets
  std::string rule;
};

// Every .h and .cpp below the layered folders of `root`, in path order.
std::vector<Violation> CheckTree(const std::filesystem::path& root);
// One file's text, as if it sat at `file` (relative, with '/').
std::vector<Violation> CheckFile(const std::string& file, const std::string& text);
// "file:line: #include X: rule".
std::string Describe(const Violation& v);

}  // namespace layers

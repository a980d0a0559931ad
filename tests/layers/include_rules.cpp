/*
 * Finds #include lines that break the layering by reading source files as plain text. CheckTree
 * gathers the files below the layer folders, sorts them and passes each one's text to CheckFile,
 * which extracts the include on each line and compares the rank of its target with the rank of the
 * file. Both ranks come from one ordered table, so the folders walked and the rules applied cannot
 * drift apart. No preprocessor runs, so an include inside an inactive #if branch counts as well.
 */
#include "tests/layers/include_rules.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace layers {
namespace {

namespace fs = std::filesystem;

// The top folders of each layer, lowest first.
struct Layer {
  const char* name;
  std::vector<std::string> folders;
};
// A layer's index is its rank, so the order of the rows is the rule itself. A new top folder must
// be added here, or its files are neither walked nor checked.
const std::vector<Layer>& Layers() {
  static const std::vector<Layer> layers = {
      {"platform", {"platform"}},
      {"framework",
       {"core", "scenes", "ui", "audio", "localization", "services", "devmenu", "ads"}},
      {"game", {"game"}},
      {"content", {"content"}},
      {"app", {"app"}},
  };
  return layers;
}

// The rank of the layer a path (a file, or an include) starts in.
std::optional<size_t> RankOf(const std::string& path) {
  const std::string top = path.substr(0, path.find('/'));
  for (size_t i = 0; i < Layers().size(); ++i) {
    const auto& folders = Layers()[i].folders;
    // A name without a slash has no rank, even if it equals a folder name: "core/utils.h" gives 1,
    // while "core" or "utils.h" gives none.
    if (path.find('/') != std::string::npos &&
        std::find(folders.begin(), folders.end(), top) != folders.end())
      return i;
  }
  return std::nullopt;
}

// The target of an #include line, with its delimiters; empty if none.
std::string IncludeOf(const std::string& line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return {};
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
  i = line.find_first_not_of(" \t", i + 7);
  // Also turns away #include_next, where an underscore follows the seven letters, and includes
  // that name a macro.
  if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return {};
  const size_t end = line.find(line[i] == '"' ? '"' : '>', i + 1);
  if (end == std::string::npos) return {};
  // Cuts after the closing delimiter, which drops a trailing comment or carriage return. CheckFile
  // needs the opening delimiter to tell the two include forms apart.
  return line.substr(i, end - i + 1);
}

// The .cpp condition matters: a header that included SDL would pass it on to every file including
// that header.
bool IsSdlBackEnd(const std::string& file) {
  const std::string name = fs::path(file).filename().string();
  return file.rfind("platform/", 0) == 0 && name.rfind("sdl_", 0) == 0 &&
         fs::path(file).extension() == ".cpp";
}

}  // namespace

std::vector<Violation> CheckFile(const std::string& file, const std::string& text) {
  std::vector<Violation> out;
  const std::optional<size_t> rank = RankOf(file);
  if (!rank) return out;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string include = IncludeOf(line);
    if (include.empty()) continue;
    // A non-empty include holds both delimiters, so the length is at least 2 and the subtraction
    // cannot wrap.
    const std::string target = include.substr(1, include.size() - 2);
    if (include[0] == '<') {
      // The prefix covers SDL.h, SDL_ttf.h and SDL2/SDL_mouse.h alike.
      if (target.rfind("SDL", 0) == 0 && !IsSdlBackEnd(file))
        out.push_back({file, number, include,
                       "SDL's headers belong only in the platform's SDL back-end files "
                       "(platform/.../sdl_*.cpp)"});
      continue;
    }
    const std::optional<size_t> to = RankOf(target);
    // Strictly greater, so folders of one layer may include each other. Platform (0) including
    // game (2) is reported; content (3) including core (1) is not.
    if (to && *to > *rank)
      out.push_back({file, number, include,
                     std::string(Layers()[*rank].name) + " may not include " + Layers()[*to].name +
                         " (app -> content -> game -> framework -> platform)"});
  }
  return out;
}

std::vector<Violation> CheckTree(const fs::path& root) {
  std::vector<std::string> files;
  for (const Layer& layer : Layers()) {
    for (const std::string& folder : layer.folders) {
      std::error_code ec;
      // The error code overload makes a missing folder a skip instead of an exception.
      if (!fs::is_directory(root / folder, ec)) continue;
      for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
          files.push_back(entry.path().lexically_relative(root).generic_string());
      }
    }
  }
  // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  std::vector<Violation> out;
  for (const std::string& file : files) {
    std::ifstream in(root / file, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    for (Violation& v : CheckFile(file, text)) out.push_back(std::move(v));
  }
  return out;
}

std::string Describe(const Violation& v) {
  return v.file + ":" + std::to_string(v.line) + ": #include " + v.include + ": " + v.rule;
}

}  // namespace layers

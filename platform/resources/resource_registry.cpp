/*
 * Answers typed requests for a path from four stores in a fixed order: registered assets, makers
 * run on demand, results already decoded, then mounted files read through the type's loader.
 * LoadAll gathers candidate paths and sends each through Load; LoadBytes tries Load first and then
 * reads the raw file. Loaders and makers may call back into the registry, so they are copied or
 * moved out of the maps before they run.
 */
#include "platform/resources/resource_registry.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <tuple>

#include "platform/log/log.h"
#include "platform/resources/resource_path.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // std::tolower is undefined for negative values, which bytes above 127 become where char is
  // signed; hence the cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// An empty file gives an empty string; nullopt is kept for a file that cannot be opened or read.
std::optional<std::string> ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return content;
}

std::shared_ptr<const TextAsset> ReadTextAsset(const std::string& file) {
  auto content = ReadFile(file);
  if (!content) return nullptr;
  return std::make_shared<const TextAsset>(fs::path(file).stem().string(), std::move(*content));
}

}  // namespace

ResourceRegistry::ResourceRegistry() {
  // The order of the extensions is a preference: with a.json and a.txt in one mount, "a" loads the
  // json file.
  RegisterLoader(typeid(TextAsset), {"json", "txt", "xml", "csv", "bytes"},
                 [](const std::string& file) { return AnyAsset(ReadTextAsset(file)); });
}

bool ResourceRegistry::Mount(const std::string& directory) {
  std::error_code ec;
  // Made absolute and normal so that "data" and "./data" compare equal below and the same files
  // are not listed twice.
  const fs::path root = fs::absolute(directory, ec).lexically_normal();
  if (ec || !fs::is_directory(root, ec)) {
    Log::Warning("Resources: cannot mount '" + directory + "': not a folder");
    return false;
  }
  const std::string root_name = root.string();
  if (std::find(mounts_.begin(), mounts_.end(), root_name) != mounts_.end()) return true;
  // The index doubles as the mount's priority: a lower number was mounted earlier and wins.
  const size_t mount = mounts_.size();
  mounts_.push_back(root_name);

  // Collected first so that one mount's files of a path can be ordered by
  // extension and name, whatever order the directory walk yields.
  std::map<std::string, std::vector<MountedFile>> found;
  fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
  if (ec) {
    Log::Warning("Resources: cannot read '" + directory + "': " + ec.message());
    return true;
  }
  // Directory symlinks are not followed, so the walk stays inside the folder.
  for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const fs::path& entry = it->path();
    if (entry.filename().string().starts_with('.')) {
      // Skipping a hidden folder must also stop the descent, or the files below it would still be
      // listed.
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ec)) continue;
    const fs::path relative = entry.lexically_relative(root);
    // Only the last extension goes: "Sounds/a.b.txt" becomes "Sounds/a.b". generic_string gives
    // '/' separators on every platform, as resource paths need.
    std::string path = (relative.parent_path() / relative.stem()).generic_string();
    if (!resource_path::Valid(path)) continue;
    std::string extension = relative.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    // The extension is stored without its dot and in lower case, the same form RegisterLoader
    // gives its list, so "door.PNG" matches "png".
    found[std::move(path)].push_back({mount, Lower(extension), entry.string()});
  }
  if (ec) Log::Warning("Resources: stopped reading '" + directory + "': " + ec.message());
  for (auto& [path, files] : found) {
    std::sort(files.begin(), files.end(), [](const MountedFile& a, const MountedFile& b) {
      return std::tie(a.extension, a.file) < std::tie(b.extension, b.file);
    });
    // Appending keeps each path's files grouped by mount, earliest first. FindFile relies on this
    // to stop early, and LoadBytes to take the front.
    auto& all = files_[path];
    all.insert(all.end(), std::make_move_iterator(files.begin()),
               std::make_move_iterator(files.end()));
  }
  return true;
}

bool ResourceRegistry::Check(std::string_view path) {
  if (resource_path::Valid(path)) return true;
  // insert reports whether the path is new, so each refused path is warned about once.
  if (warned_.insert(std::string(path)).second) {
    Log::Warning("Resources: refused path '" + std::string(path) +
                 "': resource paths are relative and '/'-separated, without empty, '.' or "
                 "'..' parts");
  }
  return false;
}

void ResourceRegistry::RegisterAsset(std::string_view path, std::type_index type, AnyAsset asset) {
  if (!Check(path)) return;
  // A type and path has either a registered asset or a maker, and the latest registration wins.
  // The maker goes even when the asset is null, so a null asset clears both and Load falls through
  // to the files.
  if (auto m = makers_.find(type); m != makers_.end()) {
    if (auto it = m->second.find(path); it != m->second.end()) m->second.erase(it);
  }
  auto& by_path = registered_[type];
  if (!asset) {
    if (auto it = by_path.find(path); it != by_path.end()) by_path.erase(it);
    return;
  }
  by_path.insert_or_assign(std::string(path), std::move(asset));
}

void ResourceRegistry::RegisterMaker(std::string_view path, std::type_index type, AnyMaker make) {
  // An empty maker is ignored; unlike a null asset, it removes nothing.
  if (!Check(path) || !make) return;
  if (auto r = registered_.find(type); r != registered_.end()) {
    if (auto it = r->second.find(path); it != r->second.end()) r->second.erase(it);
  }
  makers_[type].insert_or_assign(std::string(path), std::move(make));
}

void ResourceRegistry::RegisterLoader(std::type_index type, std::vector<std::string> extensions,
                                      AnyLoader loader) {
  for (auto& e : extensions) {
    if (!e.empty() && e.front() == '.') e.erase(0, 1);
    e = Lower(e);
  }
  // One loader per type: this replaces the earlier one together with its extensions, including the
  // built-in text loader.
  loaders_.insert_or_assign(type, Loader{std::move(extensions), std::move(loader)});
  // A new loader may read files differently; what the old one made goes.
  decoded_.erase(type);
}

// Picks the earliest mount with a file this loader can read, then the extension listed first. With
// {"png", "jpg"}, door.jpg is met first at rank 1 and door.png replaces it at rank 0. A mount
// holding only door.txt does not hide a later mount's door.png, because `best` stays null until an
// extension matches.
const ResourceRegistry::MountedFile* ResourceRegistry::FindFile(std::string_view path,
                                                                const Loader& loader) const {
  auto it = files_.find(path);
  if (it == files_.end()) return nullptr;
  const MountedFile* best = nullptr;
  size_t best_rank = 0;
  for (const MountedFile& f : it->second) {
    if (best && f.mount != best->mount) break;  // an earlier mount already holds the path
    auto e = std::find(loader.extensions.begin(), loader.extensions.end(), f.extension);
    if (e == loader.extensions.end()) continue;
    const size_t rank = size_t(e - loader.extensions.begin());
    if (!best || rank < best_rank) best = &f, best_rank = rank;
  }
  return best;
}

ResourceRegistry::AnyAsset ResourceRegistry::Decode(std::type_index type, const std::string& path,
                                                    const std::string& file) {
  // Copied: the loader may load other resources or register loaders while it runs.
  AnyLoader decode = loaders_.at(type).decode;
  AnyAsset asset;
  try {
    asset = decode(file);
    if (!asset) Log::Warning("Resources: could not load '" + path + "' from " + file);
  } catch (const std::exception& e) {
    Log::Exception(e, "Resources: could not load '" + path + "' from " + file);
  }
  // A null result is stored too, so a file that failed is not read or warned about again until a
  // loader is registered anew for the type.
  decoded_[type].insert_or_assign(path, asset);
  return asset;
}

ResourceRegistry::AnyAsset ResourceRegistry::Load(std::string_view path, std::type_index type) {
  if (!Check(path)) return nullptr;
  if (auto r = registered_.find(type); r != registered_.end()) {
    if (auto it = r->second.find(path); it != r->second.end()) return it->second;
  }
  if (auto m = makers_.find(type); m != makers_.end()) {
    if (auto it = m->second.find(path); it != m->second.end()) {
      // Taken out first: the maker may load other resources while it runs.
      AnyMaker make = std::move(it->second);
      // With the maker gone, a nested Load of the same path and type goes on to the decoded
      // results and files instead of running it again.
      m->second.erase(it);
      AnyAsset asset;
      try {
        asset = make();
        if (!asset) Log::Warning("Resources: could not make '" + std::string(path) + "'");
      } catch (const std::exception& e) {
        Log::Exception(e, "Resources: could not make '" + std::string(path) + "'");
      }
      // A made asset becomes a registered one, so later loads return the same object. A maker that
      // failed is not put back.
      if (asset) RegisterAsset(path, type, asset);
      return asset;
    }
  }
  if (auto d = decoded_.find(type); d != decoded_.end()) {
    if (auto it = d->second.find(path); it != d->second.end()) return it->second;
  }
  auto loader = loaders_.find(type);
  // A type without a loader, like a path without a matching file below, gives null with no
  // warning.
  if (loader == loaders_.end()) return nullptr;
  const MountedFile* file = FindFile(path, loader->second);
  if (!file) return nullptr;
  return Decode(type, std::string(path), file->file);
}

std::vector<ResourceRegistry::AnyAsset> ResourceRegistry::LoadAll(std::string_view folder,
                                                                  std::type_index type) {
  std::string prefix;
  if (!resource_path::NormalizeFolder(folder, &prefix)) {
    // Called only for its warning, since NormalizeFolder refuses silently.
    Check(folder);
    return {};
  }
  // Paths first, merged in order; then loads, which may touch the maps.
  std::vector<std::string> paths;
  auto collect = [&](const auto& by_path, auto&& keep) {
    // Paths below one folder sort together, so the walk starts at the first key from "folder/" on
    // and ends at the first one outside it.
    auto it = prefix.empty() ? by_path.begin() : by_path.lower_bound(prefix + '/');
    for (; it != by_path.end() && resource_path::IsUnder(it->first, prefix); ++it) {
      if (keep(it->second)) paths.push_back(it->first);
    }
  };
  if (auto r = registered_.find(type); r != registered_.end()) {
    collect(r->second, [](const AnyAsset&) { return true; });
  }
  if (auto m = makers_.find(type); m != makers_.end()) {
    collect(m->second, [](const AnyMaker&) { return true; });
  }
  if (auto loader = loaders_.find(type); loader != loaders_.end()) {
    // Files count only when the loader knows one of their extensions; otherwise Load would find
    // nothing for the path.
    collect(files_, [&](const std::vector<MountedFile>& files) {
      return std::any_of(files.begin(), files.end(), [&](const MountedFile& f) {
        const auto& exts = loader->second.extensions;
        return std::find(exts.begin(), exts.end(), f.extension) != exts.end();
      });
    });
  }
  std::sort(paths.begin(), paths.end());
  // A path can be both registered and on disk; without this its asset would be returned twice. The
  // result follows path order.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  std::vector<AnyAsset> out;
  out.reserve(paths.size());
  for (const auto& path : paths) {
    // Assets that fail to load are left out, so the result may be shorter than the list of paths.
    if (auto asset = Load(path, type)) out.push_back(std::move(asset));
  }
  return out;
}

std::shared_ptr<const TextAsset> ResourceRegistry::LoadBytes(std::string_view path) {
  // The cast checks nothing: it relies on whatever is stored under typeid(TextAsset) being a
  // TextAsset.
  if (auto text = std::static_pointer_cast<const TextAsset>(Load(path, typeid(TextAsset)))) {
    return text;
  }
  if (!Check(path)) return nullptr;
  auto it = files_.find(path);
  if (it == files_.end() || it->second.empty()) return nullptr;
  // Any extension will do here: the front is the earliest mount's alphabetically first, so
  // hello.mp3 comes before hello.ogg. The result is not cached, and each such call reads the file
  // again.
  const std::string& file = it->second.front().file;
  auto asset = ReadTextAsset(file);
  if (!asset) Log::Warning("Resources: could not read '" + std::string(path) + "' from " + file);
  return asset;
}

void ResourceRegistry::RegisterTemplate(std::string_view path, Build build) {
  if (!Check(path)) return;
  // An empty build function removes the template.
  if (!build) {
    if (auto it = templates_.find(path); it != templates_.end()) templates_.erase(it);
    return;
  }
  templates_.insert_or_assign(std::string(path), std::move(build));
}

bool ResourceRegistry::HasTemplate(std::string_view path) {
  // A malformed path also leaves its one warning here, even though this is only a query.
  return Check(path) && templates_.find(path) != templates_.end();
}

ResourceRegistry::Build ResourceRegistry::FindTemplate(std::string_view path) {
  if (!Check(path)) return {};
  auto it = templates_.find(path);
  // Returned as a copy, so the caller can run it even if the template is replaced or removed
  // meanwhile.
  return it == templates_.end() ? Build{} : it->second;
}

}  // namespace platform

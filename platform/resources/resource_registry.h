// The live store behind `Resources` (platform/resources/resources.h): what is
// registered in memory, the index of the mounted folders, the per-type
// loaders and the cache of what they decoded. Type-erased; the typed face is
// `Resources`. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/resources/text_asset.h"

namespace platform {

class GameObject;

class ResourceRegistry {
 public:
  // An asset of the type it is filed under; the pointer keeps the real deleter.
  using AnyAsset = std::shared_ptr<const void>;
  // Decodes one file (an absolute file name); nullptr or an exception = failure.
  using AnyLoader = std::function<AnyAsset(const std::string& file)>;
  using Build = std::function<void(GameObject&)>;
  // Makes an asset on demand; nullptr or an exception = failure.
  using AnyMaker = std::function<AnyAsset()>;

  // Starts with the text loader for TextAsset (see resources.h).
  ResourceRegistry();

  bool Mount(const std::string& directory);
  const std::vector<std::string>& mounts() const { return mounts_; }

  void RegisterAsset(std::string_view path, std::type_index type, AnyAsset asset);
  // The asset `make` gives, made on the path's first Load (or LoadAll) and
  // registered from then on; RegisterAsset of the path replaces it unmade.
  void RegisterMaker(std::string_view path, std::type_index type, AnyMaker make);
  AnyAsset Load(std::string_view path, std::type_index type);
  // Every asset of `type` in `folder` and its sub-folders, by path.
  std::vector<AnyAsset> LoadAll(std::string_view folder, std::type_index type);
  void RegisterLoader(std::type_index type, std::vector<std::string> extensions, AnyLoader loader);

  std::shared_ptr<const TextAsset> LoadBytes(std::string_view path);

  void RegisterTemplate(std::string_view path, Build build);
  bool HasTemplate(std::string_view path);
  // A copy, so that a builder may register templates while it runs; empty when missing.
  Build FindTemplate(std::string_view path);

 private:
  struct MountedFile {
    size_t mount;           // index in mounts_: the first mount holding a path wins
    std::string extension;  // lower case, without the dot; may be empty
    std::string file;       // absolute file name
  };
  struct Loader {
    std::vector<std::string> extensions;  // lower case, without the dot, by preference
    AnyLoader decode;
  };
  using ByPath = std::map<std::string, AnyAsset, std::less<>>;

  // False (and one warning per distinct path) for a refused path.
  bool Check(std::string_view path);
  const MountedFile* FindFile(std::string_view path, const Loader& loader) const;
  AnyAsset Decode(std::type_index type, const std::string& path, const std::string& file);

  std::vector<std::string> mounts_;
  // Resource path -> its files, ordered by mount, extension, file name.
  std::map<std::string, std::vector<MountedFile>, std::less<>> files_;
  std::unordered_map<std::type_index, ByPath> registered_;
  std::unordered_map<std::type_index, std::map<std::string, AnyMaker, std::less<>>> makers_;
  // What loaders made of mounted files; nullptr remembers a failed decode so
  // that a broken file is reported once, not on every load.
  std::unordered_map<std::type_index, ByPath> decoded_;
  std::unordered_map<std::type_index, Loader> loaders_;
  std::map<std::string, Build, std::less<>> templates_;
  std::set<std::string, std::less<>> warned_;
};

}  // namespace platform

// Built-in resources by path: text assets, typed assets (sprites, audio
// clips, ...), and object templates.
//
// Paths are relative, '/'-separated, without extension and case-sensitive
// ("ProjectSettings", "LanguageText/Text/English",
// "Sounds/MultiLanguage/English/hello"); see resource_path.h for what is
// refused. A refused path logs one warning (once per distinct path) and
// behaves as missing. Missing is always an empty answer (nullptr, none),
// never an exception.
//
// Where resources come from:
//  - registered in memory (RegisterText, RegisterAsset, RegisterMaker,
//    RegisterTemplate);
//  - mounted folders (Mount): every file below the folder is the resource
//    named by its relative path without the extension. The folder is indexed
//    when it is mounted (files added later are not seen); hidden files and
//    folders (a leading '.') are skipped. Extensions match in any case.
// A registered entry wins over a mounted file of the same path and type; of
// several mounts the first one mounted that holds the path wins.
//
// Typed assets: `Load<T>` finds the asset registered for exactly T, else
// decodes a mounted file with the loader registered for T (RegisterLoader),
// trying its extensions in the given order; the result (also a failure) is
// cached until Reset. A path may hold assets of several types at once (a
// text "RateMeText" and a clip "rateme_English" side by side, or a sprite and
// a text of one name). Text assets are typed assets of type TextAsset with a
// loader for .json, .txt, .xml, .csv and .bytes.
//
// `LoadAll<T>(folder)` gives every T in the folder and all its sub-folders
// ("under the folder"), sorted by path so that runs are deterministic.
//
// `Reset()` drops everything (registrations, mounts, loaders, cache) and
// installs the text loader again; the boot calls it before mounting the
// content. Not to be called from inside a loader or a template builder.
//
// Main thread only. Depends on platform/object (templates) and platform/log.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/resources/resource_registry.h"
#include "platform/resources/text_asset.h"

namespace platform {

class GameObject;
class Transform;

class Resources {
 public:
  static void Reset();

  // Indexes `directory` as a source of resources; false (with a warning) when
  // it is not a readable folder. Mounting a folder again does nothing.
  static bool Mount(const std::string& directory) { return registry().Mount(directory); }

  // Text assets.
  static void RegisterText(std::string_view path, std::string content);
  static std::shared_ptr<const TextAsset> LoadText(std::string_view path) {
    return Load<TextAsset>(path);
  }
  // The text itself, or none.
  static std::optional<std::string> ReadText(std::string_view path);
  // The raw content of a resource file of any extension (a text asset when
  // there is one, else the first file of that path); not cached. For callers
  // that decode in-memory data themselves.
  static std::shared_ptr<const TextAsset> LoadBytes(std::string_view path) {
    return registry().LoadBytes(path);
  }

  // Object templates: a builder that fills a fresh object. Instantiate builds
  // an object named after the last path part under `parent` (the active
  // scene's root when null); the Awake and OnEnable hooks of what the builder
  // added run after it. Null when there is no such template. An exception
  // from the builder propagates (the half-built object stays, awake).
  static void RegisterTemplate(std::string_view path, std::function<void(GameObject&)> build) {
    registry().RegisterTemplate(path, std::move(build));
  }
  static bool HasTemplate(std::string_view path) { return registry().HasTemplate(path); }
  static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

  // Typed assets. Registering nullptr removes the registration.
  template <class T>
  static void RegisterAsset(std::string_view path, std::shared_ptr<const T> asset) {
    registry().RegisterAsset(path, typeid(T), std::move(asset));
  }
  // An asset made by `make` on its path's first Load (or LoadAll), then kept
  // as if registered: for pictures drawn in code that most runs never show.
  // Registering an asset of the path replaces it unmade. A maker that fails
  // (nullptr or an exception) is logged once and the path stays missing.
  template <class T>
  static void RegisterMaker(std::string_view path, std::function<std::shared_ptr<const T>()> make) {
    registry().RegisterMaker(
        path, typeid(T),
        [make = std::move(make)]() -> ResourceRegistry::AnyAsset { return make(); });
  }
  // Null when missing or when the path holds no T (another type is not a T).
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view path) {
    return std::static_pointer_cast<const T>(registry().Load(path, typeid(T)));
  }
  template <class T>
  static std::vector<std::shared_ptr<const T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<const T>> out;
    for (auto& any : registry().LoadAll(folder, typeid(T))) {
      out.push_back(std::static_pointer_cast<const T>(std::move(any)));
    }
    return out;
  }
  // Decoder of mounted files for T, tried on the files of a path whose
  // extension is in `extensions` ("png" or ".png"), in that order. Replaces
  // an earlier loader for T. The loader gets the absolute file name; nullptr
  // or an exception means the file could not be decoded (logged once).
  template <class T>
  static void RegisterLoader(
      std::vector<std::string> extensions,
      std::function<std::shared_ptr<const T>(const std::string& file)> load) {
    registry().RegisterLoader(typeid(T), std::move(extensions),
                              [load = std::move(load)](const std::string& file) {
                                return ResourceRegistry::AnyAsset(load(file));
                              });
  }

  static ResourceRegistry& registry();
};

}  // namespace platform

#include "platform/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "platform/log/log.h"

namespace platform {
namespace {

const std::vector<std::string> kLayers = {"Bg",         "Interior",   "Default",
                                          "tower",      "Character",  "Interactive",
                                          "Foreground", "foreground", "UI"};
constexpr int kDefault = 2;

int Find(std::string_view name) {
  auto it = std::find(kLayers.begin(), kLayers.end(), name);
  return it == kLayers.end() ? -1 : static_cast<int>(it - kLayers.begin());
}

}  // namespace

const std::vector<std::string>& SortingLayers::names() {
  return kLayers;
}

bool SortingLayers::Exists(std::string_view name) {
  return Find(name) >= 0;
}

int SortingLayers::Order(std::string_view name) {
  return Find(Resolve(name));
}

const std::string& SortingLayers::Resolve(std::string_view name) {
  int i = Find(name);
  if (i >= 0) return kLayers[i];
  // Warned once per name for the whole run: scenes set the same wrong name
  // on many renderers and one line tells the story.
  static std::set<std::string, std::less<>> warned;
  if (warned.insert(std::string(name)).second) {
    Log::Warning("Unknown sorting layer \"" + std::string(name) + "\", using \"Default\"");
  }
  return kLayers[kDefault];
}

int SortingLayers::defaultOrder() {
  return kDefault;
}

}  // namespace platform

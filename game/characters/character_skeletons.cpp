/*
 * Loads skeleton data by character name on first request and hands out the same shared pointer
 * afterwards.
 */
#include "game/characters/character_skeletons.h"

#include <map>

namespace Game::Characters {

namespace {
// The transparent comparator std::less<> lets find take a string_view without building a string.
std::map<std::string, std::shared_ptr<const platform::SkeletonData>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const platform::SkeletonData>, std::less<>> cache;
  return cache;
}
}  // namespace

std::shared_ptr<const platform::SkeletonData> CharacterSkeletons::Get(std::string_view character) {
  auto& cache = Cache();
  if (auto it = cache.find(character); it != cache.end()) return it->second;
  auto data = platform::SkeletonData::Load(std::string(kFolder) + std::string(character));
  if (data) cache.emplace(std::string(character), data);
  return data;
}

void CharacterSkeletons::Reset() {
  // Drops only the cache's own references; data still held elsewhere stays alive.
  Cache().clear();
}

}  // namespace Game::Characters

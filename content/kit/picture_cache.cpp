#include "content/kit/picture_cache.h"

#include <cstdint>
#include <unordered_map>

#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"

namespace content::kit {

using platform::Resources;
using platform::Sprite;
using platform::SpritePtr;

namespace {

constexpr std::uint64_t kScenesKept = 2;

struct Cache {
  std::uint64_t scene = 0;                                 // scenes built so far
  std::unordered_map<std::string, std::uint64_t> lastUse;  // key -> scene that last asked
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

SpritePtr KeptPicture(const std::string& key, const std::function<SpritePtr()>& draw) {
  SpritePtr sprite = Resources::Load<Sprite>(key);
  if (!sprite) {
    sprite = draw();
    Resources::RegisterAsset<Sprite>(key, sprite);
  }
  MarkPictureUsed(key);
  return sprite;
}

void MarkPictureUsed(const std::string& key) {
  Cache& c = TheCache();
  c.lastUse[key] = c.scene;
}

void ReleaseUnusedPictures() {
  Cache& c = TheCache();
  ++c.scene;
  for (auto it = c.lastUse.begin(); it != c.lastUse.end();) {
    SpritePtr sprite = Resources::Load<Sprite>(it->first);
    // Only the resources and `sprite` hold an idle picture.
    const bool stale = sprite && sprite.use_count() <= 2 && c.scene - it->second > kScenesKept;
    if (!sprite || stale) {
      if (stale) Resources::RegisterAsset<Sprite>(it->first, nullptr);
      it = c.lastUse.erase(it);
    } else {
      ++it;
    }
  }
}

void ReleasePicturesOnSceneChanges(platform::SceneManager& scenes) {
  // An unload has destroyed the scene's objects: what they held is free.
  scenes.sceneUnloaded += [](platform::Scene&) { ReleaseUnusedPictures(); };
}

std::size_t KeptPictureCount() {
  std::size_t n = 0;
  for (const auto& [key, scene] : TheCache().lastUse)
    if (Resources::Load<Sprite>(key)) ++n;
  return n;
}

}  // namespace content::kit

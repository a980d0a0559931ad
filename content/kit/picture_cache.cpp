#include "content/kit/picture_cache.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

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
  struct Idle {
    std::string key;
    std::uint64_t lastUse;
    std::int64_t pixels;
  };
  std::vector<Idle> idle;
  for (auto it = c.lastUse.begin(); it != c.lastUse.end();) {
    SpritePtr sprite = Resources::Load<Sprite>(it->first);
    if (!sprite) {
      it = c.lastUse.erase(it);
      continue;
    }
    // Only the resources and `sprite` hold an idle picture.
    if (sprite.use_count() <= 2) {
      const platform::Rect r = sprite->rect();
      idle.push_back({it->first, it->second,
                      static_cast<std::int64_t>(r.width) * static_cast<std::int64_t>(r.height)});
    }
    ++it;
  }
  // Most recently asked for first (ties by key, so every run keeps the same).
  std::sort(idle.begin(), idle.end(), [](const Idle& a, const Idle& b) {
    return a.lastUse != b.lastUse ? a.lastUse > b.lastUse : a.key < b.key;
  });
  std::int64_t kept = 0;
  for (const Idle& picture : idle) {
    kept += picture.pixels;
    if (c.scene - picture.lastUse > kScenesKept || kept > kIdlePicturePixelsKept) {
      Resources::RegisterAsset<Sprite>(picture.key, nullptr);
      c.lastUse.erase(picture.key);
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

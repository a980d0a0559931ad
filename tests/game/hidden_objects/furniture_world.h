// Scene pieces for the tests of items and furniture: a settled framework
// world with a main camera (10 units high) and items built the way the level
// builds them, lying on places under furniture.
#pragma once

#include <string>

#include "game/hidden_objects/hidden_object.h"
#include "game/hidden_objects/ho_spawn.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "tests/framework/common/framework_world.h"

namespace testing_support {

// Picture and a 1 x `height` collider on the object, outline child 0
// (transparent), shadow child 1.
inline Game::HiddenObject& MakeItem(platform::Vec3 at, float height = 1,
                                    platform::Transform* parent = nullptr) {
  auto sprite = platform::Sprite::Make("item", 100, height * 100);
  platform::GameObject& o = platform::GameObject::Instantiate("Item", parent, [&](auto& g) {
    g.template AddComponent<platform::SpriteRenderer>(sprite);
    g.template AddComponent<platform::BoxCollider2D>(platform::Vec2{1, height});
    auto& outline = platform::GameObject::Create("Outline", &g.transform());
    outline.template AddComponent<platform::SpriteRenderer>(sprite).color({1, 1, 1, 0});
    auto& shadow = platform::GameObject::Create("Shadow", &g.transform());
    shadow.template AddComponent<platform::SpriteRenderer>(sprite);
    g.template AddComponent<Game::HiddenObject>();
  });
  o.transform().position(at);
  return *o.GetComponent<Game::HiddenObject>();
}

// A place under `holder` with an item on it, as the level leaves it.
inline Game::HiddenObject& PlaceItem(platform::Transform& holder) {
  auto& place = platform::GameObject::Create("Place", &holder);
  auto& spawn = place.AddComponent<Game::HOSpawn>();
  spawn.availableSizes = {Game::HOSize::Small};
  Game::HiddenObject& item = MakeItem(holder.position(), 1, &place.transform());
  spawn.hiddenObject = &item;
  spawn.isBusy = true;
  return item;
}

class FurnitureWorld : public FrameworkWorld {
 public:
  FurnitureWorld() : FrameworkWorld(Settled()) {
    auto& camera = platform::GameObject::Create("Main Camera");
    camera.transform().localPosition({0, 0, -10});
    camera.AddComponent<platform::Camera>().orthographicSize(5);
  }
};

}  // namespace testing_support

#pragma once

#include <functional>
#include <string>

#include "game/hidden_objects/ho_size.h"
#include "game/hidden_objects/ho_type.h"
#include "platform/render/sprite.h"

namespace platform {
class GameObject;
}

namespace Game {

// An entry of the item database: what the level needs to know of an item
// before it exists (kind, size, the panel's icon) and the builder that fills
// a fresh object with it (a `HiddenObject` with its picture, collider, outline
// child 0 and shadow child 1). The engine has no object cloning, so a "copy
// of the template" is a new object built by `build`.
struct HOTemplate {
  std::string name;
  HOType type = HOType::Empty;
  HOSize size = HOSize::Small;
  platform::SpritePtr sprite;
  std::function<void(platform::GameObject&)> build;
};

}  // namespace Game

// The thought bubble of the cloud hints.
//
//   CloudBubble        CloudHint; scale 0 until shown
//     Cloud            SpriteRenderer: the cloud
//     Tail1, Tail2     two small puffs leading down towards the thinker
//     Content          where the wanted object's picture goes (its sprite,
//                      when given, fitted into the cloud)
//
// On the "Foreground" layer. `tailRight` puts the puffs on the right side
// (the thinker stands to the bubble's lower right).
#pragma once

#include "game/minigames/framework/cloud_hint.h"
#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite.h"

namespace content::kit {

inline constexpr const char* kCloudBubbleTemplate = "CloudBubble";

struct CloudBubble {
  platform::GameObject* root = nullptr;
  Game::CloudHint* hint = nullptr;
  platform::Transform* content = nullptr;
};

// The cloud's picture ("Kit/CloudBubble"), 3 x 2.3 units.
platform::SpritePtr CloudBubbleSprite();

CloudBubble MakeCloudBubble(platform::Transform* parent, platform::Vec3 position,
                            platform::SpritePtr picture = nullptr, bool tailRight = false,
                            int sortingOrder = 100);
// The template's builder: fills `root` (scale 0, tail to the left).
void BuildCloudBubble(platform::GameObject& root);
void RegisterCloudBubble();

}  // namespace content::kit

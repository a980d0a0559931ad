// FadeThings: fades a group of sprites together, down or up.
#pragma once

#include <vector>

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/sprite_renderer.h"

namespace Game {

class FadeThings : public platform::Component {
 public:
  std::vector<platform::Ref<platform::SpriteRenderer>> _sprites;
  float _fadeDown = 0;
  float _fadeUp = 1;
  float _duration = 0.5f;

  // Every sprite's alpha to `_fadeDown` or `_fadeUp` over `_duration`;
  // returns `_duration`. Gone sprites are skipped.
  float Fade(bool toDown);
};

}  // namespace Game

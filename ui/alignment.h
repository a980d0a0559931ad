// Places a world object at an edge or the centre of the main camera's view,
// once: when created (`awakeApply`) or else at its first frame. Offsets are
// world units, except for `centerRelative`, where they are fractions of the
// half-extent of the view (so the placement scales with the aspect ratio).
#pragma once

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/render/camera.h"

namespace Kelto {

enum class hAlignment { none = 0, left = 1, center = 2, right = 3, centerRelative = 4 };
enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3, centerRelative = 4 };

class Alignment : public platform::Component {
 public:
  bool awakeApply = true;
  // Both axes as `centerRelative`, whatever `hAlign` / `vAlign` say.
  bool relative = false;
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0;
  float yOffset = 0;

  void Awake() override;
  void Start() override;

  // Moves the object; nothing without a camera.
  void SetAlignment();
  static platform::Vec3 CalculatePosition(const platform::Camera* mainCamera, hAlignment horizontal,
                                          vAlignment vertical, platform::Vec3 position,
                                          float xOffset, float yOffset);
  // The same placement against any frame of the world: its lower-left
  // corner, centre and upper-right corner (`SafeAreaAlignment` uses the safe
  // area's).
  static platform::Vec3 PlaceInFrame(platform::Vec3 min, platform::Vec3 centre, platform::Vec3 max,
                                     hAlignment horizontal, vAlignment vertical,
                                     platform::Vec3 position, float xOffset, float yOffset);
  // Authoring aid: the `centerRelative` offsets that reproduce the current
  // position (0 on an axis aligned `none`); switches both axes to
  // `centerRelative` and returns the offsets it stored.
  platform::Vec2 GetRelativePosition();
  // The offsets that `CalculatePosition` needs to reproduce `position`.
  static platform::Vec2 CalculateOffsetForPosition(const platform::Camera* mainCamera,
                                                   hAlignment horizontal, vAlignment vertical,
                                                   platform::Vec3 position);
};

}  // namespace Kelto

// Animations of a skeleton: keyframed timelines and their sampling.
//
// An animation holds, per bone, up to three timelines (rotation, translation,
// scale) and, per slot, an attachment and a colour timeline, plus named
// events. Timeline values are offsets from the setup pose: a rotation key is
// added to the bone's setup rotation, a translation key to its setup position,
// and a scale key multiplies its setup scale. So 0 / (0, 0) / (1, 1) mean "as
// set up", and an animation that does not key a bone leaves it to the layers
// below.
//
// Each key carries the curve that leads from it to the next key: linear,
// stepped (hold the value until the next key), a named ease of platform/tween,
// or a cubic bezier in normalised time and value (x1, y1, x2, y2 with the end
// points (0, 0) and (1, 1)). Before the first key a timeline holds the first
// value, after the last key the last value.
//
// Immutable once loaded; shared by every skeleton of its data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/tween/ease.h"

namespace platform {

struct Curve {
  enum class Kind : uint8_t { Linear, Stepped, Eased, Bezier };
  Kind kind = Kind::Linear;
  Ease ease = Ease::Linear;
  float x1 = 0, y1 = 0, x2 = 1, y2 = 1;

  // Progress in [0, 1] (eases may overshoot) for normalised time t in [0, 1].
  float Apply(float t) const;
};

template <class T>
struct Key {
  float time = 0;
  T value{};
  Curve curve;
};

using FloatKey = Key<float>;
using Vec2Key = Key<Vec2>;
using ColorKey = Key<Color>;

// An attachment switch; an empty name hides the slot. Always stepped.
struct AttachmentKey {
  float time = 0;
  std::string name;
};

struct BoneTimeline {
  int bone = -1;
  std::vector<FloatKey> rotate;    // degrees, added to the setup rotation
  std::vector<Vec2Key> translate;  // added to the setup position
  std::vector<Vec2Key> scale;      // multiplies the setup scale
};

struct SlotTimeline {
  int slot = -1;
  std::vector<AttachmentKey> attachment;
  std::vector<ColorKey> color;  // replaces the slot's colour
};

struct EventKey {
  float time = 0;
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct Animation {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;  // sorted by bone index
  std::vector<SlotTimeline> slots;  // sorted by slot index
  std::vector<EventKey> events;     // sorted by time
};

// Samples keys (sorted by time, at least one) at `time`.
float Sample(const std::vector<FloatKey>& keys, float time);
Vec2 Sample(const std::vector<Vec2Key>& keys, float time);
Color Sample(const std::vector<ColorKey>& keys, float time);
// The attachment name in effect at `time` (the setup one before the first key
// is the caller's business: this returns the first key's name there).
const std::string& Sample(const std::vector<AttachmentKey>& keys, float time);

}  // namespace platform

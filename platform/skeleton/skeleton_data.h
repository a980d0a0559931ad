// The skeletal animation runtime.
//
// Public face of platform/skeleton:
//   skeleton_data.h       this file: shared, immutable skeleton data and its JSON form
//   animation.h           animations, timelines, curves, events
//   skeleton.h            `Skeleton`: one pose (bones with local and world
//                         transforms, slots, flip) of a SkeletonData
//   animation_state.h     `AnimationState` (numbered, layered tracks with
//                         set/add/empty animations, mixes, delays) and
//                         `TrackEntry` handles with their events
//   skeleton_animation.h  the component that owns a skeleton and its state on
//                         a scene object, with the per-frame bone hooks
//   skeleton_system.h     advances every skeleton in the Skeletons frame phase
//   bone_follower.h       makes an object follow a bone (position, rotation, flip)
//   bone_handle.h         an object bound to a bone: it follows the bone, or
//                         the bone follows it (override)
// Depends on platform/base, platform/object, platform/loop, platform/log,
// platform/resources and nlohmann-json (parsing only).
//
// JSON form (units are the skeleton's own: world units for the content;
// angles in degrees, counter-clockwise; times in seconds):
//
//   {
//     "name": "Brumo",                  optional; else the name given to Parse
//     "defaultMix": 0.2,                optional; initial default mix of a state
//     "mixes": [ {"from": "Walk", "to": "run", "duration": 0.1} ],     optional
//     "bones": [                        parents before children; the first is the root
//       {"name": "root"},
//       {"name": "hip", "parent": "root", "x": 0, "y": 1.2, "rotation": 0,
//        "scaleX": 1, "scaleY": 1, "length": 0.5}          all numbers optional
//     ],
//     "slots": [                        draw order, back to front (optional)
//       {"name": "body", "bone": "hip", "color": "#FFFFFF", "attachment": "body",
//        "attachments": {
//          "body": {"shape": "ellipse", "width": 1, "height": 1.4,
//                   "x": 0, "y": 0.3, "rotation": 0,
//                   "color": "#2BB3A3", "outline": "#4A2E1F", "outlineWidth": 0.05},
//          "lid":  {"shape": "rounded-rect", "width": 1, "height": 0.3, "radius": 0.1},
//          "hand": {"shape": "polygon", "points": [0, 0, 0.2, 0, 0.1, 0.3]}
//        }}
//     ],
//     "animations": {
//       "Walk": {
//         "duration": 1.0,              optional; else the time of the last key or event
//         "bones": {
//           "hip": {
//             "rotate":    [ {"time": 0, "value": 0, "curve": "stepped"}, ... ],
//             "translate": [ {"time": 0, "x": 0, "y": 0.1, "curve": "outQuad"} ],
//             "scale":     [ {"time": 0, "x": 1, "y": 1, "curve": [0.25, 0, 0.75, 1]} ]
//           }
//         },
//         "slots": {
//           "mouth": {
//             "attachment": [ {"time": 0, "name": "mouthOpen"}, {"time": 0.2, "name": null} ],
//             "color":      [ {"time": 0, "color": "#FFFFFF80"} ]
//           }
//         },
//         "events": [ {"time": 0.5, "name": "step", "int": 1, "float": 0.5, "string": "left"} ]
//       }
//     }
//   }
//
// Shapes: "rect", "ellipse", "polygon", "rounded-rect". Colours: "#RRGGBB" or
// "#RRGGBBAA". Curves: "linear" (default), "stepped", an ease name of
// platform/tween ("inQuad", "outQuad", "inOutSine", ...) or a bezier
// [x1, y1, x2, y2]. Keys of a timeline must be in time order. A slot whose
// "attachment" is missing or null starts hidden.
//
// Errors: `SkeletonDataError` whose message names the skeleton and the place
// ("Skeleton 'Brumo': animations.Walk.bones.hip.rotate[2].time: expected a
// number"). Unknown fields are ignored so that data can carry notes.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/math.h"
#include "platform/skeleton/animation.h"

namespace platform {

class SkeletonDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

// A procedural drawing in the slot bone's space; drawn by the front end.
struct ShapeData {
  enum class Kind : uint8_t { Rect, Ellipse, Polygon, RoundedRect };
  Kind kind = Kind::Rect;
  float width = 0, height = 0;
  float radius = 0;  // corner radius of a rounded rect
  float x = 0, y = 0, rotation = 0;
  Color color = Color::White();
  bool hasOutline = false;
  Color outline = Color::Black();
  float outlineWidth = 0;
  std::vector<Vec2> points;  // polygon, in the shape's own space
};

struct AttachmentData {
  std::string name;
  ShapeData shape;
};

struct SlotData {
  std::string name;
  int index = 0;
  int bone = 0;
  Color color = Color::White();
  std::string attachment;  // setup attachment; empty: hidden
  std::vector<AttachmentData> attachments;

  const AttachmentData* FindAttachment(std::string_view attachment_name) const;
};

class SkeletonData {
 public:
  // Parses the JSON form above; throws SkeletonDataError. `name` is used when
  // the data has no "name".
  static std::shared_ptr<const SkeletonData> Parse(std::string_view json, std::string name);
  // Reads a text resource (see platform/resources) and parses it; logs an
  // error line and gives null when it is missing or malformed.
  static std::shared_ptr<const SkeletonData> Load(std::string_view resource_path);

  const std::string& name() const { return name_; }
  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }
  const std::vector<Animation>& animations() const { return animations_; }
  float defaultMix() const { return default_mix_; }
  struct Mix {
    std::string from, to;
    float duration = 0;
  };
  const std::vector<Mix>& mixes() const { return mixes_; }

  // Exact lookups, letter case included; null when missing.
  const BoneData* FindBone(std::string_view bone_name) const;
  const SlotData* FindSlot(std::string_view slot_name) const;
  const Animation* FindAnimation(std::string_view animation_name) const;

  // The data of a skeleton without bones (components without data use it).
  static const std::shared_ptr<const SkeletonData>& Empty();

 private:
  friend class SkeletonDataParser;

  std::string name_;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<Animation> animations_;
  std::unordered_map<std::string, int> bone_index_;
  std::unordered_map<std::string, int> slot_index_;
  std::unordered_map<std::string, int> animation_index_;
  float default_mix_ = 0;
  std::vector<Mix> mixes_;
};

}  // namespace platform

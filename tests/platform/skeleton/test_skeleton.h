// A small skeleton for the runtime's tests: a hip, an arm chain and an eye.
//   root (0, 0) -> hip (0, 1) -> arm (1, 0, rotated 90) -> hand (1, 0)
//                            -> eye (0.5, 0.5)
#pragma once

#include <memory>

#include "platform/skeleton/skeleton_data.h"

namespace skeleton_test {

// Tests assert results derived from these numbers, so changing one means changing the expectations
// too: "spin" turns the hip from 0 to 90 degrees in 1 s and must read 45 at 0.5 s. "spin" and
// "raise" leave out the duration to have it taken from their keys. Animations with a single key,
// such as "wave" and "hold", keep a constant offset for their whole length.
inline constexpr const char* kTestSkeletonJson = R"({
  "name": "Test",
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 1},
    {"name": "arm", "parent": "hip", "x": 1, "rotation": 90, "length": 1},
    {"name": "hand", "parent": "arm", "x": 1},
    {"name": "eye", "parent": "hip", "x": 0.5, "y": 0.5}
  ],
  "slots": [
    {"name": "body", "bone": "hip", "color": "#2BB3A3", "attachment": "body",
     "attachments": {"body": {"shape": "ellipse", "width": 1, "height": 1.4,
                              "outline": "#4A2E1F", "outlineWidth": 0.05}}},
    {"name": "mouth", "bone": "hip", "attachment": "closed",
     "attachments": {"closed": {"shape": "rounded-rect", "width": 0.3, "height": 0.05, "radius": 0.02},
                     "open": {"shape": "polygon", "points": [0, 0, 0.2, 0, 0.1, -0.1]}}}
  ],
  "animations": {
    "spin": {"bones": {"hip": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}}},
    "step": {"duration": 1,
             "bones": {"hip": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"},
                                             {"time": 0.5, "x": 1, "y": 0}]}}},
    "raise": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 30}]}},
              "events": [{"time": 0.25, "name": "peak", "int": 3}]},
    "wave": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "value": 45}]}}},
    "spinwave": {"duration": 1,
                 "bones": {"hip": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
                           "arm": {"rotate": [{"time": 0, "value": 45}]}}},
    "hold": {"duration": 1, "bones": {"hip": {"translate": [{"time": 0, "x": 0, "y": 0.5}]}}},
    "grow": {"duration": 1, "bones": {"hip": {"scale": [{"time": 0, "x": 2, "y": 3}]}}},
    "talk": {"duration": 0.2,
             "slots": {"mouth": {"attachment": [{"time": 0, "name": "open"},
                                                {"time": 0.1, "name": "closed"}],
                                 "color": [{"time": 0, "color": "#FF000080"}]}}},
    "Walk": {"duration": 1, "bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0},
                                                             {"time": 1, "x": 2, "y": 0}]}}}
  }
})";

// Parses on the first call and hands out the same object afterwards. Callers share it, so it is
// const: a change made by one test would show up in the others.
inline std::shared_ptr<const platform::SkeletonData> TestSkeletonData() {
  // The second argument is only a fallback name and does not surface, because the JSON names
  // itself "Test". If Parse throws, the static stays uninitialised and the next call parses again.
  static const auto data = platform::SkeletonData::Parse(kTestSkeletonJson, "unused");
  return data;
}

}  // namespace skeleton_test

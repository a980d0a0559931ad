// A water tap on the wall: a round wall plate, a pipe bending down into the
// spout, a red cross handle on top, and the water running from the spout.
//
//   <name>        the wall plate's centre (Interior 20)
//     Water       ParticleSystem falling from the spout; inactive (the tap is
//                 off): activating the object runs the water
//
// Sizes are world units; the water falls kTapWaterFall before it fades.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

// The mouth of the spout from the plate's centre.
inline constexpr platform::Vec2 kTapSpout{0.95f, -0.72f};
inline constexpr float kTapWaterFall = 1.4f;

struct TapOptions {
  std::string name = "Tap";
  std::string sortingLayer = "Interior";
  int sortingOrder = 20;
};

struct TapProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::GameObject* water = nullptr;  // inactive
  platform::ParticleSystem* waterParticle = nullptr;
};

platform::SpritePtr TapPicture();

// `at` is the wall plate's centre, local to `parent`.
TapProp MakeTap(platform::Transform& parent, platform::Vec3 at, const TapOptions& options = {});

// A stream of water drops falling from `at` (local to `parent`) for about
// `fall` units; playing whenever its object is active.
platform::ParticleSystem& MakeWaterStream(platform::Transform& parent, const std::string& name,
                                          platform::Vec3 at, float fall);

}  // namespace content::kit::props

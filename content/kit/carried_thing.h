// A thing the child carries to its spot, as the tidying levels use them: a
// draggable that starts still, shows the aim at its spot, punches its scale
// when picked up, is drawn on a drag layer while carried and back on its own
// layer once it rests (also after a toddler-mode tap, which leaves it on the
// drag layer), with its hint: a pointing hand gliding from the thing to its
// spot, and Brumo's joy line on the drop.
//
// And the picture of such a thing inside a thought bubble, named like the
// thing, so that a `Game3CloudHint` hides it once the thing is placed.
#pragma once

#include <string>

#include "game/characters/brumo_characters_manager.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit {

struct CarriedLook {
  float dropDistance = 1.3f;
  std::string dragLayer = "Foreground";
  int dragOrder = 20;
  int tipOrder = 100;  // the hand, on the "foreground" layer
};

struct CarriedThing {
  Game::SimpleDragController* drag = nullptr;
  Game::SimpleDragHelper* helper = nullptr;
};

// On `thing` (which has its collider), to `spot`; the tip hand goes under `tips`.
CarriedThing MakeCarriedThing(platform::GameObject& thing, platform::GameObject& spot,
                              const CarriedLook& look, platform::Transform& tips,
                              Game::Characters::BrumoCharactersManager& characters);

// `picture` fitted into a square of `size` at `at` under the bubble's `content`.
platform::GameObject& BubbleIcon(platform::Transform& content, const platform::GameObject& thing,
                                 const platform::SpriteRenderer& picture, platform::Vec3 at,
                                 float size, const std::string& layer, int order);

}  // namespace content::kit

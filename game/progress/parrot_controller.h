// ParrotController: the parrot's two moods, driven through its animator:
// an attack (a trigger, with one of the parrot's cries) and eating (a
// boolean the scene holds on while the parrot eats). The animator is the one
// set by the scene, else the one on the own object; without one only the cry
// is heard.
#pragma once

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/animator.h"

namespace Game {

class ParrotController : public platform::Component {
 public:
  static constexpr const char* ATTACK_TRIGGER = "attack";
  static constexpr const char* EAT_TRIGGER = "eat";

  platform::Ref<platform::Animator> _animator;

  void Awake() override;

  void Attack();
  void Eat(bool eating);
};

}  // namespace Game

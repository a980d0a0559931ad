#pragma once

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/particle_system.h"

namespace Game {

// The effects of the hidden-object scene and the map's way back: once the
// manager has created the level, the map is told to reopen its hidden-object
// panel on return, a static level glows, and confetti greet its completion.
// It waits for `HOManager::state` to read `Initialized`, so the scene's order
// of components does not matter.
class HOManagerAdditional : public platform::Component {
 public:
  platform::Ref<platform::ParticleSystem> _glowParticle;
  platform::Ref<platform::ParticleSystem> _confetiParticle;

  void Start() override;
  void Update() override;
  bool IsSetUp() const { return _setUp; }

 private:
  void TrySetUp();
  void PlayConfeti();

  bool _setUp = false;
};

}  // namespace Game

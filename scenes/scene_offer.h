// Something that may be shown while the screen is obscured between two
// scenes: a scene of its own the transition is redirected to, or a
// full-screen advertisement the transition waits for.
//
// Offers are shared: the loader's registry holds them for the run, and the
// code that created one may keep it to remove it again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scenes/offer_reply.h"

namespace Kelto::SceneManagement {

class ISceneOffer {
 public:
  virtual ~ISceneOffer() = default;

  // An empty offer is never registered.
  virtual bool IsEmpty() = 0;
  // An invalid offer is dropped from the registry at the next check.
  virtual bool IsValid() = 0;
  // Higher is asked first.
  virtual int32_t priority() = 0;
  // May change the running transition's target (SceneLoaderBase::SetTargetScene)
  // before answering ShownNoAds.
  virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
  virtual std::vector<std::string> ScenesList() = 0;
  // The scene the offer redirects to; empty when it has none.
  virtual std::string OfferScene() = 0;
};

}  // namespace Kelto::SceneManagement

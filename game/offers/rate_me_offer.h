// The rate-me dialogue after the fifth and seventh level, on phones: leaving
// one of them with a connection, at most every 65 s and within the rate-me
// limits, goes to "RateMeScene" first and on to the chosen target after it.
#pragma once

#include <string>
#include <vector>

#include "services/rata_me_base_offer.h"

namespace Game {

class RateMeOffer : public Kelto::RataMeBaseOffer {
 public:
  static const std::vector<std::string>& rate_me_after_end();

  std::string OfferScene() override;
  std::vector<std::string> ScenesList() override { return rate_me_after_end(); }
};

}  // namespace Game

// The rate-me dialogue as a scene offer: between two scenes the transition
// is redirected to the offer's scene (with the dialogue), and the journey
// goes on to the chosen target once the dialogue closes. Only phones offer
// it (elsewhere it is empty and never registered); it is not offered once
// the module's limits are reached.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "scenes/scene_offer_base.h"

namespace Kelto {

class RataMeBaseOffer : public SceneManagement::SceneOfferBase {
 public:
  static constexpr int32_t kPriority = 50;
  static constexpr const char* kLimitsWarning =
      "Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.";

  RataMeBaseOffer() { allowOnSameScene = true; }
  ~RataMeBaseOffer() override;

  int32_t priority() override { return kPriority; }
  bool IsEmpty() override;
  bool CanBeShown(const std::string& current_scene) override;
  SceneManagement::OfferReply OnShow(const std::string& current_scene) override;

  virtual bool ExtraConditions(const std::string&, const std::string&) { return true; }
  virtual bool IsCanBeShown(const std::string&) { return true; }
  virtual void OnShowDialog(const std::string&, const std::string&) {}

  void OnDialogueClosed(bool positive);

  // Makes the game's offer; the game sets it when it registers its offers
  // (the framework cannot name the game's class).
  static inline std::function<std::unique_ptr<RataMeBaseOffer>()> game_offer;

  // The developer menu's information hook: appends what the game's offer
  // does to `report` (`offer` null: none could be made).
  static void AddRateMeInfoToHiddenMenu(std::string& report);
  static void AppendRateMeInfo(std::string& report, RataMeBaseOffer* offer);
};

}  // namespace Kelto

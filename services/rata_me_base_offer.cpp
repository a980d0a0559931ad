/*
 * Holds up a scene transition for the rate-me dialogue and completes the offer when the dialogue
 * closes. CanBeShown asks the module's limits first and the offer's own conditions after them.
 * OnShow switches the module to its scene dialogue and subscribes to the close event, and
 * OnDialogueClosed unsubscribes and completes. The destructor unsubscribes too, because the
 * delegate is bound to this object.
 */
#include "services/rata_me_base_offer.h"

#include <cmath>

#include "core/kelto_debug.h"
#include "platform/device/device.h"
#include "platform/object/delegate.h"
#include "services/rate_me_module.h"

namespace Kelto {
namespace {

// Shared by Add and Remove, so that both name the same object and method.
platform::Delegate<void(bool)> CloseListener(RataMeBaseOffer* offer) {
  return platform::Delegate<void(bool)>::Bind(offer, &RataMeBaseOffer::OnDialogueClosed);
}

std::string Number(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

RataMeBaseOffer::~RataMeBaseOffer() {
  RateMeModule::OnCloseDialogue.Remove(CloseListener(this));
}

bool RataMeBaseOffer::IsEmpty() {
  if (!platform::Device::isMobilePlatform()) return true;
  return SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
  if (!RateMeModule::IsValidEvaluation()) {
    KeltoDebugExtensions::Warning(KeltoDebug::Game, kLimitsWarning);
    return false;
  }
  return SceneOfferBase::CanBeShown(current_scene) &&
         ExtraConditions(current_scene, target_scene()) && IsCanBeShown(current_scene);
}

SceneManagement::OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
  // The module refuses when not on a mobile platform. Leaving before the subscription means no
  // listener waits for a close that will not come.
  if (!RateMeModule::SetDialogueState(DialogState::ShowWithScene))
    return SceneManagement::OfferReply::Skipped;
  RateMeModule::OnCloseDialogue.Add(CloseListener(this));
  OnShowDialog(current_scene, target_scene());
  return SceneOfferBase::OnShow(current_scene);
}

void RataMeBaseOffer::OnDialogueClosed(bool) {
  // Unsubscribed first, so that nothing OnComplete sets off finds this offer still listening.
  RateMeModule::OnCloseDialogue.Remove(CloseListener(this));
  OnComplete();
}

void RataMeBaseOffer::AddRateMeInfoToHiddenMenu(std::string& report) {
  std::unique_ptr<RataMeBaseOffer> offer = game_offer ? game_offer() : nullptr;
  AppendRateMeInfo(report, offer.get());
}

void RataMeBaseOffer::AppendRateMeInfo(std::string& report, RataMeBaseOffer* offer) {
  report += "Rate Me ";
  if (!offer) {
    report += "is <b>not defined!</b>";
  } else if (offer->IsEmpty()) {
    report += "is <b>disabled!</b>";
  } else {
    report += "after: <b>";
    for (const std::string& scene : offer->ScenesList()) report += scene + " ";
    report += "</b>scenes. ";
    const float interval = offer->Interval(offer->ScenesList().front());
    if (std::isinf(interval))
      report += "<b>Once per session</b>";
    else
      report += "With interval: <b>" + Number(interval) + "</b> sec";
  }
  report += '\n';
}

}  // namespace Kelto

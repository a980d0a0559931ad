/*
 * Decides whether the rate-me dialogue may appear, shows and hides it, and turns star, rate and
 * close presses into stored counters. EnsureInitialized loads the counters and subscribes to the
 * components' events; IsValidEvaluation and, on mobile platforms, SetDialogueState call it first.
 * A press goes through OnRateButtonClicked or OnCloseClicked to OnReviewCompleted, which hides the
 * dialogue and then reports the result. The state is static, so there is one dialogue at a time,
 * and Reset puts that state back for a new run.
 */
#include "services/rate_me_module.h"

#include "audio/audio_controller_base.h"
#include "audio/audio_handler.h"
#include "core/delayed_call_handler.h"
#include "core/kelto_debug.h"
#include "core/language.h"
#include "core/next_frame_call.h"
#include "localization/localization_manager.h"
#include "platform/device/device.h"
#include "platform/loop/time.h"
#include "platform/prefs/prefs.h"
#include "platform/resources/resources.h"
#include "services/in_app_review.h"
#include "services/rate_me_components.h"

namespace Kelto {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::Game;

std::string Resource(std::string_view name) {
  return std::string(RateMeModule::resourcesFolderName) + std::string(name);
}

// The label of `language` in a "RateMeText" asset: the line that begins with
// its member name, after that name and one separator character.
bool FindLine(const std::string& asset, std::string_view language, std::string& text) {
  size_t start = 0;
  // A last line without a line break sets end to the size; start then becomes size + 1, which ends
  // the loop.
  while (start <= asset.size()) {
    size_t end = asset.find('\n', start);
    if (end == std::string::npos) end = asset.size();
    std::string_view line(asset.data() + start, end - start);
    if (line.substr(0, language.size()) == language) {
      // For "English" the line "English=Rate us" becomes "Rate us". The minimum covers a line with
      // nothing but the name, because remove_prefix must not go past the end.
      line.remove_prefix(std::min(line.size(), language.size() + 1));
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      text = std::string(line);
      return true;
    }
    start = end + 1;
  }
  return false;
}

}  // namespace

void RateMeModule::EnsureInitialized() {
  if (initialized_) return;
  // Later calls neither read the counters again nor add the handlers a second time.
  initialized_ = true;
  countOfCloseDialog = platform::Prefs::GetInt(prefCloseCountKey, 0);
  countOfNegativeReview = platform::Prefs::GetInt(prefNegativeCountKey, 0);
  countOfPositiveReview = platform::Prefs::GetInt(prefPositiveCountKey, 0);
  StarScript::OnStarClicked.Add(&RateMeModule::OnRateStarClicked);
  RateButtonScript::OnRateClicked.Add(&RateMeModule::OnRateButtonClicked);
  CloseButton::OnClose.Add(&RateMeModule::OnCloseClicked);
}

bool RateMeModule::IsValidEvaluation() {
  EnsureInitialized();
  // One positive review blocks the dialogue for good. The other two counts must stay below their
  // limits: with a limit of 2, a count of 1 passes and 2 blocks.
  return countOfPositiveReview <= 0 &&
         countOfNegativeReview <= blockDialogAfterNegativeReviewLimit - 1 &&
         countOfCloseDialog < blockDialogAfterCloseLimit;
}

// lastDialogTime is the end of the waiting time, not the moment of the last dialogue. Hidden at
// 100 s with an interval of 60, it is 160, and t has to be greater than that.
bool RateMeModule::CanShow(float t) {
  return platform::Device::internetReachability() != platform::NetworkReachability::NotReachable &&
         t > lastDialogTime && IsValidEvaluation();
}

// ignoreInternalDelay skips the whole of CanShow, so the network and the limits go unchecked as
// well as the delay.
bool RateMeModule::ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene) {
  if (!show) return SetDialogueState(DialogState::Hide);
  if (!ignoreInternalDelay && !CanShow(platform::Time::time())) return false;
  return SetDialogueState(load_scene ? DialogState::ShowWithScene : DialogState::ShowPrefabOnly);
}

// True means that the dialogue was put into a shown state; hiding answers false even when it
// worked.
bool RateMeModule::SetDialogueState(DialogState state) {
  if (!platform::Device::isMobilePlatform()) return false;
  EnsureInitialized();
  if (state != DialogState::Hide) {
    // Cleared for each showing, so that the star chosen in an earlier dialogue does not count in
    // this one and a rating is accepted again.
    positive = false;
    rated_ = false;
    if (state == DialogState::ShowPrefabOnly) {
      // The panel is made once and then only switched on and off; it survives scene changes.
      if (!rate_me_panel) {
        const std::string path = Resource("RateMeCanvas");
        if (!platform::Resources::HasTemplate(path)) {
          KeltoDebugExtensions::Error(kChannel,
                                      "Rate me dialogue template RateMeCanvas not found "
                                      "in Resources/RateMeModuleRes/ directory.");
          return false;
        }
        platform::GameObject* panel = platform::Resources::Instantiate(path);
        if (!panel) return false;
        panel->SetActive(false);
        platform::DontDestroyOnLoad(*panel);
        rate_me_panel = panel;
      }
      rate_me_panel->SetActive(true);
    }
    dialogState = state;
    return true;
  }
  // The waiting time starts only if a dialogue was up, so a hide without one does not push the
  // next showing back. This has to come before dialogState changes.
  if (IsVisible()) lastDialogTime = platform::Time::time() + dialogInterval;
  PlaySound(false);
  // dialogState still holds the old mode here. A dialogue shown with its scene has no panel to
  // switch off.
  if (dialogState == DialogState::ShowPrefabOnly && rate_me_panel) rate_me_panel->SetActive(false);
  dialogState = DialogState::Hide;
  return false;
}

// Whatever is playing stops first, even when a new line is to start, so voice lines do not
// overlap. Without a clip the dialogue is silent.
void RateMeModule::PlaySound(bool play) {
  activeSound.Stop();
  activeSound = Audio::PlayingSound::Empty();
  if (!play) return;
  auto clip = GetLocalisedAudio();
  if (!clip) return;
  activeSound =
      Audio::AudioControllerBase::Play(std::vector<Audio::ClipPtr>{clip}).Group(1).Start();
}

// The text table comes first; an empty key, no table or a key it lacks leads to the RateMeText
// asset.
std::string RateMeModule::GetLocalisedText(std::string_view key) {
  std::string text;
  if (!key.empty()) {
    if (auto table = Localization::LocalizationManager::localization_text();
        table && table->TryGet(key, text))
      return text;
  }
  return GetLocalisedText();
}

std::string RateMeModule::GetLocalisedText() {
  const auto asset = platform::Resources::ReadText(Resource("RateMeText"));
  if (!asset) {
    KeltoDebugExtensions::Error(kChannel,
                                "RateMeText not found in Resources/RateMeModuleRes/ directory.");
    return {};
  }
  std::string language(ToString(Localization::LocalizationManager::GetLanguage()));
  std::string text;
  if (FindLine(*asset, language, text)) return text;
  // A language without a line falls back to English. The variable is overwritten, so the error
  // below names English, the last one tried.
  if (language != "English") {
    language = "English";
    if (FindLine(*asset, language, text)) return text;
  }
  KeltoDebugExtensions::Error(kChannel, "RateMeText have no text for " + language + " language.");
  return {};
}

// Searches the storage's sounds for the language, then its language-neutral ones, then the
// resource for the language, then the English resource. An entry found with a null clip counts as
// a miss. The result can still be null, which PlaySound checks.
std::shared_ptr<const platform::AudioClip> RateMeModule::GetLocalisedAudio() {
  if (auto* storage = Localization::LocalizationManager::storage()) {
    Audio::ClipPtr clip;
    if (storage->TryGetSoundLang(audioFileKeltoName, clip) && clip) return clip;
    if (storage->TryGetSoundNonLang(audioFileKeltoName, clip) && clip) return clip;
  }
  const std::string language(ToString(Localization::LocalizationManager::GetLanguage()));
  if (auto clip = platform::Resources::Load<platform::AudioClip>(Resource("rateme_" + language)))
    return clip;
  KeltoDebugExtensions::Error(
      kChannel, "Sound rateme_" + language + " not found in Resources/RateMeModuleRes/ directory.");
  return platform::Resources::Load<platform::AudioClip>(Resource("rateme_English"));
}

// Passes no callback, so this way to the review changes no counter and closes no dialogue.
void RateMeModule::RateApplication() {
  InAppReview::Launch(nullptr);
}

void RateMeModule::CancelAutoReview() {
  DelayedCallHandler::StopDelayedCall(delayToAutoReciew);
  delayToAutoReciew = {};
}

void RateMeModule::OnRateStarClicked(bool positive_star, float) {
  positive = positive_star;
  // Each star click cancels the countdown, and only a positive star starts a new one. Changing
  // from a positive to a negative star therefore leaves no automatic review behind.
  CancelAutoReview();
  if (positive)
    delayToAutoReciew = DelayedCallHandler::DelayedCall(&OnRateButtonClicked, kAutoReviewDelay);
}

void RateMeModule::Increment(int& counter, std::string_view key) {
  ++counter;
  // The counter in memory and the stored one change together, because IsValidEvaluation reads only
  // memory while the next start loads the stored value.
  platform::Prefs::SetInt(key, counter);
  NextFrameCall::SavePrefs();
}

void RateMeModule::OnRateButtonClicked() {
  // This is also the target of the delayed call, so a press by hand has to cancel the pending
  // automatic one.
  CancelAutoReview();
  // Once per dialogue: a second press while the review runs must not count
  // the rating twice (two negatives would block the dialogue for good).
  if (!IsVisible() || rated_) return;
  rated_ = true;
  if (positive) {
    Increment(countOfPositiveReview, prefPositiveCountKey);
    // The positive count goes up before the review's outcome is known, and the dialogue stays up
    // until the callback. A negative rating launches no review and closes at once.
    InAppReview::Launch(&OnReviewCompleted);
  } else {
    Increment(countOfNegativeReview, prefNegativeCountKey);
    OnReviewCompleted();
  }
}

void RateMeModule::OnCloseClicked() {
  // Closing after a positive star counts as rating: it takes the same path and leaves the close
  // counter alone.
  if (positive) {
    OnRateButtonClicked();
    return;
  }
  CancelAutoReview();
  if (!IsVisible() || rated_) return;
  rated_ = true;
  Increment(countOfCloseDialog, prefCloseCountKey);
  OnReviewCompleted();
}

void RateMeModule::OnReviewCompleted() {
  // Hidden before the event, so that listeners which move on to another scene find the dialogue
  // already down. Hiding does not clear positive, so its value is still the player's choice.
  SetDialogueState(DialogState::Hide);
  OnCloseDialogue.Invoke(positive);
}

void RateMeModule::Reset() {
  // The next EnsureInitialized will load the counters and subscribe again, which is why the
  // component events are cleared below. The stored preferences stay, so the saved counts come back
  // then.
  initialized_ = false;
  countOfCloseDialog = countOfNegativeReview = countOfPositiveReview = 0;
  dialogInterval = 60.0f;
  lastDialogTime = 0.0f;
  dialogState = DialogState::Hide;
  activeSound = Audio::PlayingSound::Empty();
  delayToAutoReciew = {};
  positive = false;
  rate_me_panel = nullptr;
  rated_ = false;
  OnCloseDialogue.Clear();
  StarScript::OnStarClicked.Clear();
  RateButtonScript::OnRateClicked.Clear();
  CloseButton::OnClose.Clear();
}

}  // namespace Kelto

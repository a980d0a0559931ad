// The rate-me dialogue on the simulated phone: its limits and stored keys,
// the dialogue scene's stars and buttons, and the offer after Game5 that
// leads through "RateMeScene" to the chosen target.
#include "game/offers/rate_me_offer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/kit/parent_gate.h"
#include "content/scenes/rate_me_scene.h"
#include "game/offers/scene_offers.h"
#include "platform/device/device.h"
#include "platform/device/phone_store.h"
#include "platform/loop/time.h"
#include "platform/prefs/prefs.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/rect_transform.h"
#include "scenes/initialize_scene_offer_attribute.h"
#include "scenes/scene_loader_base.h"
#include "services/rate_me_components.h"
#include "services/rate_me_module.h"
#include "tests/framework/common/framework_world.h"
#include "tests/game/parent/parent_screens.h"

namespace {

using Kelto::DialogState;
using Kelto::RateMeModule;
using Kelto::SceneManagement::SceneLoaderBase;
using testing_support::FrameworkWorld;
using testing_support::FrameworkWorldOptions;

// Leaves start off so that the fixture can register offers and mount resources before the world
// runs. Among the listed scenes just RateMeScene is given a builder from the content code.
FrameworkWorldOptions Options(platform::Profile profile) {
  FrameworkWorldOptions o;
  o.world.profile = profile;
  o.scenes = {"MainMenu", "Map", "Game5", "Game6", "Game7", "RateMeScene"};
  o.builders = {{"RateMeScene", content::BuildRateMeScene}};
  o.start = false;
  o.world.resources_dir = BRUMO_RESOURCES_DIR;
  return o;
}

// Brings the phone to a loaded MainMenu before the test body runs. Offers, the dialogue template
// and the voice clips are all in place before Start, so the first scene change already finds them.
class RateMeTest : public ::testing::Test {
 protected:
  explicit RateMeTest(platform::Profile profile = platform::Profile::Phone) : w(Options(profile)) {
    Game::RegisterSceneOffers();
    content::RegisterRateMeTemplate();
    // The voice clips the build made.
    platform::Resources::Mount(BRUMO_GENERATED_RESOURCES_DIR);
    w.Start();
    // The phone's update check answers from the store fake's thread.
    for (int i = 0; i < 3000 && SceneLoaderBase::GetCurrentSceneName() != "MainMenu"; ++i) {
      // A step moves simulated time, while the sleep gives up real time in which another thread
      // can answer. 3000 turns bound the wait instead of hanging the test.
      w.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The scene's name can be right while loading still runs, and a test must not begin its own
    // switch in the middle of that.
    w.StepUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5);
  }
  // The offer registry is static and would carry its entries into the next test. The world member
  // is still alive here, since members are destroyed after this body.
  ~RateMeTest() override { Kelto::SceneManagement::InitializeSceneOfferAttribute::Clear(); }

  // False means the switch was refused or loading did not end within 5 s. True says only that
  // loading ended, not where: from Game5, Switch("Map") succeeds but lands in RateMeScene, so
  // callers check the scene name themselves.
  bool Switch(const std::string& scene) {
    if (!SceneLoaderBase::SwitchToScene(scene, 0.1f)) return false;
    return w.StepUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5);
  }
  // Collects components root by root from the active scene. The pointers belong to that scene's
  // objects, so they must not be used after a switch.
  template <class T>
  static std::vector<T*> InScene() {
    std::vector<T*> out;
    for (auto* root : platform::SceneManager::Get().activeScene()->GetRootGameObjects()) {
      for (T* c : root->GetComponentsInChildren<T>()) out.push_back(c);
    }
    return out;
  }
  static std::vector<Kelto::StarScript*> Stars() { return InScene<Kelto::StarScript>(); }
  // A restart: the counters are read again from the stored preferences.
  static void Restart() { RateMeModule::Reset(); }
  // Waits for the review's threads and the next-frame calls.
  bool WaitClosed() {
    for (int i = 0; i < 3000 && RateMeModule::IsVisible(); ++i) {
      w.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Visibility can drop before calls queued for the next frame have run. Three more steps let
    // them finish, and the state is then read again.
    w.Step(3);
    return !RateMeModule::IsVisible();
  }
  FrameworkWorld w;
};

// The whole detour: the offer puts RateMeScene in front of Map, Map waits as the suspended scene,
// and the rate button resumes the way there.
TEST_F(RateMeTest, LeavingGame5GoesThroughTheDialogueToTheChosenTarget) {
  ASSERT_TRUE(Switch("Game5"));
  ASSERT_TRUE(Switch("Map"));
  ASSERT_EQ(SceneLoaderBase::GetCurrentSceneName(), "RateMeScene");
  EXPECT_EQ(RateMeModule::dialogState, DialogState::ShowWithScene);
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "Map");
  ASSERT_EQ(Stars().size(), 5u);
  // The voice line of the dialogue speaks.
  EXPECT_TRUE(RateMeModule::activeSound.IsPlaying());

  // A negative star, then the rate button.
  auto stars = Stars();
  auto buttons = InScene<Kelto::RateButtonScript>();
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_FALSE(buttons[0]->btn->interactable());
  // Index 1 is the second of five stars. The click lights it and the one before it, and counts as
  // a negative rating, which the stored counter confirms below.
  stars[1]->Click({});
  EXPECT_TRUE(stars[0]->lit());
  EXPECT_TRUE(stars[1]->lit());
  EXPECT_FALSE(stars[2]->lit());
  EXPECT_TRUE(buttons[0]->btn->interactable());
  EXPECT_TRUE(buttons[0]->animating());
  buttons[0]->OnButtonClick();
  buttons[0]->OnButtonClick();  // a second press counts nothing
  // Both conditions are needed: loading is also idle while the dialogue scene is still up, so that
  // check alone could end the wait before the way back begins.
  ASSERT_TRUE(w.StepUntil(
      [] {
        return !SceneLoaderBase::IsLoadingLevel() &&
               SceneLoaderBase::GetCurrentSceneName() == "Map";
      },
      5));
  EXPECT_EQ(platform::Prefs::GetInt("RateMeModule:negative", 0), 1);
  // The dialogue scene leaves no trace in the history: the scene before Map is the level, not
  // RateMeScene.
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Game5");
  EXPECT_FALSE(RateMeModule::IsVisible());

  // Within 65 s: no dialogue; after it, again.
  ASSERT_TRUE(Switch("Game7"));
  ASSERT_TRUE(Switch("Map"));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
  // 66 s is just past the 65 s interval. One negative is stored by now, still under the limit of
  // two, so the dialogue may return, this time after Game7.
  w.StepSeconds(66);
  ASSERT_TRUE(Switch("Game7"));
  ASSERT_TRUE(Switch("Map"));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "RateMeScene");
}

// Game6 never triggers the dialogue even when online, and Game5, which does, is passed straight
// through when offline.
TEST_F(RateMeTest, NoConnectionOrOtherLevelsNoDialogue) {
  ASSERT_TRUE(Switch("Game6"));
  ASSERT_TRUE(Switch("Map"));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
  w.SetReachability(platform::NetworkReachability::NotReachable);
  ASSERT_TRUE(Switch("Game5"));
  ASSERT_TRUE(Switch("Map"));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
  // Still offline. This call and the next differ only in the second argument, so that alone
  // decides between refusal and showing.
  EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false));
  EXPECT_TRUE(RateMeModule::ShowDialogue(true, true, false));  // ignoring the delay shows anyway
  EXPECT_EQ(RateMeModule::dialogState, DialogState::ShowPrefabOnly);
  ASSERT_TRUE(RateMeModule::rate_me_panel);
  EXPECT_TRUE(RateMeModule::rate_me_panel->activeSelf());
  // A false first argument hides the dialogue. The panel is switched off but not destroyed, so it
  // can still be read afterwards.
  RateMeModule::ShowDialogue(false, false, false);
  EXPECT_FALSE(RateMeModule::rate_me_panel->activeSelf());
  // After a dialogue was visible the next one waits the interval.
  w.SetReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  // CanShow takes a point in time, not a duration. No step has run since the panel was hidden, so
  // 59 and 61 bracket a wait of about 60 s, a separate limit from the offer's 65 s.
  EXPECT_FALSE(RateMeModule::CanShow(platform::Time::time() + 59));
  EXPECT_TRUE(RateMeModule::CanShow(platform::Time::time() + 61));
}

// The limits, each reached through the dialogue and kept across a restart.
struct LimitCase {
  const char* name;
  bool star_positive;  // a star chosen first (none for a plain dismissal)
  // When false, no star is clicked and star_positive has no effect.
  bool choose_star;
  bool use_close;  // dismiss instead of the rate button
  // How many finished dialogues it takes until no more are allowed. The counter under key must
  // equal the round number after each of them.
  int rounds_until_blocked;
  const char* key;
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << c.name;
}

class RateMeLimitTest : public RateMeTest, public ::testing::WithParamInterface<LimitCase> {};

// Plays whole dialogues until the limit. For TwoNegative the stored counter reads 1, then 2, and
// the evaluation must be valid before both rounds and invalid after the second, so a block that
// comes too early fails as well.
TEST_P(RateMeLimitTest, BlockedForGoodOnceTheLimitIsReached) {
  const LimitCase& c = GetParam();
  for (int round = 1; round <= c.rounds_until_blocked; ++round) {
    ASSERT_TRUE(RateMeModule::IsValidEvaluation()) << round;
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, false)) << round;
    w.Step(2);
    if (c.choose_star) RateMeModule::OnRateStarClicked(c.star_positive, 0);
    // Closing does not cancel a positive star: DismissAfterPositiveStar expects the count under
    // the positive key, not under the closed one.
    if (c.use_close)
      RateMeModule::OnCloseClicked();
    else
      RateMeModule::OnRateButtonClicked();
    ASSERT_TRUE(WaitClosed()) << round;
    // Drops the counts held in memory, so the next round's validity check has to rest on what was
    // stored.
    Restart();
    EXPECT_EQ(platform::Prefs::GetInt(c.key, 0), round);
  }
  EXPECT_FALSE(RateMeModule::IsValidEvaluation());
  ASSERT_TRUE(Switch("Game5"));
  ASSERT_TRUE(Switch("Map"));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
  // Tells the cause: the limits held the dialogue back, not the delay or the network.
  EXPECT_TRUE(w.log().Contains(
      "Rate me dialogue display limits exceeded. Clear Player prefs to reset limits."));
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RateMeLimitTest,
    ::testing::Values(LimitCase{"OnePositive", true, true, false, 1, "RateMeModule:positive"},
                      LimitCase{"DismissAfterPositiveStar", true, true, true, 1,
                                "RateMeModule:positive"},
                      LimitCase{"TwoNegative", false, true, false, 2, "RateMeModule:negative"},
                      LimitCase{"ThreeDismissals", false, false, true, 3, "RateMeModule:closed"}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(RateMeTest, APositiveStarReviewsAfterASecondUnlessANegativeFollows) {
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, false));
  RateMeModule::OnRateStarClicked(true, 0);
  RateMeModule::OnRateStarClicked(false, 0);  // changed the mind: the pending review is off
  // Longer than the one-second delay, so a review that was still pending would have been counted
  // by now.
  w.StepSeconds(2);
  EXPECT_TRUE(RateMeModule::IsVisible());
  EXPECT_EQ(platform::Prefs::GetInt("RateMeModule:positive", 0), 0);
  RateMeModule::OnRateStarClicked(true, 0);
  // 0.9 s is short of the delay, and the further 0.2 s makes 1.1 s, just past it.
  w.StepSeconds(0.9f);
  EXPECT_TRUE(RateMeModule::IsVisible());
  w.StepSeconds(0.2f);
  EXPECT_EQ(platform::Prefs::GetInt("RateMeModule:positive", 0), 1);
  // Lets the review's threads finish while the world still exists.
  ASSERT_TRUE(WaitClosed());
}

TEST_F(RateMeTest, TheLabelAndVoiceFollowTheLanguage) {
  EXPECT_EQ(RateMeModule::GetLocalisedText(""), "Do you enjoy our game? Please give it a rating!");
  platform::Resources::RegisterText("RateMeModuleRes/RateMeText",
                                    "Russian Оцените!\nEnglish Rate us!\r\n");
  // Lines are found by their leading language name, not by position, and the carriage return is
  // cut off along with the line end.
  EXPECT_EQ(RateMeModule::GetLocalisedText(""), "Rate us!");
  platform::Resources::RegisterText("RateMeModuleRes/RateMeText", "German Bitte!\n");
  // A text without the current language gives an empty label and a log entry, not the default
  // sentence above.
  EXPECT_EQ(RateMeModule::GetLocalisedText(""), "");
  EXPECT_TRUE(w.log().Contains("RateMeText have no text for English language."));
}

// The profile has to reach the base constructor, because the world is already started when that
// constructor returns.
class RateMeDesktopTest : public RateMeTest {
 protected:
  RateMeDesktopTest() : RateMeTest(platform::Profile::Desktop) {}
};

TEST_F(RateMeDesktopTest, TheDesktopNeverOffersTheDialogue) {
  EXPECT_FALSE(SceneLoaderBase::FindOffer<Game::RateMeOffer>());
  // Asking the module directly is refused too, so the desktop does not depend on the missing offer
  // alone.
  EXPECT_FALSE(RateMeModule::SetDialogueState(DialogState::ShowWithScene));
  ASSERT_TRUE(Switch("Game5"));
  ASSERT_TRUE(Switch("Map"));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
  std::string report;
  Kelto::RataMeBaseOffer::AddRateMeInfoToHiddenMenu(report);
  EXPECT_EQ(report, "Rate Me is <b>disabled!</b>\n");
}

TEST_F(RateMeTest, TheDeveloperMenuInformation) {
  std::string report;
  Kelto::RataMeBaseOffer::AddRateMeInfoToHiddenMenu(report);
  EXPECT_EQ(report, "Rate Me after: <b>Game5 Game7 </b>scenes. With interval: <b>65</b> sec\n");
  report.clear();
  // A null offer is a valid argument and gets its own wording, different from the desktop's
  // "disabled".
  Kelto::RataMeBaseOffer::AppendRateMeInfo(report, nullptr);
  EXPECT_EQ(report, "Rate Me is <b>not defined!</b>\n");
}

// When the review fails the store page would open: only through the parent
// gate, so a child's five stars lead nowhere and a grown-up's answer does.
class RateMeStorePageTest : public RateMeTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and (180,
  // 280) give (140, 240). A failed ASSERT leaves only this helper, and the test goes on.
  void TapCentre(const std::string& path) {
    platform::GameObject* o = testing_support::StoryWorld::Find(path);
    ASSERT_NE(o, nullptr) << path;
    const auto c = platform::RectTransform::Of(*o).GetWorldCorners();
    w.TapScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
  }
};

TEST_P(RateMeStorePageTest, AFailedReviewOpensTheStorePageOnlyPastTheParentGate) {
  const bool grown_up = GetParam();
  content::kit::InstallParentGate();
  platform::PhoneStore::Get().review = platform::PhoneStore::Review::Fail;
  // The list of opened addresses is static, so the test compares against its length at this point.
  const size_t urls = platform::Device::openedUrls().size();
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, false));
  w.Step(2);
  RateMeModule::OnRateStarClicked(true, 0);
  RateMeModule::OnRateButtonClicked();
  ASSERT_TRUE(WaitClosed());
  ASSERT_TRUE(w.StepUntil([] { return testing_support::GateOpen(); }, 5));
  // The gate being open must not have opened the page yet.
  EXPECT_EQ(platform::Device::openedUrls().size(), urls);
  if (grown_up) {
    const std::string text = testing_support::TextAt("ParentGate/Body/Instruction");
    const auto digits = testing_support::DigitsOfInstruction(text, Kelto::Language::English);
    ASSERT_EQ(digits.size(), 3u) << text;
    for (int d : digits) TapCentre("ParentGate/Body/Pad/Digit" + std::to_string(d));
  } else {
    TapCentre("ParentGate/Body/Close");
  }
  w.Step(3);
  EXPECT_FALSE(testing_support::GateOpen());
  ASSERT_EQ(platform::Device::openedUrls().size(), urls + (grown_up ? 1 : 0));
  if (grown_up) {
    // rfind from position 0 can match only at the very start, so this checks a prefix and leaves
    // the rest of the address open.
    EXPECT_EQ(
        platform::Device::lastOpenedUrl().rfind("market://details?id=com.vizirezavode.brumo", 0),
        0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Gate, RateMeStorePageTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "GrownUpAnswers" : "ChildCloses");
                         });

}  // namespace

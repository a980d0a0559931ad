// The stand-in level proves the framework end to end: played by a tap on the
// door and a drag of the box, and played by nobody (each stage's helper tips
// three times, then acts itself); either way the level is recorded and the
// map comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "game/minigames/framework/player_activity.h"
#include "game/progress/game_progress.h"
#include "game/progress/map_controller.h"
#include "platform/device/input.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "tests/game/minigames/framework/minigame_world.h"
#include "tests/game/minigames/framework/test_level.h"

namespace {

using Game::GameProgress;
using Game::MapController;
using Game::Scenes;
using Kelto::Audio::AudioController;
using Kelto::Audio::StreamGroup;
using platform::Vec3;
using testing_support::MinigameWorld;
namespace level = testing_support::test_level;

// Loads the level afresh for each test, keeps pointers to its pieces and records what happens in
// one list. The constructor returns before the intro has run, so a test chooses whether to wait
// for it.
class TestLevelTest : public ::testing::Test {
 protected:
  TestLevelTest() {
    // ASSERT macros return from the function and cannot be used in a constructor, hence EXPECT.
    EXPECT_TRUE(w.SwitchTo(Scenes::Game1));
    door = level::Door();
    item = level::DoorHelper();
    box = level::Box();
    boxItem = level::BoxHelper();
    manager = level::Manager();
    // The door's item logs bare names and the box's item prefixed ones, so a single list shows the
    // order across both stages.
    item->TimeOut.Add([this] { events.push_back("timeout"); });
    item->ShowTip.Add([this] { events.push_back("tip"); });
    item->DoInstadePlayer.Add([this] { events.push_back("act"); });
    door->Opened.Add([this] { events.push_back("opened"); });
    boxItem->TimeOut.Add([this] { events.push_back("box timeout"); });
    boxItem->ShowTip.Add([this] { events.push_back("box tip"); });
    boxItem->DoInstadePlayer.Add([this] { events.push_back("box act"); });
    box->DragComplete.Add([this] { events.push_back("placed"); });
  }
  // Waits for the intro (the door becomes tappable).
  void WaitForIntro() {
    // A failed ASSERT leaves only this helper, not the calling test. The 3 is a limit in seconds,
    // not a fixed wait.
    ASSERT_TRUE(w.StepUntil([&] { return door->IsActive(); }, 3));
  }
  platform::Vec2 Screen(Vec3 world) const {
    const Vec3 p = platform::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // A finger carries the box onto the shelf and rests there before lifting.
  void DragBoxToShelf() {
    const platform::Vec2 from = Screen(level::kBoxAt), to = Screen(level::kShelfAt);
    platform::Input::InjectPointerDown(0, from);
    w.Step();
    for (int i = 1; i <= 20; ++i) {
      // Dividing by a float gives steps of 0.05 and ends exactly on the shelf at i = 20; with
      // whole numbers each move but the last would stay at the start.
      platform::Input::InjectPointerMove(0, platform::Vec2::Lerp(from, to, i / 20.0f));
      w.Step();
    }
    w.Step(40);
    platform::Input::InjectPointerUp(0, to);
    w.Step();
  }

  // Build is called with lastLevel left false, so these tests end on the map and not in the end
  // scene.
  MinigameWorld w{{{"Game1", [](platform::Scene& s) { level::Build(s); }}}};
  level::TestDoor* door = nullptr;
  Game::SimpleTouchHelper* item = nullptr;
  Game::SimpleDragController* box = nullptr;
  Game::SimpleDragHelper* boxItem = nullptr;
  level::TestLevelManager* manager = nullptr;
  std::vector<std::string> events;
};

TEST_F(TestLevelTest, TheSceneStartsWithItsMusicAndThenItsScript) {
  // Either of two tracks may be playing, so both are accepted.
  EXPECT_TRUE(AudioController::IsSoundPlaying("Kid lounge 3", StreamGroup::MUSIC) ||
              AudioController::IsSoundPlaying("Kid lounge 5", StreamGroup::MUSIC));
  EXPECT_FALSE(door->IsActive());
  EXPECT_EQ(manager->intros, 0);
  WaitForIntro();
  EXPECT_EQ(manager->intros, 1);
  EXPECT_TRUE(item->IsActive);
  EXPECT_FALSE(box->IsActive);
  EXPECT_EQ(manager->AGameHelper()->currentHelper.get(), item);
  w.StepSeconds(0.4f);
  EXPECT_GT(manager->_cloud->transform().localScale().x, 0.99f);  // the bubble is up
}

TEST_F(TestLevelTest, PlayedByATapOnTheDoorAndADragOfTheBox) {
  WaitForIntro();
  // One quiet second is shorter than the helper's wait of about 3 s, so no timeout gets into the
  // list before the tap.
  w.StepSeconds(1);
  w.TapWorld(level::kDoorAt);
  w.Step(3);
  EXPECT_TRUE(door->IsOpen());
  EXPECT_EQ(door->openedByTouch, 1);
  EXPECT_FALSE(item->IsActive);
  // With no "act" in the list, the opening is known to come from the tap and not from the helper.
  EXPECT_EQ(events, (std::vector<std::string>{"opened"}));
  EXPECT_TRUE(AudioController::IsSoundPlaying("click", StreamGroup::FX));

  // The second stage: the box, with its own hint.
  EXPECT_TRUE(box->IsActive);
  EXPECT_TRUE(boxItem->IsActive);
  EXPECT_EQ(manager->AGameHelper()->currentHelper.get(), boxItem);
  w.StepSeconds(1);
  DragBoxToShelf();
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "placed"}));
  EXPECT_FALSE(box->IsActive);
  EXPECT_FALSE(boxItem->IsActive);

  // Joy, then back to the map with the level recorded.
  EXPECT_GT(manager->joyLineTime, 0);
  // The door, the box and the manager belong to the level's scene, so the checks after this switch
  // use only static state and the recorded events.
  ASSERT_TRUE(w.WaitForScene(Scenes::Map, 10));
  EXPECT_TRUE(GameProgress::IsCompleted(Scenes::Game1));
  EXPECT_TRUE(MapController::_buildWay);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "placed"}));  // no tip on the way
}

TEST_F(TestLevelTest, PlayedByNobodyEachHelperTipsThriceThenActs) {
  WaitForIntro();
  platform::GameObject& hand = *item->_tipObject;
  platform::GameObject& boxHand = *boxItem->_tipObject;
  int hand_shown = 0, box_hand_shown = 0;
  bool was_shown = false, box_was_shown = false;
  // Two items with four waits of about 3 s each take some 24 s, which the limit of 30 has to
  // cover.
  ASSERT_TRUE(w.StepUntil(
      [&] {
        // Counts appearances, not frames: hidden, shown, shown, hidden, shown adds up to 2.
        if (hand.activeSelf() && !was_shown) ++hand_shown;
        was_shown = hand.activeSelf();
        if (boxHand.activeSelf() && !box_was_shown) ++box_hand_shown;
        box_was_shown = boxHand.activeSelf();
        // The box is inactive before its stage as well as after it; the open door rules out the
        // first case.
        return !box->IsActive && door->IsOpen();
      },
      30));
  EXPECT_EQ(hand_shown, 3);
  EXPECT_EQ(box_hand_shown, 3);
  EXPECT_FALSE(hand.activeSelf());
  EXPECT_FALSE(boxHand.activeSelf());
  EXPECT_EQ(door->openedByTouch, 1);  // the helper's touch-down, as if tapped
  // The fourth timeout brings no tip: the item acts instead. "opened" and "placed" come before
  // "act" and "box act", so the item reports only after the deed is done.
  EXPECT_EQ(events, (std::vector<std::string>{"timeout", "tip", "timeout", "tip", "timeout", "tip",
                                              "timeout", "opened", "act", "box timeout", "box tip",
                                              "box timeout", "box tip", "box timeout", "box tip",
                                              "box timeout", "placed", "box act"}));
  ASSERT_TRUE(w.WaitForScene(Scenes::Map, 10));
  EXPECT_TRUE(GameProgress::IsCompleted(Scenes::Game1));
  EXPECT_EQ(w.log().Count(platform::LogLevel::Error), 0);
}

TEST_F(TestLevelTest, APlayerWhoKeepsBusyGetsNoTip) {
  WaitForIntro();
  // Twelve seconds pass in all, enough for several tips, but each gap is 2 s and the activity
  // restarts the wait. The 3.1 s below counts from the last activity, so exactly one tip follows.
  for (int i = 0; i < 6; ++i) {
    w.StepSeconds(2);
    Game::PlayerActivity::PlayerIsActive();
  }
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(item->_tipObject->activeSelf());
  w.StepSeconds(3.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"timeout", "tip"}));
  EXPECT_TRUE(item->_tipObject->activeSelf());
}

TEST_F(TestLevelTest, TouchesBeforeTheirStageDoNothing) {
  // WaitForIntro is left out on purpose, since the tap must land before the door's stage begins.
  // The box waits for the door to open, so the drag has to leave it where it was.
  w.TapWorld(level::kDoorAt);
  w.Step(3);
  EXPECT_FALSE(door->IsOpen());
  DragBoxToShelf();
  EXPECT_TRUE(Vec3::Approximately(box->transform().position(), level::kBoxAt));
  EXPECT_TRUE(events.empty());
}

}  // namespace

namespace {

// Both ends are included and the whole line is compared: 11 to 14 accepts "brm-11" and "brm-14"
// but not "brm-1".
bool IsOneOf(const std::string& line, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (line == "brm-" + std::to_string(i)) return true;
  return false;
}

TEST_F(TestLevelTest, ATipHasBrumoLookAtTheDoorAndSayHeNeedsIt) {
  WaitForIntro();
  // Stepping stops as soon as the hand appears, while the spoken line has only begun; that is why
  // it can still be found incomplete below.
  ASSERT_TRUE(w.StepUntil([&] { return item->_tipObject->activeSelf(); }, 4));
  auto brumo = manager->Characters()->BrumoModel;
  EXPECT_TRUE(IsOneOf(brumo->currentSpeech, 11, 14)) << brumo->currentSpeech;
  EXPECT_FALSE(brumo->IsTalkComplete());
}

// The first three flags are the setup and the last is the expected result: joy when joyOnTouch is
// set, unless joyIfNoTalk and brumoTalking are both set.
struct JoyCase {
  const char* name;
  bool joyOnTouch, joyIfNoTalk, brumoTalking, joy;
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const JoyCase& c, std::ostream* os) {
  *os << c.name;
}

// TestLevelTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TouchJoyTest : public TestLevelTest, public ::testing::WithParamInterface<JoyCase> {};

// A tap completes the door's item; Brumo rejoices unless told not to, or
// told to keep quiet while he is talking and he is.
TEST_P(TouchJoyTest, ATapMayMakeBrumoRejoice) {
  const JoyCase c = GetParam();
  WaitForIntro();
  // Both flags are written in every case, so the result does not depend on the item's defaults.
  item->_joyOnTouch = c.joyOnTouch;
  item->_joyIfNoTalk = c.joyIfNoTalk;
  auto brumo = manager->Characters()->BrumoModel;
  // This line lies outside 27 to 30, so a match after the tap can only be a new joy line. In the
  // last case "brm-12" is expected to stay current, and no joy is found.
  if (c.brumoTalking) brumo->Talk("brm-12");
  w.TapWorld(level::kDoorAt);
  EXPECT_FALSE(item->IsActive);
  EXPECT_EQ(IsOneOf(brumo->currentSpeech, 27, 30), c.joy) << brumo->currentSpeech;
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchJoyTest,
    ::testing::Values(JoyCase{"Off", false, false, false, false},
                      JoyCase{"On", true, false, false, true},
                      JoyCase{"OnOverHisTalk", true, false, true, true},
                      JoyCase{"OnlyWhenSilentAndSilent", true, true, false, true},
                      JoyCase{"OnlyWhenSilentButTalking", true, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

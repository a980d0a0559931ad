// Helper items: the countdown of an idle player, its tips and the action
// the game takes for the player, per game mode; the game helper restarting
// it on player activity.
#include "game/minigames/framework/a_helper_item.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/framework/player_activity.h"
#include "platform/base/random.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "services/analytics_manager.h"
#include "tests/common/world.h"

namespace {

using Game::AGameHelper;
using Game::AHelperItem;
using Game::PlayerActivity;
using platform::GameObject;

// An item that may always be activated and counts the calls of its virtual action. The fixture
// logs the DoInstadePlayer event separately, so a test can check both ways in which the action is
// made known.
class RecordingItem : public AHelperItem {
 public:
  bool CanActive() const override { return true; }
  void OnDoInstadePlayer() override { ++acted; }
  int acted = 0;
};

// One event of an item: what and when (game seconds since the item started).
struct Mark {
  std::string what;
  float at;
};

class HelperItemTest : public ::testing::Test {
 protected:
  HelperItemTest() {
    // Mode 1 has a fixed delay of 3 s, which the sums of seconds in the tests below rely on. A
    // test of another mode sets it after this constructor has run.
    Kelto::AnalyticsManager::game_mode = 1;
    // A fixed seed makes the random delays of modes 2 and 5 the same in each run.
    platform::Random::InitState(7);
    tip_ = &GameObject::Create("Tip");
    tip_->SetActive(false);
    item_ = &GameObject::Create("Item").AddComponent<RecordingItem>();
    item_->_tipObject = *tip_;
    // The three events go into one list in the order they are raised, so a test can compare the
    // whole course of a countdown at once.
    item_->TimeOut.Add([this] { marks_.push_back({"timeout", Now()}); });
    item_->ShowTip.Add([this] { marks_.push_back({"tip", Now()}); });
    item_->DoInstadePlayer.Add([this] { marks_.push_back({"act", Now()}); });
  }
  // The mode is static and would otherwise carry over into whatever test runs next.
  ~HelperItemTest() override { Kelto::AnalyticsManager::game_mode = 0; }

  // Game time, which stands still at time scale 0 just as the countdown does.
  float Now() const { return platform::Time::time() - start_; }
  void Begin() {
    start_ = platform::Time::time();
    item_->SetHelperActive(true);
  }
  // Steps until the item falls silent (or `max` seconds), noting when.
  void RunUntilSilent(float max = 40) {
    w.StepUntil([&] { return !item_->IsActive; }, max);
    // The item raises no event for falling silent; this mark is added by the test. When the time
    // runs out first it is missing, and the comparison of sequences fails.
    if (!item_->IsActive) marks_.push_back({"silent", Now()});
  }
  std::vector<std::string> Sequence() const {
    std::vector<std::string> out;
    for (const Mark& m : marks_) out.push_back(m.what);
    return out;
  }
  std::vector<float> TimeOuts() const {
    std::vector<float> out;
    for (const Mark& m : marks_)
      if (m.what == "timeout") out.push_back(m.at);
    return out;
  }

  // Declared first, so the world exists before the constructor body creates objects in it. The two
  // pointers below do not own their objects.
  testing_support::World w;
  GameObject* tip_;
  RecordingItem* item_;
  std::vector<Mark> marks_;
  float start_ = 0;
};

TEST_F(HelperItemTest, AnIdlePlayerGetsTipsThenTheActionThenSilence) {
  struct Case {
    int tips;
    bool act;
    std::vector<std::string> expected;
  };
  // A time-out is followed by a tip while tips are left, then by the action if it is wanted, then
  // by silence. That makes tips + action + 1 time-outs: 3 tips with the action give 5, the last at
  // 15 s, well within the 40 s allowed.
  const std::vector<Case> cases = {
      {3,
       true,
       {"timeout", "tip", "timeout", "tip", "timeout", "tip", "timeout", "act", "timeout",
        "silent"}},
      {0, true, {"timeout", "act", "timeout", "silent"}},
      {1, false, {"timeout", "tip", "timeout", "silent"}},
      {0, false, {"timeout", "silent"}},
  };
  for (const Case& c : cases) {
    marks_.clear();
    // The run uses these settings up: the tip count falls to 0 and the action flag is cleared, so
    // they have to be set again for the next case.
    item_->_showTipsCount = c.tips;
    item_->_doInstadePlayer = c.act;
    item_->acted = 0;
    Begin();
    RunUntilSilent();
    EXPECT_EQ(Sequence(), c.expected) << c.tips << " tips, act " << c.act;
    EXPECT_EQ(item_->acted, c.act ? 1 : 0);
    EXPECT_FALSE(item_->_doInstadePlayer);  // acts once at most
    EXPECT_EQ(item_->_showTipsCount, 0);
    // Time-outs one Delay (3 s) apart.
    const std::vector<float> t = TimeOuts();
    // Guards the read of t[0], which would be out of range if no time-out had come.
    ASSERT_FALSE(t.empty());
    EXPECT_NEAR(t[0], 3, 0.05f);
    for (size_t i = 1; i < t.size(); ++i) EXPECT_NEAR(t[i] - t[i - 1], 3, 0.05f);
  }
}

TEST_F(HelperItemTest, DelayFollowsTheGameMode) {
  struct Case {
    int mode;
    float lo, hi;
  };
  // Mode 2 draws from 3 to 4 s and mode 5 from 4 to 6 s; the other modes listed, the negative one
  // included, give exactly 3 s.
  for (const Case c : {Case{0, 3, 3}, Case{1, 3, 3}, Case{2, 3, 4}, Case{3, 3, 3}, Case{5, 4, 6},
                       Case{-1, 3, 3}}) {
    Kelto::AnalyticsManager::game_mode = c.mode;
    // Holds the distinct values: 300 reads of a fixed delay leave one entry, while a random delay
    // leaves more.
    std::set<float> seen;
    for (int i = 0; i < 300; ++i) {
      const float d = item_->Delay();
      EXPECT_GE(d, c.lo) << "mode " << c.mode;
      EXPECT_LE(d, c.hi) << "mode " << c.mode;
      seen.insert(d);
    }
    // Drawn anew at every read where it is random.
    EXPECT_EQ(seen.size() > 1, c.lo != c.hi) << "mode " << c.mode;
  }
}

TEST_F(HelperItemTest, InRelaxedModeEveryCountdownDrawsItsOwnDelay) {
  Kelto::AnalyticsManager::game_mode = 5;
  Begin();
  // The item keeps its default settings, three tips and the action, hence five time-outs. At 6 s
  // at the longest they take 30 s, so the limit of 60 s leaves room.
  RunUntilSilent(60);
  const std::vector<float> t = TimeOuts();
  ASSERT_EQ(t.size(), 5u);
  // Gaps are kept as whole hundredths of a second, 4.567 s as 456. At least two of the four must
  // differ, which one delay drawn at the start and reused would not give.
  std::set<int> gaps;
  for (size_t i = 1; i < t.size(); ++i) {
    const float gap = t[i] - t[i - 1];
    EXPECT_GE(gap, 4 - 0.05f);
    EXPECT_LE(gap, 6 + 0.05f);
    gaps.insert(static_cast<int>(gap * 100));
  }
  EXPECT_GT(gaps.size(), 1u);
}

TEST_F(HelperItemTest, ATipShowsForItsTimeOrUntilTheNextTimeOut) {
  struct Case {
    float tipSeconds;
    float hiddenAfter;  // seconds after the tip
  };
  // The tip goes at the earlier of its own time and the next time-out 3 s later: 1.5 s ends by
  // itself, 10 s is cut short at 3 s.
  for (const Case c : {Case{1.5f, 1.5f}, Case{10, 3}}) {
    // With a single tip, the next time-out brings the action and not another tip, so the hiding
    // can be seen.
    item_->_showTipsCount = 1;
    item_->_delayBetweenTips = c.tipSeconds;
    Begin();
    w.StepUntil([&] { return tip_->activeSelf(); }, 5);
    ASSERT_TRUE(tip_->activeSelf());
    const float shown = Now();
    EXPECT_TRUE(item_->_isTip);
    w.StepUntil([&] { return !tip_->activeSelf(); }, 5);
    EXPECT_NEAR(Now() - shown, c.hiddenAfter, 0.05f) << c.tipSeconds;
    // Stops the item before its sequence is over, so the next case starts with a fresh countdown.
    item_->SetHelperActive(false);
    EXPECT_FALSE(item_->_isTip);
  }
}

TEST_F(HelperItemTest, TheCountdownStandsStillWhileTimeIsStopped) {
  Begin();
  w.StepSeconds(2);
  platform::Time::timeScale(0);
  w.StepSeconds(5);
  EXPECT_TRUE(marks_.empty());
  platform::Time::timeScale(1);
  // 2 s before the stop and 1.1 s after it make 3.1 s of game time, just past the 3 s delay. Had
  // the 5 stopped seconds counted, a time-out would have come during them.
  w.StepSeconds(1.1f);
  EXPECT_EQ(Sequence(), (std::vector<std::string>{"timeout", "tip"}));
}

TEST_F(HelperItemTest, StoppingTheItemHidesItsTipAndRestoringRestartsTheCountdown) {
  // Much longer than the test waits, so the tip cannot vanish by itself and its hiding must come
  // from RestoreTimer.
  item_->_delayBetweenTips = 10;
  Begin();
  w.StepSeconds(3.1f);
  ASSERT_TRUE(tip_->activeSelf());
  item_->RestoreTimer();
  EXPECT_FALSE(tip_->activeSelf());
  EXPECT_FLOAT_EQ(item_->_timer, 3);
  // 2.5 s is short of the restored 3 s, so the time-out from before is still the only one.
  w.StepSeconds(2.5f);
  EXPECT_EQ(TimeOuts().size(), 1u);
  item_->SetHelperActive(false);
  // Half a second was left on the countdown; ten seconds without a time-out show that it was
  // stopped and not merely restarted.
  w.StepSeconds(10);
  EXPECT_EQ(TimeOuts().size(), 1u);
}

TEST_F(HelperItemTest, AMissingTipObjectIsReportedAndTheCountdownGoesOn) {
  // The tip event still comes and the tip is still used up, so the sequence is the same as with an
  // object; the lack shows up as an error in the log.
  item_->_tipObject.Reset();
  item_->_showTipsCount = 1;
  Begin();
  RunUntilSilent();
  EXPECT_EQ(Sequence(),
            (std::vector<std::string>{"timeout", "tip", "timeout", "act", "timeout", "silent"}));
  EXPECT_GE(w.log().Count(platform::LogLevel::Error), 1);
}

class GameHelperTest : public HelperItemTest {
 protected:
  GameHelperTest() : helper_(&GameObject::Create("Helper").AddComponent<AGameHelper>()) {}
  AGameHelper* helper_;
};

TEST_F(GameHelperTest, PlayerActivityRestartsTheCurrentCountdownAndHidesTheTip) {
  item_->_delayBetweenTips = 10;
  // Set by hand and not through Begin, which would activate the item itself; here the helper has
  // to do that.
  start_ = platform::Time::time();
  helper_->InitiateHelperItem(item_);
  EXPECT_TRUE(item_->IsActive);
  EXPECT_EQ(helper_->currentHelper.get(), item_);

  w.StepSeconds(2.5f);
  PlayerActivity::PlayerIsActive();
  w.StepSeconds(2.5f);
  EXPECT_TRUE(marks_.empty());  // 5 s idle in all, but never 3 s at a stretch
  // 2.5 + 0.6 = 3.1 s since the activity, so the restarted countdown has just run out.
  w.StepSeconds(0.6f);
  ASSERT_EQ(Sequence(), (std::vector<std::string>{"timeout", "tip"}));
  EXPECT_TRUE(tip_->activeSelf());
  PlayerActivity::PlayerIsActive();
  EXPECT_FALSE(tip_->activeSelf());
  EXPECT_FLOAT_EQ(item_->_timer, 3);

  // A disabled helper no longer listens.
  helper_->enabled(false);
  // 2.5 + 0.6 = 3.1 s since the last activity the helper heard, which brings the second time-out.
  // Had it heard the one in between, only 0.6 s would have counted and the number would stay at 1.
  w.StepSeconds(2.5f);
  PlayerActivity::PlayerIsActive();
  w.StepSeconds(0.6f);
  EXPECT_EQ(TimeOuts().size(), 2u);
}

TEST_F(GameHelperTest, ASecondItemLeavesTheFirstCounting) {
  // This item's events are not connected to marks_, so TimeOuts() counts the first item alone.
  auto& second = GameObject::Create("Second").AddComponent<RecordingItem>();
  second._tipObject = GameObject::Create("Tip2");
  helper_->InitiateHelperItem(item_);
  w.StepSeconds(1);
  helper_->InitiateHelperItem(second);
  EXPECT_EQ(helper_->currentHelper.get(), &second);
  EXPECT_TRUE(item_->IsActive);
  w.StepSeconds(2.1f);
  EXPECT_EQ(TimeOuts().size(), 1u);  // the first item timed out on its own
  // Activity restarts only the current item.
  PlayerActivity::PlayerIsActive();
  // The second item had about 0.9 s left and jumps back to 3. The first timed out 0.1 s ago and
  // began anew, so it stands near 2.9 and must stay below 3.
  EXPECT_FLOAT_EQ(second._timer, 3);
  EXPECT_LT(item_->_timer, 3);
}

TEST_F(GameHelperTest, ActivityWithoutACurrentItemDoesNothing) {
  // Activates the item directly, past InitiateHelperItem, so the helper exists but has no current
  // item to restart. 2 + 1.1 s then reach the time-out; a restart at 2 s would have left 1.9 s to
  // go.
  Begin();
  w.StepSeconds(2);
  PlayerActivity::PlayerIsActive();  // the helper has no item: the countdown goes on
  w.StepSeconds(1.1f);
  EXPECT_EQ(TimeOuts().size(), 1u);
}

}  // namespace

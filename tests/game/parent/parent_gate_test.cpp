// The parent gate as a grown-up and as a child meet it: the written
// instruction in the current language (read back into digits with the test's
// own number words), wrong answers, the closing after three misses, and every
// action for grown-ups that waits behind it.
#include "content/kit/parent_gate.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
#include <vector>

#include "content/kit/parent_page.h"
#include "core/pause_manager.h"
#include "game/parent/gate_question.h"
#include "game/scene_loader.h"
#include "localization/languages.h"
#include "platform/base/random.h"
#include "platform/device/device.h"
#include "platform/object/game_object.h"
#include "services/external_links.h"
#include "tests/game/minigames/games/game_scene_world.h"
#include "tests/game/parent/parent_screens.h"
#include "ui/settings_panel.h"

namespace {

using Game::Parent::GateQuestion;
using Kelto::Language;
using testing_support::AnswerGate;
using testing_support::AnswerGateWrong;
using testing_support::DigitsOfInstruction;
using testing_support::GateOpen;
using testing_support::kGate;
using testing_support::PageOpen;
using testing_support::StoryWorld;
using testing_support::TextAt;

std::string Instruction() {
  return TextAt(std::string(kGate) + "Instruction");
}

// The question alone: judged after three taps, a miss asks anew, the third
// miss closes for good.
TEST(GateQuestion, ThreeTapsAreJudgedTogetherAndTheThirdMissCloses) {
  platform::Random::InitState(7);
  GateQuestion q;
  const auto asked = q.digits();
  for (int d : asked) EXPECT_TRUE(d >= 0 && d <= 9);
  // A digit outside the pad changes nothing.
  EXPECT_EQ(q.Press(10), GateQuestion::Answer::Going);
  EXPECT_EQ(q.Press(-1), GateQuestion::Answer::Going);
  EXPECT_EQ(q.pressed(), 0);

  // A wrong first tap is not told at once.
  EXPECT_EQ(q.Press((asked[0] + 1) % 10), GateQuestion::Answer::Going);
  EXPECT_EQ(q.Press(asked[1]), GateQuestion::Answer::Going);
  EXPECT_EQ(q.Press(asked[2]), GateQuestion::Answer::Missed);
  EXPECT_EQ(q.misses(), 1);
  EXPECT_EQ(q.pressed(), 0);

  const auto again = q.digits();
  EXPECT_EQ(q.Press(again[0]), GateQuestion::Answer::Going);
  EXPECT_EQ(q.Press(again[1]), GateQuestion::Answer::Going);
  EXPECT_EQ(q.Press(again[2]), GateQuestion::Answer::Passed);

  // Misses add up over questions; the third closes and nothing passes after.
  for (int miss = 2; miss <= GateQuestion::kMissesToClose; ++miss) {
    const auto d = q.digits();
    q.Press(d[0]);
    q.Press(d[1]);
    EXPECT_EQ(q.Press((d[2] + 5) % 10), miss < GateQuestion::kMissesToClose
                                            ? GateQuestion::Answer::Missed
                                            : GateQuestion::Answer::Closed);
  }
  const auto last = q.digits();
  for (int d : last) EXPECT_EQ(q.Press(d), GateQuestion::Answer::Going);
}

TEST(GateQuestion, TheRunsSeedRepeatsTheQuestion) {
  platform::Random::InitState(42);
  const auto first = GateQuestion().digits();
  platform::Random::InitState(42);
  EXPECT_EQ(GateQuestion().digits(), first);
  // And questions in a row are drawn anew (not always the same three).
  platform::Random::InitState(42);
  bool differs = false;
  for (int i = 0; i < 10 && !differs; ++i) differs = GateQuestion().digits() != first;
  EXPECT_TRUE(differs);
}

struct LanguageCase {
  const char* name;
  Language language;
  const char* title;
  const char* again;
};

// Failures and test lists name the case, not its bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << c.name;
}

class ParentGateLanguages : public ::testing::TestWithParam<LanguageCase> {};

// From the menu's parent button: the instruction in the current language,
// a wrong answer says so and asks anew, the right answer opens the page.
TEST_P(ParentGateLanguages, TheWrittenInstructionPassesAGrownUp) {
  const LanguageCase& c = GetParam();
  StoryWorld w;
  ASSERT_TRUE(w.Settled(Game::Scenes::MainMenu));
  Kelto::Localization::Languages::SetLanguage(c.language);
  w.Step(2);
  w.Tap("Menu Canvas/SafeArea/ParentButton");
  w.Step(2);
  ASSERT_TRUE(GateOpen());
  EXPECT_EQ(TextAt(std::string(kGate) + "Title"), c.title);
  const std::string first = Instruction();
  ASSERT_EQ(DigitsOfInstruction(first, c.language).size(), 3u) << first;
  // Digits as words: no numeral in the instruction.
  EXPECT_EQ(first.find_first_of("0123456789"), std::string::npos) << first;

  AnswerGateWrong(w, c.language);
  EXPECT_TRUE(GateOpen());
  EXPECT_FALSE(PageOpen());
  EXPECT_EQ(TextAt(std::string(kGate) + "Note"), c.again);
  ASSERT_EQ(DigitsOfInstruction(Instruction(), c.language).size(), 3u) << Instruction();

  AnswerGate(w, c.language);
  EXPECT_FALSE(GateOpen());
  EXPECT_TRUE(PageOpen());
}

INSTANTIATE_TEST_SUITE_P(Gate, ParentGateLanguages,
                         ::testing::Values(LanguageCase{"English", Language::English,
                                                        "For grown-ups", "Not quite. Try again."},
                                           LanguageCase{"Russian", Language::Russian,
                                                        "Для взрослых",
                                                        "Не совсем. Попробуйте ещё раз."}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ParentGate, TheSameSeedAsksTheSameQuestion) {
  std::string asked[2];
  for (std::string& text : asked) {
    StoryWorld w;
    platform::Random::InitState(2026);
    w.Tap("Menu Canvas/SafeArea/ParentButton");
    w.Step(2);
    text = Instruction();
  }
  EXPECT_EQ(asked[0], asked[1]);
}

// The actions for grown-ups, each started as a child would (the store page
// of the rate-me dialogue is a phone's: offers/rate_me_offer_test): without the right
// answer nothing happens, however the gate ends; with it, it does.
struct GuardedCase {
  const char* name;
  std::function<void(StoryWorld&)> start;
  std::function<bool()> happened;
};

bool SettingsShown() {
  auto* o = StoryWorld::Find("Menu Canvas/SettingsPanel");
  return o && o->GetComponent<Kelto::SettingsPanel>()->isVisible();
}

bool AnyUrlOpened() {
  return !platform::Device::openedUrls().empty();
}

const GuardedCase kGuarded[] = {
    {"SettingsPanel", [](StoryWorld& w) { w.Tap("Menu Canvas/SafeArea/SettingsButton"); },
     SettingsShown},
    {"ParentPage", [](StoryWorld& w) { w.Tap("Menu Canvas/SafeArea/ParentButton"); }, PageOpen},
    {"ExternalLink",
     [](StoryWorld&) {
       platform::GameObject::Create("Publisher link").AddComponent<Kelto::OpenURL>().Click({});
     },
     AnyUrlOpened},
    {"PolicyLink",
     [](StoryWorld&) {
       platform::GameObject::Create("Policy link").AddComponent<Kelto::OpenPolicyURL>().Click({});
     },
     AnyUrlOpened},
};

enum class Ending { CloseButton, BlockerTap, ThreeMisses, RightAnswer };

struct GuardedRun {
  const GuardedCase* guarded;
  Ending ending;
};

std::string EndingName(Ending e);

void PrintTo(const GuardedRun& run, std::ostream* os) {
  *os << run.guarded->name << " " << EndingName(run.ending);
}

class ParentGateGuards : public ::testing::TestWithParam<GuardedRun> {};

TEST_P(ParentGateGuards, NothingForGrownUpsHappensWithoutTheRightAnswer) {
  const GuardedRun& run = GetParam();
  StoryWorld w;
  ASSERT_TRUE(w.Settled(Game::Scenes::MainMenu));
  const size_t urls = platform::Device::openedUrls().size();
  ASSERT_EQ(urls, 0u);
  run.guarded->start(w);
  w.StepSeconds(0.5f);
  ASSERT_TRUE(GateOpen());
  EXPECT_FALSE(run.guarded->happened());

  switch (run.ending) {
    case Ending::CloseButton:
      w.Tap(std::string(kGate) + "Close");
      break;
    case Ending::BlockerTap:
      w.TapScreen({20, 20});
      break;
    case Ending::ThreeMisses:
      for (int miss = 1; miss <= GateQuestion::kMissesToClose; ++miss) {
        ASSERT_TRUE(GateOpen()) << miss;
        AnswerGateWrong(w);
      }
      break;
    case Ending::RightAnswer:
      AnswerGate(w);
      break;
  }
  w.StepSeconds(0.5f);
  EXPECT_FALSE(GateOpen());
  EXPECT_EQ(run.guarded->happened(), run.ending == Ending::RightAnswer);
}

std::vector<GuardedRun> GuardedRuns() {
  std::vector<GuardedRun> runs;
  for (const GuardedCase& g : kGuarded) {
    for (Ending e :
         {Ending::CloseButton, Ending::BlockerTap, Ending::ThreeMisses, Ending::RightAnswer})
      runs.push_back({&g, e});
  }
  return runs;
}

std::string EndingName(Ending e) {
  switch (e) {
    case Ending::CloseButton:
      return "ClosedByItsButton";
    case Ending::BlockerTap:
      return "ClosedByATapBeside";
    case Ending::ThreeMisses:
      return "ThreeMisses";
    case Ending::RightAnswer:
      return "RightAnswer";
  }
  return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Paths, ParentGateGuards, ::testing::ValuesIn(GuardedRuns()),
                         [](const ::testing::TestParamInfo<GuardedRun>& info) {
                           return std::string(info.param.guarded->name) + "_" +
                                  EndingName(info.param.ending);
                         });

}  // namespace

namespace {

// A level's pause panel holds the parent button too: the gate and then the
// page open over the paused level, and closing the page leaves it paused.
TEST(ParentGate, ThePausePanelsParentButtonLeadsToThePage) {
  testing_support::GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Game::Scenes::Game1));
  w.Tap("Interface/SafeArea/PauseButton");
  w.StepSeconds(0.6f);
  ASSERT_TRUE(Kelto::PauseManager::IsPaused());
  w.Tap("Interface/PausePanel/Body/ParentButton");
  w.Step(2);
  ASSERT_TRUE(GateOpen());
  AnswerGate(w);
  EXPECT_TRUE(PageOpen());
  EXPECT_TRUE(Kelto::PauseManager::IsPaused());
  w.Tap("ParentPage/SafeArea/Header/Close");
  w.Step(2);
  EXPECT_FALSE(PageOpen());
  EXPECT_TRUE(Kelto::PauseManager::IsPaused());
  Kelto::PauseManager::SetPause(false);
}

}  // namespace

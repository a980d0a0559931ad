// The living-room introduction and the end scene of the build, run headless:
// the script from the menu's play button to the map, the skip button, the
// camera's close-ups, the end scene's return, and the parrot.
#include "game/progress/living_room_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/characters/brumo_family_character_animations.h"
#include "game/characters/character_eyes_controller.h"
#include "game/characters/dadedu_speech.h"
#include "game/helpers/qdo_virtual.h"
#include "game/progress/game_progress.h"
#include "game/progress/living_room_end_manager.h"
#include "game/progress/map_controller.h"
#include "game/progress/map_point.h"
#include "game/progress/parrot_controller.h"
#include "game/scene_loader.h"
#include "platform/loop/time.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "scenes/scene_loader_base.h"
#include "tests/game/living_room/story_world.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace {

using Game::GameProgress;
using Game::LivingRoomManager;
using Game::Scenes;
using testing_support::StoryWorld;

// Plays the two living-room scenes in stepped time and checks them by what can be heard and seen:
// which voice clips sound and when, where the camera stands, which button is active and which
// scene is current. The introduction tests poll in every frame through RunRecording and a
// Recorder, which turn "is this clip playing" into a list of line starts with times. The tests of
// the end scene and the parrot wait for a clip or an animation state and then look at the
// characters. Times are compared with a small tolerance, since a change is noticed only at the
// next frame.
constexpr int kFx = 0;
constexpr int kVoice = 1;
// In the order of the script. Recorded lines are compared with this list as a whole, so a missing,
// repeated or swapped line fails.
const std::vector<std::string> kIntroLines = {"n-3",    "brm-17", "ji-2", "n-1",
                                              "brm-19", "ji-3",   "n-2"};

// Notes, frame by frame, which lines start and what the camera does then.
struct Recorder {
  struct Line {
    std::string clip;
    float at;
  };
  std::vector<Line> lines;
  // The clips that were sounding at the last sample; a start is a clip that sounds now and isn't
  // in here.
  std::vector<std::string> playing;

  // Adds a line only when a clip goes from silent to playing, so a long clip counts once however
  // many frames it lasts. A clip that falls silent and sounds again is added a second time.
  void Sample(const std::vector<std::string>& clips) {
    for (const std::string& c : clips) {
      const bool now = StoryWorld::Playing(c, kVoice);
      const bool before = std::find(playing.begin(), playing.end(), c) != playing.end();
      if (now && !before) {
        lines.push_back({c, platform::Time::unscaledTime()});
        playing.push_back(c);
      } else if (!now && before) {
        playing.erase(std::find(playing.begin(), playing.end(), c));
      }
    }
  }
  std::vector<std::string> Clips() const {
    std::vector<std::string> out;
    for (const Line& l : lines) out.push_back(l.clip);
    return out;
  }
};

platform::Camera* MainCamera() {
  return platform::Camera::main();
}

// Finds the button while it is inactive too. The result can be null once the scene changes, so
// code that runs across a change checks it first.
platform::GameObject* SkipButton() {
  return StoryWorld::Find("Skip Canvas/SafeArea/SkipButton");
}

// Runs the world until `done` while recording the lines.
template <class Done>
bool RunRecording(StoryWorld& w, Recorder& r, Done done, float max_seconds,
                  const std::vector<std::string>& clips = kIntroLines) {
  return w.StepUntil(
      [&] {
        // Sampled before the condition is asked, so `done` already sees the lines that began in
        // this frame.
        r.Sample(clips);
        return done();
      },
      max_seconds);
}

TEST(LivingRoomStory, FirstLaunchThePlayButtonLeadsThroughTheWholeIntroductionToTheMap) {
  StoryWorld w;  // from InitScene to the menu
  ASSERT_TRUE(w.Settled(Scenes::MainMenu));
  w.Tap("Menu Canvas/PlayButton");
  ASSERT_TRUE(w.WaitForScene(Scenes::LivingRoom, 10));
  ASSERT_NE(SkipButton(), nullptr);
  EXPECT_FALSE(SkipButton()->activeSelf()) << "hidden while the children walk in";

  Recorder r;
  bool skipShownBeforeNarrator = false;
  ASSERT_TRUE(RunRecording(
      w, r,
      [&] {
        // Set once the button is seen active after the first line has begun and before the second
        // has. The null check matters because this also runs while the scene is being left.
        if (r.lines.size() == 1 && !skipShownBeforeNarrator)
          skipShownBeforeNarrator = SkipButton() && SkipButton()->activeSelf();
        return Game::SceneLoader::GetCurrentScene() == Scenes::Map;
      },
      60));
  EXPECT_EQ(r.Clips(), kIntroLines);
  EXPECT_TRUE(skipShownBeforeNarrator);

  // Grandmother's closing line starts 1.6 s after the children's last step;
  // the children's lines follow each other as written.
  ASSERT_EQ(r.lines.size(), kIntroLines.size());
  const float narrator = r.lines[0].at;
  // Gaps are measured from start to start, so a line that waits for the one before it is expected
  // after that clip's length, here with a further 0.8 s pause.
  EXPECT_NEAR(r.lines[1].at - narrator, StoryWorld::Length("n-3") + 0.8f, 0.05f);
  EXPECT_NEAR(r.lines[2].at - r.lines[1].at, StoryWorld::Length("brm-17"), 0.05f);
  EXPECT_NEAR(r.lines[3].at - r.lines[2].at, StoryWorld::Length("ji-2"), 0.05f);
  EXPECT_NEAR(r.lines[4].at - r.lines[3].at, StoryWorld::Length("n-1"), 0.05f);
  // The last two lines are timed from the start of "brm-19" and not from its end: "ji-3" comes 0.4
  // s after it and "n-2" 1.6 s after it, which is 1.2 s after "ji-3".
  EXPECT_NEAR(r.lines[5].at - r.lines[4].at, 0.4f, 0.05f);
  EXPECT_NEAR(r.lines[6].at - r.lines[4].at, 1.6f, 0.05f);

  // The recording stopped as soon as Map became the current scene; the map's points are looked at
  // only after this wait.
  ASSERT_TRUE(w.WaitForScene(Scenes::Map, 10));
  for (Scenes level : GameProgress::GameScenes())
    EXPECT_FALSE(GameProgress::IsCompleted(level)) << "the introduction writes no progress";
  // The build's map (when it has one): only the first point can be tapped.
  if (Game::MapController::Instance) {
    const auto& points = Game::MapController::Instance->GetMapPoints();
    ASSERT_FALSE(points.empty());
    for (size_t i = 0; i < points.size(); ++i) {
      ASSERT_TRUE(points[i] && points[i]->_button) << i;
      EXPECT_EQ(points[i]->_button->interactable(), i == 0) << "point " << i + 1;
    }
  }
}

TEST(LivingRoomStory, TheCameraVisitsThePhotoTheChildrenAndGrandmotherAndComesBack) {
  StoryWorld w;
  ASSERT_TRUE(w.SwitchTo(Scenes::LivingRoom));
  auto* camera = MainCamera();
  // Taken before the script has moved the camera, as every later position is compared with it.
  const platform::Vec3 home = camera->transform().position();
  const float homeSize = camera->orthographicSize();
  struct Sample {
    const char* clip;
    float after;  // seconds into the line
    float size;
    const char* point;  // camera point, or null: home
  };
  const Sample samples[] = {
      {"n-3", 1.9f, LivingRoomManager::kToyPhotoSize, "Points/ToyPhotoCamera"},
      {"brm-17", 0.7f, LivingRoomManager::kChildrenSize, "Points/TuvaCamera"},
      {"n-1", 0.7f, LivingRoomManager::kGrandmaSize, "Points/GrandmaCamera"},
      {"n-2", 0.3f, homeSize, nullptr},
  };
  for (const Sample& s : samples) {
    // Time only runs forward, so the samples must stand in script order; a clip that has already
    // played would not be found again and the wait would run out.
    ASSERT_TRUE(w.StepUntil([&] { return StoryWorld::Playing(s.clip, kVoice); }, 20)) << s.clip;
    // The delay leaves the camera time to finish its move within the line; sampled earlier, it
    // would still be on its way.
    w.StepSeconds(s.after);
    EXPECT_NEAR(camera->orthographicSize(), s.size, 0.01f) << s.clip;
    platform::Vec3 target = home;
    if (s.point) {
      platform::GameObject* p = StoryWorld::Find(s.point);
      ASSERT_NE(p, nullptr) << s.point;
      // A point gives only x and y. The depth stays the camera's own, so a close-up comes from the
      // smaller view size and not from moving nearer.
      target = {p->transform().position().x, p->transform().position().y, home.z};
    }
    const platform::Vec3 at = camera->transform().position();
    EXPECT_NEAR(at.x, target.x, 0.01f) << s.clip;
    EXPECT_NEAR(at.y, target.y, 0.01f) << s.clip;
    EXPECT_FLOAT_EQ(at.z, home.z) << s.clip;
  }
}

TEST(LivingRoomStory, TheSkipButtonAppearsWithTheChildrenAndEndsTheSceneAtOnce) {
  StoryWorld w;
  ASSERT_TRUE(w.SwitchTo(Scenes::LivingRoom));
  platform::GameObject* skip = SkipButton();
  // A tap where the button will be does nothing while it is hidden.
  w.StepSeconds(1.5f);
  ASSERT_FALSE(skip->activeSelf());
  // Comes to (1800, 120) on a screen 1920 wide. A raw screen position is used since the button is
  // still hidden.
  w.TapScreen({1920 - 40 - 80, 40 + 80});
  w.StepSeconds(0.2f);
  EXPECT_TRUE(w.Settled(Scenes::LivingRoom));

  ASSERT_TRUE(w.StepUntil([&] { return skip->activeSelf(); }, 10));
  w.Tap("Skip Canvas/SafeArea/SkipButton");
  EXPECT_TRUE(Kelto::SceneManagement::SceneLoaderBase::IsLoadingLevel());
  // A line still sounding at the tap is recorded as a start by this new recorder. Clearing the
  // list later drops it but keeps the clip marked as playing, so it isn't taken for a new line.
  Recorder r;
  ASSERT_TRUE(RunRecording(
      w, r, [&] { return w.Settled(Scenes::Map); }, 10));
  // Nothing of the script runs after the skip: no later line. (Less than the
  // map's own five seconds before it starts a level by itself.)
  r.lines.clear();
  // The condition is never met, so this records for the full 4 seconds; the result of the wait has
  // no meaning here.
  RunRecording(
      w, r, [] { return false; }, 4);
  // The message is built only when the check fails, so front() isn't called on an empty list.
  EXPECT_TRUE(r.lines.empty()) << r.lines.front().clip;
  EXPECT_EQ(Game::SceneLoader::GetCurrentScene(), Scenes::Map);
}

TEST(LivingRoomEndStory, MotherSpeaksAndTheSceneReturnsToTheMapAfterHerLine) {
  StoryWorld w;
  Game::SceneLoader::SwitchToScene(Scenes::LivingRoomEnd);
  // -1 stands for "not yet seen"; each time is written once.
  float lineStart = -1, lineEnd = -1, leaving = -1;
  ASSERT_TRUE(w.StepUntil(
      [&] {
        const float now = platform::Time::unscaledTime();
        const bool speaking = StoryWorld::Playing("m-1", kVoice);
        if (speaking && lineStart < 0) lineStart = now;
        if (!speaking && lineStart >= 0 && lineEnd < 0) lineEnd = now;
        // Counts only after the line has ended, because the loader is also busy while this scene
        // is being entered.
        if (lineEnd >= 0 && leaving < 0 &&
            Kelto::SceneManagement::SceneLoaderBase::IsLoadingLevel())
          leaving = now;
        return w.Settled(Scenes::Map);
      },
      30));
  ASSERT_GE(lineEnd, 0);
  ASSERT_GE(leaving, 0);
  EXPECT_NEAR(lineEnd - lineStart, StoryWorld::Length("m-1"), 0.05f);
  // The wait before leaving is counted from the end of her line, not from its start.
  EXPECT_NEAR(leaving - lineEnd, Game::AGameManager::delay_doublelong, 0.05f);
}

TEST(LivingRoomEndStory, MotherSitsAndTheChildrenLookAtHer) {
  StoryWorld w;
  ASSERT_TRUE(w.SwitchTo(Scenes::LivingRoomEnd));
  auto* o = StoryWorld::Find("Living Room End Manager");
  ASSERT_NE(o, nullptr);
  auto* characters = o->GetComponent<Game::Characters::BrumoCharactersManager>();
  ASSERT_TRUE(characters->MotherCharacterModel);
  EXPECT_EQ(characters->MotherCharacterModel->currentIdleAnimaton,
            Game::Characters::BrumoFamilyCharacterAnimations::IdleSit);
  // The children's eyes are checked only once she is speaking.
  ASSERT_TRUE(w.StepUntil([] { return StoryWorld::Playing("m-1", kVoice); }, 5));
  // The two models have different types; the casts to the shared base let one list hold both.
  for (auto* child :
       {static_cast<Game::Characters::BrumoFamilyCharacterModel*>(characters->BrumoModel.get()),
        static_cast<Game::Characters::BrumoFamilyCharacterModel*>(characters->DadeduModel.get())}) {
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->EyesController()->ControlEyes());
  }
}

// Loads the living room and finds the parrot with its two components. A failed ASSERT in SetUp
// keeps the test body from running, so the tests use both pointers without checking them.
class ParrotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.SwitchTo(Scenes::LivingRoom));
    platform::GameObject* o = StoryWorld::Find("Living Room/Parrot");
    ASSERT_NE(o, nullptr);
    parrot = o->GetComponent<Game::ParrotController>();
    animator = o->GetComponent<platform::Animator>();
    ASSERT_NE(parrot, nullptr);
    ASSERT_NE(animator, nullptr);
  }
  std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }
  // True for whichever of the three numbered cries is sounding, so a test doesn't depend on which
  // one was played.
  static bool Crying() {
    for (int i = 1; i <= 3; ++i)
      if (StoryWorld::Playing("redMexican_parrot_" + std::to_string(i), kFx)) return true;
    return false;
  }

  StoryWorld w;
  Game::ParrotController* parrot = nullptr;
  platform::Animator* animator = nullptr;
};

TEST_F(ParrotTest, ATapMakesItAttackWithACryAndSettleAgain) {
  EXPECT_EQ(State(), "Idle");
  EXPECT_FALSE(Crying());
  w.Tap("Living Room/Parrot");
  EXPECT_TRUE(Crying());
  EXPECT_TRUE(w.StepUntil([&] { return State() == "Attack"; }, 0.2f));
  EXPECT_TRUE(w.StepUntil([&] { return State() == "Idle"; }, 2));
}

TEST_F(ParrotTest, EatingHoldsWhileTheBooleanIsOn) {
  struct Step {
    bool eating;
    const char* state;
  };
  // The repeated true shows that asking again doesn't end the meal, and the last entry leaves the
  // parrot eating for the attack below.
  const Step steps[] = {{true, "Eat"}, {true, "Eat"}, {false, "Idle"}, {true, "Eat"}};
  for (const Step& s : steps) {
    parrot->Eat(s.eating);
    w.StepSeconds(0.5f);
    EXPECT_EQ(animator->GetBool(Game::ParrotController::EAT_TRIGGER), s.eating);
    EXPECT_EQ(State(), s.state);
  }
  EXPECT_FALSE(Crying()) << "eating is quiet";
  parrot->Attack();  // an attack interrupts the meal and returns to it
  EXPECT_TRUE(w.StepUntil([&] { return State() == "Attack"; }, 0.2f));
  // The boolean is still on from the last step, so the attack must lead back to Eat and not to
  // Idle.
  EXPECT_TRUE(w.StepUntil([&] { return State() == "Eat"; }, 2));
}

}  // namespace

namespace {

// Once Mother has thanked them the family celebrates, in the moments the
// script leaves before the map: confetti, Brumo's jump, Dadedu's cheer.
TEST(LivingRoomEndStory, TheFamilyCelebratesAfterMothersLineAndStillReachesTheMap) {
  using Game::Characters::BrumoFamilyCharacterModel;
  // This world also lists the speeches spoken, which the check for the cheer needs.
  testing_support::GameSceneWorld w;
  ASSERT_TRUE(w.SwitchTo(Scenes::LivingRoomEnd));
  auto* confetti = StoryWorld::Find("Living Room/Confetti");
  ASSERT_NE(confetti, nullptr);
  auto* burst = confetti->GetComponent<platform::ParticleSystem>();
  auto& brumo = testing_support::GameSceneWorld::Model("Family/Brumo");
  ASSERT_TRUE(w.StepUntil([] { return StoryWorld::Playing("m-1", kVoice); }, 5));
  EXPECT_FALSE(burst->isPlaying());  // not while she speaks
  ASSERT_TRUE(w.StepUntil([] { return !StoryWorld::Playing("m-1", kVoice); }, 10));
  // The celebration is given two frames to begin after the clip has fallen silent.
  w.Step();
  w.Step();
  EXPECT_TRUE(burst->isPlaying());
  EXPECT_EQ(brumo.skeletonAnimation->state()
                .GetCurrent(BrumoFamilyCharacterModel::GENERAL_TRACKINDEX)
                .animationName(),
            Game::Characters::BrumoFamilyCharacterAnimations::Jump);
  // The cheer must be the latest speech, so a line spoken after it by this point would fail here.
  EXPECT_EQ(w.spoken().back(), Game::Speeches::DadeduSpeech::HoorayHooray);
  // The celebration must not hold up the way back to the map.
  EXPECT_TRUE(w.WaitForMap(10));
}

}  // namespace

// Captions and "say it again" in a real mini-game (game 1, the gate to the
// attic): the words shown for each line and for as long as it plays, in
// English and Russian; when automatic captions show; never over the props
// the child must touch and always inside the safe area; the ear button's
// replay; and the caption table's bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "audio/audio_controller_base.h"
#include "audio/stream_group.h"
#include "content/kit/captions_layer.h"
#include "core/language.h"
#include "game/captions/caption_layout.h"
#include "game/captions/caption_texts.h"
#include "game/captions/captions.h"
#include "game/captions/say_it_again.h"
#include "game/characters/brumo_speech.h"
#include "game/characters/dadedu_speech.h"
#include "game/characters/speech_kinds.h"
#include "game/hidden_objects/ho_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "localization/languages.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/device/device.h"
#include "platform/loop/engine.h"
#include "platform/loop/time.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "tests/game/content/sound_test_support.h"
#include "tests/game/minigames/games/game_scene_world.h"
#include "tests/game/parent/parent_screens.h"

namespace testing_support {
namespace {

using content::kit::CaptionsLayer;
using Game::Captions::CaptionMode;
using Game::Captions::Captions;
using Game::Captions::CaptionTexts;
using Game::Speeches::BrumoSpeech;
using Game::Speeches::DadeduSpeech;
using Kelto::Language;
using Kelto::Audio::AudioControllerBase;

// The bucket turning touchable marks the end of the intro, so tests wait on this path instead of
// counting lines.
constexpr const char* kBucket = "Props/Bucket";
constexpr const char* kEar = "Interface/SafeArea/SayItAgainButton";
constexpr float kFrame = 1.0f / 60;
// The intro of game 1 and the bucket stage's talk: five lines, then the
// bucket wakes.
constexpr float kIntroSeconds = 40;

// Reads in binary so that line ends reach the caption parser as they stand in the file. A file
// that does not open gives an empty string and no error, which shows up later as a table without
// rows.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The build writes the voice tables as the caption resources; here they are
// registered from the same tables.
void RegisterCaptionTexts() {
  // The key is "Captions/" plus the language name, the same name as the table's file.
  // CaptionsWithoutWordsTest registers its own short table under the English key.
  for (const char* language : {"English", "Russian"}) {
    platform::Resources::RegisterText(std::string("Captions/") + language,
                                      ReadFile(sound_test::VoicesDir() + "/" + language + ".tsv"));
  }
}

// Bubble text has a line break where it was wrapped at a space. Turning each break back into a
// space gives the table's sentence again, so the two can be compared whole.
std::string Unwrapped(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

// Goes through Install on each call, so the tests rely on it handing back the layer already in use
// with its bubbles. The check is an EXPECT because gtest's ASSERT macros cannot be used in a
// function that returns a value.
CaptionsLayer& Layer() {
  CaptionsLayer* layer = CaptionsLayer::Install();
  EXPECT_NE(layer, nullptr);
  return *layer;
}

int VoiceGroup() {
  return static_cast<int>(Kelto::Audio::StreamGroup::VOICE);
}

// A device that is heard (for automatic captions), timed like the null one.
class HeardDevice final : public platform::IAudioBackend {
 public:
  // The one answer here that is not passed on to inner. Slots, positions and timing stay those of
  // the null device, so lines last as long under either one.
  const char* name() const override { return "heard"; }
  int maxVoices() const override { return inner.maxVoices(); }
  void Start(uint32_t slot, uint32_t serial, std::shared_ptr<const platform::AudioClip> clip,
             const platform::VoiceParams& params, double position) override {
    inner.Start(slot, serial, std::move(clip), params, position);
  }
  void Update(uint32_t slot, const platform::VoiceParams& params) override {
    inner.Update(slot, params);
  }
  void Seek(uint32_t slot, double position) override { inner.Seek(slot, position); }
  void Stop(uint32_t slot) override { inner.Stop(slot); }
  void Listener(float volume, bool paused) override { inner.Listener(volume, paused); }
  void Sync(double dt) override { inner.Sync(dt); }
  Report Read(uint32_t slot) const override { return inner.Read(slot); }
  // Held by value, so its slots live and die with this device: putting in another backend drops
  // both together.
  platform::NullAudioBackend inner;
};

// --- The words, per language ---------------------------------------------------

struct LanguageCase {
  const char* name;
  Language language;
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << c.name;
}

// Runs its tests once per language. The tables and the language are handed to the world as its
// set-up step, so they belong to building the world and are not changed under a running level.
class CaptionWordsTest : public ::testing::TestWithParam<LanguageCase> {
 protected:
  CaptionWordsTest()
      : w([this] {
          RegisterCaptionTexts();
          Kelto::Localization::Languages::run_language = GetParam().language;
        }) {}
  // The language is static and outlives the fixture. Without this the Russian case would leak into
  // whatever test runs next in the same process.
  ~CaptionWordsTest() override { Kelto::Localization::Languages::run_language = Language::None; }

  GameSceneWorld w;
};

// The condition given to StepUntil doubles as a probe: each time it is asked, it compares the
// bubbles on screen with the table and counts them per clip. The counts are then held against the
// length of a line.
TEST_P(CaptionWordsTest, EveryLineOfTheIntroShowsItsWordsForAsLongAsItPlays) {
  ASSERT_TRUE(w.StartLevel(Game::Scenes::Game1));
  w.ClearSpoken();
  const CaptionTexts& table = CaptionTexts::For(GetParam().language);
  // An unread table would be empty. Stopping here gives one clear failure in place of one for each
  // clip and frame.
  ASSERT_GT(table.size(), 50u);
  std::map<std::string, int> frames;  // by clip: frames its bubble was up
  ASSERT_TRUE(w.StepUntil(
      [&] {
        for (const CaptionsLayer::Caption& c : Layer().shown()) {
          // Find gives null for a clip without words. That is recorded as a failure, and the text
          // comparison is skipped so that null is not dereferenced.
          const std::string* words = table.Find(c.clip);
          EXPECT_TRUE(words) << c.clip;
          if (words) {
            EXPECT_EQ(Unwrapped(c.text), *words) << c.clip;
          }
          // Keyed by clip, so two bubbles up in the same frame each add to their own count. A
          // clip's first use starts from 0.
          ++frames[c.clip];
        }
        return GameSceneWorld::Touchable(kBucket);
      },
      kIntroSeconds));
  const std::vector<std::string> intro = {BrumoSpeech::GoToAttic, DadeduSpeech::YeahYeah,
                                          BrumoSpeech::NeedToGoHome, BrumoSpeech::GateIsClosed,
                                          BrumoSpeech::LockIsHigh};
  // At least as many, not exactly: other lines may be spoken before the bucket wakes. The order of
  // the lines is not checked here.
  ASSERT_GE(w.spoken().size(), intro.size());
  // The cast drops any fraction. A line of 1 second would give about 60 frames, and the tolerance
  // of 2 below would then accept 58 to 62. A clip that never had a bubble counts 0 and fails.
  const int line_frames = static_cast<int>(GameSceneWorld::kLineSeconds / kFrame);
  for (const std::string& clip : intro) {
    SCOPED_TRACE(clip);
    EXPECT_NEAR(frames[clip], line_frames, 2);
  }
}

// The last argument names the cases, so a test reads as .../Russian, not .../1. gtest takes only
// letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Languages, CaptionWordsTest,
                         ::testing::Values(LanguageCase{"English", Language::English},
                                           LanguageCase{"Russian", Language::Russian}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- When captions show ----------------------------------------------------------

class CaptionsInGame1Test : public ::testing::Test {
 protected:
  CaptionsInGame1Test() : w([] { RegisterCaptionTexts(); }) {}
  // The mode is stored in the prefs and outlives the world. With the key gone the mode reads as
  // Automatic again, which tests that set no mode start from.
  ~CaptionsInGame1Test() override { platform::Prefs::DeleteKey(Captions::mode_pref); }

  // Kept apart from the constructor so that a test can set the mode, the device or the safe area
  // before the level loads. Clearing afterwards makes spoken()[0] the first line said after
  // loading.
  void Start() {
    ASSERT_TRUE(w.StartLevel(Game::Scenes::Game1));
    w.ClearSpoken();
  }

  GameSceneWorld w;
};

// The mode, then the four things that decide whether a voice can be heard, then the expected
// answer.
struct ShownCase {
  const char* label;
  CaptionMode mode;
  bool device;
  bool voice_muted;
  float voice_volume;
  bool main_muted;
  bool shown;
};

TEST_F(CaptionsInGame1Test, AutomaticCaptionsFollowTheVoiceGroupTheMainOutputAndTheDevice) {
  Start();
  // The first two rows set everything else against the mode, to show that Off and On win
  // regardless. The automatic rows start from the heard one and change a single input each, so a
  // failing row points at its cause.
  const ShownCase cases[] = {
      {"off, even with nothing heard", CaptionMode::Off, false, true, 0, true, false},
      {"on, even with everything heard", CaptionMode::On, true, false, 1, false, true},
      {"automatic, heard", CaptionMode::Automatic, true, false, 1, false, false},
      {"automatic, voices muted", CaptionMode::Automatic, true, true, 1, false, true},
      {"automatic, voices at volume 0", CaptionMode::Automatic, true, false, 0, false, true},
      {"automatic, main output muted", CaptionMode::Automatic, true, false, 1, true, true},
      {"automatic, no device", CaptionMode::Automatic, false, false, 1, false, true},
  };
  auto& voices = AudioControllerBase::GetGroup(VoiceGroup());
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.device)
      platform::AudioSystem::Get().backend(std::make_unique<HeardDevice>());
    else
      platform::AudioSystem::Get().backend(std::make_unique<platform::NullAudioBackend>());
    voices.Mute(c.voice_muted);
    voices.SetVolume(c.voice_volume);
    AudioControllerBase::Mute(c.main_muted);
    Captions::SetMode(c.mode);
    // Asked with no frame stepped in between, so the answer has to come from the present state and
    // not from one kept since the last frame. EXPECT lets the loop run on to the clean-up below.
    EXPECT_EQ(Captions::Shown(), c.shown);
  }
  // Mute, volume and backend belong to the shared audio system, not to this fixture. Left as the
  // last row set them, they would change what later tests hear.
  voices.Mute(false);
  voices.SetVolume(1);
  AudioControllerBase::Mute(false);
  platform::AudioSystem::Get().backend(std::make_unique<platform::NullAudioBackend>());
}

TEST_F(CaptionsInGame1Test, MutingTheVoicesMidLineBringsTheBubbleUpAtOnce) {
  // Mode and device go in before the level starts, so the very first line already counts as heard.
  Captions::SetMode(CaptionMode::Automatic);
  platform::AudioSystem::Get().backend(std::make_unique<HeardDevice>());
  Start();
  ASSERT_TRUE(w.StepUntil([&] { return !w.spoken().empty(); }, 5));
  // Two frames give a wrongly shown bubble the time to appear before its absence is checked.
  w.Step(2);
  EXPECT_TRUE(Layer().shown().empty()) << "heard: no bubble";
  AudioControllerBase::GetGroup(VoiceGroup()).Mute(true);
  w.Step();
  ASSERT_EQ(Layer().shown().size(), 1u);
  // The bubble belongs to the line already under way, not to a new one: captions are decided while
  // a line plays, not just when it starts.
  EXPECT_EQ(Layer().shown()[0].clip, w.spoken().front());
  AudioControllerBase::GetGroup(VoiceGroup()).Mute(false);
  platform::AudioSystem::Get().backend(std::make_unique<platform::NullAudioBackend>());
}

// A phone's notch and bar: every bubble of the whole level keeps inside the
// safe area and off every prop the child may touch at that moment, and none
// of it takes a tap.
TEST_F(CaptionsInGame1Test, BubblesKeepInsideTheSafeAreaAndOffThePropsToTouch) {
  // The sides run from x 110 to 1810 and the height from y 40 to 1080, so 110 is kept free left
  // and right and 40 at the bottom. It is set before Start so that the level loads with it.
  const platform::Rect safe(110, 40, 1920 - 220, 1080 - 40);
  w.SetSafeArea(safe);
  Start();
  int bubbles = 0, covering = 0, outside = 0;
  // Runs in the render phase of each frame while the level is played below. It holds the counters
  // and the safe area by reference, so it has to be removed before they go out of scope.
  const auto check = w.engine().AddHandler(platform::FramePhase::Render, [&] {
    // Read again each frame, because props become touchable and go deaf as the level moves on.
    const std::vector<platform::Rect> targets = Captions::TargetRects();
    for (const CaptionsLayer::Caption& c : Layer().shown()) {
      ++bubbles;
      for (const platform::Rect& t : targets) {
        // Only a shared area counts. A bubble whose edge just touches a prop gives 0 and passes.
        if (Game::Captions::OverlapArea(c.screen, t) > 0) {
          ++covering;
          ADD_FAILURE() << c.clip << " covers a prop at frame " << platform::Time::frameCount();
        }
      }
      if (c.screen.xMin() < safe.xMin() || c.screen.yMin() < safe.yMin() ||
          c.screen.xMax() > safe.xMax() || c.screen.yMax() > safe.yMax())
        ++outside;
    }
  });
  PlayGame1ByInput(w);
  ASSERT_TRUE(w.WaitForMap(40));
  w.engine().RemoveHandler(check);
  // Counts each bubble once per frame, so 300 means five seconds of captions at 60 frames a
  // second. Without it a level with no bubbles at all would pass the two checks below.
  EXPECT_GT(bubbles, 60 * 5) << "a caption for the lines of the level";
  EXPECT_EQ(covering, 0);
  EXPECT_EQ(outside, 0);

  platform::GameObject& layer = Layer().gameObject();
  // Two ways to catch a tap are ruled out: a raycaster on the layer itself, and a graphic under it
  // that is marked as a raycast target.
  EXPECT_EQ(layer.GetComponent<platform::GraphicRaycaster>(), nullptr);
  for (platform::Graphic* g : layer.GetComponentsInChildren<platform::Graphic>(true))
    EXPECT_FALSE(g->raycastTarget()) << g->gameObject().name();
}

// In a hidden-object room nobody is in sight, so the room's lines take the
// narrator's place: never over the task panel, the clock or a button.
TEST(CaptionsInARoomTest, TheRoomsLinesKeepOffItsInterface) {
  GameSceneWorld::Clips clips = GameSceneWorld::GameClips();
  // The room's own lines are added to the usual clips before the world is built from the list.
  for (const char* clip : {"uv-brm-109", "uv-brm-120"}) clips.emplace_back(clip, 1.0f);
  GameSceneWorld w([] { RegisterCaptionTexts(); }, clips);
  // Static state for the room, so it has to be in place before the scene starts.
  Game::HOManager::takeFromScroll = true;
  Game::HOManager::levelId = 1;
  ASSERT_TRUE(w.StartLevel(Game::Scenes::HOGame));
  ASSERT_TRUE(w.StepUntil([] { return !Layer().shown().empty(); }, 5));
  const std::vector<platform::Rect> controls = Captions::InterfaceRects();
  // With no controls found, the loops below would compare nothing and pass.
  ASSERT_FALSE(controls.empty());
  for (const CaptionsLayer::Caption& c : Layer().shown())
    for (const platform::Rect& r : controls)
      EXPECT_EQ(Game::Captions::OverlapArea(c.screen, r), 0) << c.clip;
}

// A prop to tap right where Brumo's first bubble would go: the bubble goes
// elsewhere, still next to him; once the prop is deaf the bubble may come
// back over it.
TEST_F(CaptionsInGame1Test, ABubbleMakesWayForAPropToTapAboveTheSpeaker) {
  Start();
  auto& brumo = GameSceneWorld::Model("Family/Brumo");
  platform::GameObject& prop = platform::GameObject::Create("Props/TestProp");
  // The collider is 1.2 high and centred 0.9 above the head, so it fills the space from 0.3 to 1.5
  // over him and reaches 1.25 to each side.
  prop.transform().position(Captions::HeadOf(brumo) + platform::Vec3{0, 0.9f, 0});
  auto& collider = prop.AddComponent<platform::BoxCollider2D>(platform::Vec2{2.5f, 1.2f});
  ASSERT_TRUE(w.StepUntil([] { return !Layer().shown().empty(); }, 5));
  ASSERT_EQ(Layer().shown()[0].clip, BrumoSpeech::GoToAttic);
  // Takes the last target to be the prop made above, so the test depends on the order of
  // TargetRects. The rect is a copy and stays usable after the prop goes deaf.
  const platform::Rect target = Captions::TargetRects().back();
  const platform::Rect bubble = Layer().shown()[0].screen;
  EXPECT_EQ(Game::Captions::OverlapArea(bubble, target), 0);
  // Bubbles are measured on the screen and the head in the world, so the head is projected before
  // the two are compared.
  const platform::Vec3 head = platform::Camera::main()->WorldToScreenPoint(Captions::HeadOf(brumo));
  EXPECT_LT(std::abs(bubble.center().x - head.x), bubble.width) << "still beside Brumo";

  // Shows two things: a bubble is placed anew while its line still plays, and its usual place does
  // lie over the prop. So the zero overlap above came from moving aside, not from luck.
  collider.enabled(false);
  w.Step();
  EXPECT_GT(Game::Captions::OverlapArea(Layer().shown()[0].screen, target), 0);
}

// A line said while a cloud hint shows what is needed carries its picture.
TEST_F(CaptionsInGame1Test, ALineSaidWhileACloudShowsAThingHasItsPicture) {
  Start();
  Game::CloudHint* cloud = nullptr;
  // Keeps the first cloud found; the loops run on but change nothing more.
  for (platform::GameObject* root : w.scenes().activeScene()->GetRootGameObjects())
    for (Game::CloudHint* c : root->GetComponentsInChildren<Game::CloudHint>(true))
      if (!cloud) cloud = c;
  ASSERT_NE(cloud, nullptr);
  ASSERT_TRUE(w.StepUntil([] { return !Layer().shown().empty(); }, 5));
  EXPECT_FALSE(Layer().shown()[0].picture);
  cloud->ShowCloudHint();
  // Waits out the whole appearance, then one more frame for the caption to take up the picture.
  w.StepSeconds(Game::CloudHint::appear_duration);
  w.Step();
  ASSERT_FALSE(Layer().shown().empty());
  EXPECT_TRUE(Layer().shown()[0].picture);
  // The bubble must grow to hold the picture, not just have its flag set.
  EXPECT_GE(Layer().shown()[0].screen.height, CaptionsLayer::kPicture);
  cloud->HideCloudHint();
  w.StepSeconds(Game::CloudHint::hide_duration);
  w.Step();
  // A loop and not an index, because the line may have ended by now and left no bubble.
  for (const CaptionsLayer::Caption& c : Layer().shown()) EXPECT_FALSE(c.picture) << c.clip;
}

// The setting on the menu's settings panel: each tap the next mode, stored,
// with its mark.
TEST(CaptionsSettingTest, TheMenuButtonGoesOffOnAutomaticAndShowsWhich) {
  StoryWorld w;
  // A stored mode would shift the cycle, so the menu opens without one.
  platform::Prefs::DeleteKey(Captions::mode_pref);
  ASSERT_TRUE(w.Settled(Game::Scenes::MainMenu));
  w.Tap("Menu Canvas/SafeArea/SettingsButton");
  w.Step(2);
  // A gate stands between the settings button and its panel and has to be answered before the
  // toggle can be tapped.
  testing_support::AnswerGate(w);
  w.StepSeconds(0.5f);
  const std::string button = "Menu Canvas/SettingsPanel/Body/CaptionsToggle";
  // Gives the Off mark first and the Automatic mark second. On has neither, so it reads as false,
  // false. The marks are looked up afresh on each call.
  auto marks = [&] {
    return std::pair{StoryWorld::Find(button + "/Off")->activeSelf(),
                     StoryWorld::Find(button + "/Automatic")->activeSelf()};
  };
  EXPECT_EQ(Captions::Mode(), CaptionMode::Automatic);
  EXPECT_EQ(marks(), std::pair(false, true));
  // Begins with Off, since the panel opens on Automatic, and ends where it began, so the step that
  // wraps round is covered too.
  const std::pair<CaptionMode, std::pair<bool, bool>> steps[] = {
      {CaptionMode::Off, {true, false}},
      {CaptionMode::On, {false, false}},
      {CaptionMode::Automatic, {false, true}},
  };
  for (const auto& [mode, shown] : steps) {
    w.Tap(button);
    w.Step(2);
    EXPECT_EQ(Captions::Mode(), mode);
    // The fallback of -1 keeps a mode that was never stored from passing as a stored one.
    EXPECT_EQ(platform::Prefs::GetInt(Captions::mode_pref, -1), static_cast<int>(mode));
    EXPECT_EQ(marks(), shown);
  }
  platform::Prefs::DeleteKey(Captions::mode_pref);
}

// --- Say it again ----------------------------------------------------------------

TEST_F(CaptionsInGame1Test, TheEarReplaysTheLastInstructionOncePerTapNeverOverAnotherLine) {
  Start();
  ASSERT_TRUE(w.StepUntil([] { return GameSceneWorld::Touchable(kBucket); }, kIntroSeconds));
  // The bucket can wake while a voice still plays, and a tap on the ear during a line starts
  // nothing. Silence is awaited so that the first tap counts.
  ASSERT_TRUE(w.StepUntil(
      [] { return !AudioControllerBase::GetGroup(VoiceGroup()).IsSoundPlayingAny(); }, 5));
  auto* ear = GameSceneWorld::Find(kEar);
  ASSERT_NE(ear, nullptr);
  // Works out at 129.6; only the width is checked.
  EXPECT_GE(platform::RectTransform::Of(*ear).sizeDelta().x, 1.2f * 108);
  EXPECT_EQ(ear->GetComponent<Game::Captions::SayItAgain>()->lastInstruction(),
            BrumoSpeech::LockIsHigh);

  // From here on spoken() holds replays only, so its size is the number of taps that worked.
  w.ClearSpoken();
  w.TapRect(platform::RectTransform::Of(*ear));
  w.Step(2);
  ASSERT_EQ(w.spoken(), std::vector<std::string>{BrumoSpeech::LockIsHigh});
  // By Brumo himself: his caption is by his head, and he talks.
  EXPECT_EQ(GameSceneWorld::Model("Family/Brumo").currentSpeech, BrumoSpeech::LockIsHigh);
  // A second tap while the line plays does not start another.
  w.TapRect(platform::RectTransform::Of(*ear));
  w.Step(2);
  EXPECT_EQ(w.spoken().size(), 1u);
  // Waits a full line from after the refused tap, so the replay has surely ended and the third tap
  // may start another.
  w.StepSeconds(GameSceneWorld::kLineSeconds);
  w.TapRect(platform::RectTransform::Of(*ear));
  w.Step(2);
  EXPECT_EQ(w.spoken().size(), 2u);
}

TEST_F(CaptionsInGame1Test, JoyLinesAreNeverReplayed) {
  Start();
  auto* ear = GameSceneWorld::Find(kEar);
  ASSERT_NE(ear, nullptr);
  auto* again = ear->GetComponent<Game::Captions::SayItAgain>();
  // Praise and Dadedu's cheer after an instruction leave the instruction.
  ASSERT_TRUE(w.StepUntil([&] { return again->lastInstruction() == BrumoSpeech::GoToAttic; }, 5));
  // The second line is Dadedu's cheer, so the kept instruction is checked right after a line that
  // must not replace it.
  ASSERT_TRUE(w.StepUntil([&] { return w.spoken().size() >= 2; }, 5));
  EXPECT_EQ(w.spoken()[1], DadeduSpeech::YeahYeah);
  EXPECT_EQ(again->lastInstruction(), BrumoSpeech::GoToAttic);
  // Played straight through the audio controller and not by a character, so praise has to be told
  // apart by its clip.
  AudioControllerBase::PlayVoice(BrumoSpeech::WellDone);
  w.Step();
  EXPECT_EQ(again->lastInstruction(), BrumoSpeech::GoToAttic);
}

struct KindCase {
  const char* clip;
  bool instruction;
};

TEST(SpeechKindsTest, PraiseCheersAndDadeduAreNotInstructions) {
  // Pairs such as brm-48 and BRM-48 show that letter case does not matter. uv-brm-97 against
  // uv-brm-109 shows that the prefix alone does not decide. An empty name is no instruction.
  const KindCase cases[] = {
      {"brm-48", true},  {"BRM-48", true},     {"n-3", true},        {"m-1", true},
      {"brm-10", false}, {"brm-27", false},    {"brm-13", false},    {"ji-5", false},
      {"JI-9", false},   {"uv-brm-97", false}, {"uv-brm-109", true}, {"", false},
  };
  for (const KindCase& c : cases)
    EXPECT_EQ(Game::Speeches::IsInstruction(c.clip), c.instruction) << c.clip;
}

// --- Bad input -------------------------------------------------------------------

TEST(CaptionTextsTest, ReadsTheTableAndSkipsLinesWithoutWords) {
  const CaptionTexts t = CaptionTexts::Parse(
      "# comment\n"
      "brm-1\tGood!\r\n"
      "\n"
      "Brm-2\t  Wow!  \n"
      "brm-3\t   \n"
      "brm-4\n"
      "\tno clip\n"
      "brm-1\tsecond\n"
      "brm-5\tTabs\tinside");
  // Kept are brm-1, Brm-2 and brm-5. The comment, the blank line, the two rows without words, the
  // row without a clip and the repeated brm-1 add nothing.
  EXPECT_EQ(t.size(), 3u);
  ASSERT_TRUE(t.Find("BRM-1"));
  // The first row of a repeated clip wins, so "second" is dropped. The carriage return before the
  // line end is cut off as well, and the clip is found in any letter case.
  EXPECT_EQ(*t.Find("BRM-1"), "Good!");
  ASSERT_TRUE(t.Find("brm-2"));
  EXPECT_EQ(*t.Find("brm-2"), "Wow!");
  EXPECT_EQ(t.Find("brm-3"), nullptr);
  EXPECT_EQ(t.Find("brm-4"), nullptr);
  ASSERT_TRUE(t.Find("brm-5"));
  // Only the first tab divides clip from words; later ones belong to the text. This last row also
  // has no line end and is still read.
  EXPECT_EQ(*t.Find("brm-5"), "Tabs\tinside");
}

TEST(CaptionsWithoutWordsTest, ALineWithoutWordsGetsNoBubbleAndTheLevelGoesOn) {
  GameSceneWorld w([] {
    // The first row has a clip and a tab but only a space for words, so it counts as having none.
    // The second is a normal row, there to show that captions still work.
    platform::Resources::RegisterText("Captions/English", "brm-20\t \nji-7\tYeah, yeah!\n");
  });
  ASSERT_TRUE(w.StartLevel(Game::Scenes::Game1));
  w.ClearSpoken();
  // Gathered over all frames, since a bubble seen once has gone by the time the wait ends.
  bool empty_shown = false, yeah_shown = false;
  ASSERT_TRUE(w.StepUntil(
      [&] {
        for (const CaptionsLayer::Caption& c : Layer().shown()) {
          empty_shown |= c.clip == BrumoSpeech::GoToAttic;
          yeah_shown |= c.clip == DadeduSpeech::YeahYeah;
        }
        // A third line means that the level has gone past both the line without words and the one
        // with them.
        return w.spoken().size() >= 3;
      },
      10));
  EXPECT_FALSE(empty_shown);
  EXPECT_TRUE(yeah_shown);
}

// --- Placement -------------------------------------------------------------------

struct PlaceCase {
  const char* label;
  // Empty stands for the narrator, who has no head to place the bubble by.
  std::optional<platform::Vec2> head;
  std::vector<platform::Rect> avoid;
  platform::Rect expected;
};

TEST(CaptionLayoutTest, NearTheHeadInsideTheSafeAreaAndClearOfTheProps) {
  // Spans x 100 to 1100 and y 0 to 600. Starting at 100 and not 0 shows up any placement that
  // forgets the area's own offset.
  const platform::Rect safe(100, 0, 1000, 600);
  // Size 200 by 80, a gap of 10, and 50 from the head's middle to clear the face. Above a head at
  // 500, 300 that gives x 500 - 100 = 400 and y 300 + 10 = 310; beside it, x 500 + 50 + 10 = 560
  // and y 300 - 40 = 260.
  const Game::Captions::CaptionPlace bubble{{200, 80}, 10, 50};
  // Near an edge the gap is kept too: at the top y is 600 - 80 - 10 = 510, at the left x is 100 +
  // 10 = 110. In the second row the prop ends at x 510 just where the bubble begins, which counts
  // as clear. In the last row the bubble is centred at 350, a quarter of the way across.
  const PlaceCase cases[] = {
      {"above the head", platform::Vec2{500, 300}, {}, {400, 310, 200, 80}},
      {"above and right when a prop is right above",
       platform::Vec2{500, 300},
       {{450, 320, 60, 60}},
       {510, 310, 200, 80}},
      {"beside the face when everything above is taken",
       platform::Vec2{500, 300},
       {{0, 345, 1200, 400}},
       {560, 260, 200, 80}},
      {"moved down inside at the top edge", platform::Vec2{500, 580}, {}, {400, 510, 200, 80}},
      {"moved right inside at the left edge", platform::Vec2{120, 300}, {}, {110, 310, 200, 80}},
      {"the narrator at the top middle", std::nullopt, {}, {500, 510, 200, 80}},
      {"the narrator at the bottom when the top is taken",
       std::nullopt,
       {{0, 450, 1200, 150}},
       {500, 10, 200, 80}},
      {"the narrator along the bottom when a hand stands at its middle",
       std::nullopt,
       {{0, 450, 1200, 150}, {580, 0, 40, 120}},
       {250, 10, 200, 80}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.label);
    const platform::Rect r = Game::Captions::PlaceCaption(bubble, c.head, safe, c.avoid);
    EXPECT_EQ(r, c.expected) << r.x << "," << r.y;
  }
}

TEST(CaptionLayoutTest, WhenEveryPlaceIsCoveredTheLeastCoveredWins) {
  const platform::Rect safe(0, 0, 1000, 600);
  const Game::Captions::CaptionPlace bubble{{200, 80}, 10};
  // Everything covered but a strip at the bottom middle is only half taken.
  const std::vector<platform::Rect> avoid = {
      {0, 100, 1000, 500}, {0, 0, 400, 100}, {600, 0, 400, 100}, {400, 0, 200, 40}};
  // At the bottom middle the bubble spans y 10 to 90 and only the strip up to 40 covers it: 200 by
  // 30, or 6000 of its 16000. The top middle is covered whole, so the bottom wins. The blocks at
  // either side only touch its edges.
  const platform::Rect r = Game::Captions::PlaceCaption(bubble, std::nullopt, safe, avoid);
  EXPECT_EQ(r, platform::Rect(400, 10, 200, 80));
}

TEST(CaptionWrapTest, BreaksAtSpacesByTheWidthOfTheLettersNotTheirBytes) {
  // The limit is the measured width of the first line plus a hair, so rounding cannot push its
  // last word down, while the next word has no room.
  const float english = CaptionsLayer::Em("Let's go up to") + 0.01f;
  EXPECT_EQ(CaptionsLayer::Wrap("Let's go up to the attic!", english),
            (std::vector<std::string>{"Let's go up to", "the attic!"}));
  const float russian = CaptionsLayer::Em("Пойдём на") + 0.01f;
  EXPECT_EQ(CaptionsLayer::Wrap("Пойдём на чердак!", russian),
            (std::vector<std::string>{"Пойдём на", "чердак!"}));
  // A word wider than the limit is neither cut nor dropped: it gets a line of its own.
  EXPECT_EQ(CaptionsLayer::Wrap("Extraordinarily", 1),
            (std::vector<std::string>{"Extraordinarily"}));
  // No text gives no lines at all, not one empty line.
  EXPECT_TRUE(CaptionsLayer::Wrap("", 10).empty());
  // Two bytes a Cyrillic letter, and wider letters than the Latin ones.
  EXPECT_FLOAT_EQ(CaptionsLayer::Em("ии"), 2 * CaptionsLayer::Em("и"));
  EXPECT_GT(CaptionsLayer::Em("абв"), CaptionsLayer::Em("abc"));
  EXPECT_LT(CaptionsLayer::Em("iii"), CaptionsLayer::Em("mmm"));
  EXPECT_FLOAT_EQ(CaptionsLayer::Em(""), 0);
}

}  // namespace
}  // namespace testing_support

// Game 6, the key pushed out of the lock: the real scene played through
// screen input.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "game/characters/brumo_characters_manager.h"
#include "game/characters/brumo_family_character_animations.h"
#include "game/characters/brumo_family_character_model.h"
#include "game/characters/brumo_speech.h"
#include "game/characters/dadedu_speech.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/games/game6/game6_manager.h"
#include "game/minigames/interaction/drag_n_drop_3s.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/progress/game_progress.h"
#include "platform/object/ref.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace testing_support {
namespace {

using Game::AGameManager;
using Game::Scenes;
using Game::Characters::BrumoFamilyCharacterAnimations;
using Game::Characters::BrumoFamilyCharacterModel;
using Game::Game6::Game6Manager;
using Game::Speeches::BrumoSpeech;
using Game::Speeches::DadeduSpeech;
using platform::GameObject;
using platform::Ref;

constexpr const char* kNewspaper = "Props/Newspaper";
constexpr const char* kNewspaperPlace = "Props/NewspaperPlace";
constexpr const char* kPen = "Props/Pen";
constexpr const char* kPenPlace = "Props/PenPlace";
// The key's path at the start; it later rides on the newspaper.
constexpr const char* kKey = "Props/Key";
constexpr const char* kLockL = "Props/Door/Leaf/Keyhole/LockL";
constexpr const char* kLockR = "Props/Door/Leaf/Keyhole/LockR";
constexpr const char* kKeyInDoor = "Props/Door/Leaf/Keyhole/KeyInDoor";
constexpr const char* kNewspaperCloud = "Props/NewspaperCloud";
constexpr const char* kPenCloud = "Props/PenCloud";
constexpr const char* kUnderDoor = "Points/UnderDoor";
constexpr const char* kFromDoor = "Points/FromDoor";
constexpr const char* kKeyDown = "Points/KeyDown";
constexpr const char* kBrumo = "Family/Brumo";
constexpr const char* kDadedu = "Family/Dadedu";

constexpr float kLine = GameSceneWorld::kLineSeconds;
constexpr float kShort = AGameManager::delay_short;
constexpr float kMini = AGameManager::delay_mini;
constexpr float kMiddle = AGameManager::delay_middle;
constexpr float kLong = AGameManager::delay_long;
// What a character's TakeObject asks the script to wait.
constexpr float kTake = 0.6f;
// The intro starts 1.2 s after the scene's first frame and lasts its line.
constexpr float kIntro = AGameManager::delay_long + kLine;
// In game mode 1 an idle child's helper item waits its Delay (3 s) four
// times, three tips and then it places the thing itself.
constexpr float kHelperActs = 4 * 3.0f;
// The fade to the map (0.5 s out, 0.5 s in) and a second to load and settle.
constexpr float kSwitch = 2;
// Each of the script's chained waits may end up to a frame late.
constexpr float kFrames = 0.5f;
constexpr float kSlack = 0.05f;
constexpr float kFlight = Game::DragNDrop3S::tween_speed + 0.1f;

Game6Manager& Manager() {
  auto* manager = GameSceneWorld::Object("Manager").GetComponent<Game6Manager>();
  EXPECT_NE(manager, nullptr);
  return *manager;
}

constexpr auto Model = &GameSceneWorld::Model;
constexpr auto AnimationSeconds = &GameSceneWorld::AnimationSeconds;

float Distance2D(platform::Vec3 a, platform::Vec3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// Brumo's walk from where he stands to the lock, at his pace.
float BrumoToDoorWalk() {
  platform::Vec3 from = GameSceneWorld::PositionOf(kBrumo);
  float distance = 0;
  for (const char* spot : {"Points/BrumoToDoor0", "Points/BrumoToDoor1"}) {
    const platform::Vec3 to = GameSceneWorld::PositionOf(spot);
    distance += Distance2D(from, to);
    from = to;
  }
  return distance * Model(kBrumo).moveSpeed;
}

// The script's stretches the characters play alone, worked out from the
// scene at the start, the characters' pace and animations, the line length.
struct Script {
  // From the newspaper's drop to the pen becoming draggable.
  float newspaper = 0;
  // From the pen's drop to `Tutorial_End`.
  float lock = 0;
  // From `Tutorial_End` to the switch to the map.
  float end = 0;
};

Script WorkOutScript() {
  const float kick = AnimationSeconds(kDadedu, BrumoFamilyCharacterAnimations::PushAwayLeg);
  Script s;
  // 0.2 s, "put the newspaper under the door", Dadedu's kick, then "now we
  // need to release the key".
  s.newspaper = kMini + kLine + kick + kLine;
  // 0.4 s; the walk to the lock and 0.4 s; pushing the key out and 1.2 s;
  // half of "now open the door", the kick back; 0.8 s, 1.2 s into the take
  // Dadedu opens the door, and half the door's turn and 0.4 s.
  s.lock = kShort + BrumoToDoorWalk() + kShort +
           AnimationSeconds(kBrumo, BrumoFamilyCharacterAnimations::OpenLockWLookingIn) + kLong +
           kLine / 2 + kick + kMiddle + kLong +
           AnimationSeconds(kDadedu, BrumoFamilyCharacterAnimations::OpenDoor) +
           Manager()._doorController->_moveDuration / 2 + kShort;
  // Brumo's joy line and 0.8 s.
  s.end = kLine + kMiddle;
  return s;
}

bool Said(const GameSceneWorld& w, const std::string& line) {
  for (const std::string& l : w.spoken())
    if (l == line) return true;
  return false;
}

platform::SpriteRenderer& Renderer(const char* path) {
  return *GameSceneWorld::Object(path).GetComponent<platform::SpriteRenderer>();
}

std::pair<int, int> LockOrders() {
  return {Renderer(kLockL).sortingOrder(), Renderer(kLockR).sortingOrder()};
}

// The path of `o` from its scene root, for input at wherever it is now.
std::string PathOf(const GameObject& o) {
  std::string path = o.name();
  for (const platform::Transform* t = o.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

// The key cannot be taken: untouchable, and neither a drag from where it is
// nor a tap on it does anything. `still`: it lies where nothing moves it.
void ExpectKeyNotDraggable(GameSceneWorld& w, const Ref<GameObject>& key, bool still) {
  ASSERT_TRUE(key);
  auto* drag = key->GetComponent<Game::SimpleDragController>();
  ASSERT_NE(drag, nullptr);
  EXPECT_FALSE(drag->IsActive);
  EXPECT_FALSE(GameSceneWorld::Touchable(PathOf(*key)));
  const platform::Vec3 before = key->transform().position();
  w.DragObjectTo(PathOf(*key), GameSceneWorld::PositionOf(kBrumo));
  w.TapObject(PathOf(*key));
  EXPECT_FALSE(drag->IsActive);
  if (still) {
    EXPECT_LT(Distance2D(key->transform().position(), before), 1e-3f);
  }
}

}  // namespace

void PlayGame6ByInput(GameSceneWorld& w) {
  ASSERT_TRUE(w.WaitUntilTouchable(kNewspaper, kIntro + 1));
  w.DragObject(kNewspaper, kNewspaperPlace);
  // Dadedu slides it under the door; then Brumo asks for the pen.
  ASSERT_TRUE(w.WaitUntilTouchable(kPen, 20));
  w.DragObject(kPen, kPenPlace);
}

namespace {

TEST(Game6Test, PlayedByDragsReachesTheMapWithTheLevelSaved) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game6));
  const Script script = WorkOutScript();
  PlayGame6ByInput(w);
  EXPECT_TRUE(w.WaitForMap(script.lock + script.end + kSwitch + kFrames));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game6));
  ASSERT_FALSE(w.spoken().empty());
  EXPECT_EQ(w.spoken().front(), BrumoSpeech::LetUseOldSpyTrick);
}

// Nobody touches anything: the newspaper's helper lays it by the door, the
// pen's helper gives it to Brumo, the characters do the rest.
TEST(Game6Test, WithoutInputTheHelpersCarryTheLevelWithinTheComputedBound) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game6));
  const Script script = WorkOutScript();
  // The intro, the newspaper's helper acting, the newspaper's stretch, the
  // pen's helper acting, the lock and the key, the end, the switch.
  const float bound = kIntro + kHelperActs + script.newspaper + kHelperActs + script.lock +
                      script.end + kSwitch + kFrames;
  EXPECT_FALSE(w.WaitForMap(2 * kHelperActs));
  EXPECT_TRUE(w.WaitForMap(bound - 2 * kHelperActs));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game6));
  for (const std::string& line :
       {BrumoSpeech::LetUseOldSpyTrick, BrumoSpeech::LetPutNewspaperUnderDoor,
        BrumoSpeech::NowWeNeedToReleaseTheKey, BrumoSpeech::NowOpenDoorWithKey,
        DadeduSpeech::HoorayHooray})
    EXPECT_TRUE(Said(w, line)) << line;
}

// The whole script, checked as it goes: the newspaper under the door, the
// lock's halves layered for Brumo, the key out of the lock onto the
// newspaper and back with it, the halves layered for Dadedu, the key in his
// hand, the door open. The key is never the player's to drag.
TEST(Game6Test, TheKeyFallsOntoTheNewspaperAndRidesBackUnderTheDoor) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game6));
  const Script script = WorkOutScript();
  Game6Manager& manager = Manager();
  const Ref<GameObject> key(&GameSceneWorld::Object(kKey));
  const Ref<GameObject> newspaper(&GameSceneWorld::Object(kNewspaper));
  const Ref<GameObject> pen(&GameSceneWorld::Object(kPen));
  EXPECT_FALSE(GameSceneWorld::Touchable(kPen));
  EXPECT_TRUE(GameSceneWorld::Object(kKeyInDoor).activeInHierarchy());

  ASSERT_TRUE(w.WaitUntilTouchable(kNewspaper, kIntro + 1));
  EXPECT_EQ(w.spoken().back(), BrumoSpeech::LetUseOldSpyTrick);
  w.StepSeconds(0.3f + kSlack);
  EXPECT_GT(GameSceneWorld::Object(kNewspaperCloud).transform().localScale().x, 0);
  ExpectKeyNotDraggable(w, key, true);

  w.DragObject(kNewspaper, kNewspaperPlace);
  const platform::SpriteRenderer* paper =
      newspaper->GetComponent<Game::SimpleDragController>()->_movableSpriteRenderer.get();
  ASSERT_NE(paper, nullptr);
  EXPECT_EQ(paper->sortingLayerName(), Game6Manager::newspaper_sorting_layer);
  EXPECT_EQ(paper->sortingOrder(), Game6Manager::newspaper_sorting_order);
  w.StepSeconds(Game6Manager::newspaper_scale_duration + kSlack);
  EXPECT_NEAR(newspaper->transform().localScale().x,
              GameSceneWorld::Object(kNewspaperPlace).transform().localScale().x, 1e-3f);

  // Dadedu kicks it under the door, then the pen's stage.
  ASSERT_TRUE(w.StepUntil([&] { return Said(w, BrumoSpeech::LetPutNewspaperUnderDoor); }, 2));
  ASSERT_TRUE(w.StepUntil(
      [&] {
        return Distance2D(newspaper->transform().position(),
                          GameSceneWorld::PositionOf(kUnderDoor)) < kSlack;
      },
      script.newspaper));
  ASSERT_TRUE(w.WaitUntilTouchable(kPen, script.newspaper));
  EXPECT_EQ(w.spoken().back(), BrumoSpeech::NowWeNeedToReleaseTheKey);
  w.StepSeconds(0.3f + kSlack);
  EXPECT_GT(GameSceneWorld::Object(kPenCloud).transform().localScale().x, 0);
  ExpectKeyNotDraggable(w, key, true);

  // Brumo takes the pen and goes to the lock: the halves are his way round.
  w.DragObject(kPen, kPenPlace);
  EXPECT_TRUE(w.StepUntil([&] { return Model(kBrumo).handLeftObject == pen; }, 1));
  ASSERT_TRUE(w.StepUntil(
      [&] {
        return LockOrders() ==
               std::pair{Game6Manager::lock_back_order, Game6Manager::lock_front_order};
      },
      kShort + 2 * kSlack));

  // Halfway through his push the key drops onto the newspaper.
  ASSERT_TRUE(
      w.StepUntil([&] { return !GameSceneWorld::Object(kKeyInDoor).activeSelf(); }, script.lock));
  EXPECT_EQ(key->transform().parent(), &newspaper->transform());
  w.StepSeconds(Game6Manager::key_drop_duration + kSlack);
  EXPECT_LT(Distance2D(key->transform().position(), GameSceneWorld::PositionOf(kKeyDown)), kSlack);
  const platform::Vec3 landed = key->transform().localPosition();
  ExpectKeyNotDraggable(w, key, true);

  // Dadedu pulls the newspaper back, the key riding on it.
  ASSERT_TRUE(w.StepUntil([&] { return Said(w, BrumoSpeech::NowOpenDoorWithKey); }, script.lock));
  ASSERT_TRUE(w.StepUntil(
      [&] {
        return Distance2D(newspaper->transform().position(),
                          GameSceneWorld::PositionOf(kFromDoor)) < kSlack;
      },
      script.lock));
  EXPECT_EQ(key->transform().parent(), &newspaper->transform());
  EXPECT_LT(Distance2D(key->transform().localPosition(), landed), 1e-3f);
  // The key step: the halves for Dadedu, the key in his hand, the door.
  ASSERT_TRUE(w.StepUntil(
      [&] {
        return LockOrders() ==
               std::pair{Game6Manager::lock_front_order, Game6Manager::lock_back_order};
      },
      script.lock));
  ASSERT_TRUE(w.StepUntil([&] { return Model(kDadedu).handLeftObject == key; }, 1));
  const auto* drag = key->GetComponent<Game::SimpleDragController>();
  const platform::SpriteRenderer* keyPicture = drag->_movableSpriteRenderer.get();
  ASSERT_NE(keyPicture, nullptr);
  ASSERT_TRUE(w.StepUntil([&] { return keyPicture->flipX(); }, kTake + kSlack));
  EXPECT_NEAR(keyPicture->transform().localEulerAngles().z, Game6Manager::key_in_hand_angle, 1e-3f);
  EXPECT_EQ(keyPicture->sortingLayerName(), drag->_onDragSortingLayer);
  EXPECT_EQ(keyPicture->sortingOrder(), drag->_onDragOrderLayer);
  EXPECT_FALSE(manager._doorController->IsOpen());
  ExpectKeyNotDraggable(w, key, false);

  ASSERT_TRUE(w.StepUntil([&] { return manager._doorController->IsOpen(); }, script.lock));
  EXPECT_EQ(LockOrders(),
            (std::pair{Game6Manager::lock_open_order, Game6Manager::lock_open_order}));
  EXPECT_TRUE(w.WaitForMap(script.end + kSwitch + kFrames + 1));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game6));
  EXPECT_TRUE(Said(w, DadeduSpeech::HoorayHooray));
}

// A newspaper dropped away from the door goes home with its own layer and
// can be tried again; the level goes on from the second try.
TEST(Game6Test, AMissedNewspaperGoesHomeWithItsLayerAndCanBeTriedAgain) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game6));
  ASSERT_TRUE(w.WaitUntilTouchable(kNewspaper, kIntro + 1));
  const Ref<GameObject> newspaper(&GameSceneWorld::Object(kNewspaper));
  const platform::Vec3 home = newspaper->transform().position();
  const platform::SpriteRenderer* paper =
      newspaper->GetComponent<Game::SimpleDragController>()->_movableSpriteRenderer.get();
  ASSERT_NE(paper, nullptr);
  const std::string layer = paper->sortingLayerName();
  const int order = paper->sortingOrder();

  w.DragObjectTo(kNewspaper, GameSceneWorld::PositionOf(kBrumo) + platform::Vec3{0, 2, 0});
  w.StepSeconds(kFlight);
  EXPECT_LT(Distance2D(newspaper->transform().position(), home), kSlack);
  EXPECT_EQ(paper->sortingLayerName(), layer);
  EXPECT_EQ(paper->sortingOrder(), order);
  EXPECT_TRUE(GameSceneWorld::Touchable(kNewspaper));
  EXPECT_FALSE(Said(w, BrumoSpeech::LetPutNewspaperUnderDoor));

  w.DragObject(kNewspaper, kNewspaperPlace);
  EXPECT_EQ(paper->sortingLayerName(), Game6Manager::newspaper_sorting_layer);
  EXPECT_TRUE(w.WaitUntilTouchable(kPen, WorkOutScript().newspaper + kFrames));
}

// The toddler mode: a tap lays the newspaper by the door, and later gives
// Brumo the pen, at once.
TEST(Game6Test, InGameMode2ATapPlacesTheNewspaperAndThePen) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game6, 2));
  const Script script = WorkOutScript();
  for (const auto& [thing, place] :
       {std::pair{kNewspaper, kNewspaperPlace}, std::pair{kPen, kPenPlace}}) {
    ASSERT_TRUE(w.WaitUntilTouchable(thing, kIntro + script.newspaper + 1)) << thing;
    const Ref<GameObject> moved(&GameSceneWorld::Object(thing));
    const platform::Vec3 target = GameSceneWorld::PositionOf(place);
    w.TapObject(thing);
    EXPECT_TRUE(moved && !moved->GetComponent<Game::SimpleDragController>()->IsActive) << thing;
    w.StepSeconds(kFlight);
    ASSERT_TRUE(moved);
    // The pen goes on into Brumo's hand.
    if (moved->name() == "Newspaper") {
      EXPECT_LT(Distance2D(moved->transform().position(), target), kSlack) << thing;
    }
  }
  EXPECT_TRUE(w.WaitForMap(script.lock + script.end + kSwitch + kFrames));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game6));
}

}  // namespace
}  // namespace testing_support

/*
 * Builds a small playable scene in code and scripts its two stages. Build creates the objects,
 * points the manager's references at them and leaves both colliders disabled, so the door and the
 * box wait for the script. From Tutorial_Intro control passes by events: the door's Opened runs
 * OnDoorOpened, the box's DragComplete runs OnBoxPlaced, and a delayed call there reaches
 * Tutorial_End. The lookup functions at the end find the pieces by root name and component type in
 * the active scene, so their names must match those given in Build.
 */
#include "tests/game/minigames/framework/test_level.h"

#include "content/kit/aim_mark.h"
#include "content/kit/cloud_bubble.h"
#include "content/kit/family.h"
#include "content/kit/pictures.h"
#include "content/kit/tip_hand.h"
#include "game/characters/brumo_characters_manager.h"
#include "game/helpers/qdo_virtual.h"
#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/framework/scene_background_music.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"

namespace testing_support::test_level {

namespace kit = content::kit;
using platform::GameObject;

void TestLevelManager::Tutorial_Intro() {
  ++intros;
  _door->SetActive(true);
  // Subscribed before the helper item starts, so an opening by the helper finds the handler in
  // place just as a tap does.
  _door->Opened.Add(platform::Bind<void()>(this, &TestLevelManager::OnDoorOpened));
  _gameHelper->InitiateHelperItem(_doorHelper);
  _cloud->ShowCloudHint();
}

void TestLevelManager::OnDoorOpened() {
  // A tap completes the item itself; acting for the player does not.
  _doorHelper->SetHelperActive(false);
  _door->SetActive(false);
  _box->SetActive(true);
  // The same order as for the door: the handler first, then the item that may place the box by
  // itself.
  _box->DragComplete.Add(platform::Bind<void()>(this, &TestLevelManager::OnBoxPlaced));
  _gameHelper->InitiateHelperItem(_boxHelper);
}

void TestLevelManager::OnBoxPlaced() {
  _cloud->HideCloudHint();
  // The returned length sets the delay below and is kept in a field, where its initial -1 means
  // the box was not placed yet.
  joyLineTime = CharactersJoy();
  // The scene may be left while the joy line plays. The call therefore holds a Ref and tests it
  // when it fires, instead of capturing this.
  platform::Ref<TestLevelManager> self(this);
  Game::Helpers::QDOVirtual::DelayedCall(joyLineTime + delay_short, [self] {
    if (self) self->Tutorial_End();
  });
}

void TestLevelManager::Tutorial_End() {
  // The return keeps the two endings apart: the last level must not run the ordinary end as well.
  if (_lastLevel) {
    LastLeveComplete();
    return;
  }
  AGameManager::Tutorial_End();
}

void Build(platform::Scene& scene, bool lastLevel) {
  GameObject& camera = GameObject::Create("Main Camera", scene);
  camera.transform().localPosition({0, 0, -10});
  auto& cam = camera.AddComponent<platform::Camera>();
  cam.orthographicSize(5);
  cam.isMain(true);

  GameObject& managerObject = GameObject::Create("Manager", scene);
  auto& characters = managerObject.AddComponent<Game::Characters::BrumoCharactersManager>();
  auto brumo =
      kit::MakeFamilyCharacter(kit::FamilyMember::Brumo, kBrumoAt, &managerObject.transform(), 0);
  auto dadedu = kit::MakeFamilyCharacter(kit::FamilyMember::Dadedu, kDadeduAt,
                                         &managerObject.transform(), 100);
  // dynamic_cast gives null for a model of another class, so the family member asked for above and
  // the class named here have to change together.
  characters.BrumoModel = platform::Ref<Game::Characters::BrumoCharacterModel>(
      dynamic_cast<Game::Characters::BrumoCharacterModel*>(brumo.model));
  characters.DadeduModel = platform::Ref<Game::Characters::DadeduCharacterModel>(
      dynamic_cast<Game::Characters::DadeduCharacterModel*>(dadedu.model));
  auto& manager = managerObject.AddComponent<TestLevelManager>();
  manager._lastLevel = lastLevel;

  GameObject& helperObject = GameObject::Create("Helper", scene);
  manager._gameHelper = helperObject.AddComponent<Game::AGameHelper>();

  // The cupboard door, deaf until the intro.
  GameObject& doorObject = GameObject::Create("Door", scene);
  doorObject.transform().position(kDoorAt);
  doorObject
      .AddComponent<platform::SpriteRenderer>(
          kit::RoundedBox(160, 260, 20, {.fill = kit::palette::kWoodLight}))
      .sortingLayerName("Interactive");
  // The picture is 160 by 260 and the collider 1.6 by 2.6, the same shape at 100 picture units to
  // one world unit; resize them together.
  doorObject.AddComponent<platform::BoxCollider2D>(kDoorSize).enabled(false);
  auto& door = doorObject.AddComponent<TestDoor>();
  door._openBy = Game::OpenThingByTouch::Axis::Y;
  door._openAngle = kDoorOpenAngle;
  door._sound = Game::Speeches::Sound::Click;
  auto& doorHelper = doorObject.AddComponent<Game::SimpleTouchHelper>();
  doorHelper._characters = characters;
  doorHelper._tipObject = kit::MakeTipHand(nullptr, kDoorAt);
  manager._door = door;
  manager._doorHelper = doorHelper;

  // The box and its place; the box is still until the door is open.
  GameObject& shelf = GameObject::Create("Shelf", scene);
  shelf.transform().position(kShelfAt);
  shelf.SetActive(false);
  GameObject& boxObject = GameObject::Create("Box", scene);
  boxObject.transform().position(kBoxAt);
  boxObject
      .AddComponent<platform::SpriteRenderer>(
          kit::RoundedBox(120, 110, 14, {.fill = kit::palette::kYellow}))
      .sortingLayerName("Interactive");
  // The collider is set apart from the picture: at the door's ratio the picture is 1.2 by 1.1, so
  // the 1.3 square reaches slightly past it.
  boxObject.AddComponent<platform::BoxCollider2D>(kBoxSize).enabled(false);
  auto& box = boxObject.AddComponent<Game::SimpleDragController>();
  box.IsActive = false;
  box._targetObject = shelf;
  box._aimSprite = kit::AimMark();
  box._otherSortingLayer = true;
  box._onDragSortingLayer = "Foreground";
  box._onDragOrderLayer = 10;
  box._useSacleEffect = true;
  auto& boxHelper = boxObject.AddComponent<Game::SimpleDragHelper>();
  boxHelper._characters = characters;
  boxHelper._joyOnDrop = false;  // the manager rejoices
  boxHelper._tipObject = kit::MakeTipHand(nullptr, kBoxAt);
  manager._box = box;
  manager._boxHelper = boxHelper;

  auto cloud = kit::MakeCloudBubble(nullptr, kCloudAt,
                                    kit::RoundedBox(80, 130, 12, {.fill = kit::palette::kYellow}));
  manager._cloud = cloud.hint;

  GameObject::Create("Music", scene).AddComponent<Game::SceneBackgroundMusic>();
}

namespace {

// Gives null when no scene is active, no root has the name, or the root lacks the component. Only
// roots are searched, so children of Manager, such as the characters, cannot be found this way.
template <class T>
T* Find(const char* root) {
  platform::Scene* scene = platform::SceneManager::Get().activeScene();
  GameObject* o = scene ? scene->FindRoot(root) : nullptr;
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

TestLevelManager* Manager() {
  return Find<TestLevelManager>("Manager");
}
TestDoor* Door() {
  return Find<TestDoor>("Door");
}
// The helper sits on the door's own object, so the root name is the same and the type picks the
// component.
Game::SimpleTouchHelper* DoorHelper() {
  return Find<Game::SimpleTouchHelper>("Door");
}
Game::SimpleDragController* Box() {
  return Find<Game::SimpleDragController>("Box");
}
Game::SimpleDragHelper* BoxHelper() {
  return Find<Game::SimpleDragHelper>("Box");
}

}  // namespace testing_support::test_level

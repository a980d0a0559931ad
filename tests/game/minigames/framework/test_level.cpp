#include "tests/game/minigames/framework/test_level.h"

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
#include "platform/tween/tweens.h"

namespace testing_support::test_level {

namespace kit = content::kit;
using platform::GameObject;

void TestDoor::Open() {
  if (opened) return;
  opened = true;
  interactable = false;
  sound.PlaySound(Game::Speeches::Sound::Click);
  platform::RotateTo(transform(), {0, 70, 0}, 0.4f);
  Opened.Invoke();
}

void TestDoor::OnTouchDown() {
  if (!interactable || opened) return;
  ++openedByTouch;
  Open();
}

void TestDoorHelper::OnDoInstadePlayer() {
  ++actedForPlayer;
  if (_door) _door->Open();
}

void TestLevelManager::Tutorial_Intro() {
  ++intros;
  _door->interactable = true;
  _door->Opened.Add(platform::Delegate<void()>::Bind(this, &TestLevelManager::OnDoorOpened));
  _gameHelper->InitiateHelperItem(_doorHelper);
  _cloud->ShowCloudHint();
}

void TestLevelManager::OnDoorOpened() {
  // A tap stops the item itself (it acted for the player otherwise).
  _doorHelper->SetHelperActive(false);
  _cloud->HideCloudHint();
  joyLineTime = CharactersJoy();
  platform::Ref<TestLevelManager> self(this);
  Game::Helpers::QDOVirtual::DelayedCall(joyLineTime + delay_short, [self] {
    if (self) self->Tutorial_End();
  });
}

void TestLevelManager::Tutorial_End() {
  if (_lastLevel) {
    LastLeveComplete();
    return;
  }
  AGameManager::Tutorial_End();
}

void Build(platform::Scene& scene, bool lastLevel) {
  GameObject& camera = GameObject::Create("Main Camera", scene);
  camera.transform().localPosition({0, 0, -10});
  camera.AddComponent<platform::Camera>().orthographicSize(5);

  GameObject& managerObject = GameObject::Create("Manager", scene);
  auto& characters = managerObject.AddComponent<Game::Characters::BrumoCharactersManager>();
  auto brumo =
      kit::MakeFamilyCharacter(kit::FamilyMember::Brumo, kBrumoAt, &managerObject.transform(), 0);
  auto dadedu = kit::MakeFamilyCharacter(kit::FamilyMember::Dadedu, kDadeduAt,
                                         &managerObject.transform(), 100);
  characters.BrumoModel = platform::Ref<Game::Characters::BrumoCharacterModel>(
      dynamic_cast<Game::Characters::BrumoCharacterModel*>(brumo.model));
  characters.DadeduModel = platform::Ref<Game::Characters::DadeduCharacterModel>(
      dynamic_cast<Game::Characters::DadeduCharacterModel*>(dadedu.model));
  auto& manager = managerObject.AddComponent<TestLevelManager>();
  manager._lastLevel = lastLevel;

  GameObject& helperObject = GameObject::Create("Helper", scene);
  manager._gameHelper = helperObject.AddComponent<Game::AGameHelper>();

  GameObject& doorObject = GameObject::Create("Door", scene);
  doorObject.transform().position(kDoorAt);
  doorObject
      .AddComponent<platform::SpriteRenderer>(
          kit::RoundedBox(160, 260, 20, {.fill = kit::palette::kWoodLight}))
      .sortingLayerName("Interactive");
  doorObject.AddComponent<platform::BoxCollider2D>(kDoorSize);
  auto& door = doorObject.AddComponent<TestDoor>();
  auto& doorHelper = doorObject.AddComponent<TestDoorHelper>();
  doorHelper._door = door;
  doorHelper._tipObject = kit::MakeTipHand(nullptr, kDoorAt);
  manager._door = door;
  manager._doorHelper = doorHelper;

  auto cloud = kit::MakeCloudBubble(
      nullptr, kCloudAt, kit::RoundedBox(80, 130, 12, {.fill = kit::palette::kWoodLight}));
  manager._cloud = cloud.hint;

  GameObject::Create("Music", scene).AddComponent<Game::SceneBackgroundMusic>();
}

namespace {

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
TestDoorHelper* DoorHelper() {
  return Find<TestDoorHelper>("Door");
}

}  // namespace testing_support::test_level

// The frame every mini-game scene is built in: camera, the room, Brumo and
// Dadedu, the scene's manager and helper, the music, and the interface.
//
//   Main Camera
//   Room              the wall and the floor (Bg); the floor line at kMinigameFloorY
//   Props             the scene's props go here (kit/props/)
//   Points            named spots the script walks to, looks at, jumps onto
//   Family
//     Brumo, Dadedu   the family kit's characters, on their spots
//   Manager           BrumoCharactersManager, then the game's manager (AddGame)
//   Helper            the game's helper (AddGame); helper items live on the props
//   Music             SceneBackgroundMusic (the lounge tune)
//   Interface         overlay canvas: BackButton (top left, to the map), PauseButton
//                     (top right), SayItAgainButton (the ear, left of the pause
//                     button: the last instruction again), PausePanel (shown
//                     while paused: resume, map)
//
// The back key pauses and resumes through the pause panel, as on the other
// scenes; the back button leaves for the map with the default fade. Both
// buttons sit inside the safe area and are larger than the 1.2-unit target.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "content/kit/family.h"
#include "content/kit/living_room_set.h"
#include "content/kit/pictures.h"
#include "game/characters/brumo_characters_manager.h"
#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/framework/a_game_manager.h"
#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace content::kit {

inline constexpr float kMinigameFloorY = kRoomFloorY;
// Where the wall meets the floor, a little behind the characters' feet.
inline constexpr float kMinigameWallFootY = kMinigameFloorY + 0.7f;

struct MinigameRoom {
  platform::Color wall = palette::kCream;
  platform::Color stripe = platform::Color::Hex(0xF0DDB8);
  platform::Color floor = palette::kWoodLight;
  bool beams = false;  // sloping roof beams: the attic
};

// The attic: boarded walls under the roof beams.
inline constexpr MinigameRoom kAtticRoom{.wall = platform::Color::Hex(0xEAD5B0),
                                         .stripe = platform::Color::Hex(0xDDC29A),
                                         .floor = palette::kWoodLight,
                                         .beams = true};

struct MinigameSetup {
  MinigameRoom room;
  platform::Vec3 brumoAt{-3, kMinigameFloorY, 0};
  platform::Vec3 dadeduAt{-5, kMinigameFloorY, 0};
  // The drawings face left; most scenes have the family look right, into the room.
  bool brumoFacesLeft = false;
  bool dadeduFacesLeft = false;
};

struct MinigameScene {
  platform::Transform* props = nullptr;
  platform::Transform* points = nullptr;
  platform::GameObject* managerObject = nullptr;
  platform::GameObject* helperObject = nullptr;
  Game::Characters::BrumoCharactersManager* characters = nullptr;
  FamilyCharacter brumo;
  FamilyCharacter dadedu;
  platform::Button* back = nullptr;
  platform::Button* pause = nullptr;

  // A named spot under "Points".
  platform::Ref<platform::Transform> Point(const std::string& name, platform::Vec3 at) const;
  // Spots "<name>0", "<name>1", ... in order.
  std::vector<platform::Ref<platform::Transform>> Path(
      const std::string& name, std::initializer_list<platform::Vec3> points) const;
};

MinigameScene BuildMinigameScene(platform::Scene& scene, const MinigameSetup& options);

// Adds the game's manager (after the characters manager, which it finds on
// its object) and its helper, and wires the helper into the manager.
template <class Manager, class Helper>
struct MinigameParts {
  Manager& manager;
  Helper& helper;
};
template <class Manager, class Helper>
MinigameParts<Manager, Helper> AddGame(MinigameScene& s) {
  Helper& helper = s.helperObject->AddComponent<Helper>();
  Manager& manager = s.managerObject->AddComponent<Manager>();
  manager._characters = platform::Ref<Game::Characters::BrumoCharactersManager>(s.characters);
  manager._gameHelper = platform::Ref<Game::AGameHelper>(&helper);
  return {manager, helper};
}

}  // namespace content::kit

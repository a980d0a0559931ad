#pragma once

namespace platform {
class Scene;
}

namespace content {

// "LivingRoom": the introduction before the first visit to the map.
// Grandmother sits in her armchair; Brumo and Dadedu run in through the
// door; the camera visits the photo of Mother's toy, the children and
// Grandmother; then the scene leaves for the map. The skip button (bottom
// right) appears once the children have arrived. The parrot cries when tapped.
//
//   Main Camera            Camera, LivingRoomCameraMove
//   Living Room            the set (kit/living_room_set.h), Parrot
//   Family                 Brumo, Dadedu, Grandmother
//   Points                 paths, eye targets, camera points
//   Living Room Manager    LivingRoomManager, BrumoCharactersManager, music
//   Skip Canvas            SkipButton (inactive)
void BuildLivingRoom(platform::Scene& scene);

}  // namespace content

#pragma once

namespace platform {
class Scene;
}

namespace content {

// "LivingRoomEnd": after the last level. The living room again: Mother sits
// in the armchair with her toy back on her knees, Grandmother beside her,
// Brumo and Dadedu look at her; she speaks her line and the scene returns to
// the map.
//
//   Main Camera
//   Living Room            the set, Parrot, Toy
//   Family                 Brumo, Dadedu, Mother, Grandmother
//   Living Room End Manager  LivingRoomEndManager, BrumoCharactersManager, music
void BuildLivingRoomEnd(platform::Scene& scene);

}  // namespace content

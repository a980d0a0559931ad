// The kit's pictures are drawn once and shared: a picture is kept in the
// resources under its key ("Kit/<name>", the name carrying every number the
// painting depends on), so asking again gives the same sprite without a
// redraw.
//
// Keeping every picture of the story for the whole run would grow memory
// from level to level, and letting one go the moment its scene ends would
// redraw the map on each return from a level. So a picture nobody holds is
// kept for the two scene changes after the scene that last asked for it
// (the map, a level, the map again: no redraw) and let go at the next one.
// Idle pictures are also kept only up to kIdlePicturePixelsKept, the most
// recently asked for first: room for the map's pictures while a level
// plays, not for the menu's and the living room's as well.
// Pictures still held (by a persistent object, a test) are never let go.
//
// Main thread only, like the resources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/render/sprite.h"

namespace platform {
class SceneManager;
}

namespace content::kit {

// Pixels of idle pictures kept at most (about 12 MB as textures); the map's
// pictures take about 2.5 million.
inline constexpr std::int64_t kIdlePicturePixelsKept = 3'000'000;

// The sprite kept under `key`; `draw` makes it when there is none.
platform::SpritePtr KeptPicture(const std::string& key,
                                const std::function<platform::SpritePtr()>& draw);

// For a picture the caller registered under `key` itself: counts as asked
// for by the scene being built.
void MarkPictureUsed(const std::string& key);

// A new scene is about to be built (the old one is gone): lets go of the
// pictures nobody holds that none of the last two scenes asked for, and of
// the longest idle ones beyond kIdlePicturePixelsKept.
void ReleaseUnusedPictures();
// Calls ReleaseUnusedPictures each time `scenes` unloads a scene.
void ReleasePicturesOnSceneChanges(platform::SceneManager& scenes);

// How many pictures are kept now (resources reset by tests included).
std::size_t KeptPictureCount();

}  // namespace content::kit

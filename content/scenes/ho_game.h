#pragma once

namespace platform {
class Scene;
}

namespace content {

// "HOGame": the hidden-object scene. The manager creates the level the map's
// panel chose (three scrolling walls, three static rooms) under its
// container, with the item database and the interface; sparkles float
// through a static room, and confetti greet a completed level.
void BuildHOGame(platform::Scene& scene);

}  // namespace content

#pragma once

namespace platform {
class Scene;
}

namespace content {

// "Sample": the gallery for a quick look at the front end. Procedural
// pictures as sprites (rotated, flipped, scaled, translucent, layered),
// particles, and a UI canvas with texts in English and Russian and every
// widget: button, toggles in a group, slider, scroll view, input field,
// simple, sliced and filled images, and a translucent canvas group.
void BuildSample(platform::Scene& scene);

}  // namespace content

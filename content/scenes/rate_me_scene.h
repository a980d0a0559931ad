// "RateMeScene": the rate-me dialogue between two levels, and the same
// dialogue as the template "RateMeModuleRes/RateMeCanvas" shown over any
// scene. A card on a dimmed screen: the spoken question as a label for the
// parent, five stars (the fourth and fifth are a positive rating), the rate
// button that wakes at the first star, and the dismiss button.
#pragma once

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace content {

void BuildRateMeScene(platform::Scene& scene);
// The dialogue canvas under `root` (the template's builder).
void BuildRateMeDialogue(platform::GameObject& root);
void RegisterRateMeTemplate();

}  // namespace content

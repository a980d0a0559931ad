#pragma once

namespace platform {
class Scene;
}

namespace content {

// "Map": the level map through the family's house. Thirteen rooms on three
// floors and the attic, one level point per room in play order (ground floor
// left to right, first floor back, second floor on, then the attic), dotted
// ways between them, a shadow over every room that lifts as its level opens,
// sparkles on the current point, and the hidden-object panel behind the
// magnifier button at the top left.
void BuildMap(platform::Scene& scene);

}  // namespace content

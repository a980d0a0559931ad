#pragma once

namespace platform {
class Scene;
}

namespace content {

// "Characters": the family in the gallery, a sibling of "Sample". Brumo,
// Dadedu, Mother and Grandmother (seated) in a room; in a loop each one
// walks, speaks a voice line with the mouth moving while the eyes follow a
// butterfly, and Brumo and Dadedu take a ball, carry it and put it down.
void BuildCharacters(platform::Scene& scene);

}  // namespace content

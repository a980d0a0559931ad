#pragma once

namespace Game {

// Variant of a level: `Static` rooms with a timer and one kind of item,
// `Scroll` walls that pan sideways with several kinds and no time limit.
enum class ScrollMode { Static = 0, Scroll = 1 };

}  // namespace Game

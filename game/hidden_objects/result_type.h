#pragma once

namespace Game {

// How a finished level is graded.
enum class ResultType { ByTime = 0, ByCountCollected = 1 };

}  // namespace Game

// Skeleton frame cost: four characters of 25 bones idling (body track),
// talking (head track) and holding (hands track), with a bone-constraint
// listener moving two eye bones, as the family scenes run them.
//
//   skeleton_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// The time of one iteration is one frame of all four skeletons.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/loop/engine.h"
#include "platform/object/game_object.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_system.h"

namespace {

using namespace platform;

constexpr int kCharacters = 4;
constexpr int kBones = 25;
constexpr float kDelta = 1.0f / 60.0f;

// A root, a torso chain of 8, two arms of 5, two legs of 2 and two eyes.
std::string CharacterJson() {
  std::string bones = R"({"name": "root"})";
  auto bone = [&](const std::string& name, const std::string& parent, float x, float y) {
    bones += R"(, {"name": ")" + name + R"(", "parent": ")" + parent + R"(", "x": )" +
             std::to_string(x) + R"(, "y": )" + std::to_string(y) + "}";
  };
  std::string parent = "root";
  for (int i = 0; i < 8; ++i)
    bone("torso" + std::to_string(i), parent, 0, 0.2f), parent = "torso" + std::to_string(i);
  for (const char* side : {"L", "R"}) {
    std::string p = "torso5";
    for (int i = 0; i < 5; ++i) {
      const std::string n = std::string("arm") + side + std::to_string(i);
      bone(n, p, 0.2f, 0), p = n;
    }
    bone(std::string("leg") + side + "0", "root", 0.1f, 0);
    bone(std::string("leg") + side + "1", std::string("leg") + side + "0", 0, -0.4f);
  }
  bone("eyeL", "torso7", -0.1f, 0.1f);
  bone("eyeR", "torso7", 0.1f, 0.1f);
  auto rotate = [](const std::string& b, float amount) {
    return "\"" + b +
           R"(": {"rotate": [{"time": 0, "value": 0, "curve": "inOutSine"}, {"time": 0.5, "value": )" +
           std::to_string(amount) + R"(}, {"time": 1, "value": 0}]})";
  };
  std::string idle = rotate("torso0", 3) + ", " + rotate("torso3", -2) + ", " + rotate("legL0", 4) +
                     ", " + rotate("legR0", -4);
  std::string talk = rotate("torso6", 5) + ", " + rotate("torso7", -5);
  std::string hold;
  for (int i = 0; i < 5; ++i) hold += (i ? ", " : "") + rotate("armL" + std::to_string(i), 10);
  return R"({"name": "Bench", "bones": [)" + bones + R"(], "animations": {"Idle1": {"bones": {)" +
         idle + R"(}}, "talk": {"bones": {)" + talk + R"(}}, "Ji_bucket": {"bones": {)" + hold +
         "}}}}";
}

void BM_FourCharactersIdleTalkHold(benchmark::State& state) {
  Engine engine;
  SkeletonSystem system;
  auto data = SkeletonData::Parse(CharacterJson(), "Bench");
  if (static_cast<int>(data->bones().size()) != kBones) state.SkipWithError("bone count");
  for (int i = 0; i < kCharacters; ++i) {
    auto& anim = GameObject::Create("character").AddComponent<SkeletonAnimation>();
    anim.skeletonData(data);
    anim.state().SetAnimation(0, "Idle1", true);
    anim.state().SetAnimation(1, "talk", true);
    anim.state().SetAnimation(2, "Ji_bucket", true);
    Bone* eyes[2] = {anim.skeleton().FindBone("eyeL"), anim.skeleton().FindBone("eyeR")};
    anim.updateLocal += [eyes, t = 0.0f](SkeletonAnimation&) mutable {
      t += kDelta;
      for (Bone* e : eyes) e->x(e->x() + 0.02f * std::sin(t * 3));
    };
  }
  for (auto _ : state) system.Update(kDelta);
}
BENCHMARK(BM_FourCharactersIdleTalkHold)->Unit(benchmark::kMicrosecond);

}  // namespace

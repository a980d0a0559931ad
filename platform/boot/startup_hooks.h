// Start-up calls around the first scene of a run.
//
// Layers above the platform register their start-up calls here (explicitly,
// at program start; there is no reflection). `Platform::StartFirstScene` runs
// the "before" calls, loads the first scene, and runs the "after" calls once
// that scene is active and its objects are awake, before their first frame.
// Calls run in registration order; one that throws is logged and the others run.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class StartupHooks {
 public:
  using Call = std::function<void()>;
  static void AddBeforeFirstScene(std::string name, Call call);
  static void AddAfterFirstScene(std::string name, Call call);
  static void Clear();

  static void RunBefore();
  static void RunAfter();

 private:
  struct Entry {
    std::string name;
    Call call;
  };
  static void Run(std::vector<Entry>& list);
  static inline std::vector<Entry> before_;
  static inline std::vector<Entry> after_;
};

}  // namespace platform

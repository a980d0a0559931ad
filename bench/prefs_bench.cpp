// The preferences store on a real file: one Save of ten changed keys (one
// transaction, its fsync included, so wall time is what counts) and opening
// a typical file. The file lives in a fresh folder under $TMPDIR (default
// /tmp): point TMPDIR at the disk you mean to measure, a tmpfs makes fsync
// free.
//
//   prefs_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/prefs/prefs_store.h"

namespace {

using platform::PrefsStore;

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brumo-prefs-bench-XXXXXX");
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  bool ok() const { return !path_.empty(); }
  std::string File() const { return path_ + "/prefs.sqlite"; }

 private:
  std::string path_;
};

// A store shaped like the game's: progress flags, volumes, a few strings.
void Fill(PrefsStore& store) {
  for (int i = 1; i <= 13; ++i) store.SetInt("Game" + std::to_string(i), 1);
  for (const char* group : {"FX", "Voice", "Music"}) {
    store.SetFloat(std::string("keltogroupvolume") + group, 1.0f);
    store.SetInt(std::string("keltogroupmuted") + group, 0);
  }
  store.SetString("UID", "5b0d7a3e-8f1c-4c52-9e0a-2d4f6b8c1e97");
  store.SetInt("CurrentLanguage", 10);
  store.SetFloat("KeltoMainVolume", 1.0f);
}

void BM_PrefsSaveTenChangedKeys(benchmark::State& state) {
  BenchFolder folder;
  PrefsStore store;
  if (!folder.ok() || !store.Open(folder.File())) return state.SkipWithError("no store");
  Fill(store);
  store.Save();

  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 1; i <= 4; ++i) store.SetInt("Game" + std::to_string(i), round + i);
    for (const char* group : {"FX", "Voice", "Music"})
      store.SetFloat(std::string("keltogroupvolume") + group, static_cast<float>(round % 100));
    store.SetString("UID", std::to_string(round));
    store.SetInt("CurrentLanguage", round);
    store.SetFloat("KeltoMainVolume", static_cast<float>(round % 7));
    if (!store.Save()) return state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_PrefsSaveTenChangedKeys)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Nothing changed: the frame-time cost of a save requested for nothing.
void BM_PrefsSaveNothingChanged(benchmark::State& state) {
  BenchFolder folder;
  PrefsStore store;
  if (!folder.ok() || !store.Open(folder.File())) return state.SkipWithError("no store");
  Fill(store);
  store.Save();
  for (auto _ : state) benchmark::DoNotOptimize(store.Save());
}
BENCHMARK(BM_PrefsSaveNothingChanged);

// Start-up: open, check and load a file of the game's size.
void BM_PrefsOpen(benchmark::State& state) {
  BenchFolder folder;
  {
    PrefsStore store;
    if (!folder.ok() || !store.Open(folder.File())) return state.SkipWithError("no store");
    Fill(store);
    store.Save();
  }
  PrefsStore store;
  for (auto _ : state) {
    if (!store.Open(folder.File())) return state.SkipWithError("open failed");
    store.Close();
  }
}
BENCHMARK(BM_PrefsOpen)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

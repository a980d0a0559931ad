/*
 * Works through the loader's waiting loadables one at a time. MoveNext picks the first unfinished
 * entry and yields HandleLoadable as a nested routine, which steps the loadable's own routine and
 * passes its progress and byte text to UpdateProgress and HandleMessage. The handler holds a plain
 * pointer to the LoadResources that yielded it, so that object must outlive the handler.
 */
#include "scenes/load_resources.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/kelto_debug.h"
#include "platform/loop/time.h"
#include "scenes/scene_links.h"
#include "scenes/scene_loader_base.h"

namespace Kelto::SceneManagement {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::SceneLoader;
constexpr size_t kStackCapacity = 5;

}  // namespace

LoadResources::LoadResources() {
  loading_message =
      SceneLinks::Get().CurrentLanguage() == Language::Russian ? kMessageRussian : kMessageEnglish;
  KeltoDebugExtensions::Log(kChannel, "Load resources for scene count: " +
                                          std::to_string(SceneLoaderBase::loadables().size()));
}

bool LoadResources::MoveNext() {
  // False here means the previous pass found nothing to handle. Finishing therefore takes two
  // calls: one that finds no work and yields a plain wait, then this one.
  if (!continueLoad) {
    if (service_mes) {
      service_mes = false;
      SceneLinks::Get().HideServiceMessage();
    }
    SceneLoaderBase::ClearLoadables();
    KeltoDebugExtensions::Log(kChannel, "Load resources for scene done!");
    return false;
  }
  continueLoad = false;
  // The walk takes a snapshot: handlers may add or remove loadables.
  const auto& list = SceneLoaderBase::loadables();
  const std::vector<std::shared_ptr<ILoadable>> entries(list.begin(), list.end());
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i]->isDone()) continue;
    if (std::find(failed_.begin(), failed_.end(), entries[i]) != failed_.end()) continue;
    continueLoad = true;
    // Entries before i are done or failed, and both count as finished: i = 1 of 4 gives 0.25.
    done_percent = static_cast<float>(i) / static_cast<float>(entries.size());
    // After the nested handler completes this routine resumes and yields
    // once more (the next frame) before the next pass.
    current_ = platform::Wait(HandleLoadable(entries[i], this));
    return true;
  }
  current_ = platform::Wait();
  return true;
}

void LoadResources::UpdateProgress(float progress) {
  const size_t count = SceneLoaderBase::loadables().size();
  // With done_percent 0.25, progress 0.5 and four loadables the goal is 0.375. From 0.36 a step of
  // 0.02 would pass it, so load_percent stops at 0.375.
  const float goal = done_percent + (count ? progress / static_cast<float>(count) : progress);
  const float step = platform::Time::deltaTime();
  if (load_percent < goal) {
    load_percent = load_percent + step >= goal ? goal : load_percent + step;
  } else {
    load_percent = load_percent - step <= goal ? goal : load_percent - step;
  }
  SceneLoaderBase::ChangeLoadProgress(load_percent);
}

void LoadResources::HandleMessage(const std::string& progress_text) {
  SceneLinks& links = SceneLinks::Get();
  if (!progress_text.empty()) {
    // Stays false when the call answers false; the window is then asked for again at the next
    // text.
    if (!service_mes) service_mes = links.ShowServiceMessage(loading_message);
    links.SetServiceMessageText(progress_text + loading_message);
  } else if (service_mes) {
    service_mes = false;
    links.HideServiceMessage();
  }
}

platform::Routine LoadResources::HandleLoadable(std::shared_ptr<ILoadable> loadable,
                                                LoadResources* loader) {
  KeltoDebugExtensions::Log(kChannel, "Load resources for scene: " + loadable->identifier());
  std::vector<std::shared_ptr<platform::IEnumerator>> stack;
  stack.reserve(kStackCapacity);
  std::shared_ptr<platform::IEnumerator> own;
  try {
    own = loadable->GetEnumerator();
  } catch (const std::exception& e) {
    KeltoDebugExtensions::Exception(kChannel, "Loadable", e);
    loader->failed_.push_back(loadable);
  }
  if (!own) {
    co_yield platform::WaitForEndOfFrame{};
    co_return;
  }
  stack.push_back(std::move(own));
  while (!stack.empty()) {
    std::shared_ptr<platform::IEnumerator> top = stack.back();
    bool more = false;
    try {
      more = top->MoveNext();
    } catch (const std::exception& e) {
      KeltoDebugExtensions::Exception(kChannel, "Loadable", e);
      loader->failed_.push_back(loadable);
      // Only the routine that threw is dropped. One that yielded it resumes on the next turn of
      // the loop, while the entry in failed_ keeps later passes away from this loadable.
      stack.pop_back();
      continue;
    }
    if (!more) {
      stack.pop_back();
      continue;
    }
    loader->UpdateProgress(loadable->progress());
    const platform::Wait wait = top->Current();
    if (wait.kind() == platform::Wait::Kind::Nested) {
      stack.push_back(wait.nested());
      continue;
    }
    co_yield wait;
    loader->HandleMessage(loadable->GetProgressBytesString());
  }
  co_yield platform::WaitForEndOfFrame{};
}

}  // namespace Kelto::SceneManagement

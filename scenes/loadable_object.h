// The reusable base of loadables: work that must be finished before the
// player sees a scene (a text table read or downloaded, a pending update).
//
// Registration modes (each returns the object; none does anything once the
// object is done, and the first two log an error then):
//   LoadForNextScene()        the next transition runs the work
//   LoadAsync()               the work starts now on the persistent runner
//   LoadOnZeroScene()         in "InitScene" the first transition runs it;
//                             elsewhere it starts now and the next
//                             transition waits for it
//   SetNecessaryFor(scenes)   the first transition to one of `scenes` (any
//                             scene when empty) runs it; until then the
//                             object waits in the offer registry
//   ClearNecessaryAll()       drops every registration and the scene list
//
// The work is GetInstruction()'s routine, run once by the default loader;
// whoever asks later (a second transition, the loader after LoadAsync)
// waits for that run. A run that throws leaves the object not started, so
// the next transition starts the work again rather than waiting for a run
// that is gone.
//
// Ownership: objects are shared (std::make_shared): the loader's lists and
// a running loader hold them. Registering an object that no shared_ptr owns
// throws std::runtime_error. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/routine/enumerator.h"
#include "platform/routine/wait.h"
#include "scenes/loadable.h"
#include "scenes/scene_offer.h"

namespace Kelto::SceneManagement {

class LoadableObject : public ILoadable,
                       public ISceneOffer,
                       public std::enable_shared_from_this<LoadableObject> {
 public:
  static constexpr uint8_t modeNotLoad = 0;
  static constexpr uint8_t modeLoadAsync = 1;
  static constexpr uint8_t modeLoadForNextScene = 2;
  // As an offer: asked after the scene offers of higher priority.
  static constexpr int32_t offer_priority = 40;

  class LoadableEnumerator;
  class WaitUntilDone;

  explicit LoadableObject(std::string identifier);
  ~LoadableObject() override;

  // ILoadable.
  std::string identifier() override { return identifier_; }
  bool isDone() override { return isDone_; }
  // Empty while content_length is 0, else "1.5/3 Mb".
  std::string GetProgressBytesString() override;
  // What the loader runs: the default loader when the work has not started,
  // else a wait for the running work. loadMode becomes modeLoadForNextScene.
  std::shared_ptr<platform::IEnumerator> GetEnumerator() override;

  // ISceneOffer: the object waiting for a transition to a scene it is
  // needed before. Never empty, valid while not done and a scene list is
  // set; TryShow only registers the work for the transition, always Skipped.
  bool IsEmpty() override { return false; }
  bool IsValid() override;
  int32_t priority() override { return offer_priority; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  std::vector<std::string> ScenesList() override;
  std::string OfferScene() override { return {}; }

  // 0 to 1.
  float progress() override = 0;
  // The routine that does the work; null for none (done at once).
  virtual std::shared_ptr<platform::IEnumerator> GetInstruction() = 0;
  // Marks the object done.
  void Dispose() override;

  uint8_t loadMode() const { return loadMode_; }
  bool loadPrepared() const { return loadPrepared_; }
  // None: never set; empty: any scene.
  const std::optional<std::vector<std::string>>& dependent_scenes() const {
    return dependent_scenes_;
  }
  // Bytes of the download; 0 when unknown or nothing is downloaded.
  int64_t content_length() const { return content_length_; }

  LoadableObject& LoadForNextScene();
  LoadableObject& Preload() { return LoadForNextScene(); }
  LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
  LoadableObject& LoadAsync();
  LoadableObject& LoadOnZeroScene();
  LoadableObject& SetNecessaryFor(std::vector<std::string> necessary_for_scenes);
  LoadableObject& ClearNecessaryAll();

  // A well-formed absolute "https" address.
  bool IsValidURL() const;
  static bool IsValidURL(const std::string& address);

  // "current/total unit" in the largest unit of 1024 below total (b, Kb, Mb,
  // Gb), each number rounded to two decimals in its shortest form.
  static std::string BytesToString(double current, double total);

 protected:
  void isDone(bool done) { isDone_ = done; }
  void content_length(int64_t bytes) { content_length_ = bytes; }
  // A derived loader may drop a run it abandoned: the default loader then
  // does not mark the object done at the run's end.
  void loadPrepared(bool prepared) { loadPrepared_ = prepared; }
  void identifier(std::string value) { identifier_ = std::move(value); }

  std::shared_ptr<LoadableObject> self();

 private:
  class DefaultLoader;

  void Register();
  void RemoveFromOffers();

  std::string identifier_;
  bool isDone_ = false;
  uint8_t loadMode_ = modeNotLoad;
  bool loadPrepared_ = false;
  std::optional<std::vector<std::string>> dependent_scenes_;
  int64_t content_length_ = 0;
};

// A loadable made of any routine; its progress is a looping value (game
// time x 0.3, mod 1) for routines that cannot tell theirs. The routine runs
// once.
class LoadableObject::LoadableEnumerator : public LoadableObject {
 public:
  LoadableEnumerator(std::shared_ptr<platform::IEnumerator> routine, std::string identifier);

  float progress() override;
  std::shared_ptr<platform::IEnumerator> GetInstruction() override;

 private:
  std::shared_ptr<platform::IEnumerator> routine_;
};

// Waits frame by frame until a loadable is done. Holds the loadable.
class LoadableObject::WaitUntilDone : public platform::IEnumerator {
 public:
  explicit WaitUntilDone(std::shared_ptr<ILoadable> loadable) : loadable_(std::move(loadable)) {}
  bool MoveNext() override { return loadable_ && !loadable_->isDone(); }
  const platform::Wait& Current() const override { return current_; }

 private:
  std::shared_ptr<ILoadable> loadable_;
  platform::Wait current_;
};

}  // namespace Kelto::SceneManagement

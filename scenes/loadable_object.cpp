/*
 * Runs a piece of work at most once at a time and lets scene transitions wait for it. The work
 * comes from GetInstruction and is stepped by DefaultLoader, started either by the loader through
 * GetEnumerator or in the background by LoadAsync. loadPrepared_ marks work that has begun and
 * isDone_ work that has ended; the other methods choose by these two flags. As an offer, the
 * object uses TryShow to register itself for the scenes that need it. Most operations need shared
 * ownership, since self() throws without it.
 */
#include "scenes/loadable_object.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "core/coroutine_handler.h"
#include "core/kelto_debug.h"
#include "platform/loop/time.h"
#include "scenes/scene_loader_base.h"

namespace Kelto::SceneManagement {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::SceneLoader;
constexpr size_t kStackCapacity = 5;

bool Contains(const std::vector<std::string>& scenes, const std::string& scene) {
  return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

// Shortest decimal form with at most two decimals ("1.5", "3", "0.25").
std::string TwoDecimals(double value) {
  double rounded = std::round(value * 100.0) / 100.0;
  // A value such as -0.001 rounds to negative zero, which would print with a minus sign; it
  // compares equal to 0 and is replaced.
  if (rounded == 0) rounded = 0;  // no "-0"
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
  std::string text = buffer;
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    // "3.00" has become "3." by now, so the point goes too; "1.50" has stopped at "1.5".
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

bool IsHostChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' ||
         c == '~' || c == '%';
}

}  // namespace

// Runs the work once and marks the object done at its end. It steps the
// work's nested routines itself rather than yielding them to its runner: a
// runner that logs and drops a failing nested routine would resume this one
// as if the work had finished, and the object would read as done.
class LoadableObject::DefaultLoader : public platform::IEnumerator {
 public:
  // The shared pointer keeps the object alive for as long as its routine exists.
  explicit DefaultLoader(std::shared_ptr<LoadableObject> owner) : owner_(std::move(owner)) {}

  bool MoveNext() override {
    if (finished_) return false;
    if (!begun_) {
      begun_ = true;
      owner_->isDone_ = false;
      // From here GetEnumerator hands out a WaitUntilDone instead of a second loader, and
      // LoadAsync does nothing.
      owner_->loadPrepared_ = true;
      try {
        // Without an instruction the stack stays empty, and the object is marked done within this
        // first step.
        if (auto work = owner_->GetInstruction()) stack_.push_back(std::move(work));
      } catch (...) {
        Fail();
        throw;
      }
      stack_.reserve(kStackCapacity);
    }
    while (!stack_.empty()) {
      // A copy, not a reference into stack_: the push below may reallocate the vector while `wait`
      // still refers to this routine's member.
      std::shared_ptr<platform::IEnumerator> top = stack_.back();
      bool more = false;
      try {
        more = top->MoveNext();
      } catch (...) {
        Fail();
        throw;
      }
      if (!more) {
        stack_.pop_back();
        continue;
      }
      const platform::Wait& wait = top->Current();
      if (wait.kind() == platform::Wait::Kind::Nested) {
        stack_.push_back(wait.nested());
        continue;
      }
      current_ = wait;
      return true;
    }
    finished_ = true;
    if (owner_->loadPrepared_) owner_->isDone_ = true;
    return false;
  }
  const platform::Wait& Current() const override { return current_; }

 private:
  // Clearing loadPrepared_ lets a later GetEnumerator or LoadAsync start a new loader. isDone_ is
  // not set, so failed work does not read as finished.
  void Fail() {
    finished_ = true;
    stack_.clear();
    owner_->loadPrepared_ = false;
  }

  std::shared_ptr<LoadableObject> owner_;
  std::vector<std::shared_ptr<platform::IEnumerator>> stack_;
  platform::Wait current_;
  bool begun_ = false;
  bool finished_ = false;
};

LoadableObject::LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

LoadableObject::~LoadableObject() = default;

std::shared_ptr<LoadableObject> LoadableObject::self() {
  std::shared_ptr<LoadableObject> me = weak_from_this().lock();
  if (!me)
    throw std::runtime_error("LoadableObject " + identifier_ + " is not owned by a shared_ptr");
  return me;
}

std::string LoadableObject::GetProgressBytesString() {
  if (content_length_ == 0) return {};
  const double total = static_cast<double>(content_length_);
  // A progress of 0.5 with a length of 3145728 gives "1.5/3 Mb".
  return BytesToString(static_cast<double>(progress()) * total, total);
}

std::shared_ptr<platform::IEnumerator> LoadableObject::GetEnumerator() {
  // Set even when LoadAsync began the work, because a transition now waits for it.
  loadMode_ = modeLoadForNextScene;
  if (!loadPrepared_) return std::make_shared<DefaultLoader>(self());
  return std::make_shared<WaitUntilDone>(self());
}

bool LoadableObject::IsValid() {
  return !isDone_ && dependent_scenes_.has_value();
}

// Never takes up the transition itself: the useful effect is Register, and the answer is Skipped
// in every case. A missing or empty list matches any target, but reloading the current scene
// registers nothing.
OfferReply LoadableObject::TryShow(const std::string& current_scene,
                                   const std::string& target_scene) {
  if (target_scene != current_scene) {
    const bool any = !dependent_scenes_ || dependent_scenes_->empty();
    if (any || Contains(*dependent_scenes_, target_scene)) Register();
  }
  return OfferReply::Skipped;
}

std::vector<std::string> LoadableObject::ScenesList() {
  return dependent_scenes_.value_or(std::vector<std::string>{});
}

void LoadableObject::Dispose() {
  isDone_ = true;
}

void LoadableObject::Register() {
  std::shared_ptr<LoadableObject> me = self();
  // Registered once per list: a second entry would count twice in the
  // loader's progress.
  const auto& list = SceneLoaderBase::loadables();
  for (const auto& entry : list) {
    // Both sides are compared as ILoadable pointers, because a base subobject's address can differ
    // from the object's own.
    if (entry.get() == static_cast<ILoadable*>(me.get())) return;
  }
  SceneLoaderBase::AddLoadable(me);
}

void LoadableObject::RemoveFromOffers() {
  const auto* offers = SceneLoaderBase::offers();
  // Null means there is no offer registry to remove from.
  if (!offers) return;
  std::shared_ptr<LoadableObject> me = self();
  const auto it = std::find_if(offers->begin(), offers->end(), [&](const auto& o) {
    return o.get() == static_cast<ISceneOffer*>(me.get());
  });
  if (it != offers->end()) SceneLoaderBase::RemoveOffer(*it);
}

LoadableObject& LoadableObject::LoadForNextScene() {
  if (isDone_) {
    KeltoDebugExtensions::Error(
        kChannel, "LoadableObject already loaded, but you try call LoadForNextScene().");
    return *this;
  }
  Register();
  return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
  if (isDone_ || loadPrepared_) return *this;
  loadMode_ = modeLoadAsync;
  // The first step runs inside Start, so loadPrepared is set on return.
  CoroutineHandler::Start(std::make_unique<DefaultLoader>(self()));
  return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
  if (isDone_) {
    KeltoDebugExtensions::Error(
        kChannel, "LoadableObject already loaded, but you try call LoadOnZeroScene().");
    return *this;
  }
  // On the zero scene the work is not started here; it is only registered, and begins when the
  // loader asks for the routine.
  if (!loadPrepared_ && SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene)
    LoadAsync();
  // Work that finished within LoadAsync's first step is done: nothing to wait for.
  if (!isDone_) Register();
  return *this;
}

// During a level load whose target needs the object, it is registered at once. Otherwise the first
// list makes it an offer, and later calls just replace the list. With {"B"} while "A" is loading,
// it waits as an offer until TryShow sees target "B".
LoadableObject& LoadableObject::SetNecessaryFor(std::vector<std::string> necessary_for_scenes) {
  if (isDone_) return *this;
  // Read before the assignment below, which would make it true every time; it prevents a second
  // AddOffer.
  const bool had_list = dependent_scenes_.has_value();
  if (SceneLoaderBase::IsLoadingLevel() &&
      (necessary_for_scenes.empty() ||
       Contains(necessary_for_scenes, SceneLoaderBase::GetTargetSceneName()))) {
    Register();
    if (had_list) RemoveFromOffers();
  } else if (!had_list) {
    SceneLoaderBase::AddOffer(self());
  }
  dependent_scenes_ = std::move(necessary_for_scenes);
  return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
  RemoveFromOffers();
  // Unregistered, not disposed: the object may be registered again.
  SceneLoaderBase::UnregisterLoadable(self());
  // Without a list IsValid answers false, and the next SetNecessaryFor can add the offer again.
  dependent_scenes_.reset();
  return *this;
}

bool LoadableObject::IsValidURL() const {
  return IsValidURL(identifier_);
}

// Checks the form of the text only and contacts nothing. The scheme may be in either case, and at
// least one character must follow it.
bool LoadableObject::IsValidURL(const std::string& address) {
  constexpr std::string_view scheme = "https://";
  if (address.size() <= scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
  }
  for (unsigned char c : address) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  const size_t start = scheme.size();
  size_t end = address.find_first_of("/?#", start);
  if (end == std::string::npos) end = address.size();
  std::string authority = address.substr(start, end - start);
  // Drops user information up to the last '@': "u@host:8443/a" is first cut to "u@host:8443", then
  // to "host:8443", which splits into "host" and ":8443".
  if (const size_t at = authority.rfind('@'); at != std::string::npos)
    authority = authority.substr(at + 1);
  std::string host = authority;
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    // The closing bracket at index 1 would mean an empty host, "[]".
    if (close == std::string::npos || close < 2) return false;
    for (size_t i = 1; i < close; ++i) {
      const char c = authority[i];
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
    }
    host = authority.substr(1, close - 1);
    authority = authority.substr(close + 1);
    if (!authority.empty() && authority.front() != ':') return false;
  } else {
    // Splits at the first colon, so in "host:1:2" the port text is "1:2" and fails the digit test.
    const size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    authority = colon == std::string::npos ? std::string() : authority.substr(colon);
    if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostChar)) return false;
    if (host.front() == '.' || host.front() == '-') return false;
  }
  if (!authority.empty()) {  // ":port"
    const std::string port = authority.substr(1);
    // The limit of five digits also keeps std::stoi from overflowing. "65535" passes, while
    // "65536" and a bare colon are rejected.
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
      return false;
    if (std::stoi(port) > 65535) return false;
  }
  return true;
}

// The total alone picks the unit, so both numbers share it: 1536 of 3072 has p = 1024 and gives
// "1.5/3 Kb".
std::string LoadableObject::BytesToString(double current, double total) {
  int k = 0;
  double p = 1;
  while (k < 8 && total >= p * 1024.0) {
    p *= 1024.0;
    ++k;
  }
  const char* unit = k == 1 ? "Kb" : k == 2 ? "Mb" : k == 3 ? "Gb" : "b";
  return TwoDecimals(current / p) + "/" + TwoDecimals(total / p) + " " + unit;
}

// LoadableEnumerator.

LoadableObject::LoadableEnumerator::LoadableEnumerator(
    std::shared_ptr<platform::IEnumerator> routine, std::string identifier)
    : LoadableObject(std::move(identifier)), routine_(std::move(routine)) {}

float LoadableObject::LoadableEnumerator::progress() {
  // A routine reports no progress of its own, so this cycles with time, about every 3.3 seconds:
  // at 5 seconds, 1.5 wraps to 0.5.
  return std::fmod(platform::Time::time() * 0.3f, 1.0f);
}

std::shared_ptr<platform::IEnumerator> LoadableObject::LoadableEnumerator::GetInstruction() {
  // The same routine object on every call, so a second loader would continue it rather than start
  // it afresh.
  return routine_;
}

}  // namespace Kelto::SceneManagement

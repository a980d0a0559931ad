// Utils: the framework's generic helpers (stateless unless noted).
//
// Random choices use the engine's seeded random numbers (platform::Random),
// so a seed replays a run. Enum helpers (`GetRandomEnum`, `ToEnum`, `Add`)
// work on enums that offer, found by argument-dependent lookup,
// `ToString(E)` and `EnumValues(E{})` (a range of every member).
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/action.h"
#include "core/argument_error.h"
#include "platform/base/math.h"
#include "platform/base/random.h"
#include "platform/device/device_profile.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/routine/routine.h"

namespace platform {
class Animator;
class CanvasGroup;
}  // namespace platform

namespace Kelto {

class Utils {
 public:
  // Run time answers of the editor bridge.
  static constexpr bool isEditor = false;
  static platform::RuntimePlatform GetTargetPlatform();
  static std::string GetApplicationBundle(platform::RuntimePlatform platform);

  static bool RandomBool() { return platform::Random::value() > 0.5f; }

  // The list must not be empty.
  template <class T>
  static const T& GetRandomElement(const std::vector<T>& list) {
    return list[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
  }
  // From a random start, cyclically, the first index whose element satisfies
  // `predicate`; the start index when none does (callers must check).
  template <class T, class Pred>
  static int GetRandomIndex(const std::vector<T>* list, Pred&& predicate) {
    if (!list || list->empty()) throw ArgumentError("Get Random Element from empty list");
    const int count = static_cast<int>(list->size());
    const int start = platform::Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
      const int index = (start + i) % count;
      if (predicate((*list)[static_cast<size_t>(index)])) return index;
    }
    return start;
  }
  template <class T, class Pred>
  static int GetRandomIndex(const std::vector<T>& list, Pred&& predicate) {
    return GetRandomIndex(&list, std::forward<Pred>(predicate));
  }
  template <class T, class Pred>
  requires std::is_invocable_r_v<bool, Pred&, const T&>
  static const T& GetRandomElement(const std::vector<T>& list, Pred&& predicate) {
    return list[static_cast<size_t>(GetRandomIndex(&list, std::forward<Pred>(predicate)))];
  }
  // Over the children of `container`: from a random child, cyclically, the
  // first non-empty (truthy) result of `predicate(child)`; empty when there
  // are no children or none answers.
  template <class Pred>
  static auto GetRandomElement(const platform::Transform& container, Pred&& predicate)
      -> std::decay_t<std::invoke_result_t<Pred&, platform::Transform&>> {
    using R = std::decay_t<std::invoke_result_t<Pred&, platform::Transform&>>;
    const int count = container.childCount();
    if (count == 0) return R{};
    const int start = platform::Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
      R r = predicate(container.GetChild((start + i) % count));
      if (r) return r;
    }
    return R{};
  }

  template <class E>
  static E GetRandomEnum() {
    const auto& values = EnumValues(E{});
    const int count = static_cast<int>(std::size(values));
    return *(std::begin(values) + platform::Random::Range(0, count));
  }

  // Fisher–Yates from the end, in place.
  template <class T>
  static void ShuffleThis(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
      const int k = platform::Random::Range(0, n);
      std::swap(list[static_cast<size_t>(n - 1)], list[static_cast<size_t>(k)]);
    }
  }
  // Shuffles `list` (or a copy of it when `create_copy`) and returns it.
  template <class T>
  static std::vector<T> Shuffle(std::vector<T>& list, bool create_copy) {
    if (!create_copy) {
      ShuffleThis(list);
      return list;
    }
    std::vector<T> copy = list;
    ShuffleThis(copy);
    return copy;
  }

  template <class T>
  static std::vector<T> CopyArray(const std::vector<T>& array) {
    return array;
  }
  template <class C>
  static std::vector<typename C::value_type> CopyList(const C& collection) {
    return {std::begin(collection), std::end(collection)};
  }
  template <class T>
  static std::vector<T> CopyAndAddToEnd(const std::vector<T>* array, T element) {
    std::vector<T> out = array ? *array : std::vector<T>{};
    out.push_back(std::move(element));
    return out;
  }
  template <class T>
  static std::vector<T> CopyAndAddToEnd(const std::vector<T>& array, T element) {
    return CopyAndAddToEnd(&array, std::move(element));
  }
  // An index outside the array gives a plain copy.
  template <class T>
  static std::vector<T> CopyAndRemoveAt(const std::vector<T>& array, int index) {
    std::vector<T> out = array;
    if (index >= 0 && index < static_cast<int>(out.size())) out.erase(out.begin() + index);
    return out;
  }

  // Case-insensitive member name; `defaultValue` on any failure.
  template <class E>
  static E ToEnum(std::string_view value, E defaultValue) {
    for (E e : EnumValues(E{})) {
      if (EqualsIgnoreCase(ToString(e), value)) return e;
    }
    return defaultValue;
  }
  // Adds the member name of `value` to a set of strings.
  template <class Set, class E>
  static void Add(Set& list, E value) {
    list.insert(std::string(ToString(value)));
  }

  // "Length = <n>\n" then "<i>:\t<item>\n" per item.
  template <class C>
  static std::string ConvertToString(const C& list) {
    std::ostringstream out;
    out << "Length = " << std::size(list) << '\n' << EnumerableToString(list);
    return out.str();
  }
  // "<i>:\t<item>\n" per item; pairs print as "<key>:\t<value>\n".
  template <class C>
  static std::string EnumerableToString(const C& collection) {
    std::ostringstream out;
    size_t i = 0;
    for (const auto& item : collection) {
      if constexpr (IsPair<std::decay_t<decltype(item)>>::value) {
        out << item.first << ":\t" << item.second << '\n';
      } else {
        out << i << ":\t" << item << '\n';
      }
      ++i;
    }
    return out.str();
  }

  // The stored "UID", or a new random GUID (36 characters, hyphenated)
  // stored under "UID" with the preferences saved on the next frame.
  static std::string GetUID();
  // A version-4 GUID from the system's entropy.
  static std::string NewGuid();
  // Lower-case hex MD5 of the UTF-8 bytes.
  static std::string Md5Sum(std::string_view text);

  // Local time as 100 ns ticks since 0001-01-01 (the platform date's 64-bit
  // value), stored in decimal; preferences saved on the next frame.
  static void SetCurrentTimeToPref(std::string_view prefKey);
  static bool HasTimePassed(std::string_view prefKey, int days, bool defVal);
  static bool HasTimePassed(std::string_view prefKey, int64_t delay_ticks, bool defVal);
  static constexpr int64_t kTicksPerDay = 864000000000LL;
  // The clock behind the two above; tests may replace it (null restores it).
  static int64_t NowTicks();
  static void SetClock(std::function<int64_t()> clock);

  // 0 and an error line when the animator has no such clip.
  static float GetClipLength(const platform::Animator& animator, std::string_view clipName);

  // A frame routine fading `group`'s alpha to `target` in `duration` seconds
  // of unscaled time (see utils.cpp). The group must outlive it or the
  // routine's owner must end with it; a destroyed group ends the routine.
  static platform::Routine FadeAction(platform::CanvasGroup& group, float target, float duration,
                                      Action callback = nullptr, bool toggle_object = true);

  static float CalcMultiplier(float current, float target, float duration);
  static float CalcMultiplier(platform::Vec3 current, platform::Vec3 target, float duration);
  static float GetAspectDelta(float min_aspect, float max_aspect);

  // Removes every "&#...;" numeric character reference.
  static std::string UnencodeHtml(std::string_view text);

  // Logs a CatchedException(prefix, e).
  static void LogException(const std::exception& e, std::string_view prefix = {});
  static void LogException(std::exception_ptr e, std::string_view prefix = {});

  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

 private:
  template <class T>
  struct IsPair : std::false_type {};
  template <class A, class B>
  struct IsPair<std::pair<A, B>> : std::true_type {};
};

}  // namespace Kelto

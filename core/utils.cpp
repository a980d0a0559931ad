/*
 * Supplies the non-template half of the generic helpers: text digests and identifiers, time stamps
 * kept in preferences, fades, and small numeric and string functions. Time flows through one
 * place: NowTicks asks a replaceable clock or else the system, SetCurrentTimeToPref stores the
 * answer as decimal text, and HasTimePassed parses that text and compares it with a new reading.
 * Functions that write preferences then ask NextFrameCall to save them. Apart from the clock, the
 * code keeps no state in memory between calls.
 */
#include "core/utils.h"

#include <sys/random.h>

#include <array>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "core/catched_exception.h"
#include "core/next_frame_call.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/loop/time.h"
#include "platform/prefs/prefs.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"

namespace Kelto {
namespace {

// MD5 after RFC 1321, kept here so the program needs no crypto library for
// the one digest it takes (comparing texts in fixed time, storing none).
std::array<uint8_t, 16> Md5(std::string_view text) {
  // Per-step shift amounts, four per round.
  static constexpr uint8_t kShift[64] = {
      7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,  //
      5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,  //
      4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,  //
      6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
  // floor(abs(sin(i + 1)) * 2^32).
  static constexpr uint32_t kSine[64] = {
      0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613,
      0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193,
      0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d,
      0x02441453, 0xd8a1e681, 0xe7d3fbc8, 0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
      0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122,
      0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
      0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244,
      0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
      0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb,
      0xeb86d391};

  // The message, a 0x80 byte, zeros up to 56 mod 64, then the bit length as
  // a little-endian 64-bit number.
  std::string data(text);
  const uint64_t bits = static_cast<uint64_t>(text.size()) * 8;
  data.push_back(static_cast<char>(0x80));
  // Rounds up so that the eight length bytes end exactly on a 64-byte block. A 3-byte text is 4
  // bytes here and grows to 56, one block in all; a 56-byte text is 57 here, too long for one
  // block, and grows to 120, making two.
  data.resize((data.size() + 8 + 63) / 64 * 64 - 8, '\0');
  for (int i = 0; i < 8; ++i) data.push_back(static_cast<char>(bits >> (8 * i)));

  uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  for (size_t block = 0; block < data.size(); block += 64) {
    uint32_t m[16];
    for (int i = 0; i < 16; ++i) {
      const auto* p = reinterpret_cast<const uint8_t*>(data.data() + block + 4 * i);
      // Assembling the word from unsigned bytes makes it little-endian on every host and keeps
      // bytes above 0x7f from being sign-extended.
      m[i] = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
      // f is the round's mixing function and g the message word it uses. Each round visits all 16
      // words in its own order: step 16 takes word 1 (81 mod 16), step 17 word 6 (86 mod 16).
      uint32_t f = 0;
      int g = 0;
      if (i < 16) {
        f = (b & c) | (~b & d);
        g = i;
      } else if (i < 32) {
        f = (d & b) | (~d & c);
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
      }
      const uint32_t next = b + std::rotl(a + f + kSine[i] + m[g], kShift[i]);
      a = d;
      d = c;
      c = b;
      b = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
  }

  std::array<uint8_t, 16> digest;
  // Each state word is written out low byte first, so digest[5] is bits 8 to 15 of state[1].
  for (int i = 0; i < 16; ++i) digest[i] = static_cast<uint8_t>(state[i / 4] >> (8 * (i % 4)));
  return digest;
}

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kUnixEpochTicks = 719162LL * Utils::kTicksPerDay;

// Adds the zone's current offset from UTC, in seconds, to the microseconds since 1970, then
// multiplies by 10 to get 100 ns ticks. An offset of 3 hours is 10800 s and adds 108,000,000,000
// ticks.
int64_t LocalNowTicks() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  const int64_t offset = static_cast<int64_t>(local.tm_gmtoff);
  const int64_t us = duration_cast<microseconds>(now.time_since_epoch()).count();
  return kUnixEpochTicks + (us + offset * 1000000LL) * 10;
}

// An empty function means the system clock. The static lives inside the function, so it is
// constructed on first use whatever the order of static initialisation.
std::function<int64_t()>& Clock() {
  static std::function<int64_t()> clock;
  return clock;
}

bool ParseInt64(const std::string& text, int64_t& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // The whole text must be consumed, so "12x" fails, and errno catches numbers beyond 64 bits. On
  // failure `out` keeps its old value.
  if (errno != 0 || end != text.c_str() + text.size()) return false;
  out = v;
  return true;
}

}  // namespace

platform::RuntimePlatform Utils::GetTargetPlatform() {
  return platform::Device::platform();
}

std::string Utils::GetApplicationBundle(platform::RuntimePlatform) {
  return platform::Device::identifier();
}

std::string Utils::NewGuid() {
  static constexpr char kHex[] = "0123456789abcdef";
  // From the system's entropy, not the game's generator: that one is seeded
  // the same at every headless boot, and every install would share one UID.
  uint8_t bytes[16];
  // getrandom may be interrupted or return fewer bytes than asked, so the loop continues from what
  // is already filled.
  size_t filled = 0;
  while (filled < sizeof bytes) {
    const ssize_t n = getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("no system entropy for a GUID");
    filled += static_cast<size_t>(n);
  }
  // Only the marked bits are replaced, the rest stay random: 0xff becomes 0x4f here and 0xbf in
  // byte 8.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // variant 1
  std::string out;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(kHex[bytes[i] >> 4]);
    out.push_back(kHex[bytes[i] & 0xf]);
  }
  return out;
}

std::string Utils::GetUID() {
  // The key's presence decides, not its content, so an identifier once stored is returned
  // unchanged.
  if (platform::Prefs::HasKey("UID")) return platform::Prefs::GetString("UID");
  std::string uid = NewGuid();
  platform::Prefs::SetString("UID", uid);
  NextFrameCall::SavePrefs();
  return uid;
}

std::string Utils::Md5Sum(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const uint8_t b : Md5(text)) {
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 0xf]);
  }
  return out;
}

int64_t Utils::NowTicks() {
  return Clock() ? Clock()() : LocalNowTicks();
}

void Utils::SetClock(std::function<int64_t()> clock) {
  Clock() = std::move(clock);
}

void Utils::SetCurrentTimeToPref(std::string_view prefKey) {
  platform::Prefs::SetString(prefKey, std::to_string(NowTicks()));
  NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(std::string_view prefKey, int days, bool defVal) {
  // Widening before the multiplication matters, since even one day of ticks overflows an int. The
  // argument's type picks the overload: an int 2 means two days, an int64_t 2 means two ticks.
  return HasTimePassed(prefKey, static_cast<int64_t>(days) * kTicksPerDay, defVal);
}

bool Utils::HasTimePassed(std::string_view prefKey, int64_t delay_ticks, bool defVal) {
  int64_t stored = 0;
  // Text that is not a whole decimal number, the empty string included, gives defVal. The
  // comparison below is strict: with 1000 stored and a delay of 500, tick 1500 is still false and
  // 1501 is true.
  if (!ParseInt64(platform::Prefs::GetString(prefKey), stored)) return defVal;
  return NowTicks() > stored + delay_ticks;
}

float Utils::GetClipLength(const platform::Animator& animator, std::string_view clipName) {
  if (auto length = animator.ClipLength(clipName)) return *length;
  platform::Log::Error("Animator [" + animator.gameObject().name() +
                       "] have no clip with name: " + std::string(clipName));
  return 0;
}

platform::Routine Utils::FadeAction(platform::CanvasGroup& group, float target, float duration,
                                    Action callback, bool toggle_object) {
  // The group can be destroyed while the routine is suspended, so the handle is tested again after
  // each yield and the raw reference is not used further.
  platform::Ref<platform::CanvasGroup> ref(group);
  target = std::clamp(target, 0.0f, 1.0f);
  if (target > 0.99f && toggle_object) ref->gameObject().SetActive(true);
  if (duration <= 0) {
    ref->alpha(target);
  } else {
    // The speed is fixed from the starting distance: 0.25 to 1 in 0.5 s gives 1.5 per second, so a
    // 0.1 s frame moves alpha by 0.15.
    const float speed = std::fabs(target - ref->alpha()) / duration;
    while (ref && ref->alpha() != target) {
      const float step = speed * platform::Time::unscaledDeltaTime();
      const float a = ref->alpha();
      // The last step lands on the target itself instead of overshooting, which lets the exact
      // comparisons end the loop.
      ref->alpha(std::fabs(target - a) <= step ? target : a + (target > a ? step : -step));
      // Leaving before the yield runs the deactivation and callback in the same frame as the final
      // step.
      if (ref->alpha() == target) break;
      co_yield nullptr;
    }
    // For a destroyed group neither the deactivation nor the callback happens.
    if (!ref) co_return;
  }
  if (toggle_object && target < 0.01f) ref->gameObject().SetActive(false);
  if (callback) callback();
}

float Utils::CalcMultiplier(float current, float target, float duration) {
  return duration == 0 ? 0 : std::fabs(target - current) / duration;
}

float Utils::CalcMultiplier(platform::Vec3 current, platform::Vec3 target, float duration) {
  if (duration == 0) return 0;
  const platform::Vec3 d{target.x - current.x, target.y - current.y, target.z - current.z};
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) / duration;
}

float Utils::GetAspectDelta(float min_aspect, float max_aspect) {
  platform::Camera* camera = platform::Camera::main();
  if (!camera) return 0;
  const float lo = std::min(min_aspect, max_aspect);
  const float hi = std::max(min_aspect, max_aspect);
  // Equal or non-positive bounds would divide by zero: no range, no delta.
  if (hi <= 0 || lo >= hi) return 0;
  const float aspect = std::clamp(camera->aspect(), lo, hi);
  // Maps the clamped aspect linearly to 0 at the lower bound and 1 at the upper. With bounds 1.5
  // and 2, an aspect of 1.75 gives (0.875 - 0.75) / 0.25 = 0.5.
  return (aspect / hi - lo / hi) / (1 - lo / hi);
}

std::string Utils::UnencodeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // "a&#39;b" becomes "ab". Named references such as "&amp;" are kept, and so is a "&#" with no
    // semicolon after it.
    if (text.compare(i, 2, "&#") == 0) {
      const size_t end = text.find(';', i + 2);
      if (end != std::string_view::npos) {
        i = end + 1;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

void Utils::LogException(const std::exception& e, std::string_view prefix) {
  CatchedException::Log(prefix, e);
}

void Utils::LogException(std::exception_ptr e, std::string_view prefix) {
  CatchedException::Log(prefix, std::move(e));
}

bool Utils::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values other than EOF, hence the casts to unsigned char.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace Kelto

/*
 * Keeps the parent's figures in the preferences: play time, help and tips per level, best stars
 * per room and the chosen session length. The time of the current session is held in memory only,
 * so it starts at zero with each run. `Session::Reached` joins the two, comparing the running
 * seconds with the stored length.
 */
#include "game/parent/parent_records.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/prefs/prefs.h"

namespace Game::Parent {

namespace {

constexpr std::string_view kPlayTotal = "parent_play_total";
constexpr std::string_view kPlayToday = "parent_play_today";
constexpr std::string_view kPlayDay = "parent_play_day";
constexpr std::string_view kSessionMinutes = "parent_session_minutes";

std::string LevelKey(std::string_view prefix, std::string_view level) {
  std::string key(prefix);
  key += level;
  return key;
}

bool IsChoice(int minutes) {
  const auto& lengths = ParentRecords::kSessionLengths;
  return std::find(lengths.begin(), lengths.end(), minutes) != lengths.end();
}

float session_seconds = 0;

}  // namespace

void ParentRecords::AddPlaySeconds(float seconds, std::string_view day) {
  // Written as a negation so that NaN is refused too; a single NaN or infinity would spoil the
  // stored sums for good.
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  using platform::Prefs;
  Prefs::SetFloat(kPlayTotal, Prefs::GetFloat(kPlayTotal) + seconds);
  // Read before the day is overwritten, or the old count would pass for the new day's. With 300 s
  // stored for yesterday, adding 10 s today leaves 10 s for today, while the total still grows by
  // 10.
  const float today = Prefs::GetString(kPlayDay) == day ? Prefs::GetFloat(kPlayToday) : 0.0f;
  Prefs::SetString(kPlayDay, day);
  Prefs::SetFloat(kPlayToday, today + seconds);
}

float ParentRecords::PlaySecondsTotal() {
  return platform::Prefs::GetFloat(kPlayTotal);
}

float ParentRecords::PlaySecondsToday(std::string_view day) {
  using platform::Prefs;
  return Prefs::GetString(kPlayDay) == day ? Prefs::GetFloat(kPlayToday) : 0.0f;
}

std::string ParentRecords::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Local time, so the day changes at the device's own midnight.
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

void ParentRecords::CountHelperAction(std::string_view level) {
  const std::string key = LevelKey("parent_help_", level);
  platform::Prefs::SetInt(key, platform::Prefs::GetInt(key) + 1);
}

void ParentRecords::CountTip(std::string_view level) {
  const std::string key = LevelKey("parent_tips_", level);
  platform::Prefs::SetInt(key, platform::Prefs::GetInt(key) + 1);
}

int ParentRecords::HelperActions(std::string_view level) {
  return platform::Prefs::GetInt(LevelKey("parent_help_", level));
}

int ParentRecords::Tips(std::string_view level) {
  return platform::Prefs::GetInt(LevelKey("parent_tips_", level));
}

// Room 3 gives "HOScroll3" or "HOStatic3", so equal ids of the two kinds keep separate stars.
std::string ParentRecords::RoomName(bool scroll, int id) {
  return (scroll ? "HOScroll" : "HOStatic") + std::to_string(id);
}

void ParentRecords::RecordStars(std::string_view room, int stars) {
  if (stars < 1 || stars > 3) return;
  const std::string key = LevelKey("parent_stars_", room);
  // Only a better result is stored: after 2 stars, a 1 changes nothing and a 3 replaces it.
  if (stars > platform::Prefs::GetInt(key)) platform::Prefs::SetInt(key, stars);
}

int ParentRecords::Stars(std::string_view room) {
  return platform::Prefs::GetInt(LevelKey("parent_stars_", room));
}

int ParentRecords::SessionMinutes() {
  const int minutes = platform::Prefs::GetInt(kSessionMinutes);
  // A stored number that is not among the offered lengths reads as 0, which `Reached` takes as no
  // limit.
  return IsChoice(minutes) ? minutes : 0;
}

void ParentRecords::SetSessionMinutes(int minutes) {
  if (IsChoice(minutes)) platform::Prefs::SetInt(kSessionMinutes, minutes);
}

void Session::AddSeconds(float seconds) {
  if (seconds > 0 && std::isfinite(seconds)) session_seconds += seconds;
}

float Session::Seconds() {
  return session_seconds;
}

bool Session::Reached() {
  const int minutes = ParentRecords::SessionMinutes();
  // A 15 minute length is reached at 900 s. The length is read afresh at every call, so a change
  // by the parent counts at once.
  return minutes > 0 && session_seconds >= static_cast<float>(minutes) * 60.0f;
}

void Session::Extend() {
  // Grants a whole new session length and leaves the stored play times alone; `GoodbyeManager`
  // notices because `Reached` turns false.
  session_seconds = 0;
}

}  // namespace Game::Parent

// What the parent page reads: play time, where the game acted for the child,
// and the session length a parent chose. Kept in the preferences store with
// the rest of the record, so it survives a kill from the last save on.
//
// Keys:
//   "parent_play_total"       float, seconds of play over every run
//   "parent_play_today"       float, seconds of play on "parent_play_day"
//   "parent_play_day"         string, the local date (YYYY-MM-DD) of that figure
//   "parent_help_<Level>"     int, helper items that acted for the child there
//   "parent_tips_<Level>"     int, tips shown there
//   "parent_session_minutes"  int, 0 (off), 10, 15, 20 or 30
//   "parent_stars_<Room>"     int, the best stars (1 to 3) of a finished room
// <Level> is the level's scene name ("Game1" ... "Game13") or a hidden-object
// room's name (RoomName: "HOScroll1" ... "HOScroll3", "HOStatic1" ...). Writers do not save; the
// caller decides when (play time is saved on a clock, counts with the next-frame save).
//
// `Session` is this run's count towards the session length: seconds of play
// since the run began or since a parent last extended it. It lives in memory
// only, so a restart allows play again.
//
// Main thread only.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Game::Parent {

class ParentRecords {
 public:
  // Adds play time to the total and to today's figure; today's figure starts
  // again from 0 when `day` is not the stored day. Non-positive or non-finite
  // seconds are ignored.
  static void AddPlaySeconds(float seconds, std::string_view day);
  static float PlaySecondsTotal();
  // 0 when the stored day is not `day`.
  static float PlaySecondsToday(std::string_view day);
  // The local date as YYYY-MM-DD.
  static std::string Today();

  static void CountHelperAction(std::string_view level);
  static void CountTip(std::string_view level);
  static int HelperActions(std::string_view level);
  static int Tips(std::string_view level);

  // The name a hidden-object room is recorded under: "HOScroll<id>" for a
  // scrolling wall, "HOStatic<id>" for a static room.
  static std::string RoomName(bool scroll, int id);
  // Keeps the best result of a room; values outside 1 to 3 are ignored.
  static void RecordStars(std::string_view room, int stars);
  // 0 for a room never finished.
  static int Stars(std::string_view room);

  // The choices a parent has, in minutes; 0 is off.
  static constexpr std::array<int, 5> kSessionLengths{0, 10, 15, 20, 30};
  // A stored value that is not a choice reads as off.
  static int SessionMinutes();
  // Values that are not a choice are ignored.
  static void SetSessionMinutes(int minutes);
};

class Session {
 public:
  static void AddSeconds(float seconds);
  static float Seconds();
  // A session length is set and this session's play has reached it.
  static bool Reached();
  // A parent lets play go on: the count starts again from 0.
  static void Extend();
};

}  // namespace Game::Parent

/*
 * Looks up the words of the parent gate and the parent page in one constant table and builds short
 * sentences from them. ParentText does the lookup; GateInstruction and PlayTimeText join its
 * results with digit words or numbers. The language argument is handed down unchanged, and None
 * becomes the current language only where a word is picked. Nothing is cached, so a change of
 * language shows on the next call.
 */
#include "game/parent/parent_texts.h"

#include <array>
#include <cmath>

#include "localization/localization_manager.h"

namespace Game::Parent {
namespace {

using Kelto::Language;

// One row of the table. The views point at string literals, which live for the whole run, so a row
// owns nothing.
struct Entry {
  std::string_view key, english, russian;
};

// Russian addresses the grown-up politely (the formal "you").
constexpr Entry kTexts[] = {
    {"gate_title", "For grown-ups", "Для взрослых"},
    {"gate_tap", "Tap", "Нажмите"},
    {"gate_then", "then", "затем"},
    {"gate_again", "Not quite. Try again.", "Не совсем. Попробуйте ещё раз."},
    {"page_title", "For parents", "Для родителей"},
    {"play_section", "Play time", "Время игры"},
    {"play_today", "Today", "Сегодня"},
    {"play_total", "In total", "Всего"},
    {"time_minutes", "min", "мин"},
    {"time_hours", "h", "ч"},
    {"time_under_minute", "less than a minute", "меньше минуты"},
    {"progress_section", "Progress", "Прогресс"},
    {"levels_finished", "Levels finished", "Пройдено уровней"},
    {"of", "of", "из"},
    {"stars_section", "Hidden-object rooms: stars", "Комнаты с поиском предметов: звёзды"},
    {"not_finished", "not finished yet", "ещё не пройдена"},
    {"stars", "stars", "звёзд"},
    {"help_section", "Where the game helped", "Где игра помогала"},
    {"help_note", "How often a helper acted for the child, and the tips shown",
     "Сколько раз помощник сделал шаг за ребёнка и сколько было подсказок"},
    {"helped", "helper acted", "помощник"},
    {"tips", "tips", "подсказки"},
    {"level", "Level", "Уровень"},
    {"room_scroll_1", "Attic wall", "Стена на чердаке"},
    {"room_scroll_2", "Kitchen wall", "Стена на кухне"},
    {"room_scroll_3", "Playroom wall", "Стена в игровой"},
    {"room_static_1", "Pantry", "Кладовая"},
    {"room_static_2", "Bedroom", "Спальня"},
    {"room_static_3", "Living room", "Гостиная"},
    {"analytics_section", "What the analytics recorded", "Что записала аналитика"},
    {"analytics_none", "Nothing recorded.", "Записей нет."},
    {"analytics_more", "older records not shown", "более старые записи не показаны"},
    {"delete_records", "Delete these records", "Удалить эти записи"},
    {"settings_section", "Settings", "Настройки"},
    {"voice", "Voice", "Голос"},
    {"music", "Music", "Музыка"},
    {"effects", "Effects", "Звуки"},
    {"captions", "Captions", "Субтитры"},
    {"captions_off", "Off", "Выкл."},
    {"captions_on", "On", "Вкл."},
    {"captions_auto", "Automatic", "Авто"},
    {"language", "Language", "Язык"},
    {"session", "Session length", "Длина сеанса"},
    {"session_off", "Off", "Нет"},
    {"session_over", "This session's play time is over.", "Время игры на этот сеанс вышло."},
    {"session_extend", "Let play go on", "Продолжить игру"},
};

// Indexed by the digit itself, so the order matters: slot 7 must hold "seven". The Russian table
// needs the same type and length, since DigitWord picks one of the two through a single reference.
constexpr std::array<std::string_view, 10> kEnglishDigits{"zero", "one", "two",   "three", "four",
                                                          "five", "six", "seven", "eight", "nine"};
constexpr std::array<std::string_view, 10> kRussianDigits{
    "ноль", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"};

Language Resolve(Language lang) {
  return lang == Language::None ? Kelto::Localization::LocalizationManager::GetLanguage() : lang;
}

}  // namespace

std::string ParentText(std::string_view key, Language lang) {
  lang = Resolve(lang);
  // The first row with an equal key wins, so a second row under the same key would never be read.
  // Every language but Russian takes the English column.
  for (const Entry& e : kTexts) {
    if (e.key == key) return std::string(lang == Language::Russian ? e.russian : e.english);
  }
  return std::string(key);
}

std::string DigitWord(int digit, Language lang) {
  // Has to come before the cast below: -1 turned into size_t would index far past the ten words.
  if (digit < 0 || digit > 9) return {};
  const auto& words = Resolve(lang) == Language::Russian ? kRussianDigits : kEnglishDigits;
  return std::string(words[static_cast<size_t>(digit)]);
}

std::string GateInstruction(std::span<const int> digits, Language lang) {
  std::string text = ParentText("gate_tap", lang);
  for (size_t i = 0; i < digits.size(); ++i) {
    // For 7, 2, 9 the English text grows from "Tap seven" to "Tap seven, then two" to "Tap seven,
    // then two, then nine". An empty span leaves just "Tap".
    if (i > 0) text += ", " + ParentText("gate_then", lang);
    text += " " + DigitWord(digits[i], lang);
  }
  return text;
}

std::string PlayTimeText(float seconds, Language lang) {
  // Whole minutes, rounded down: 119 s gives 1. The finite test guards the cast, since converting
  // NaN or infinity to an integer is undefined; those and negative times become 0.
  const long minutes =
      std::isfinite(seconds) && seconds > 0 ? static_cast<long>(std::floor(seconds / 60)) : 0;
  if (minutes < 1) return ParentText("time_under_minute", lang);
  const std::string min = ParentText("time_minutes", lang);
  if (minutes < 60) return std::to_string(minutes) + " " + min;
  std::string text = std::to_string(minutes / 60) + " " + ParentText("time_hours", lang);
  // 3900 s is 65 minutes and gives "1 h 5 min"; 7200 s is 120 minutes, where the remainder is 0
  // and the text stops at "2 h".
  if (minutes % 60) text += " " + std::to_string(minutes % 60) + " " + min;
  return text;
}

}  // namespace Game::Parent

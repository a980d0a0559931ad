/*
 * Drives the parent gate and page the way a person would, reading text off the screen and
 * answering with taps and drags. The gate helpers turn the written instruction into digits and tap
 * them on the pad, right or deliberately wrong. The page helpers scroll a row into view before
 * tapping it. Checks inside the void helpers end only the helper itself, so a caller that depends
 * on the result should test the state afterwards, as the menu helper does with the open gate and
 * page.
 */
#include "tests/game/parent/parent_screens.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace testing_support {
namespace {

// A word's position is its digit, so the order matters in both lists.
const std::vector<std::string> kEnglish = {"zero", "one", "two",   "three", "four",
                                           "five", "six", "seven", "eight", "nine"};
const std::vector<std::string> kRussian = {"ноль", "один",  "два",  "три",    "четыре",
                                           "пять", "шесть", "семь", "восемь", "девять"};

// Commas become spaces so that "three," matches "three"; any other punctuation stays attached to
// its word.
std::vector<std::string> Words(const std::string& text) {
  std::string plain = text;
  for (char& c : plain)
    if (c == ',') c = ' ';
  std::istringstream in(plain);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

int Find(const std::vector<std::string>& words, const std::string& w) {
  for (size_t i = 0; i < words.size(); ++i)
    if (words[i] == w) return static_cast<int>(i);
  return -1;
}

}  // namespace

// "Tap three, then five, then one" splits into six words with the numbers at 1, 3 and 5, giving
// {3, 5, 1}. Matching is exact, capitals included.
std::vector<int> DigitsOfInstruction(const std::string& text, Kelto::Language lang) {
  const bool russian = lang == Kelto::Language::Russian;
  const std::string tap = russian ? "Нажмите" : "Tap";
  const std::string then = russian ? "затем" : "then";
  const auto& numbers = russian ? kRussian : kEnglish;
  const auto words = Words(text);
  // tap D then D then D
  if (words.size() != 6 || words[0] != tap || words[2] != then || words[4] != then) return {};
  std::vector<int> digits;
  for (size_t i : {1u, 3u, 5u}) {
    const int d = Find(numbers, words[i]);
    if (d < 0) return {};
    digits.push_back(d);
  }
  return digits;
}

// A missing object or text comes back as a marker holding the path, so a failed comparison shows
// what was not found.
std::string TextAt(const std::string& path) {
  platform::GameObject* o = StoryWorld::Find(path);
  if (!o) return "<missing " + path + ">";
  auto* t = o->GetComponent<platform::Text>();
  return t ? t->text() : "<no text at " + path + ">";
}

bool GateOpen() {
  return StoryWorld::Find("ParentGate") != nullptr;
}

bool PageOpen() {
  return StoryWorld::Find("ParentPage") != nullptr;
}

void TapDigits(StoryWorld& w, const std::vector<int>& digits) {
  for (int d : digits) w.Tap(std::string(kGate) + "Pad/Digit" + std::to_string(d));
  w.Step(2);
}

void AnswerGate(StoryWorld& w, Kelto::Language lang) {
  const std::string text = TextAt(std::string(kGate) + "Instruction");
  const auto digits = DigitsOfInstruction(text, lang);
  ASSERT_EQ(digits.size(), 3u) << text;
  TapDigits(w, digits);
}

void AnswerGateWrong(StoryWorld& w, Kelto::Language lang) {
  const std::string text = TextAt(std::string(kGate) + "Instruction");
  auto digits = DigitsOfInstruction(text, lang);
  ASSERT_EQ(digits.size(), 3u) << text;
  // The remainder wraps 9 to 0, so each digit is still on the pad and differs from the asked one.
  for (int& d : digits) d = (d + 1) % 10;
  TapDigits(w, digits);
}

void OpenPageFromMenu(StoryWorld& w) {
  w.Tap("Menu Canvas/SafeArea/ParentButton");
  w.Step(2);
  ASSERT_TRUE(GateOpen());
  AnswerGate(w);
  ASSERT_TRUE(PageOpen());
}

// Scrolls until the target's middle lies at least 80 units inside the viewport's top and bottom
// edges. With a viewport from 0 to 1000 the band is 80 to 920 and the middle 500; a target at -300
// is 800 away, the step is capped at 420, and the finger goes from 290 up to 710.
void TapOnPage(StoryWorld& w, const std::string& row, const std::string& child) {
  const std::string path = std::string(kPageRows) + row + (child.empty() ? "" : "/" + child);
  platform::GameObject* viewport = StoryWorld::Find("ParentPage/SafeArea/Viewport");
  ASSERT_NE(viewport, nullptr);
  auto* target = StoryWorld::Find(path);
  ASSERT_NE(target, nullptr) << path;
  const auto view = platform::RectTransform::Of(*viewport).GetWorldCorners();
  const float left = view[0].x + 20;  // the margin: no control there
  // The limit ends the search for a row that never gets into the band.
  for (int i = 0; i < 40; ++i) {
    const auto c = platform::RectTransform::Of(*target).GetWorldCorners();
    const float y = (c[0].y + c[2].y) / 2;
    const float bottom = view[0].y + 80, top = view[2].y - 80;
    if (y >= bottom && y <= top) break;
    const float mid = (view[0].y + view[2].y) / 2;
    // Content moves with the finger: up to bring lower rows in.
    const float step = std::min(std::abs(y - mid), (top - bottom) / 2);
    const float dy = y < mid ? step : -step;
    w.DragScreen({left, mid - dy / 2}, {left, mid + dy / 2}, 12);
    // Gives the scroll time to settle before the target's position is measured again.
    w.StepSeconds(0.6f);
    target = StoryWorld::Find(path);
    ASSERT_NE(target, nullptr) << path;
  }
  w.Tap(path);
  w.Step(2);
}

std::string RowText(const std::string& row, const std::string& child) {
  return TextAt(std::string(kPageRows) + row + "/" + child);
}

}  // namespace testing_support

// A grown-up at the parent gate and on the parent page, by taps on the
// screen: the gate's written instruction is read back into digits with this
// file's own number words, the page's rows are scrolled into view by drags.
#pragma once

#include <string>
#include <vector>

#include "core/language.h"
#include "tests/game/living_room/story_world.h"

namespace testing_support {

inline constexpr const char* kGate = "ParentGate/Body/";
inline constexpr const char* kPageRows = "ParentPage/SafeArea/Viewport/Content/";

// The digits an instruction asks for; empty when a word is not a number word
// of `lang`, or the words are not "tap A, then B, then C".
std::vector<int> DigitsOfInstruction(const std::string& text, Kelto::Language lang);

std::string TextAt(const std::string& path);
bool GateOpen();
bool PageOpen();

// Taps these digits on the open gate.
void TapDigits(StoryWorld& w, const std::vector<int>& digits);
// Reads the open gate's instruction and taps its answer.
void AnswerGate(StoryWorld& w, Kelto::Language lang = Kelto::Language::English);
// A wrong answer to the open gate: every digit one off the asked one.
void AnswerGateWrong(StoryWorld& w, Kelto::Language lang = Kelto::Language::English);
// The menu's parent button, then the right answer: the page is open.
void OpenPageFromMenu(StoryWorld& w);
// Drags the page until the row at `row` (under the page's content) is in
// view, then taps it (or its `child`).
void TapOnPage(StoryWorld& w, const std::string& row, const std::string& child = "");
// The text of a row's child ("Value", "Label").
std::string RowText(const std::string& row, const std::string& child = "Value");

}  // namespace testing_support

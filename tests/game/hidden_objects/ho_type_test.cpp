/*
 * Pins the numeric values and the exact names of the small enums used by the hidden-objects game.
 * Kinds are checked in both directions, from value to name with ToString and back with
 * ParseHOType. A renumbered or renamed entry therefore fails here, before it can upset whatever
 * relies on the old number or text.
 */
#include "game/hidden_objects/ho_type.h"

#include <gtest/gtest.h>

#include "game/hidden_objects/ho_size.h"
#include "game/hidden_objects/level_movement.h"
#include "game/hidden_objects/result_type.h"
#include "game/hidden_objects/scroll_mode.h"
#include "game/hidden_objects/sorting_layer.h"

namespace {

using Game::HOType;

TEST(HOTypeTest, EveryKindHasItsValueAndExactName) {
  struct Case {
    HOType type;
    int value;
    const char* name;
  };
  // The name of kind 9 starts with the bytes D0 A1, the UTF-8 form of U+0421. The escape ends
  // there because the r that follows is not a hex digit.
  const Case cases[] = {
      {HOType::Empty, 0, "Empty"},        {HOType::Key, 1, "Key"},
      {HOType::Lemon, 2, "Lemon"},        {HOType::Apple, 3, "Apple"},
      {HOType::Plane, 4, "Plane"},        {HOType::Banana, 5, "Banana"},
      {HOType::Drum, 6, "Drum"},          {HOType::Bear, 7, "Bear"},
      {HOType::Ship, 8, "Ship"},          {HOType::Сrown, 9, "\xD0\xA1rown"},
      {HOType::Tomato, 10, "Tomato"},     {HOType::Dino, 11, "Dino"},
      {HOType::Kettle, 12, "Kettle"},     {HOType::Rocket, 13, "Rocket"},
      {HOType::Car, 14, "Car"},           {HOType::Horse, 15, "Horse"},
      {HOType::Cucumber, 16, "Cucumber"}, {HOType::Pineapple, 17, "Pineapple"},
      {HOType::Mango, 18, "Mango"},       {HOType::Ball, 19, "Ball"},
      {HOType::Toy, 20, "Toy"},           {HOType::Spaghetti, 21, "Spaghetti"},
  };
  // Ties the table to the enum's count, so raising kHOTypeCount without adding a row here fails
  // the test.
  ASSERT_EQ(std::size(cases), static_cast<size_t>(Game::kHOTypeCount));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int>(c.type), c.value);
    EXPECT_EQ(Game::ToString(c.type), c.name);
    EXPECT_EQ(Game::ParseHOType(c.name), c.type);
  }
}

// The name has 6 bytes, two for the first letter and four for the rest, though it shows five
// letters. The enumerator is spelled with the same Cyrillic letter, so copy it instead of typing
// it.
TEST(HOTypeTest, CrownIsSpelledWithTheCyrillicEsOnly) {
  // U+0421 is two bytes in UTF-8; the Latin spelling names no kind.
  EXPECT_EQ(Game::ToString(HOType::Сrown).size(), 6u);
  EXPECT_EQ(Game::ParseHOType("Crown"), std::nullopt);
  // Parsing is case-sensitive: "Key" is a kind, "key" gives nullopt.
  EXPECT_EQ(Game::ParseHOType("key"), std::nullopt);
}

TEST(HOTypeTest, SmallEnumsKeepTheirValuesAndLayerNames) {
  EXPECT_EQ(static_cast<int>(Game::HOSize::Small), 0);
  EXPECT_EQ(static_cast<int>(Game::HOSize::Medium), 1);
  EXPECT_EQ(static_cast<int>(Game::HOSize::Large), 2);
  EXPECT_EQ(static_cast<int>(Game::ScrollMode::Static), 0);
  EXPECT_EQ(static_cast<int>(Game::ScrollMode::Scroll), 1);
  EXPECT_EQ(static_cast<int>(Game::ResultType::ByTime), 0);
  EXPECT_EQ(static_cast<int>(Game::ResultType::ByCountCollected), 1);
  EXPECT_EQ(static_cast<int>(Game::MovementState::Move), 2);
  EXPECT_EQ(static_cast<int>(Game::MovementState::Stop), 3);
  EXPECT_EQ(static_cast<int>(Game::MoveDirection::Right), 1);

  // The position in this table is the expected value, so the order of the rows matters: Bg is 0
  // and foreground is 4.
  const std::pair<Game::SLayer, const char*> layers[] = {{Game::SLayer::Bg, "Bg"},
                                                         {Game::SLayer::Default, "Default"},
                                                         {Game::SLayer::tower, "tower"},
                                                         {Game::SLayer::UI, "UI"},
                                                         {Game::SLayer::foreground, "foreground"}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(static_cast<int>(layers[i].first), i);
    EXPECT_EQ(Game::ToString(layers[i].first), layers[i].second);
  }
}

}  // namespace

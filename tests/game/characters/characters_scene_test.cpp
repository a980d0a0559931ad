// The "Characters" gallery scene plays its round by itself: walking, a line
// with the mouth moving, the ball taken, carried and put down, without an
// error line.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/build_scenes.h"
#include "content/kit/skeleton_view.h"
#include "game/characters/brumo_character_model.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene.h"
#include "tests/game/characters/character_world.h"

namespace {

using testing_support::CharacterWorld;

TEST(CharactersSceneTest, ARoundWalksTalksTakesAndDropsTheBall) {
  CharacterWorld::Clips clips = CharacterWorld::DefaultClips();
  clips.push_back({"m-1", 1.2f});
  clips.push_back({"n-2", 1.4f});
  CharacterWorld w(clips);
  content::RegisterBuildScenes(w.scenes());
  w.LoadScene("Characters");

  platform::GameObject* family = w.scenes().activeScene()->FindRoot("Family");
  ASSERT_NE(family, nullptr);
  // Gives null for a missing child as well as for a child without the model, so the checks below
  // fail by name instead of dereferencing null.
  auto find = [&](const std::string& name) -> Game::Characters::BrumoFamilyCharacterModel* {
    platform::Transform* t = family->transform().Find(name);
    return t ? t->gameObject().GetComponent<Game::Characters::BrumoFamilyCharacterModel>()
             : nullptr;
  };
  auto* brumo = find("Brumo");
  ASSERT_NE(brumo, nullptr);
  for (const char* name : {"Dadedu", "Mother", "Grandmother"})
    EXPECT_NE(find(name), nullptr) << name;
  auto* mouth =
      brumo->gameObject().GetComponent<content::kit::SkeletonView>()->SlotRenderer("mouth");
  ASSERT_NE(mouth, nullptr);

  const float start_x = brumo->transform().position().x;
  std::set<std::string> seen;
  float farthest = 0;
  // 25 * 60 makes 1500 steps, each one sampled, so states that last only part of the round are
  // still noticed.
  for (int i = 0; i < 25 * 60; ++i) {  // less than a round
    w.Step();
    // Keeps the greatest distance from the start, because the walker may be back near it when the
    // loop ends.
    farthest = std::max(farthest, std::abs(brumo->transform().position().x - start_x));
    if (brumo->handLeftObject) seen.insert("holding");
    // An empty hand counts only after something was held; without that condition the first frame
    // would already record "put down".
    if (!brumo->handLeftObject && seen.count("holding")) seen.insert("put down");
    if (!brumo->currentSpeech.empty()) seen.insert("talking");
    if (mouth->sprite() && mouth->sprite()->name().find("mouthOpen") != std::string::npos)
      seen.insert("mouth open");
  }
  EXPECT_GT(farthest, 1.0f);
  // Compares the whole set, so a failure prints which of the four events never happened.
  EXPECT_EQ(seen, (std::set<std::string>{"holding", "put down", "talking", "mouth open"}));
  EXPECT_EQ(w.log().Count(platform::LogLevel::Error), 0);
}

}  // namespace

// Every clip the game asks for by name is generated: the voice lines of the
// speech tables, the hidden-object rooms' lines, the rating dialogue's
// voice, the effects and the two lounge tunes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "content/sounds/effect_recipe.h"
#include "content/sounds/voice_table.h"
#include "game/characters/brumo_speech.h"
#include "game/characters/sounds.h"
#include "tests/common/world.h"
#include "tests/game/content/sound_test_support.h"

namespace {

// Voice clips, as the game's tables and scripts name them.
const char* const kVoiceClips[] = {
    // Brumo's table.
    "brm-1", "brm-4", "brm-2", "brm-31", "brm-53", "brm-52", "brm-19", "brm-54", "brm-10", "brm-56",
    "brm-9", "brm-17", "brm-55", "brm-58", "brm-59", "brm-60", "brm-62", "brm-63", "brm-64",
    "brm-34", "brm-65", "brm-36", "brm-66", "brm-37", "brm-38", "brm-39", "brm-67", "brm-40",
    "brm-20", "brm-21", "brm-47", "brm-48", "brm-49", "brm-50", "brm-51", "brm-68", "brm-42",
    "brm-43", "brm-44", "brm-45", "brm-46",
    // Brumo's random joy (27..30) and "we need it" (11..14) lines.
    "brm-27", "brm-28", "brm-29", "brm-30", "brm-11", "brm-12", "brm-13", "brm-14",
    // The hidden-object rooms: praise, the nearest hint, the level start and idle hint.
    "uv-brm-97", "uv-brm-106", "uv-brm-101", "uv-brm-109", "uv-brm-120",
    // Dadedu.
    "ji-7", "ji-4", "ji-5", "ji-6", "ji-2", "ji-3", "ji-8", "ji-11", "ji-9", "ji-10",
    // Grandmother, Mother, the narrator.
    "n-1", "n-2", "m-1", "n-3",
    // The greetings of a tap on Brumo or Dadedu in the menu.
    "brm-69", "ji-12",
    // Brumo's goodbye when a session a parent set is over.
    "brm-70",
    // The rating dialogue.
    "kelto_rateme_dialogue"};

// Language-neutral clips: effects and music.
const char* const kNonLanguageClips[] = {
    // The effects table.
    "hint", "l3_door", "l4_door", "l2_water", "l4_amb", "l4_lock", "lsel", "l6_door", "click",
    "obj_click", "l6_npd", "l6_key", "l7_box", "l7_feed", "l9_stairs2", "open_lock", "l11_mirror",
    "l11_mirror_clean", "l12_web", "l13_wood", "open_lock_n_chest", "tadam6", "scream_parrot_5",
    // Parrot cries, picked at random.
    "redMexican_parrot_1", "redMexican_parrot_2", "redMexican_parrot_3",
    // Named in the scripts and the hidden-object rooms' panels.
    "l2_catus", "fly", "select", "door", "drawer", "clock", "Zvyk zaleta", "fanfar", "moneta",
    // The lounge tunes.
    "Kid lounge 3", "Kid lounge 5"};

std::set<std::string> Lower(const std::vector<std::string>& names) {
  std::set<std::string> out;
  for (const auto& n : names) out.insert(content::LowerAscii(n));
  return out;
}

// "brm-17", "uv-brm-97", "ji-2", "n-1", "m-1": a voice clip name by its form.
bool LooksLikeVoiceClip(std::string_view s) {
  const std::string lower = content::LowerAscii(s);
  std::string_view rest = lower;
  if (rest.starts_with("uv-")) rest.remove_prefix(3);
  for (std::string_view prefix : {"brm-", "ji-", "n-", "m-"}) {
    if (!rest.starts_with(prefix)) continue;
    const std::string_view number = rest.substr(prefix.size());
    return !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
  }
  return false;
}

std::set<std::string> EffectNames() {
  std::vector<std::string> names;
  for (const auto& r : content::LoadEffectTable(sound_test::EffectTable()))
    names.push_back(r.name());
  return Lower(names);
}

std::set<std::string> VoiceNames(const std::string& language) {
  const auto table = content::VoiceTable::Load(sound_test::VoicesDir() + "/" + language + ".tsv");
  std::vector<std::string> names;
  for (const auto& l : table.lines()) names.push_back(l.clip);
  return Lower(names);
}

TEST(GameSoundNamesTest, EveryVoiceClipIsInEveryLanguage) {
  for (const char* language : {"English", "Russian"}) {
    SCOPED_TRACE(language);
    const std::set<std::string> have = VoiceNames(language);
    for (const char* clip : kVoiceClips) EXPECT_TRUE(have.count(content::LowerAscii(clip))) << clip;
    EXPECT_EQ(have.size(), std::size(kVoiceClips)) << "a voice line nobody plays";
  }
}

TEST(GameSoundNamesTest, EveryEffectAndTuneHasARecipe) {
  std::vector<std::string> names;
  for (const auto& r : content::LoadEffectTable(sound_test::EffectTable()))
    names.push_back(r.name());
  const std::set<std::string> have = Lower(names);
  for (const char* clip : kNonLanguageClips) {
    EXPECT_TRUE(have.count(content::LowerAscii(clip))) << clip;
  }
  EXPECT_EQ(have.size(), std::size(kNonLanguageClips)) << "a recipe nobody plays";
}

// Voice clip names written into the game's sources ("brm-17", "ji-2", ...)
// must have a line; the random pickers build theirs from numbers, which the
// list above covers.
TEST(GameSoundNamesTest, VoiceClipNamesInTheGameSourcesHaveLines) {
  const std::filesystem::path game = sound_test::ContentDir().parent_path() / "game";
  ASSERT_TRUE(std::filesystem::is_directory(game));
  const std::set<std::string> have = VoiceNames("English");
  int found = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    // Literals are taken quote to quote; escapes do not occur in clip names.
    for (size_t open = source.find('"'); open != std::string::npos;) {
      const size_t close = source.find('"', open + 1);
      if (close == std::string::npos) break;
      const std::string literal = source.substr(open + 1, close - open - 1);
      if (LooksLikeVoiceClip(literal)) {
        ++found;
        EXPECT_TRUE(have.count(content::LowerAscii(literal))) << literal << " in " << entry.path();
      }
      open = source.find('"', close + 1);
    }
  }
  // The speech tables live in game/characters; an empty scan checks nothing.
  EXPECT_GT(found, 0);
}

// The game's own tables: the effect fields, the scene-chosen sounds and the
// random pickers all name clips that are generated.
TEST(GameSoundNamesTest, TheGamesSoundTablesAndPickersNameGeneratedClips) {
  using Game::Speeches::BrumoSpeech;
  using Game::Speeches::Sound;
  using Game::Speeches::Sounds;
  testing_support::World world;
  const std::set<std::string> effects = EffectNames();
  const std::set<std::string> voices = VoiceNames("English");
  const auto has = [](const std::set<std::string>& names, const std::string& clip) {
    return names.count(content::LowerAscii(clip)) == 1;
  };
  for (const std::string* clip :
       {&Sounds::Hint,        &Sounds::DoorOpening, &Sounds::DoorOpeningCreak, &Sounds::WaterFlow,
        &Sounds::Fire,        &Sounds::TryLock,     &Sounds::SlectButton_lsel, &Sounds::OpenDoor_5,
        &Sounds::Click,       &Sounds::ObjectClick, &Sounds::NewspaperMoving,  &Sounds::KeyDropDown,
        &Sounds::OpenBox,     &Sounds::Sieve,       &Sounds::Stairs,           &Sounds::OpenLock,
        &Sounds::FallBlanket, &Sounds::CleanMirror, &Sounds::CleanWeb,         &Sounds::Wood,
        &Sounds::OpenChest,   &Sounds::Tadam,       &Sounds::ParrotCrick}) {
    EXPECT_TRUE(has(effects, *clip)) << *clip;
  }
  for (int value = 1; value <= 13; ++value) {
    const std::string clip = Sounds::GetClip(static_cast<Sound>(value));
    if (clip.empty()) continue;  // KidLounge picks at random; below
    EXPECT_TRUE(has(effects, clip)) << value << " " << clip;
  }
  // Enough draws that every choice of each picker shows up.
  std::set<std::string> picked;
  for (int i = 0; i < 200; ++i) {
    for (const std::string& clip :
         {Sounds::KidLounge(), Sounds::GetClip(Sound::KidLounge), Sounds::RandParrotCrick()}) {
      EXPECT_TRUE(has(effects, clip)) << clip;
      picked.insert(clip);
    }
    for (const std::string& clip : {BrumoSpeech::Joy(), BrumoSpeech::WeNeedIt()}) {
      EXPECT_TRUE(has(voices, clip)) << clip;
      picked.insert(clip);
    }
  }
  EXPECT_EQ(picked.size(), 2u + 3u + 4u + 4u);
}

}  // namespace

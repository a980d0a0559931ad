// The clip-name tables: random picks stay in their ranges, the Sound enum
// maps to its clips, and every clip the tables name has a voice line.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/characters/brumo_speech.h"
#include "game/characters/dadedu_speech.h"
#include "game/characters/grandmother_speech.h"
#include "game/characters/mother_speech.h"
#include "game/characters/sounds.h"
#include "game/characters/tutorial_speech.h"
#include "platform/base/random.h"

namespace {

using namespace Game::Speeches;

// Collects the distinct results of repeated calls. Repeats collapse in the set, so the result
// shows which values can come up, not how often.
std::set<std::string> Draw(std::string (*pick)(), int times) {
  std::set<std::string> seen;
  for (int i = 0; i < times; ++i) seen.insert(pick());
  return seen;
}

// Each expected set is compared for equality, so a value missing from a range and a value outside
// it both fail. For Joy, "brm-30" must turn up while "brm-31", the excluded upper bound, must not.
TEST(SpeechTablesTest, RandomPicksCoverTheirRangeWithoutTheUpperBound) {
  // A fixed seed makes the draws the same on every run, so a failure can be reproduced.
  platform::Random::InitState(7);
  const struct {
    std::string (*pick)();
    std::set<std::string> expected;
  } cases[] = {
      {&BrumoSpeech::Joy, {"brm-27", "brm-28", "brm-29", "brm-30"}},
      {&BrumoSpeech::WeNeedIt, {"brm-11", "brm-12", "brm-13", "brm-14"}},
      {&Sounds::KidLounge, {"Kid lounge 3", "Kid lounge 5"}},
      {&Sounds::RandParrotCrick,
       {"redMexican_parrot_1", "redMexican_parrot_2", "redMexican_parrot_3"}},
  };
  // With at most four values to find, 400 draws leave practically no chance of missing one when
  // the picks are even: for one of four it is 0.75 to the power 400.
  for (const auto& tc : cases) EXPECT_EQ(Draw(tc.pick, 400), tc.expected);
}

// Both ways to get an empty name are covered: None, which is a real member, and 99, which is no
// member at all. KidLounge is left out of the table because its clip is picked at random.
TEST(SoundsTest, GetClipMapsEverySoundAndNothingElse) {
  const struct {
    Sound sound;
    std::string clip;
  } cases[] = {
      {Sound::None, ""},
      {Sound::Fire, "l4_amb"},
      {Sound::WaterFlow, "l2_water"},
      {Sound::OpenDoor, "l6_door"},
      {Sound::Click, "click"},
      {Sound::ObjectClick, "obj_click"},
      {Sound::OpenDoor_2, "l3_door"},
      {Sound::OpenDoor_3, "l4_door"},
      {Sound::NewspaperMoving, "l6_npd"},
      {Sound::KeyDropDown, "l6_key"},
      {Sound::Box, "l7_box"},
      {Sound::Sieve, "l7_feed"},
      {Sound::Stairs, "l9_stairs2"},
      {static_cast<Sound>(99), ""},
  };
  // The sound's name is added to the message, since the clip strings alone would not tell which
  // row failed.
  for (const auto& tc : cases) EXPECT_EQ(Sounds::GetClip(tc.sound), tc.clip) << ToString(tc.sound);
  // Drawn once and stored, because a second call could return the other tune and the two
  // comparisons would then look at different picks.
  const std::string lounge = Sounds::GetClip(Sound::KidLounge);
  EXPECT_TRUE(lounge == "Kid lounge 3" || lounge == "Kid lounge 5") << lounge;
}

TEST(SoundsTest, MemberNamesReadBackAsTheirValues) {
  // 0 to 13 are fourteen values, as many as the named rows of the table above and KidLounge make
  // together. A new member needs this bound raised, or its name goes unchecked.
  for (int v = 0; v <= 13; ++v) {
    const Sound s = static_cast<Sound>(v);
    EXPECT_EQ(ParseSound(ToString(s)), s);
  }
  // A value without a name is printed as its number, which keeps failure messages readable for the
  // out-of-range row above.
  EXPECT_EQ(ToString(static_cast<Sound>(42)), "42");
  EXPECT_EQ(ParseSound("fire"), std::nullopt);  // exact names only
}

// Every voice clip the tables name, the random ones included.
std::vector<std::string> TableClips() {
  // The list is kept by hand: a constant added to a speech class is checked against the voice
  // files only once it is added here too. A clip that appears under two names is harmless, since
  // each entry is just looked up.
  std::vector<std::string> clips = {BrumoSpeech::Good,
                                    BrumoSpeech::Correctly,
                                    BrumoSpeech::Wow,
                                    BrumoSpeech::NowOpenDoor,
                                    BrumoSpeech::NowOpenDoorWithKey,
                                    BrumoSpeech::KeyIsOnCactus,
                                    BrumoSpeech::ThisIsVeryBad,
                                    BrumoSpeech::ToContinueWeNeedToCleanTheHall,
                                    BrumoSpeech::WellDone,
                                    BrumoSpeech::ThePassageToTheSecondFloorIsClosed,
                                    BrumoSpeech::ClickIt,
                                    BrumoSpeech::WhatABeautifulTojMotherHas,
                                    BrumoSpeech::DoorHandleIsTooHigh,
                                    BrumoSpeech::TheKeyIsHereSomewhereLetsFindIt,
                                    BrumoSpeech::LetUseOldSpyTrick,
                                    BrumoSpeech::LetPutNewspaperUnderDoor,
                                    BrumoSpeech::NowWeNeedToReleaseTheKey,
                                    BrumoSpeech::HungryParrot,
                                    BrumoSpeech::TheWayIsClean,
                                    BrumoSpeech::PalletItemsIsNearTheDoor,
                                    BrumoSpeech::ThatsItRoofHatch,
                                    BrumoSpeech::NowWeCanReachTheRoof,
                                    BrumoSpeech::LetsBuildPramid,
                                    BrumoSpeech::LetsPutTheBoxes,
                                    BrumoSpeech::JiClimbOn,
                                    BrumoSpeech::JiIsAfraid,
                                    BrumoSpeech::ItIsVeryDark,
                                    BrumoSpeech::WayIsClear,
                                    BrumoSpeech::NoJiWeHere,
                                    BrumoSpeech::GoToAttic,
                                    BrumoSpeech::NeedToGoHome,
                                    BrumoSpeech::GateIsClosed,
                                    BrumoSpeech::LockIsHigh,
                                    BrumoSpeech::ItsBetterButStuckIsNoEnough,
                                    BrumoSpeech::LetOpenGates,
                                    BrumoSpeech::DoorIsClosed,
                                    BrumoSpeech::WeAreAlmostThere,
                                    BrumoSpeech::MothersToyIsHere,
                                    BrumoSpeech::KeyMustBeHere,
                                    BrumoSpeech::HereIsKeyBut,
                                    BrumoSpeech::HowLovely,
                                    BrumoSpeech::LetsTakeInHomeToMother,
                                    DadeduSpeech::YeahYeah,
                                    DadeduSpeech::HoorayHooray,
                                    DadeduSpeech::GoGo,
                                    DadeduSpeech::Happand,
                                    DadeduSpeech::Balletdancer,
                                    DadeduSpeech::ThisIsVeryBad,
                                    DadeduSpeech::ImAfraid,
                                    DadeduSpeech::ItsScaryLetsGetOutOfHere,
                                    DadeduSpeech::Closed,
                                    DadeduSpeech::ItsSoBeautiful,
                                    GrandmotherSpeech::WhenYourMotherGotOlder,
                                    GrandmotherSpeech::NoNeedToBeSad,
                                    MotherSpeech::OhMyFavoriteToy,
                                    TutorialSpeech::TuvaAndGiWereAtGrandmother};
  // The random lines have no constants to list, so their names are built from the ranges: 27 to 30
  // for Joy here, then 11 to 14 for WeNeedIt. Both upper bounds are exclusive, and the ranges must
  // match the sets expected from the pickers above.
  for (int n = 27; n < 31; ++n) clips.push_back("brm-" + std::to_string(n));
  for (int n = 11; n < 15; ++n) clips.push_back("brm-" + std::to_string(n));
  return clips;
}

// Guards the shared clip: giving one of the names a recording of its own has to be a deliberate
// change, made here as well.
TEST(SpeechTablesTest, TheSameClipServesBothNamesOfTheClearWay) {
  EXPECT_EQ(BrumoSpeech::TheWayIsClean, BrumoSpeech::WayIsClear);
}

TEST(SpeechTablesTest, EveryLanguageHasALineForEveryClipTheTablesName) {
  for (const char* language : {"English", "Russian"}) {
    // The voice tables lie beside the resources directory, not in it, hence the step up to the
    // parent.
    std::ifstream in(std::string(BRUMO_RESOURCES_DIR) + "/../voices/" + language + ".tsv");
    // Stops the test when a file cannot be opened; otherwise the name set would be empty and every
    // clip would be reported as missing.
    ASSERT_TRUE(in) << language;
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);) {
      // Blank lines and # comments carry no clip, so they must not enter the set as names.
      if (line.empty() || line[0] == '#') continue;
      // The clip name is the text before the first tab. On a line without a tab, find returns npos
      // and the whole line is taken as the name.
      names.insert(line.substr(0, line.find('\t')));
    }
    // Checks one way only: each listed clip needs a line, while extra lines in the file are
    // accepted. Names are compared with case significant.
    for (const std::string& clip : TableClips())
      EXPECT_TRUE(names.count(clip)) << language << ": " << clip;
  }
}

}  // namespace

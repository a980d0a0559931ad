/*
 * Covers a broad set of helpers: list copies, random picks, text and hashes, small calculations,
 * stored preferences, a canvas fade and a typed key-value buffer. Random results are checked by
 * what must hold for whichever item is drawn, or by enough repeats, not by fixed outcomes. Tests
 * that need frames or a preferences file build a world of their own. The elapsed-time test
 * replaces the clock, so that a difference of a single tick can be checked.
 */
#include "core/utils.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/buffer_manager.h"
#include "core/kelto_debug.h"
#include "core/next_frame_call.h"
#include "platform/base/random.h"
#include "platform/loop/time.h"
#include "platform/prefs/prefs.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/ui/canvas_group.h"
#include "tests/framework/common/framework_world.h"

namespace Kelto {
// The enum helpers find these by argument-dependent lookup.
inline const std::vector<KeltoDebug>& EnumValues(KeltoDebug) {
  // The list is built once and handed out by reference. It is kept by hand: a new enumerator must
  // be added here, and the count of 7 expected from the random enum test changes with it.
  static const std::vector<KeltoDebug> all = {KeltoDebug::Game,         KeltoDebug::ADS,
                                              KeltoDebug::Audio,        KeltoDebug::Analytics,
                                              KeltoDebug::AssetBundles, KeltoDebug::SceneLoader,
                                              KeltoDebug::Localization};
  return all;
}
}  // namespace Kelto

namespace {

using Kelto::Utils;
using testing_support::FrameworkWorld;
using testing_support::FrameworkWorldOptions;
using testing_support::Settled;

TEST(UtilsCopies, RemoveAtOutsideGivesAFullCopy) {
  const std::vector<int> a = {1, 2, 3};
  // The valid indices are 0 to 2, so -1 and 3 remove nothing and do not fail.
  const std::pair<int, std::vector<int>> cases[] = {
      {-1, {1, 2, 3}}, {3, {1, 2, 3}}, {0, {2, 3}}, {2, {1, 2}}, {1, {1, 3}}};
  for (const auto& [index, expected] : cases) EXPECT_EQ(Utils::CopyAndRemoveAt(a, index), expected);
  // A null source counts as an empty list, so the result holds just the new item.
  EXPECT_EQ(Utils::CopyAndAddToEnd<int>(nullptr, 4), (std::vector<int>{4}));
  EXPECT_EQ(Utils::CopyAndAddToEnd(a, 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST(UtilsRandom, GetRandomIndexFindsTheMatchOrReturnsTheStart) {
  FrameworkWorld w({.start = false});
  const std::vector<int> list = {1, 2, 3, 4, 5};
  // Whichever index the search starts from, it has to come round to index 3, where the only 4
  // stands. When nothing matches, the starting index itself is returned, so a caller cannot tell
  // that result from a match. The repeats cover different starts.
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(Utils::GetRandomIndex(list, [](int v) { return v == 4; }), 3);
    const int start = Utils::GetRandomIndex(list, [](int) { return false; });
    EXPECT_GE(start, 0);
    EXPECT_LT(start, 5);
  }
  EXPECT_THROW(Utils::GetRandomIndex(std::vector<int>{}, [](int) { return true; }),
               Kelto::ArgumentError);
  EXPECT_THROW(Utils::GetRandomIndex<int>(nullptr, [](int) { return true; }), Kelto::ArgumentError);
  // EXPECT_THROW does not give access to the message, so the call is made again. This block alone
  // would pass if nothing were thrown; the checks above rule that out.
  try {
    Utils::GetRandomIndex(std::vector<int>{}, [](int) { return true; });
  } catch (const Kelto::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Get Random Element from empty list");
  }
}

TEST(UtilsRandom, ShuffleKeepsTheItemsAndSmallListsAlone) {
  FrameworkWorld w({.start = false});
  std::vector<int> one = {7};
  Utils::ShuffleThis(one);
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> many = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> copy = Utils::Shuffle(many, true);
  EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));  // the original stays
  // Multisets compare the items and how often each occurs, whatever their order.
  std::multiset<int> a(copy.begin(), copy.end()), b(many.begin(), many.end());
  EXPECT_EQ(a, b);
  bool moved = false;
  // One shuffle may return the original order by chance, 1 case in 8! = 40320 if all orders are
  // equally likely. So it is enough that the first copy differs from the original or that one of
  // up to five further shuffles differs from the copy.
  for (int i = 0; i < 5 && !moved; ++i) moved = Utils::Shuffle(many, false) != copy || many != copy;
  EXPECT_TRUE(moved);
}

TEST(UtilsRandom, ChildrenPredicateAndEnums) {
  FrameworkWorld w(Settled());
  platform::GameObject& root = platform::GameObject::Create("root");
  // The root has no children yet, so even a predicate that accepts everything yields null.
  EXPECT_EQ(Utils::GetRandomElement(root.transform(), [](platform::Transform& t) { return &t; }),
            nullptr);
  platform::GameObject::Create("a", &root.transform());
  platform::GameObject& b = platform::GameObject::Create("b", &root.transform());
  // The predicate returns the object it wants, or null to refuse. Over twenty rounds the choice
  // must land on b each time, although a is a candidate as well.
  for (int i = 0; i < 20; ++i) {
    auto* found = Utils::GetRandomElement(root.transform(), [](platform::Transform& t) {
      return t.gameObject().name() == "b" ? &t.gameObject() : nullptr;
    });
    EXPECT_EQ(found, &b);
  }
  std::set<Kelto::KeltoDebug> seen;
  // With seven equally likely values, 200 draws make missing one of them next to impossible.
  for (int i = 0; i < 200; ++i) seen.insert(Utils::GetRandomEnum<Kelto::KeltoDebug>());
  EXPECT_EQ(seen.size(), 7u);
}

TEST(UtilsText, EnumsByNameIgnoringCase) {
  using Kelto::KeltoDebug;
  // The whole name must match apart from case. Text that merely begins with a name, such as
  // Audio2, falls back to the given default, as does empty text.
  const std::tuple<const char*, KeltoDebug> cases[] = {{"audio", KeltoDebug::Audio},
                                                       {"SCENELOADER", KeltoDebug::SceneLoader},
                                                       {"", KeltoDebug::Game},
                                                       {"Audio2", KeltoDebug::Game}};
  for (const auto& [text, value] : cases)
    EXPECT_EQ(Utils::ToEnum(text, KeltoDebug::Game), value) << text;
  std::set<std::string> names;
  Utils::Add(names, KeltoDebug::ADS);
  Utils::Add(names, KeltoDebug::ADS);
  EXPECT_EQ(names, (std::set<std::string>{"ADS"}));
}

TEST(UtilsText, CollectionsToText) {
  // The text starts with a line for the count, then has one line per item: the index, a colon, a
  // tab and the value. Maps print their key in place of the index, and EnumerableToString leaves
  // out the count line.
  EXPECT_EQ(Utils::ConvertToString(std::vector<std::string>{"a", "b"}),
            "Length = 2\n0:\ta\n1:\tb\n");
  EXPECT_EQ(Utils::ConvertToString(std::map<std::string, int>{{"x", 1}, {"y", 2}}),
            "Length = 2\nx:\t1\ny:\t2\n");
  EXPECT_EQ(Utils::EnumerableToString(std::vector<int>{5}), "0:\t5\n");
  EXPECT_EQ(Utils::ConvertToString(std::vector<int>{}), "Length = 0\n");
}

TEST(UtilsText, Md5AndHtmlReferences) {
  // RFC 1321's test suite, bytes with the high bit and a zero byte, and
  // lengths either side of where the padding needs a second block.
  const std::pair<std::string, const char*> md5[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {std::string("\x00\xff\x80", 3), "4fd64cb80c3f86e1e9d0f559af8b370f"},
      {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
      {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
      {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
      {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
      {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
      {std::string(119, 'a'), "8a7bd0732ed6a28ce75f6dabc90e1613"},
      {std::string(120, 'a'), "5f61c0ccad4cac44c75ff505e1f1e537"},
      {std::string(1000, 'a'), "cabe45dcc9ae5b66ba86600cca6b8ba8"},
  };
  // MD5 padding takes at least 9 bytes, one marker and an 8-byte length. So 55 + 9 = 64 just fills
  // one block and 56 needs a second; 119 + 9 = 128 and 120 repeat this one block later.
  for (const auto& [text, sum] : md5) {
    EXPECT_EQ(Utils::Md5Sum(text), sum) << text.size() << " bytes: " << text;
  }
  std::string every_byte;
  // The cast keeps the low eight bits, so the 1024 bytes run through all 256 values four times.
  for (int i = 0; i < 4 * 256; ++i) every_byte.push_back(static_cast<char>(i));
  EXPECT_EQ(Utils::Md5Sum(every_byte), "b2ea9f7fcea831a4a63b213f41a8855b");

  const std::pair<const char*, const char*> html[] = {
      {"Tom &#38; Jerry", "Tom  Jerry"},
      {"&#x41;&#66;c", "c"},
      {"no refs &amp;", "no refs &amp;"},
      {"open &#12", "open &#12"},
  };
  // A complete numeric reference, decimal or hexadecimal, is taken out with nothing put in its
  // place, which is why two spaces remain in the first case. A named reference, or one without its
  // closing semicolon, passes through unchanged.
  for (const auto& [in, out] : html) EXPECT_EQ(Utils::UnencodeHtml(in), out) << in;
}

TEST(UtilsMath, MultipliersAndAspect) {
  // The result is the distance between the two values divided by the third argument: |3 - 1| / 0.5
  // = 4. The order of the two does not matter, a zero divisor gives 0, and vectors use their
  // length, here 5 / 5 = 1.
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(1.0f, 3.0f, 0.5f), 4.0f);
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(3.0f, 1.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(1.0f, 3.0f, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(platform::Vec3{0, 0, 0}, platform::Vec3{3, 4, 0}, 5.0f),
                  1.0f);
  FrameworkWorld w(Settled());
  EXPECT_FLOAT_EQ(Utils::GetAspectDelta(4.0f / 3, 16.0f / 9), 0.0f);  // no main camera
}

TEST(UtilsPrefs, GuidsDoNotFollowTheGamesSeed) {
  // Two installs boot with the same game seed; their identifiers still differ.
  platform::Random::InitState(1);
  const std::string first = Utils::NewGuid();
  platform::Random::InitState(1);
  const std::string second = Utils::NewGuid();
  EXPECT_NE(first, second);
  for (const std::string& guid : {first, second}) {
    ASSERT_EQ(guid.size(), 36u);
    // Groups of 8 and 4 characters and two hyphens come before index 14, which is thus the first
    // character of the third group; index 19 is the first of the fourth.
    EXPECT_EQ(guid[14], '4');                                          // version 4
    EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos);  // variant 1
  }
}

TEST(UtilsPrefs, UidIsStoredOnceAndSavedNextFrame) {
  FrameworkWorld w(Settled());
  // With the preferences wiped, the first GetUID has to create the identifier, and the second must
  // return the stored one.
  platform::Prefs::DeleteAll();
  const std::string uid = Utils::GetUID();
  ASSERT_EQ(uid.size(), 36u);
  for (int i : {8, 13, 18, 23}) EXPECT_EQ(uid[static_cast<size_t>(i)], '-');
  // The save is queued for the next frame instead of being done inside GetUID, so the step below
  // is what writes the file.
  EXPECT_TRUE(Kelto::NextFrameCall::Contains(Kelto::NextFrameCall::savePrefsAction()));
  EXPECT_EQ(Utils::GetUID(), uid);
  w.Step();
  EXPECT_FALSE(Kelto::NextFrameCall::Contains(Kelto::NextFrameCall::savePrefsAction()));
  platform::Prefs::Open(w.prefsPath());  // what the file holds
  EXPECT_EQ(platform::Prefs::GetString("UID"), uid);
}

TEST(UtilsPrefs, HasTimePassed) {
  FrameworkWorld w({.start = false});
  int64_t now = 1000 * Utils::kTicksPerDay;
  Utils::SetClock([&] { return now; });
  Utils::SetCurrentTimeToPref("t");
  EXPECT_EQ(platform::Prefs::GetString("t"), std::to_string(now));

  struct Case {
    int64_t advance;
    int days;
    bool expected;
  };
  // The time must be strictly more than the given days: exactly one day is not enough, one tick
  // more is.
  const Case cases[] = {{0, 0, false},
                        {1, 0, true},
                        {Utils::kTicksPerDay, 1, false},
                        {Utils::kTicksPerDay + 1, 1, true}};
  const int64_t stored = now;
  for (const auto& c : cases) {
    now = stored + c.advance;
    EXPECT_EQ(Utils::HasTimePassed("t", c.days, false), c.expected) << c.advance;
  }
  now = stored + 10;
  // A 64-bit second argument counts ticks instead of days. Ten ticks have passed, which is more
  // than 9 but not more than 10.
  EXPECT_TRUE(Utils::HasTimePassed("t", int64_t{9}, false));
  EXPECT_FALSE(Utils::HasTimePassed("t", int64_t{10}, true));

  // When the stored text is no whole number, the third argument is the answer. The value 12x shows
  // that leading digits are not enough, and a missing key is treated the same way.
  for (const char* bad : {"", "soon", "12x"}) {
    platform::Prefs::SetString("t", bad);
    EXPECT_TRUE(Utils::HasTimePassed("t", 0, true)) << bad;
    EXPECT_FALSE(Utils::HasTimePassed("t", 0, false)) << bad;
  }
  EXPECT_TRUE(Utils::HasTimePassed("missing", 0, true));
}

TEST(UtilsFade, FadesOnUnscaledTimeAndTogglesTheObject) {
  FrameworkWorld w(Settled());
  platform::GameObject& o = platform::GameObject::Create("panel");
  auto& group = o.AddComponent<platform::CanvasGroup>();
  group.alpha(1);
  int done = 0;
  platform::Time::timeScale(0);  // unscaled: the fade still runs
  // The routine is hosted on a separate object because the fade switches the panel itself off when
  // it ends.
  platform::GameObject& runner = platform::GameObject::Create("runner");
  auto& host = runner.AddComponent<platform::CanvasGroup>();
  platform::RoutineScheduler::Get().Start(host, Utils::FadeAction(
                                                    group, 0, 0.5f, [&] { ++done; }, true));
  w.Step(10);
  EXPECT_GT(group.alpha(), 0.0f);
  EXPECT_LT(group.alpha(), 1.0f);
  EXPECT_TRUE(o.activeSelf());
  w.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
  EXPECT_FALSE(o.activeSelf());
  EXPECT_EQ(done, 1);
  platform::Time::timeScale(1);

  // With a duration of 0 the fade completes inside Start, before any frame. The null callback is
  // accepted, and the panel switched off by the first fade is active again.
  platform::RoutineScheduler::Get().Start(host, Utils::FadeAction(group, 2.0f, 0, nullptr, true));
  EXPECT_FLOAT_EQ(group.alpha(), 1.0f);  // clamped, at once
  EXPECT_TRUE(o.activeSelf());
}

TEST(Buffer, TypedValuesAndTheTableLifetime) {
  using Kelto::BufferManager;
  BufferManager::SetVar("level", 3);
  BufferManager::SetVar(7, std::string("seven"));
  EXPECT_EQ(BufferManager::GetVar<int>("level"), 3);
  EXPECT_EQ(BufferManager::GetVar<float>("level", 1.5f), 1.5f);  // wrong type: default
  EXPECT_EQ(BufferManager::GetVar<std::string>(7), "seven");
  EXPECT_EQ(BufferManager::GetVar<std::string>(std::string("7"), "none"),
            "none");  // other key type
  EXPECT_EQ(BufferManager::GetVar<int>("missing"), 0);
  BufferManager::RemoveVar("level");
  // The entry under key 7 still keeps the table alive here; removing that one drops it.
  ASSERT_TRUE(BufferManager::buffer);
  BufferManager::RemoveVar(7);
  EXPECT_FALSE(BufferManager::buffer);  // dropped when empty
  EXPECT_EQ(BufferManager::GetVar<int>("level", -1), -1);
  // Storing a value creates the table anew after it was dropped.
  BufferManager::SetVar("again", true);
  EXPECT_TRUE(BufferManager::GetVar<bool>("again"));
  // The table is static, so it is emptied to keep this entry out of other tests.
  BufferManager::Clear();
}

}  // namespace

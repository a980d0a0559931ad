/*
 * Checks the voice table parser on small texts held in memory, then checks the two shipped
 * language tables loaded through the same class. Parsing keeps clip and text pairs in file order
 * and finds them by name whatever the case, while malformed input throws an error that names the
 * file and the line. The shipped tables are read from the content folder and compared with each
 * other, so a clip added to one language alone fails here.
 */
#include "content/sounds/voice_table.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "tests/game/content/sound_test_support.h"

namespace {

using content::VoiceTable;

TEST(VoiceTableTest, ReadsLinesSkippingCommentsBlankLinesAndCarriageReturns) {
  const VoiceTable t = VoiceTable::Parse(
      "# header\n\nbrm-1\tGood!\r\nUv-Brm-97\tGreat! There it is!\n# tail", "test.tsv");
  ASSERT_EQ(t.lines().size(), 2u);
  EXPECT_EQ(t.lines()[0].clip, "brm-1");
  EXPECT_EQ(t.lines()[0].text, "Good!");
  EXPECT_EQ(t.lines()[1].clip, "Uv-Brm-97");
  // Lookup ignores case, as the localization storage does.
  ASSERT_NE(t.Find("uv-brm-97"), nullptr);
  EXPECT_EQ(t.Find("BRM-1")->text, "Good!");
  EXPECT_EQ(t.Find("brm-2"), nullptr);
}

TEST(VoiceTableTest, KeepsTabsInsideTheText) {
  const VoiceTable t = VoiceTable::Parse("n-1\tone\ttwo\n", "t");
  EXPECT_EQ(t.lines().at(0).text, "one\ttwo");
}

TEST(VoiceTableTest, RefusesMalformedLinesNamingTheLine) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"# ok\nbrm-1 Good\n", "t.tsv:2: expected"},
      {"\tGood\n", "t.tsv:1: empty clip name"},
      {"brm-1\t  \n", "t.tsv:1: empty text"},
      {"a/b\tGood\n", "t.tsv:1: clip name with a slash"},
      {"brm-1\tGood\n\nBRM-1\tAgain\n", "t.tsv:3: duplicate clip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      VoiceTable::Parse(c.text, "t.tsv");
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

TEST(VoiceTableTest, LoadingAMissingFileFails) {
  EXPECT_THROW(VoiceTable::Load("/nonexistent/English.tsv"), std::runtime_error);
}

// The shipped tables: both languages speak the same clips, and the Russian
// lines are Russian text rather than copies of the English ones.
TEST(ShippedVoiceTablesTest, BothLanguagesHoldTheSameClips) {
  const VoiceTable en = VoiceTable::Load(sound_test::VoicesDir() + "/English.tsv");
  const VoiceTable ru = VoiceTable::Load(sound_test::VoicesDir() + "/Russian.tsv");
  std::set<std::string> en_names, ru_names;
  for (const auto& l : en.lines()) en_names.insert(content::LowerAscii(l.clip));
  for (const auto& l : ru.lines()) ru_names.insert(content::LowerAscii(l.clip));
  EXPECT_EQ(en_names, ru_names);
  EXPECT_FALSE(en_names.empty());
}

TEST(ShippedVoiceTablesTest, RussianLinesAreCyrillicTranslations) {
  const VoiceTable en = VoiceTable::Load(sound_test::VoicesDir() + "/English.tsv");
  const VoiceTable ru = VoiceTable::Load(sound_test::VoicesDir() + "/Russian.tsv");
  for (const auto& line : ru.lines()) {
    SCOPED_TRACE(line.clip);
    // Cyrillic letters are U+0400..U+04FF: lead bytes 0xD0..0xD3 in UTF-8.
    bool cyrillic = false, latin = false;
    // The bytes must be unsigned: where plain char is signed, 0xD0 would be negative and fail the
    // range test. Setting bit 0x20 folds case, so 'A' (0x41) is tested as 'a' (0x61).
    for (unsigned char c : line.text) {
      cyrillic |= c >= 0xD0 && c <= 0xD3;
      latin |= (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    }
    EXPECT_TRUE(cyrillic) << line.text;
    EXPECT_FALSE(latin) << line.text;
    const auto* english = en.Find(line.clip);
    ASSERT_NE(english, nullptr);
    EXPECT_NE(english->text, line.text);
  }
}

}  // namespace

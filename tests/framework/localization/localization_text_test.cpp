/*
 * Checks how text tables are parsed from JSON, XML and comma-separated text, and how keys are then
 * looked up in them. The JSON and XML literals hold the same four entries, so one expected vector
 * serves the parsing and the round-trip tests. Parsing has three outcomes that the tests keep
 * apart: true with a table, false with the pointer cleared, and a thrown TextParseError. The
 * lookup tests parse the JSON literal afresh each time, beside a world whose log shows whether a
 * miss was reported.
 */
#include "localization/localization_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/common/world.h"

namespace {

using Kelto::TextFormat;
using Kelto::Localization::LocalizationText;
using Kelto::Localization::LocalTextData;
using Kelto::Localization::TextParseError;
using platform::LogLevel;

// Covers a duplicate key, an entry without text and one without a key; the comment and version
// members must be skipped without an error.
constexpr const char* kJson = R"({"data": [
  {"key": "play_btn", "text": "Play", "comment": "ignored"},
  {"key": "play_btn", "text": "Second"},
  {"key": "no_text"},
  {"text": "no key"}
], "version": 3})";

// The same entries as kJson in the same order. The Other element must not become a fifth one.
constexpr const char* kXml = R"(<?xml version="1.0" encoding="utf-8"?>
<LocalizationText>
  <data>
    <String key="play_btn" text="Play"/>
    <String key="play_btn" text="Second"/>
    <String key="no_text"/>
    <String text="no key"/>
    <Other key="ignored" text="ignored"/>
  </data>
</LocalizationText>)";

// Both duplicates stay in the parsed data, because the first one wins only at lookup. An absent
// member is nullopt, not an empty string. A change to either literal needs the same change here.
const std::vector<LocalTextData> kParsed = {{"play_btn", "Play"},
                                            {"play_btn", "Second"},
                                            {"no_text", std::nullopt},
                                            {std::nullopt, "no key"}};

TEST(LocalizationText, EveryFormatReadsTheSameTable) {
  struct Case {
    TextFormat format;
    std::string content;
  };
  const std::vector<Case> cases = {{TextFormat::JsonSingleRoot, kJson},
                                   {TextFormat::JsonSeveralRoot, kJson},
                                   {TextFormat::XmlSingleRoot, kXml},
                                   {TextFormat::XmlSeveralRoot, kXml}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.format));
    std::shared_ptr<LocalizationText> table;
    ASSERT_TRUE(LocalizationText::TryParse(c.content, c.format, table));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->data, kParsed);
    EXPECT_EQ(table->loaded_lang(), Kelto::Language::None);
  }
}

TEST(LocalizationText, CommaSeparatedFormReadsTheLanguageColumnTrimmed) {
  // The header name picks the column, and spaces around keys and cells are dropped. A numeric cell
  // does not keep its spelling: the English price 1.50 is expected back as 1.5.
  const std::string csv = "Keys,English,Russian\n play_btn ,  Play ,Играть\nprice,1.50,2\n";
  std::shared_ptr<LocalizationText> table;
  ASSERT_TRUE(LocalizationText::TryParse(csv, TextFormat::Obsolete, table, "Russian"));
  EXPECT_EQ(table->data, (std::vector<LocalTextData>{{"play_btn", "Играть"}, {"price", "2"}}));
  // The same pointer is passed again, so the second parse has to replace the Russian rows, not add
  // to them.
  ASSERT_TRUE(LocalizationText::TryParse(csv, TextFormat::Obsolete, table, "English"));
  EXPECT_EQ(table->data, (std::vector<LocalTextData>{{"play_btn", "Play"}, {"price", "1.5"}}));
}

TEST(LocalizationText, WhatHoldsNoTableGivesFalseAndNone) {
  struct Case {
    const char* name;
    std::string content;
    TextFormat format;
    std::string lang_key;
  };
  // These are refusals, not malformed content: kJson itself is valid and the last text does have
  // rows, so nothing may be thrown.
  const std::vector<Case> cases = {
      {"format none", kJson, TextFormat::none, ""},
      {"unknown format", kJson, static_cast<TextFormat>(99), ""},
      {"no column of the language", "Keys,English\na,b", TextFormat::Obsolete, "German"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with a table in place, so the null check below proves that TryParse clears the
    // pointer on refusal.
    auto table = std::make_shared<LocalizationText>();
    EXPECT_FALSE(LocalizationText::TryParse(c.content, c.format, table, c.lang_key));
    EXPECT_FALSE(table);
  }
}

TEST(LocalizationText, MalformedDocumentsAreErrorsForTheCaller) {
  struct Case {
    const char* name;
    std::string content;
    TextFormat format;
  };
  // Both comma-separated cases have the English column, so they are not the refusal of the test
  // above. One has no rows at all; in the other the row "k" has a single field, while English is
  // the second column.
  const std::vector<Case> cases = {
      {"broken JSON", R"({"data": [)", TextFormat::JsonSingleRoot},
      {"JSON that is not an object", R"([1, 2])", TextFormat::JsonSingleRoot},
      {"data not an array", R"({"data": 5})", TextFormat::JsonSeveralRoot},
      {"entry not an object", R"({"data": [5]})", TextFormat::JsonSingleRoot},
      {"key not a string", R"({"data": [{"key": 5}]})", TextFormat::JsonSingleRoot},
      {"empty JSON", "", TextFormat::JsonSingleRoot},
      {"broken XML", "<LocalizationText><data>", TextFormat::XmlSingleRoot},
      {"XML of another root", "<Other/>", TextFormat::XmlSeveralRoot},
      {"empty XML", "", TextFormat::XmlSingleRoot},
      {"header only", "Keys,English", TextFormat::Obsolete},
      {"row lacking the language column", "Keys,English\na,b\nk", TextFormat::Obsolete},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<LocalizationText> table;
    EXPECT_THROW(LocalizationText::TryParse(c.content, c.format, table, "English"), TextParseError);
  }
}

// An absent member and an explicit null both mean no entries, whereas a value of another type,
// such as 5, is an error.
TEST(LocalizationText, AMissingDataMemberGivesAnEmptyTable) {
  for (const char* json : {"{}", R"({"data": null})"}) {
    std::shared_ptr<LocalizationText> table;
    ASSERT_TRUE(LocalizationText::TryParse(json, TextFormat::JsonSingleRoot, table));
    EXPECT_TRUE(table->data.empty());
  }
}

class LocalizationTextLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes the test body be skipped, so the tests may dereference table_
    // unchecked.
    ASSERT_TRUE(LocalizationText::TryParse(kJson, TextFormat::JsonSingleRoot, table_));
  }
  testing_support::World world_;
  std::shared_ptr<LocalizationText> table_;
};

TEST_F(LocalizationTextLookup, FirstEntryWinsAndMissingKeysFallBack) {
  struct Case {
    std::string key;
    std::string def;
    std::string text;
    int errors;
  };
  // An entry without text counts as found and gives an empty string with no error. A missing key
  // gives "####" and one error only when the default is empty; passing "####" as the default gives
  // the same text silently.
  const std::vector<Case> cases = {
      {"play_btn", "", "Play", 0},    {"play_btn", "d", "Play", 0},
      {"no_text", "", "", 0},         {"PLAY_BTN", "", "####", 1},  // case-sensitive
      {"missing", "", "####", 1},     {"missing", "Default", "Default", 0},
      {"missing", "####", "####", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + "/" + c.def);
    // The log keeps growing over the cases, so each case compares the difference.
    const int before = world_.log().Count(LogLevel::Error);
    EXPECT_EQ(table_->Get(c.key, c.def), c.text);
    EXPECT_EQ(world_.log().Count(LogLevel::Error) - before, c.errors);
  }
  EXPECT_TRUE(
      world_.log().Contains("Kelto Localization ► Text with key 'missing'  does not exist ."));
  EXPECT_EQ((*table_)["play_btn"], "Play");
}

TEST_F(LocalizationTextLookup, TryGetIsSilent) {
  std::string text;
  EXPECT_TRUE(table_->TryGet("play_btn", text));
  EXPECT_EQ(text, "Play");
  EXPECT_FALSE(table_->TryGet("missing", text));
  EXPECT_EQ(world_.log().Count(LogLevel::Error), 0);
}

TEST(LocalizationText, JsonAndXmlFormsReadBackTheSameTable) {
  LocalizationText table;
  table.data = kParsed;
  // Quotes, angle brackets, an ampersand and non-ASCII letters make both writers escape their
  // output. The entries from kParsed also require that a missing key or text is written as
  // missing, since an empty string would not compare equal.
  table.data.push_back({"quote", "a \"b\" <c> & 'd' Язык"});
  for (TextFormat format : {TextFormat::JsonSingleRoot, TextFormat::XmlSingleRoot}) {
    const bool json = format == TextFormat::JsonSingleRoot;
    std::shared_ptr<LocalizationText> again;
    ASSERT_TRUE(LocalizationText::TryParse(json ? table.ToJson() : table.ToXml(), format, again));
    EXPECT_EQ(again->data, table.data);
  }
}

}  // namespace

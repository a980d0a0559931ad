/*
 * Turns JSON, XML or comma-separated content into a list of key and text pairs, looks texts up in
 * it and writes it back as JSON or XML. `TryParse` picks the parser by format. Malformed content
 * is thrown as `TextParseError`, while false means an unsupported format or a missing language
 * column, so callers must handle both. Key and text are optional, which keeps an absent value
 * apart from an empty one.
 */
#include "localization/localization_text.h"

#include <pugixml.hpp>

#include <nlohmann/json.hpp>
#include <sstream>

#include "core/kelto_debug.h"
#include "localization/csv_reader.h"

namespace Kelto::Localization {
namespace {

using nlohmann::json;

// An unset member, or a null one, stays unset; any other non-string is a
// malformed document.
std::optional<std::string> StringMember(const json& entry, const char* name) {
  auto it = entry.find(name);
  if (it == entry.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw TextParseError(std::string("member '") + name + "' is not a string");
  return it->get<std::string>();
}

// Library exceptions from parsing are rethrown as `TextParseError`, so callers see one error type
// for bad content.
std::shared_ptr<LocalizationText> ParseJson(std::string_view content) {
  json root;
  try {
    root = json::parse(content.begin(), content.end());
  } catch (const json::exception& e) {
    throw TextParseError(std::string("malformed JSON text table: ") + e.what());
  }
  if (!root.is_object()) throw TextParseError("a JSON text table is an object");
  auto table = std::make_shared<LocalizationText>();
  auto data = root.find("data");
  // A document without "data" is valid and gives an empty table, not an error.
  if (data == root.end() || data->is_null()) return table;
  if (!data->is_array()) throw TextParseError("'data' is not an array");
  table->data.reserve(data->size());
  for (const json& entry : *data) {
    if (entry.is_null()) {
      // A null entry keeps its place in the list as a pair with neither key nor text; lookups skip
      // it because its key is unset.
      table->data.emplace_back();
      continue;
    }
    if (!entry.is_object()) throw TextParseError("an entry of 'data' is not an object");
    table->data.push_back({StringMember(entry, "key"), StringMember(entry, "text")});
  }
  return table;
}

// Separates a missing attribute (unset) from an empty one (empty string); `value()` alone gives ""
// for both.
std::optional<std::string> Attribute(const pugi::xml_node& node, const char* name) {
  const pugi::xml_attribute a = node.attribute(name);
  if (!a) return std::nullopt;
  return std::string(a.value());
}

std::shared_ptr<LocalizationText> ParseXml(std::string_view content) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed =
      doc.load_buffer(content.data(), content.size(), pugi::parse_default, pugi::encoding_auto);
  if (!parsed) {
    throw TextParseError(std::string("malformed XML text table: ") + parsed.description());
  }
  const pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "LocalizationText") {
    throw TextParseError("the XML text table's root is not LocalizationText");
  }
  auto table = std::make_shared<LocalizationText>();
  // If "data" is missing, pugixml returns a null node whose children are null as well, so the loop
  // does not run and the table stays empty.
  const pugi::xml_node data = root.child("data");
  for (pugi::xml_node s = data.child("String"); s; s = s.next_sibling("String")) {
    table->data.push_back({Attribute(s, "key"), Attribute(s, "text")});
  }
  return table;
}

// Cuts whitespace at both ends and keeps it inside. For "  hi " `first` is 2 and `last` is 3, so
// two characters from index 2 remain. Text of whitespace alone gives an empty view.
std::string_view Trim(std::string_view s) {
  constexpr std::string_view kWhite = " \t\n\v\f\r";
  const size_t first = s.find_first_not_of(kWhite);
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(kWhite);
  return s.substr(first, last - first + 1);
}

// Reads the "Keys" column and the column named `lang_key`, so one document can serve several
// languages.
bool ParseCsv(std::string_view content, std::string_view lang_key,
              std::shared_ptr<LocalizationText>& result) {
  const std::vector<CsvRow> rows = CSVReader::Read(content);
  if (rows.empty()) throw TextParseError("the comma-separated text table has no row");
  const std::string column(lang_key);
  // The first row stands for the header here: a language without a column is reported by false,
  // whereas a later row lacking it is malformed and throws.
  if (!rows.front().contains(column)) return false;
  auto table = std::make_shared<LocalizationText>();
  table->data.reserve(rows.size());
  for (const CsvRow& row : rows) {
    auto key = row.find("Keys");
    auto text = row.find(column);
    if (key == row.end() || text == row.end()) {
      throw TextParseError("a row of the comma-separated text table lacks a column");
    }
    // Keys are trimmed because lookups compare them exactly; a stray space after a comma would
    // make the key unreachable.
    table->data.push_back({std::string(Trim(CSVReader::ToText(key->second))),
                           std::string(Trim(CSVReader::ToText(text->second)))});
  }
  // Assigned once the rows have been read, so an exception part way leaves the caller's result
  // null.
  result = std::move(table);
  return true;
}

}  // namespace

// Scans in order, so the first of several equal keys wins, and the cost grows with the table. A
// key that exists without a text gives an empty string, not `defVal`.
std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const {
  for (const LocalTextData& entry : data) {
    if (entry.key && *entry.key == key) return entry.text.value_or("");
  }
  // An empty default counts as no default: the missing key is then logged and the `empty` constant
  // returned.
  if (!defVal.empty()) return std::string(defVal);
  KeltoDebugExtensions::Error(KeltoDebug::Localization,
                              "Text with key '" + std::string(key) + "'  does not exist .");
  return std::string(empty);
}

// Same match rule as `Get` but logs nothing; `text` is left untouched when the key is missing.
bool LocalizationText::TryGet(std::string_view key, std::string& text) const {
  for (const LocalTextData& entry : data) {
    if (entry.key && *entry.key == key) {
      text = entry.text.value_or("");
      return true;
    }
  }
  return false;
}

bool LocalizationText::TryParse(std::string_view content, TextFormat format,
                                std::shared_ptr<LocalizationText>& result,
                                std::string_view lang_key) {
  // Cleared first so that no earlier table survives a false return or an exception.
  result = nullptr;
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
      result = ParseJson(content);
      return true;
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
      result = ParseXml(content);
      return true;
    // `lang_key` matters for this format alone; the JSON and XML parsers produce a table without
    // choosing a language.
    case TextFormat::Obsolete:
      return ParseCsv(content, lang_key, result);
    default:
      return false;
  }
}

// Unset members are left out rather than written as null or "", so `ParseJson` reads them back as
// unset.
std::string LocalizationText::ToJson() const {
  json entries = json::array();
  for (const LocalTextData& e : data) {
    json entry = json::object();
    if (e.key) entry["key"] = *e.key;
    if (e.text) entry["text"] = *e.text;
    entries.push_back(std::move(entry));
  }
  // With the `replace` handler, invalid UTF-8 in a text becomes the replacement character; the
  // default handler would throw.
  return json{{"data", std::move(entries)}}.dump(2, ' ', false, json::error_handler_t::replace);
}

// Builds the LocalizationText, data, String nesting that `ParseXml` expects. Unset values get no
// attribute and so stay unset when read again.
std::string LocalizationText::ToXml() const {
  pugi::xml_document doc;
  pugi::xml_node list = doc.append_child("LocalizationText").append_child("data");
  for (const LocalTextData& e : data) {
    pugi::xml_node s = list.append_child("String");
    if (e.key) s.append_attribute("key") = e.key->c_str();
    if (e.text) s.append_attribute("text") = e.text->c_str();
  }
  std::ostringstream out;
  doc.save(out, "  ");
  return out.str();
}

}  // namespace Kelto::Localization

// LocalizedTextKeyAttribute: marks a field that holds a text-table key, so
// that authoring tools can offer the keys the tables know. It has no
// behaviour at run time; C++ has no field attributes, so the mark is a type
// named next to the field:
//
//   std::string text_key;  // LocalizedTextKeyAttribute
//   static constexpr LocalizedTextKeyAttribute text_key_is_a_key{};
#pragma once

namespace Kelto::Localization {

struct LocalizedTextKeyAttribute {};

}  // namespace Kelto::Localization

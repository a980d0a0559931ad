/*
 * Holds the process's one set of simulated store answers and parses review outcomes by exact,
 * case-sensitive match.
 */
#include "platform/device/phone_store.h"

namespace platform {

PhoneStore& PhoneStore::Get() {
  static PhoneStore store;
  return store;
}

void PhoneStore::Reset() {
  // Assigning in place keeps earlier references from `Get` valid.
  Get() = PhoneStore{};
}

std::optional<PhoneStore::Review> ParseReview(std::string_view text) {
  if (text == "complete") return PhoneStore::Review::Complete;
  if (text == "fail") return PhoneStore::Review::Fail;
  if (text == "silent") return PhoneStore::Review::Silent;
  return std::nullopt;
}

}  // namespace platform

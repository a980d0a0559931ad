/*
 * Anchors the interface's destructor and makes Reset throw unless overridden.
 */
#include "platform/routine/enumerator.h"

#include <stdexcept>

namespace platform {

IEnumerator::~IEnumerator() = default;

void IEnumerator::Reset() {
  throw std::logic_error("Reset is not supported");
}

}  // namespace platform

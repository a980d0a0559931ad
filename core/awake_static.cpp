/*
 * Turns the gate flag into control flow: return or throw.
 */
#include "core/awake_static.h"

namespace Kelto {

void AwakeStatic::Done(std::string_view) {
  if (enabled) return;
  throw SkipAwakeStatic();
}

}  // namespace Kelto

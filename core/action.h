// The framework's parameterless callback: a platform delegate, so queued and
// subscribed calls compare by target and method.
#pragma once

#include "platform/object/delegate.h"

namespace Kelto {

using Action = platform::Delegate<void()>;
template <class... Args>
using ActionOf = platform::Delegate<void(Args...)>;

}  // namespace Kelto

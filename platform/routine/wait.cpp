/*
 * Builds an async wait; a null operation becomes a next-frame wait.
 */
#include "platform/routine/wait.h"

#include "platform/scene/scene_manager.h"

namespace platform {

Wait::Wait(std::shared_ptr<AsyncOperation> op)
    : kind_(op ? Kind::Async : Kind::NextFrame), operation_(std::move(op)) {}

}  // namespace platform

// The object templates of the build (platform::Resources), registered once
// the resources are reset at boot.
#pragma once

namespace content {

void RegisterTemplates();

}  // namespace content

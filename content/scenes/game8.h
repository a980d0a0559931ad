/*
 * Declares the builder that fills an existing scene; the forward declaration spares includers the
 * platform headers.
 */
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildGame8(platform::Scene& scene);

}  // namespace content

/*
 * Owns the one live registry and the calls that add work of their own to it.
 */
#include "platform/resources/resources.h"

#include "platform/object/game_object.h"
#include "platform/resources/resource_path.h"

namespace platform {

namespace {
// Built on first use, so static initializers in other files can already reach it.
std::unique_ptr<ResourceRegistry>& Current() {
  static std::unique_ptr<ResourceRegistry> current = std::make_unique<ResourceRegistry>();
  return current;
}
}  // namespace

ResourceRegistry& Resources::registry() {
  return *Current();
}

// The old registry is destroyed here, so references taken from registry() earlier dangle.
void Resources::Reset() {
  Current() = std::make_unique<ResourceRegistry>();
}

void Resources::RegisterText(std::string_view path, std::string content) {
  RegisterAsset<TextAsset>(path, std::make_shared<const TextAsset>(
                                     std::string(resource_path::Name(path)), std::move(content)));
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
  auto asset = LoadText(path);
  if (!asset) return std::nullopt;
  // Copies the text, so the result stays valid after a Reset.
  return asset->text();
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
  auto build = registry().FindTemplate(path);
  if (!build) return nullptr;
  return &GameObject::Instantiate(std::string(resource_path::Name(path)), parent, build);
}

}  // namespace platform

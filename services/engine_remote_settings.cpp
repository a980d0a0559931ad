/*
 * Looks up an integer setting, answering the caller's default for an absent key.
 */
#include "services/engine_remote_settings.h"

namespace Kelto {

int EngineRemoteSettings::GetInt(const std::string& key, int defaultValue) {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

}  // namespace Kelto

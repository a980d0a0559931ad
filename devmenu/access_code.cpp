#include "devmenu/access_code.h"

#include <cstddef>
#include <string>

#include "core/utils.h"

namespace Kelto::DevMenu {

bool AccessCode::Matches(std::string_view entered, std::string_view expected) {
  const std::string a = Utils::Md5Sum(entered);
  const std::string b = Utils::Md5Sum(expected);
  // Every character is visited whatever differs; the digests have one length.
  unsigned diff = a.size() == b.size() ? 0u : 1u;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    diff |=
        static_cast<unsigned>(static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]));
  return diff == 0 && !expected.empty();
}

}  // namespace Kelto::DevMenu

/*
 * Gives the enumerator's own name as static text, or an empty view for a value outside the enum.
 */
#include "scenes/offer_reply.h"

namespace Kelto::SceneManagement {

std::string_view ToString(OfferReply reply) {
  switch (reply) {
    case OfferReply::Skipped:
      return "Skipped";
    case OfferReply::ShownNoAds:
      return "ShownNoAds";
    case OfferReply::ShowWithAds:
      return "ShowWithAds";
  }
  return {};
}

}  // namespace Kelto::SceneManagement

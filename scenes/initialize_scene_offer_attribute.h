// The offer-registration marker, as an explicit list.
//
// Offer classes are marked by registering them here, once, at program
// start-up (the game registers its own; there is no reflection). The loader
// creates one instance of each marked class the first time its offer
// registry is needed (SceneLoaderBase::InitializeSceneOffers); marking a
// class after that has no effect on the running registry.
//
// A marked class must be default-constructible. A class that is not an
// ISceneOffer can be marked: the loader then logs that it is not one and
// skips it, as it would for a stray marker.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/log/log.h"
#include "scenes/scene_offer.h"

namespace Kelto::SceneManagement {

class InitializeSceneOfferAttribute {
 public:
  struct Entry {
    const std::type_info* type;
    // Null for a class that is not an ISceneOffer.
    std::function<std::shared_ptr<ISceneOffer>()> create;
  };

  // Marking the same class twice keeps one entry.
  template <class T>
  static void Register() {
    for (const Entry& e : entries_) {
      if (*e.type == typeid(T)) return;
    }
    Entry entry{&typeid(T), nullptr};
    if constexpr (std::is_base_of_v<ISceneOffer, T>) {
      entry.create = [] { return std::static_pointer_cast<ISceneOffer>(std::make_shared<T>()); };
    }
    entries_.push_back(std::move(entry));
  }
  template <class T>
  static void Unregister() {
    std::erase_if(entries_, [](const Entry& e) { return *e.type == typeid(T); });
  }
  static void Clear() { entries_.clear(); }
  // In marking order.
  static const std::vector<Entry>& Entries() { return entries_; }

 private:
  static inline std::vector<Entry> entries_;
};

}  // namespace Kelto::SceneManagement

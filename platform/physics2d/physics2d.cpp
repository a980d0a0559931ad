/*
 * Finds the colliders under a world point and ranks them by one key, compared field by field with
 * the greater key in front. InFront, OverlapPointAll and OverlapPoint share that key, so they
 * agree on which shape is on top.
 */
#include "platform/physics2d/physics2d.h"

#include <algorithm>
#include <tuple>

#include "platform/object/game_object.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/sprite_renderer.h"

namespace platform {
namespace {

// One total order key, so that sorting a mix of objects with and without
// renderers stays well defined.
struct DepthKey {
  int layer;
  int order;
  float negative_z;
  uint64_t sequence;
  auto tie() const { return std::tie(layer, order, negative_z, sequence); }
};

DepthKey KeyOf(const Collider2D& c) {
  // z is negated so that a greater key means nearer: z -2 gives 2 and beats z 3, which gives -3.
  DepthKey k{SortingLayers::defaultOrder(), 0, -c.transform().position().z, c.sequence()};
  if (const auto* r = c.gameObject().GetComponent<SpriteRenderer>()) {
    k.layer = r->sortingLayerOrder();
    k.order = r->sortingOrder();
  }
  return k;
}

}  // namespace

bool Physics2D::InFront(const Collider2D& a, const Collider2D& b) {
  return KeyOf(a).tie() > KeyOf(b).tie();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world) {
  std::vector<std::pair<DepthKey, Collider2D*>> hits;
  for (Collider2D* c : Collider2D::all()) {
    if (c->isActiveAndEnabled() && c->OverlapPoint(world)) hits.push_back({KeyOf(*c), c});
  }
  std::sort(hits.begin(), hits.end(),
            [](const auto& a, const auto& b) { return a.first.tie() > b.first.tie(); });
  std::vector<Collider2D*> out;
  out.reserve(hits.size());
  for (auto& h : hits) out.push_back(h.second);
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 world) {
  Collider2D* best = nullptr;
  DepthKey best_key{};
  for (Collider2D* c : Collider2D::all()) {
    if (!c->isActiveAndEnabled() || !c->OverlapPoint(world)) continue;
    DepthKey k = KeyOf(*c);
    // One pass keeps the greatest key, so no sort is needed. best_key starts at zeros, which a
    // real key may be below, so the first hit is accepted through the !best test.
    if (!best || k.tie() > best_key.tie()) {
      best = c;
      best_key = k;
    }
  }
  return best;
}

}  // namespace platform

// Draws a skeleton's slots with the house's procedural pictures.
//
// The render system draws sprites only, so each slot gets a child object
// with a SpriteRenderer; after every skeleton update (`updateComplete`) the
// view puts each child where its slot's bone and attachment shape are, shows
// the slot's current attachment (hidden when none) in the slot's colour, and
// mirrors it with the bone. Pictures are painted once per skeleton, slot and
// attachment and kept in the resources ("Kit/Skeleton/...").
//
// Slots draw in the data's order on one sorting layer, from `sortingOrder`
// up. The view belongs to the SkeletonAnimation on its own object.
#pragma once

#include <string>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"

namespace content::kit {

class SkeletonView : public platform::Component {
 public:
  std::string sortingLayer = "Character";
  int sortingOrder = 0;

  // The drawn piece of a slot (null before Awake).
  platform::SpriteRenderer* SlotRenderer(const std::string& slot) const;
  // Places every piece now (also done after each skeleton update).
  void Refresh();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSkeletonUpdated(platform::SkeletonAnimation& skeleton);

  struct Piece {
    platform::Ref<platform::SpriteRenderer> renderer;
    // One picture per attachment of the slot, in the data's order.
    std::vector<platform::SpritePtr> pictures;
  };
  platform::Ref<platform::SkeletonAnimation> skeleton_;
  std::vector<Piece> pieces_;
};

}  // namespace content::kit

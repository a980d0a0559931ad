#include "content/kit/living_room_set.h"

#include <string>

#include "content/kit/pictures.h"
#include "content/kit/props/parrot.h"
#include "content/kit/props/toy_dancer.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit {
namespace {

using namespace platform;
namespace pal = palette;

// Pictures have 100 pixels per unit. The wall and floor reach past the
// widest phone's edges (19.5:9) at every camera point of the intro.
constexpr Color kWallpaperStripe = Color::Hex(0xF0DDB8);
constexpr float kStripeStep = 1.6f;
constexpr int kStripes = 17;
constexpr Vec3 kWainscotAt{0, kRoomFloorY + 0.55f, 0};
constexpr Vec3 kFloorAt{0, kRoomFloorY - 1.1f, 0};
constexpr Vec3 kWindowAt{-2.2f, 1.6f, 0};
// The dancer in the photo: her stand's foot, from the frame's centre.
constexpr Vec3 kPhotoDancerFoot{0, -0.55f, 0};
constexpr Vec3 kRugAt{-0.6f, kRoomFloorY - 0.55f, 0};
constexpr Vec3 kDoorAt{-8.4f, kRoomFloorY + 1.75f, 0};
constexpr Vec3 kLampAt{7.9f, kRoomFloorY + 1.6f, 0};
// Armchair pieces relative to its foot point.
constexpr Vec3 kChairBack{0.1f, 1.55f, 0};
constexpr Vec3 kChairSeat{0.1f, 0.45f, 0};
constexpr Vec3 kChairArmL{-1.15f, 0.8f, 0};
constexpr Vec3 kChairArmR{1.3f, 0.8f, 0};

SpriteRenderer& Put(const std::string& name, Transform& parent, SpritePtr sprite, Vec3 at,
                    const char* layer, int order = 0) {
  GameObject& o = GameObject::Create(name, &parent);
  o.transform().localPosition(at);
  auto& r = o.AddComponent<SpriteRenderer>(std::move(sprite));
  r.sortingLayerName(layer);
  r.sortingOrder(order);
  return r;
}

Look Soft(Color fill, float outline = 6, float shadow = 10) {
  return {.fill = fill, .shine = 0.25f, .outline = outline, .shadow = shadow};
}

}  // namespace

LivingRoomSet BuildLivingRoomSet(Scene& scene) {
  LivingRoomSet set;
  Transform& room = GameObject::Create("Living Room", scene).transform();
  set.root = &room;

  for (int i = 0; i < kStripes; ++i) {
    Put("Stripe", room,
        RoundedBox(60, 900, 0, {.fill = kWallpaperStripe, .shine = 0, .outline = 0, .shadow = 0}),
        {(i - kStripes / 2) * kStripeStep, 1.5f, 0}, "Bg", 0);
  }
  Put("Wainscot", room,
      RoundedBox(2500, 110, 0, {.fill = pal::kWoodLight, .shine = 0.2f, .outline = 6, .shadow = 0}),
      kWainscotAt, "Bg", 1);
  Put("Floor", room,
      RoundedBox(2500, 230, 0, {.fill = pal::kWoodDark, .shine = 0.15f, .outline = 6, .shadow = 0}),
      kFloorAt, "Bg", 2);
  // Window: frame, sky, sun and a hill.
  Put("Window", room, RoundedBox(300, 260, 30, Soft(pal::kWoodLight, 8)), kWindowAt, "Interior", 0);
  Put("Sky", room,
      RoundedBox(250, 210, 22, {.fill = pal::kSky, .shine = 0.35f, .outline = 4, .shadow = 0}),
      kWindowAt, "Interior", 1);
  Put("Hill", room, Oval(230, 90, {.fill = pal::kGrass, .shine = 0.2f, .outline = 0, .shadow = 0}),
      kWindowAt + Vec3{0.1f, -0.72f, 0}, "Interior", 2);
  Put("Sun", room, Disc(60, Soft(pal::kYellow, 4, 0)), kWindowAt + Vec3{0.65f, 0.5f, 0}, "Interior",
      3);
  Put("Mullion", room,
      RoundedBox(16, 220, 6, {.fill = pal::kWoodLight, .shine = 0, .outline = 3, .shadow = 0}),
      kWindowAt, "Interior", 4);
  // The door the children come through (at the left edge).
  Put("Door", room, RoundedBox(190, 350, 40, Soft(pal::kWoodLight, 8)), kDoorAt, "Interior", 0);
  Put("Knob", room, Disc(30, Soft(pal::kYellow, 4, 0)), kDoorAt + Vec3{0.6f, -0.2f, 0}, "Interior",
      1);
  // The photo of Mother's toy: a little ballerina.
  auto& frame = Put("Photo", room, RoundedBox(170, 200, 24, Soft(pal::kWoodDark, 8)), kPhotoAt,
                    "Interior", 0);
  set.photo = &frame.transform();
  Transform& photo = frame.transform();
  Put("Picture", photo,
      RoundedBox(130, 160, 16, {.fill = pal::kCream, .shine = 0.3f, .outline = 3, .shadow = 0}),
      {0, 0, 0}, "Interior", 1);
  // The same dancer the child finds in the attic's chest.
  props::MakeToyDancer(photo, kPhotoDancerFoot,
                       {.name = "Dancer", .layer = "Interior", .order = 2});
  // Rug and lamp.
  Put("Rug", room, Oval(700, 90, Soft(pal::kYellow, 6, 0)), kRugAt, "Interior", 0);
  Put("LampPole", room, RoundedBox(16, 300, 6, Soft(pal::kWoodDark, 3, 0)), kLampAt, "Interior", 0);
  Put("LampShade", room, RoundedBox(120, 80, 24, Soft(pal::kTeal, 6)), kLampAt + Vec3{0, 1.6f, 0},
      "Interior", 1);
  // The armchair: its back behind whoever sits, its arms in front.
  Transform& chair = GameObject::Create("Armchair", &room).transform();
  chair.localPosition(kArmchairAt);
  set.armchair = &chair;
  Put("Back", chair, RoundedBox(240, 230, 60, Soft(pal::kTeal, 8)), kChairBack, "Interior", 2);
  Put("Seat", chair, RoundedBox(250, 80, 30, Soft(pal::kTeal, 8)), kChairSeat, "Interior", 3);
  Put("ArmL", chair, RoundedBox(60, 150, 28, Soft(pal::kTeal, 8)), kChairArmL, "Foreground", 0);
  Put("ArmR", chair, RoundedBox(60, 150, 28, Soft(pal::kTeal, 8)), kChairArmR, "Interior", 4);
  set.parrot = props::MakeParrot(room, kParrotAt, kRoomFloorY).controller;
  return set;
}

}  // namespace content::kit

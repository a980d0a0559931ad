/*
 * Checks point hits on box and circle colliders, their world bounds, and which collider wins where
 * several overlap. The table tests place one object per row, attach a collider, ask its
 * OverlapPoint and destroy the object before the next row. The last test leaves its objects
 * standing and asks Physics2D, whose answer depends on sprite sorting, z and creation order. No
 * frame is stepped, so the answers must follow the transforms as soon as they are set.
 */
#include "platform/physics2d/collider2d.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/loop/engine.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/sprite_renderer.h"

namespace platform {
namespace {

class Collider2DTest : public ::testing::Test {
 protected:
  GameObject& Place(Vec3 position, Vec3 scale = Vec3::One(), float z_degrees = 0) {
    GameObject& go = GameObject::Create("shape");
    go.transform().position(position);
    go.transform().localScale(scale);
    go.transform().localEulerAngles({0, 0, z_degrees});
    return go;
  }

  Engine engine;
};

// Size and offset are in the object's own units, before scale and turn; the point is in world
// units. In "offset rotates and scales" the offset (1, 0) doubles to (2, 0) and turns by 90
// degrees to (0, 2), the tested point.
struct BoxCase {
  const char* what;
  Vec2 size, offset;
  Vec3 position, scale;
  float degrees;
  Vec2 point;
  bool hit;
};

// Edges count as hits: a 2 x 1 box reaches exactly (1, 0.5). Turned by 45 degrees, a 2 x 2 box
// reaches about 1.41 along x, so 1.3 hits, while (0.9, 0.9) lies 1.27 out along the box's own
// axis, past its half size of 1. A zero scale on x misses even at the centre.
TEST_F(Collider2DTest, BoxHitTestsFollowTheTransform) {
  const BoxCase cases[] = {
      {"inside", {2, 1}, {}, {}, {1, 1, 1}, 0, {0.9f, 0.4f}, true},
      {"on the edge", {2, 1}, {}, {}, {1, 1, 1}, 0, {1, 0.5f}, true},
      {"outside", {2, 1}, {}, {}, {1, 1, 1}, 0, {1.1f, 0}, false},
      {"offset", {1, 1}, {2, 0}, {}, {1, 1, 1}, 0, {2.4f, 0}, true},
      {"offset leaves the origin", {1, 1}, {2, 0}, {}, {1, 1, 1}, 0, {0, 0}, false},
      {"moved", {1, 1}, {}, {5, 5, 0}, {1, 1, 1}, 0, {5.4f, 4.6f}, true},
      {"scaled", {1, 1}, {}, {}, {4, 1, 1}, 0, {1.9f, 0}, true},
      {"mirrored by scale", {1, 1}, {1, 0}, {}, {-1, 1, 1}, 0, {-1, 0}, true},
      {"rotated: the long side is vertical", {4, 1}, {}, {}, {1, 1, 1}, 90, {0, 1.9f}, true},
      {"rotated: no longer wide", {4, 1}, {}, {}, {1, 1, 1}, 90, {1.9f, 0}, false},
      {"rotated 45: corner region", {2, 2}, {}, {}, {1, 1, 1}, 45, {1.3f, 0}, true},
      {"rotated 45: beside the diamond", {2, 2}, {}, {}, {1, 1, 1}, 45, {0.9f, 0.9f}, false},
      {"offset rotates and scales", {1, 1}, {1, 0}, {}, {2, 2, 1}, 90, {0, 2}, true},
      {"flattened", {1, 1}, {}, {}, {0, 1, 1}, 0, {0, 0}, false},
      {"object z does not matter", {1, 1}, {}, {0, 0, -7}, {1, 1, 1}, 0, {0.2f, 0.2f}, true},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& go = Place(c.position, c.scale, c.degrees);
    auto& box = go.AddComponent<BoxCollider2D>(c.size, c.offset);
    EXPECT_EQ(box.OverlapPoint(c.point), c.hit);
    DestroyImmediate(&go);
  }
}

// A box turned about y is drawn narrowed by the cosine of the angle (the
// projection is orthographic) and is hit exactly where it is drawn.
TEST_F(Collider2DTest, BoxTurnedOutOfThePlaneIsHitWhereItIsDrawn) {
  struct Case {
    const char* what;
    float y_degrees;
    float x;
    bool hit;
  };
  // A 2-wide box from its pivot to the right; turned by 60 degrees it spans
  // [0, 1], by 120 degrees [-1, 0].
  const Case cases[] = {
      {"60: inside the drawn part", 60, 0.9f, true},
      {"60: beyond the drawn part", 60, 1.2f, false},
      {"120: folded over to the other side", 120, -0.9f, true},
      {"120: beyond the drawn part", 120, -1.2f, false},
      {"120: where it stood unturned", 120, 1, false},
      {"90: edge-on, on its line", 90, 0, true},
      {"90: edge-on, beside its line", 90, 0.1f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& go = Place({});
    // Place turns about z only, so the y turn is set here. The far edge lands at 2 * cos(angle): 1
    // for 60 degrees, -1 for 120. At 90 degrees the box shrinks to the line x = 0, which still
    // hits, unlike a box flattened by zero scale.
    go.transform().localEulerAngles({0, c.y_degrees, 0});
    auto& box = go.AddComponent<BoxCollider2D>(Vec2{2, 1}, Vec2{1, 0});
    EXPECT_EQ(box.OverlapPoint({c.x, 0.2f}), c.hit);
    DestroyImmediate(&go);
  }
}

struct CircleCase {
  const char* what;
  float radius;
  Vec2 offset;
  Vec3 position, scale;
  Vec2 point;
  bool hit;
};

TEST_F(Collider2DTest, CircleHitTestsStayRoundUnderScale) {
  const CircleCase cases[] = {
      {"inside", 1, {}, {}, {1, 1, 1}, {0.7f, 0.7f}, true},
      {"outside the circle, inside its box", 1, {}, {}, {1, 1, 1}, {0.8f, 0.8f}, false},
      {"offset and moved", 0.5f, {1, 0}, {2, 0, 0}, {1, 1, 1}, {3.4f, 0}, true},
      {"uniform scale", 0.5f, {}, {}, {3, 3, 1}, {0, 1.4f}, true},
      {"non-uniform scale takes the larger", 0.5f, {}, {}, {1, 4, 1}, {1.9f, 0}, true},
      {"offset scales with the object", 0.5f, {1, 0}, {}, {2, 2, 1}, {2, 0}, true},
  };
  for (const CircleCase& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& go = Place(c.position, c.scale);
    auto& circle = go.AddComponent<CircleCollider2D>(c.radius, c.offset);
    EXPECT_EQ(circle.OverlapPoint(c.point), c.hit);
    DestroyImmediate(&go);
  }
}

TEST_F(Collider2DTest, BoundsAreWorldAxisAligned) {
  // Scaling makes the box 2 x 1 and the quarter turn swaps the sides, so the world box is 1 wide
  // and 2 high; z comes from the object.
  auto& box = Place({1, 1, 2}, {2, 1, 1}, 90).AddComponent<BoxCollider2D>(Vec2{1, 1});
  Bounds b = box.bounds();
  EXPECT_NEAR(b.size().x, 1, 1e-5f);
  EXPECT_NEAR(b.size().y, 2, 1e-5f);
  EXPECT_NEAR(b.center.x, 1, 1e-5f);
  EXPECT_FLOAT_EQ(b.center.z, 2);

  auto& circle = Place({0, 0, 0}, {1, 3, 1}).AddComponent<CircleCollider2D>(0.5f, Vec2{0, 1});
  Bounds c = circle.bounds();
  EXPECT_NEAR(c.center.y, 3, 1e-5f);
  EXPECT_NEAR(c.extents.x, 1.5f, 1e-5f);
}

TEST_F(Collider2DTest, OverlapPointChoosesByDrawingOrderThenZThenCreation) {
  // Without a layer no renderer is added, and the object is ranked like a sprite on Default with
  // order 0.
  auto make = [&](const char* name, float z, const char* layer, int order) -> Collider2D& {
    GameObject& go = GameObject::Create(name);
    go.transform().position({0, 0, z});
    if (layer) {
      auto& r = go.AddComponent<SpriteRenderer>();
      r.sortingLayerName(layer);
      r.sortingOrder(order);
    }
    return go.AddComponent<BoxCollider2D>(Vec2{2, 2});
  };
  Collider2D& bg = make("bg", -5, "Bg", 50);
  Collider2D& plain_far = make("plain far", 1, nullptr, 0);
  Collider2D& plain_near = make("plain near", -1, nullptr, 0);
  Collider2D& default_later = make("default later", 1, "Default", 0);
  Collider2D& character = make("character", 3, "Character", -2);
  Collider2D& character_up = make("character up", 3, "Character", 4);
  Collider2D& disabled = make("disabled", 0, "UI", 0);
  disabled.enabled(false);
  make("inactive", 0, "UI", 0).gameObject().SetActive(false);

  // Layer and sorting order decide first, whatever the z: bg is nearest at -5 yet comes last.
  // Within the default rank z = -1 beats z = 1, and of the two at z = 1 the later one wins. The
  // disabled and inactive boxes cover the point too but stay out.
  EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0.5f}),
            (std::vector<Collider2D*>{&character_up, &character, &plain_near, &default_later,
                                      &plain_far, &bg}));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &character_up);
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
  character_up.gameObject().SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &character);
}

}  // namespace
}  // namespace platform

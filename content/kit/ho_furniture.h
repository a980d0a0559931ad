// The rooms of the hidden-object levels: wall sections, plain furniture
// (shelves, tables) and the furniture that hides items (cupboards with doors,
// chests of drawers, covers that fly or jump away), in the house style.
//
// Every builder makes its objects under `parent` at a local position in world
// units and returns what a level needs to wire: the places (`HOSpawn`) with
// their sizes set, and the furniture components. Positions are the centre of
// a piece unless said otherwise; a place's position is the centre of the item
// that will lie there.
//
// Sorting (back to front), shared by every level so that items are always
// drawn between the furniture that holds them and the furniture that hides
// them:
//   Bg          wall sections (order 0), decorations (5), furniture bodies (10)
//   Default     drawers' insides (0), items on their places (10), drawers' fronts (20)
//   tower       doors (0), covers (10)
//   foreground  a tapped item in flight, a cover leaving
#pragma once

#include <vector>

#include "game/hidden_objects/door.h"
#include "game/hidden_objects/drawer.h"
#include "game/hidden_objects/hiding_place.h"
#include "game/hidden_objects/ho_size.h"
#include "game/hidden_objects/ho_spawn.h"
#include "game/hidden_objects/sorting_layer.h"
#include "platform/base/math.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::ho {

inline constexpr Game::SortingLayer kItemSorting{Game::SLayer::Default, 10};
inline constexpr Game::SortingLayer kCoverLeaving{Game::SLayer::foreground, 0};

// Height of the rooms' world: the wall sections run from kFloorFrontY (the
// floor's front edge, below the screen) to kCeilingY (above the screen).
inline constexpr float kFloorY = -3.3f;  // where the wall meets the floor
inline constexpr float kFloorFrontY = kFloorY - 2;
inline constexpr float kCeilingY = 5.5f;

struct RoomStyle {
  platform::Color wall;
  platform::Color pattern;  // stripes or dots on the wall, drawn faintly
  platform::Color floor;
  bool beams = false;  // sloping roof beams (the attic)
};

// A small picture of a room in its style, `w` x `h` units: its wall with the
// faint stripes, its floor, a window and, in the attic, the roof beams. The
// map's panel shows one on each room's card.
platform::SpritePtr RoomPicture(const RoomStyle& style, float w, float h);

// One picture of the wall with its floor, `width` units wide, centred on `x`.
// A scrolling level hands these to its `LevelMovement` as background parts;
// pictures are low resolution and scaled up, so a long wall stays cheap.
platform::SpriteRenderer& WallSection(platform::Transform& parent, float x, float width,
                                      const RoomStyle& style);

// Things on the wall that only decorate: a window with the sky, a framed
// picture, a clock, a round lamp hanging from the ceiling, a rug on the floor,
// a potted plant standing on the floor. `at` is the centre; sizes are fixed
// per kind: window 2.3 x 2.5, picture 1.7 x 1.4, clock 1.4 round, lamp shade
// 1.6 x 1.2 (its cord runs up to kCeilingY), rug 3.4 x 0.8, plant 1.5 x 2.4
// (it stands on a floor at at.y - 1.2).
enum class Decor { Window, Picture, Clock, Lamp, Rug, Plant };
void AddDecor(platform::Transform& parent, Decor kind, platform::Vec2 at);

// A plain place for an item lying on a piece of the room (a shelf, a table,
// the floor): the spawn's object is a child of `holder`, at `at` in
// `holder`'s local space. Sizes as given; the item takes `kItemSorting`.
Game::HOSpawn& Place(platform::Transform& holder, platform::Vec2 at,
                     std::vector<Game::HOSize> sizes, float scaleFactor = 1);

// A wall shelf of `width`: its board's top surface is at `at.y`, centred on
// `at.x`. Items stand on it at (x, at.y + half the item's height): use
// `OnTop(size)` for that offset. Returns the shelf's object (no collider),
// whose origin is the middle of the top surface, so
// `Place(shelf, {dx, OnTop(size)}, ...)` puts an item on it. The board is 0.2
// thick with brackets reaching 0.42 below it.
platform::Transform& Shelf(platform::Transform& parent, platform::Vec2 at, float width);
// A table of `width`, its top at `at.y` above the floor line; origin as for a
// shelf. Its legs reach down to a little in front of the wall (kFloorY - 0.35),
// measured in `parent`'s space, so `parent` is expected at the world's height.
platform::Transform& Table(platform::Transform& parent, platform::Vec2 at, float width);
// Height above a surface at which an item of `size` is centred.
float OnTop(Game::HOSize size);

// A cupboard of `columns` x `rows` compartments, each with a door hiding one
// place (sizes as given) in its middle. Doors hinge on the cupboard's outer
// sides (left column on the left, others on the right) and swing open about
// their vertical axis. `at` is the cupboard's bottom centre (it stands on a
// surface at at.y). A compartment is 1.8 units square.
//
// Sizes: columns * 1.8 + (columns - 1) * 0.16 + 0.36 wide (the crown laps
// 0.12 over each side), rows * 1.8 + (rows - 1) * 0.16 + 0.9 high; 2 x 2 is
// 4.12 x 4.66. `root` is the body; places and doors are its children, in the
// order bottom row first, left to right. Each door is 1.92 square (its
// collider too); open, it is drawn 0.66 wide beside its hinge, outside its
// compartment. Beyond two columns a middle door opens over its right-hand
// neighbour: keep cupboards to one or two columns.
struct Cupboard {
  platform::Transform* root = nullptr;
  float top = 0;  // the height of its top surface in `parent`'s space
  std::vector<Game::Door*> doors;
  std::vector<Game::HOSpawn*> places;  // same order as `doors`
};
Cupboard MakeCupboard(platform::Transform& parent, platform::Vec2 at, int columns, int rows,
                      std::vector<Game::HOSize> sizes);

// A chest of `count` drawers stacked on top of each other, `width` wide, its
// bottom centre at `at`. Each drawer front is 1.3 units high and hides one
// place (sizes as given); a drawer pulls out downwards by 0.45 units.
//
// Sizes: count * 1.4 + 0.62 high (3 drawers: 4.82), `width` at least 1.6;
// each front (and its collider) is width - 0.32 wide. A drawer's item is
// centred 0.73 above the front's centre, so that it pokes out above the
// pulled-out front: Small and Medium items fit, a Large one would show over
// the drawer above.
struct Chest {
  platform::Transform* root = nullptr;
  float top = 0;                       // the height of its top surface in `parent`'s space
  std::vector<Game::Drawer*> drawers;  // bottom to top
  std::vector<Game::HOSpawn*> places;  // same order as `drawers`
};
Chest MakeChest(platform::Transform& parent, platform::Vec2 at, int count, float width,
                std::vector<Game::HOSize> sizes);

// Covers: something lying over one place, tapped away. `Jump` covers hop off
// the bottom of the screen (`ByJumpAway`); `Move` covers fly to `target`, a
// world position (`ByMoveAway`, 0.8 s). Both leave on `kCoverLeaving` and are
// destroyed when gone. `at` is the middle of the surface the cover rests on;
// the hidden item lies on that surface (at `OnTop` of the smallest of `sizes`
// above it). The cover is drawn large enough to hide a large item completely
// (2.0 to 2.4 wide, 1.8 to 1.9 high, the collider as large as the picture):
// keep 2.4 between two covers and 1.9 between a cover and an item beside it.
enum class CoverKind { Cushion, Box, Pot, Basket, Towel, Hat, Leaves };
enum class CoverAway { Jump, Move };
struct CoverOptions {
  CoverKind kind = CoverKind::Box;
  CoverAway away = CoverAway::Jump;
  platform::Vec3 target{};  // only for Move
};
Game::HOSpawn& MakeCover(platform::Transform& parent, platform::Vec2 at,
                         const CoverOptions& options, std::vector<Game::HOSize> sizes);

}  // namespace content::kit::ho

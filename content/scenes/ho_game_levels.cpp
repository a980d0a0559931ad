/*
 * Describes the six rooms of the hidden-object scene as data and turns them into level templates.
 * Each room function returns a LevelData with its wall style, its tasks and a furnish function;
 * Template wraps that in a builder which, when run on a game object, adds the level components and
 * the walls and then lets furnish lay out the pieces through a Room. The tasks, the size lists of
 * the places and SizeOf have to agree: a kind asked for by a task needs enough places that take
 * its size. The item database and the style lookup draw on the same tables.
 */
#include "content/scenes/ho_game_levels.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "content/kit/ho_furniture.h"
#include "content/kit/ho_items.h"
#include "content/kit/pictures.h"
#include "game/hidden_objects/ho_level.h"
#include "game/hidden_objects/level_movement.h"
#include "platform/object/game_object.h"

namespace content {
namespace {

using Game::HOSize;
using Game::HOType;
using Game::LevelTask;
using Game::ScrollMode;
using kit::ho::CoverAway;
using kit::ho::CoverKind;
using kit::ho::CoverOptions;
using kit::ho::Decor;
using platform::Color;
using platform::Transform;
using platform::Vec2;
using platform::Vec3;
namespace pal = kit::palette;

using Sizes = std::vector<HOSize>;
// These lists name the size classes a place accepts. A place with several sizes can serve more
// kinds, so the mixed lists give a room with varied tasks more freedom.
const Sizes kS{HOSize::Small};
const Sizes kM{HOSize::Medium};
const Sizes kL{HOSize::Large};
const Sizes kSM{HOSize::Small, HOSize::Medium};
const Sizes kML{HOSize::Medium, HOSize::Large};
const Sizes kSML{HOSize::Small, HOSize::Medium, HOSize::Large};

// Scrolling walls: three sections side by side, the left end at the screen's
// left edge when the level starts.
constexpr float kSectionWidth = 16;
constexpr int kScrollSections = 3;
constexpr float kScrollLeft = -9.5f;
constexpr float kScrollSpeed = 0.6f;  // units per second: a sweep of the wall takes about 50 s
// A static room is one section wide enough for any screen.
constexpr float kStaticWallWidth = 24;

// Covers that fly off go to a point above the screen on their side.
constexpr Vec3 kOffLeft{-14, 8, 0};
constexpr Vec3 kOffRight{14, 8, 0};

// The stars of a scrolling level, from a small child's pace: three for
// finding everything within 15 s a thing, two within 45 s a thing (three
// slow sweeps of the wall), so that a child who finds everything does not
// see one star.
constexpr int kThreeStarSecondsPerThing = 15;
constexpr int kTwoStarSecondsPerThing = 45;

// A jumping cover has no destination, so its target stays at the default.
constexpr CoverOptions Jump(CoverKind kind) {
  return {kind, CoverAway::Jump, {}};
}
// The target is used with CoverAway::Move, so the two are set together here and cannot be
// mismatched at a call.
constexpr CoverOptions Fly(CoverKind kind, Vec3 target) {
  return {kind, CoverAway::Move, target};
}

// A spot on a surface; x relative to the surface's centre (the floor's is 0).
// An item lies on the surface, or under `cover` when there is one.
struct Slot {
  // Leaves `cover` empty, which is how Room::Surface knows that the item lies in the open. Give at
  // least one size: Surface takes the minimum of the list.
  Slot(float x, Sizes sizes) : x(x), sizes(std::move(sizes)) {}
  Slot(float x, Sizes sizes, CoverOptions cover) : x(x), sizes(std::move(sizes)), cover(cover) {}
  float x;
  Sizes sizes;
  std::optional<CoverOptions> cover;
};

// Lays out one room under the level's root. Pieces that hold things return
// the height of their top, so the room can stand things on them.
class Room {
 public:
  // Keeps a reference to the root, so a Room must not outlive it; Template makes one on the stack
  // just for the furnish call.
  explicit Room(Transform& root) : root_(root) {}

  void Decorate(Decor kind, Vec2 at) { kit::ho::AddDecor(root_, kind, at); }

  // `at` is both the centre of the board and the height on which things rest. A slot at -1.4 on a
  // shelf at -6.3 lands at x = -7.7. Nothing checks the slots against the width, so keep them
  // within half of it on either side.
  void Shelf(Vec2 at, float width, const std::vector<Slot>& slots) {
    kit::ho::Shelf(root_, at, width);
    Surface(at, slots);
  }
  void Table(Vec2 at, float width, const std::vector<Slot>& slots) {
    kit::ho::Table(root_, at, width);
    Surface(at, slots);
  }
  // With the surface centred on 0, a floor slot's x is the room's own x, unlike the slots of
  // shelves and tables.
  void Floor(const std::vector<Slot>& slots) { Surface({0, kit::ho::kFloorY}, slots); }
  // Things lying on a surface drawn by something else (the top of a chest).
  void Surface(Vec2 at, const std::vector<Slot>& slots) {
    for (const Slot& slot : slots) {
      const Vec2 rest{at.x + slot.x, at.y};
      if (slot.cover) {
        // The cover gets the bare surface point without the OnTop lift used below, together with
        // the sizes of the item it hides.
        kit::ho::MakeCover(root_, rest, *slot.cover, slot.sizes);
      } else {
        // At the height of the smallest size the place takes: a larger item
        // stands a little in front of the surface rather than floating above it.
        const HOSize smallest = *std::min_element(slot.sizes.begin(), slot.sizes.end());
        kit::ho::Place(root_, {rest.x, rest.y + kit::ho::OnTop(smallest)}, slot.sizes);
      }
    }
  }

  // Sizes per compartment, bottom row first, left to right. Returns its top.
  float Cupboard(float x, int columns, int rows, const std::vector<Sizes>& sizes) {
    // Every compartment starts out taking all sizes; Assign then narrows those that have an entry
    // in the caller's list.
    kit::ho::Cupboard c = kit::ho::MakeCupboard(root_, {x, kit::ho::kFloorY}, columns, rows, kSML);
    Assign(c.places, sizes);
    return c.top;
  }
  // Sizes per drawer, bottom to top. Returns its top.
  float Chest(float x, float width, const std::vector<Sizes>& sizes) {
    // The number of drawers is the length of the list, so adding an entry adds a drawer and raises
    // the top that is returned.
    kit::ho::Chest c = kit::ho::MakeChest(root_, {x, kit::ho::kFloorY},
                                          static_cast<int>(sizes.size()), width, kSM);
    Assign(c.places, sizes);
    return c.top;
  }

 private:
  // Pairs places and lists by index and stops at the shorter of the two. Places beyond the list
  // keep the sizes they were made with, and surplus lists are dropped silently, so a cupboard's
  // list should hold columns * rows entries.
  static void Assign(const std::vector<Game::HOSpawn*>& places, const std::vector<Sizes>& sizes) {
    for (size_t i = 0; i < places.size() && i < sizes.size(); ++i)
      places[i]->availableSizes = sizes[i];
  }

  Transform& root_;
};

// The recipe for one level. The id is unique only within a mode: both the scrolling and the static
// levels are numbered 1 to 3, so a lookup needs the mode as well.
struct LevelData {
  int id;
  ScrollMode mode;
  kit::ho::RoomStyle style;
  std::vector<LevelTask> tasks;
  // Called each time the template is run, so it should put everything into the Room it is given
  // and keep no state between runs.
  std::function<void(Room&)> furnish;
};

LevelTask ScrollTask(std::vector<Game::HObjectTask> kinds) {
  int things = 0;
  // The total has to be taken before `kinds` is moved into the result below.
  for (const Game::HObjectTask& k : kinds) things += k.count;
  // The limits grow with the number of things, in the order one, two, three stars. Ten things give
  // {0, 450, 150}: 450 s for two stars and 150 s for three.
  const Game::ResultValues times{0, kTwoStarSecondsPerThing * things,
                                 kThreeStarSecondsPerThing * things};
  return {false, std::move(kinds), times, {}};
}
// Three stars for all of them, two from a little over half. A room holds
// about twice as many places as things, a few in plain sight, so that a
// quick child can find them all within the 20 s.
LevelTask StaticTask(HOType type, int count) {
  // The last group holds finds needed for one, two and three stars: a count of 7 gives {1, 5, 7}
  // and 6 gives {1, 4, 6}. Keep the count at 4 or more, because at 3 the middle value is already 3
  // and two stars would need as many finds as three.
  return {true, {{type, count}}, {}, {1, (count + 1) / 2 + 1, count}};
}

Game::HOLevelTemplate Template(LevelData data) {
  // Read before `data` is moved into the lambda. The template and the HOLevel it creates thus
  // carry the same id.
  const int id = data.id;
  return {
      id, [data = std::move(data)](platform::GameObject& g) {
        // Runs when the template is used, not when it is made. It reads the captured data without
        // changing it, so one template can build the level repeatedly.
        auto& level = g.AddComponent<Game::HOLevel>();
        level.id = data.id;
        level.scrollMode = data.mode;
        level._levelTasks = data.tasks;
        auto& movement = g.AddComponent<Game::LevelMovement>();
        std::vector<platform::Ref<platform::SpriteRenderer>> walls;
        if (data.mode == ScrollMode::Scroll) {
          for (int i = 0; i < kScrollSections; ++i) {
            // Adding half a section turns a left edge into a centre: the sections stand at -1.5,
            // 14.5 and 30.5 and meet without gaps. Furniture of a scrolling room must stay between
            // -9.5 and 38.5.
            const float x = kScrollLeft + kSectionWidth * (static_cast<float>(i) + 0.5f);
            walls.emplace_back(&kit::ho::WallSection(g.transform(), x, kSectionWidth, data.style));
          }
          movement.scrollSpeed(kScrollSpeed);
          movement.directon(Game::MoveDirection::Right);
        } else {
          // Centred on 0, this wall covers -12 to 12. Speed and direction are not set for a static
          // room, which keeps the defaults of LevelMovement.
          walls.emplace_back(&kit::ho::WallSection(g.transform(), 0, kStaticWallWidth, data.style));
        }
        // `walls` is given away here, so add any further section before this line.
        movement.backgroundParts(std::move(walls));
        Room room(g.transform());
        data.furnish(room);
      }};
}

// --- Scrolling levels -------------------------------------------------------

LevelData Attic() {
  // There are 28 places for the 10 or 11 things of a task. Ship and Horse are Large, and the task
  // that asks for both needs four of the 11 places whose list includes Large; count again when
  // changing a list.
  return {
      1,
      ScrollMode::Scroll,
      {Color::Hex(0xE9D3AE), pal::kWoodLight, pal::kWoodDark, true},
      {ScrollTask({{HOType::Bear, 3}, {HOType::Key, 3}, {HOType::Ship, 2}, {HOType::Сrown, 2}}),
       ScrollTask({{HOType::Drum, 3}, {HOType::Horse, 2}, {HOType::Key, 3}, {HOType::Сrown, 3}}),
       ScrollTask({{HOType::Ship, 2}, {HOType::Horse, 2}, {HOType::Bear, 3}, {HOType::Drum, 3}})},
      [](Room& r) {
        r.Decorate(Decor::Window, {3.2f, 1.4f});
        r.Decorate(Decor::Picture, {11, 1.8f});
        r.Decorate(Decor::Lamp, {15, 3.6f});
        r.Decorate(Decor::Window, {27.5f, 1.4f});
        r.Decorate(Decor::Rug, {15, -3.9f});
        r.Shelf({-6.3f, 0.9f}, 4.2f, {{-1.4f, kS}, {0, kSM}, {1.4f, kS}});
        r.Cupboard(-1.5f, 2, 2, {kML, kML, kSM, kSM});
        // The inner call makes the chest first and returns its top, which becomes the height of
        // the surface. The x is written twice and must match, or the thing on top would float
        // beside the chest.
        r.Surface({7.2f, r.Chest(7.2f, 2.6f, {kSM, kSM, kSM})}, {{0, kM}});
        r.Table({15, -1.2f}, 4, {{-1.1f, kL}, {1.1f, kSM, Jump(CoverKind::Pot)}});
        r.Shelf({20.6f, -0.4f}, 3.2f, {{-0.8f, kM}, {0.8f, kM}});
        r.Cupboard(24, 1, 2, {kL, kM});
        r.Shelf({30.4f, 0.9f}, 4.4f, {{-1.5f, kS}, {0, kSML}, {1.5f, kL}});
        r.Surface({34.5f, r.Chest(34.5f, 2.6f, {kS, kSM})}, {{0, kM}});
        // The last slot, at 37.3, is close to the wall's right end at 38.5.
        r.Floor({{2.3f, kML, Jump(CoverKind::Box)},
                 {11, kL, Fly(CoverKind::Basket, kOffLeft)},
                 {18.2f, kL},
                 {27.5f, kSML, Jump(CoverKind::Cushion)},
                 {37.3f, kML, Fly(CoverKind::Towel, kOffRight)}});
      }};
}

LevelData Kitchen() {
  // The kinds asked for here are Small or Medium, so no place offers Large. There are 27 places
  // for at most 11 things a task.
  return {2,
          ScrollMode::Scroll,
          {Color::Hex(0xFCEFD9), pal::kTeal, pal::kWoodLight, false},
          {ScrollTask(
               {{HOType::Apple, 3}, {HOType::Banana, 2}, {HOType::Kettle, 2}, {HOType::Tomato, 3}}),
           ScrollTask({{HOType::Pineapple, 2},
                       {HOType::Spaghetti, 3},
                       {HOType::Apple, 3},
                       {HOType::Banana, 3}}),
           ScrollTask({{HOType::Tomato, 3},
                       {HOType::Kettle, 2},
                       {HOType::Pineapple, 2},
                       {HOType::Spaghetti, 2},
                       {HOType::Apple, 2}})},
          [](Room& r) {
            r.Decorate(Decor::Plant, {-8.3f, -2.1f});
            r.Decorate(Decor::Window, {-5.6f, 1.6f});
            r.Decorate(Decor::Clock, {8.8f, 2.2f});
            r.Decorate(Decor::Picture, {24.6f, 2.1f});
            r.Decorate(Decor::Window, {29.8f, 1.8f});
            r.Cupboard(-1.8f, 2, 1, {kSM, kSM});
            r.Shelf({-1.8f, 0.9f}, 4, {{-1.4f, kS}, {0, kSM}, {1.4f, kS}});
            r.Surface({3.3f, r.Chest(3.3f, 2.8f, {kS, kSM, kS})}, {{0, kS}});
            // The table top is at -1, and the two covers stand at 8.8 - 1.4 = 7.4 and 8.8 + 1.1 =
            // 9.9.
            r.Table(
                {8.8f, -1}, 4.6f,
                {{-1.4f, kSM, Jump(CoverKind::Pot)}, {1.1f, kM, Fly(CoverKind::Towel, kOffLeft)}});
            r.Cupboard(15, 2, 2, {kSM, kM, kS, kSM});
            r.Shelf({20.5f, 0.6f}, 3.6f, {{-1.1f, kS}, {1.1f, kSM}});
            r.Surface({25, r.Chest(25, 2.6f, {kSM, kSM})}, {{0, kM}});
            r.Table({30, -1.2f}, 4, {{-1.2f, kM}, {1, kS, Jump(CoverKind::Pot)}});
            r.Cupboard(34.2f, 1, 2, {kM, kS});
            r.Floor({{-5.8f, kSM, Jump(CoverKind::Basket)},
                     {20.5f, kM, Jump(CoverKind::Box)},
                     {37.3f, kSM, Fly(CoverKind::Towel, kOffRight)}});
          }};
}

LevelData Playroom() {
  // The reverse of the kitchen: the kinds are Medium or Large, and no place takes Small. Each task
  // has 9 things, four of them Large, for 26 places, 14 of which accept Large.
  return {
      3,
      ScrollMode::Scroll,
      {Color::Hex(0xE6F2FA), pal::kYellow, pal::kWoodLight, false},
      {ScrollTask({{HOType::Ball, 3}, {HOType::Car, 2}, {HOType::Rocket, 2}, {HOType::Dino, 2}}),
       ScrollTask({{HOType::Plane, 3}, {HOType::Toy, 2}, {HOType::Ball, 2}, {HOType::Dino, 2}}),
       ScrollTask({{HOType::Car, 3}, {HOType::Plane, 2}, {HOType::Rocket, 2}, {HOType::Toy, 2}})},
      [](Room& r) {
        r.Decorate(Decor::Window, {-2.6f, 1.6f});
        r.Decorate(Decor::Lamp, {12.5f, 3.6f});
        r.Decorate(Decor::Rug, {12.5f, -3.9f});
        r.Decorate(Decor::Picture, {17.5f, 1.9f});
        r.Decorate(Decor::Window, {33.6f, 1.6f});
        r.Shelf({-6.2f, 0.8f}, 4.2f, {{-1.1f, kM}, {1.1f, kL}});
        r.Cupboard(1.6f, 2, 2, {kML, kL, kM, kML});
        r.Surface({7, r.Chest(7, 2.8f, {kM, kM, kM})}, {{0, kM}});
        r.Table({12.5f, -1.3f}, 5.2f,
                {{-1.7f, kML, Fly(CoverKind::Basket, kOffLeft)}, {0.4f, kM}, {1.8f, kL}});
        r.Cupboard(21.5f, 1, 2, {kL, kML});
        r.Shelf({26, 0.8f}, 4.2f, {{-1.2f, kM}, {1.2f, kML}});
        r.Surface({30.5f, r.Chest(30.5f, 2.6f, {kM, kM})}, {{0, kL}});
        // This shelf reaches 36.9 + 1.4 = 38.3, just short of the wall's end, so it cannot be
        // widened or moved right by much.
        r.Shelf({36.9f, 1}, 2.8f, {{-0.6f, kM}, {0.7f, kM}});
        r.Floor({{-3, kL, Jump(CoverKind::Box)},
                 {17.5f, kML, Jump(CoverKind::Cushion)},
                 {26, kL},
                 {34.4f, kML, Jump(CoverKind::Hat)}});
      }};
}

// --- Static levels ----------------------------------------------------------

LevelData Pantry() {
  // Both tasks ask for lemons, which are Small, so all 12 places take Small alone. Four of them
  // lie in the open, four are under covers and four are in the cupboard and the chest.
  return {1,
          ScrollMode::Static,
          {pal::kCream, pal::kWoodLight, pal::kWoodDark, false},
          {StaticTask(HOType::Lemon, 7), StaticTask(HOType::Lemon, 6)},
          [](Room& r) {
            r.Decorate(Decor::Plant, {-7.8f, -2.1f});
            r.Decorate(Decor::Window, {0, 1.6f});
            r.Shelf({-4.6f, 1}, 3.6f, {{-1, kS}, {1, kS}});
            r.Surface({-4.6f, r.Cupboard(-4.6f, 2, 1, {kS, kS})}, {{0, kS}});
            r.Table(
                {0, -1.2f}, 5.2f,
                {{-1.3f, kS, Jump(CoverKind::Pot)}, {1.2f, kS, Fly(CoverKind::Towel, kOffRight)}});
            r.Surface({4.6f, r.Chest(4.6f, 2.6f, {kS, kS})}, {{0, kS, Jump(CoverKind::Box)}});
            r.Floor({{-2, kS}, {0, kS, Jump(CoverKind::Leaves)}});
          }};
}

LevelData Bedroom() {
  // Bears are Medium, so all 11 places take Medium alone, against 6 and then 5 bears. A place
  // given another size would stay useless in this room.
  return {2,
          ScrollMode::Static,
          {Color::Hex(0xEDE3F6), pal::kViolet, pal::kWoodLight, false},
          {StaticTask(HOType::Bear, 6), StaticTask(HOType::Bear, 5)},
          [](Room& r) {
            r.Decorate(Decor::Window, {0, 1.6f});
            r.Decorate(Decor::Rug, {0, -3.9f});
            r.Shelf({-4.6f, 1.5f}, 3.6f, {{-1, kM}, {1, kM}});
            r.Surface({-4.6f, r.Cupboard(-4.6f, 2, 1, {kM, kM})}, {{-1, kM}, {1, kM}});
            r.Surface({4.6f, r.Chest(4.6f, 2.6f, {kM, kM})}, {{0, kM, Jump(CoverKind::Hat)}});
            r.Floor({{-1.2f, kM, Jump(CoverKind::Cushion)}, {1.2f, kM, Jump(CoverKind::Box)}});
          }};
}

LevelData LivingRoom() {
  // Keys are Small, and so are all 13 places, against 7 and then 6 keys.
  return {3,
          ScrollMode::Static,
          {pal::kCream, pal::kRed, pal::kWoodDark, false},
          {StaticTask(HOType::Key, 7), StaticTask(HOType::Key, 6)},
          [](Room& r) {
            r.Decorate(Decor::Plant, {-7.8f, -2.1f});
            r.Decorate(Decor::Picture, {-4.6f, 2.2f});
            r.Decorate(Decor::Window, {0.3f, 1.7f});
            r.Decorate(Decor::Rug, {0.3f, -3.9f});
            // The one slot on top stands at -4.6 + 1.4 = -3.2, to the side of the picture hung at
            // -4.6.
            r.Surface({-4.6f, r.Cupboard(-4.6f, 2, 2, {kS, kS, kS, kS})}, {{1.4f, kS}});
            r.Table(
                {0.3f, -1.3f}, 4.6f,
                {{-1.2f, kS, Jump(CoverKind::Hat)}, {1.2f, kS, Fly(CoverKind::Basket, kOffRight)}});
            r.Surface({4.6f, r.Chest(4.6f, 2.6f, {kS, kS, kS})}, {{0, kS}});
            r.Floor({{-1.9f, kS}, {0.3f, kS, Jump(CoverKind::Cushion)}});
          }};
}

// The size class of each kind in this scene.
HOSize SizeOf(HOType type) {
  // A class here must suit the rooms that use the kind. If Lemon became Medium, the pantry would
  // have no place to put one.
  switch (type) {
    case HOType::Key:
    case HOType::Lemon:
    case HOType::Apple:
    case HOType::Banana:
    case HOType::Tomato:
    case HOType::Cucumber:
    case HOType::Mango:
      return HOSize::Small;
    case HOType::Ship:
    case HOType::Dino:
    case HOType::Rocket:
    case HOType::Horse:
    case HOType::Toy:
      return HOSize::Large;
    // Bear, Drum, Kettle, Ball and the other kinds not listed end up here. A kind newly added to
    // HOType becomes Medium without notice, so check its class and the places meant for it.
    default:
      return HOSize::Medium;
  }
}

}  // namespace

// Each call makes fresh templates, in the order of their ids 1 to 3. No game object is created
// until a template is run.
std::vector<Game::HOLevelTemplate> HOScrollLevels() {
  return {Template(Attic()), Template(Kitchen()), Template(Playroom())};
}

// Ids start again at 1 here, so keep this list apart from the scrolling one.
std::vector<Game::HOLevelTemplate> HOStaticLevels() {
  return {Template(Pantry()), Template(Bedroom()), Template(LivingRoom())};
}

// Looks the style up by mode and id together: id 2 gives the kitchen when `scroll` is true and the
// bedroom when it is false. The room data is made for the search, but no furnish function runs.
kit::ho::RoomStyle HORoomStyle(bool scroll, int id) {
  const LevelData rooms[] = {Attic(), Kitchen(), Playroom(), Pantry(), Bedroom(), LivingRoom()};
  for (const LevelData& r : rooms)
    if (r.id == id && (r.mode == ScrollMode::Scroll) == scroll) return r.style;
  // An unknown id falls back to the attic's style, in either mode, instead of failing.
  return rooms[0].style;
}

std::vector<Game::HOTemplate> HOGameDatabase() {
  std::vector<Game::HOTemplate> database;
  // Starts at 1, so the kind with value 0 gets no template. The cast needs HOType values to run
  // without gaps up to kHOTypeCount - 1.
  for (int i = 1; i < Game::kHOTypeCount; ++i) {
    const auto type = static_cast<HOType>(i);
    database.push_back(kit::HOItemTemplate(type, SizeOf(type)));
  }
  return database;
}

}  // namespace content

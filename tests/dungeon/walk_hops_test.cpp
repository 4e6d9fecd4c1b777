// The hops of the shared walk on small fixture maps: a gate shut or open by a
// state, a warp whose landing is computed from the states, a forced step
// along the way the party stepped on; and the leg through the town in the
// running program.
#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "../shell/gate_entry.h"
#include "../walk.h"
#include "floor_reach.h"
#include "kit/kit_test.h"
#include "dungeon/event_list.h"
#include "dungeon/event_states.h"
#include "party/party.h"
#include "town/town.h"

namespace walk_hops_test {

using walk::Hop;
using walk::HopRow;
using walk::Leg;

// A fixture floor drawn as rows of cells from (0, 0): '#' is rock, any other
// letter an open cell joined to its open neighbours; letters name cells.
struct Fixture {
  floor_reach::Masks masks;
  std::vector<std::string> rows;

  explicit Fixture(std::initializer_list<const char*> drawing)
      : masks(floor_reach::Drawn(drawing)), rows(drawing.begin(), drawing.end()) {}
  std::pair<int, int> Find(char letter) const {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
      const auto x = rows[y].find(letter);
      if (x != std::string::npos) return {static_cast<int>(x), y};
    }
    ADD_FAILURE() << letter;
    return {0, 0};
  }
  // A wall between (x, y) and its neighbour to the right, both ways.
  void WallRight(int x, int y) {
    masks[y * kMapSize + x] &= ~WallOpenRight;
    masks[y * kMapSize + x + 1] &= ~WallOpenLeft;
  }
  void WallBelow(int x, int y) {
    masks[y * kMapSize + x] &= ~WallOpenDown;
    masks[(y + 1) * kMapSize + x] &= ~WallOpenUp;
  }
  // The way from `from` to `to`, each lettered cell standing for event
  // `events[letter]` under `rows`' hops; other cells pass.
  std::string Way(char from, char to, const walk::HopOf& hopOf, const CEventList& states,
                  std::initializer_list<std::pair<char, int>> events) const {
    const auto [x, y] = Find(from);
    const auto [tx, ty] = Find(to);
    return walk::PathOn(masks.data(), x, y, tx, ty, [&](int cx, int cy) {
      for (const auto& [letter, n] : events) {
        if (rows[cy][cx] == letter) return hopOf(states, n);
      }
      return Hop{Hop::Pass};
    });
  }
};

// A gate G on the short way from S to T, and a long way round.
Fixture GateMap() {
  return Fixture{
      "S.G.T",
      ".###.",
      ".....",
  };
}

// A gate on the short way: shut, the walk goes round; open by its state (a
// switch variable at its passing value, a guardian done), straight through.
TEST(WalkHops, AGateIsWalkedThroughOnlyWhileItsStatesLetThePartyStay) {
  const Fixture map = GateMap();
  static constexpr HopRow kHops[] = {
      {.what = HopRow::Gate, .first = 1107, .open = {{1202, 1}, {1105, EventDone}}},
  };
  const walk::HopOf hopOf = walk::HopsOf(kHops);
  CEventList states;
  const struct {
    int variable, guardian;
    const char* way;
  } kCases[] = {
      {0, EventArmed, "DDRRRRUU"},
      {1, EventArmed, "DDRRRRUU"},
      {0, EventDone, "DDRRRRUU"},
      {1, EventDone, "RRRR"},
  };
  for (const auto& c : kCases) {
    states.eventState[1202] = c.variable;
    states.eventState[1105] = c.guardian;
    EXPECT_EQ(map.Way('S', 'T', hopOf, states, {{'G', 1107}}), c.way) << c.variable << " " << c.guardian;
  }
}

// A predicate stands for what a state list cannot say (a number gate's sum).
TEST(WalkHops, AGateMayBeOpenedByAPredicateOverTheStates) {
  const Fixture map = GateMap();
  static constexpr HopRow kHops[] = {
      {.what = HopRow::Gate,
       .first = 2410,
       .opens = [](const CEventList& e) { return e.eventState[2450] + e.eventState[2451] == 7; }},
  };
  CEventList states;
  states.eventState[2450] = 3;
  states.eventState[2451] = 4;
  EXPECT_EQ(map.Way('S', 'T', walk::HopsOf(kHops), states, {{'G', 2410}}), "RRRR");
  states.eventState[2451] = 5;
  EXPECT_EQ(map.Way('S', 'T', walk::HopsOf(kHops), states, {{'G', 2410}}), "DDRRRRUU");
}

// A teleporter that reads three crystal bits as a code, as floor 13's reads
// seven, and lands where the code sends it: code 5 on A, code 3 on D, any
// other in the walled-off room below the start.
std::pair<int, int> CrystalLanding(const CEventList& e) {
  int code = 0;
  for (int k = 1; k <= 3; ++k) code += e.eventState[1310 + k] == 1 ? 1 << (k - 1) : 0;
  return code == 5 ? std::pair{3, 0} : code == 3 ? std::pair{4, 2} : std::pair{0, 2};
}

// The rooms are walled off from one another: S and W; A, B, C, D; the two
// cells below S. The way to B is the teleporter's, as the bits stand.
TEST(WalkHops, AWarpLandsWhereTheStatesSendItWhenItRuns) {
  const Fixture map{
      "SW#AB",
      "###.#",
      "..#CD",
  };
  static constexpr HopRow kHops[] = {
      {.what = HopRow::Warp, .first = 1318, .landing = CrystalLanding},
      // A sealed warp: a wall until its guard is done.
      {.what = HopRow::Warp, .first = 1320, .x = 3, .y = 0, .open = {{1319, EventDone}}},
  };
  const walk::HopOf hopOf = walk::HopsOf(kHops);
  CEventList states;
  const struct {
    int bits[3];
    const char* way;
  } kCases[] = {
      {{1, 0, 1}, "RR"},     // onto A, then right
      {{1, 1, 0}, "RLUUR"},  // onto D, round by C
      {{0, 0, 0}, ""},       // into the room below, which B is not reached from
      {{1, 1, 1}, ""},
  };
  for (const auto& c : kCases) {
    for (int k = 0; k < 3; ++k) states.eventState[1311 + k] = c.bits[k];
    EXPECT_EQ(map.Way('S', 'B', hopOf, states, {{'W', 1318}}), c.way) << c.bits[0] << c.bits[1] << c.bits[2];
  }
  states.eventState[1319] = EventArmed;
  EXPECT_EQ(map.Way('S', 'B', hopOf, states, {{'W', 1320}}), "");
  states.eventState[1319] = EventDone;
  EXPECT_EQ(map.Way('S', 'B', hopOf, states, {{'W', 1320}}), "RR");
}

// A forced-step tile carries the party one cell on the way it stepped on,
// through the wall on that side: from the left onto the cell right of it,
// from above onto the cell below; its landing's own event does not start,
// so a tile beyond is not taken on.
TEST(WalkHops, AForcedStepCarriesThePartyOnAlongItsFacing) {
  Fixture map{
      "#a#",
      "bFc",
      "#dG",
  };
  const auto [fx, fy] = map.Find('F');
  map.WallRight(fx, fy);
  map.WallBelow(fx, fy);
  static constexpr HopRow kHops[] = {{.what = HopRow::Forced, .first = 2801, .last = 2802}};
  const walk::HopOf hopOf = walk::HopsOf(kHops);
  CEventList states;
  const struct {
    char from, to;
    const char* way;
  } kCases[] = {
      {'b', 'c', "R"},  // over the wall on the right
      {'a', 'd', "D"},  // over the wall below
      {'c', 'b', ""},   // F is shut on the right: no way in from c, and no way round
      {'b', 'G', "RD"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(map.Way(c.from, c.to, hopOf, states, {{'F', 2801}}), c.way) << c.from << " to " << c.to;
  }
  // A second tile on the landing carries no further.
  EXPECT_EQ(map.Way('b', 'G', hopOf, states, {{'F', 2801}, {'c', 2802}}), "RD");
}

// The leg through the town in the running program: from the town, in at the
// restart point of floor 2's relay; from the dungeon home by the camp menu's
// return and in again at floor 1's entrance.
TEST(WalkHops, ATownLegGoesBackInAtARestartPoint) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0});
  WithScenes(1, [&](const Scenes& s) {
    CEventList& events = *s.eventList;
    s.party->Load(kDataSlot, &events);
    s.system->gameMode = GameModePlay;
    SkipTownOpening(s);
    for (int n : {200, 203}) events.eventState[n] = EventDone;  // floor 2's arrival and relay
    walk::Walk w(s, walk::HopsOf({}));
    w.Frames(30);
    static constexpr Leg kLegs[] = {
        {.what = Leg::Town, .restart = 2},
        {.what = Leg::Town, .restart = 1},
    };
    w.Follow(std::span<const Leg>(kLegs).first(1));
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(s.dungeon->floor, 2);
    EXPECT_EQ(s.dungeon->GetX(), 39);
    EXPECT_EQ(s.dungeon->GetY(), 17);
    w.Follow(std::span<const Leg>(kLegs).last(1));
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(s.dungeon->floor, 1);
    EXPECT_EQ(s.dungeon->GetX(), 19);
    EXPECT_EQ(s.dungeon->GetY(), 19);
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

}  // namespace walk_hops_test

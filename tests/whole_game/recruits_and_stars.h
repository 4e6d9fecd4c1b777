// The spans after the seals: the eleven of the story's cast not yet in the
// roster recruited where they wait and the ending played again with
// everyone of the story joined (star[1]), the eighteen rematches (star[3]),
// the last crest seal and floor 1's crest (star[4]).
// Included by whole_game_test.cpp inside its namespace, after the helpers
// the spans share.

// ---- The recruits ----------------------------------------------------------------

constexpr int kFloorTwelveRestart = 10;

// The story's cast the first ending leaves out of the roster.
constexpr int kLateRecruits[] = {cast::kDasthea,   cast::kOndrala,   cast::kZobrelle, cast::kGorvinel,
                                 cast::kKolvenna,  cast::kPendrask,  cast::kLirawen,  cast::kAzelbry,
                                 cast::kBraskelle, cast::kTindrisk,  cast::kDremmick};

// Floor 20's star gates carry the party across while it holds their stars,
// its teleport tiles as they say; the rest of floors 18-20 by their rows.
walk::HopOf FloorTwentyHops() {
  const walk::HopOf story = walk::HopsOf(floors18_20_story::kHops);
  return [story](const CEventList& events, int n) {
    if (const std::optional<Hop> hop = GateOrTileHop(events, 20, n)) return *hop;
    return story(events, n);
  };
}

// Floors 1-2 by their span's rows, floors 3-4 as their span took them,
// floors 5-13 as the climb of floors 11-13 did, floors 18-20 by theirs.
walk::HopOf RecruitsHops() {
  const walk::HopOf low = walk::HopsOf(kFloorsOneTwo, {Hop::Aside});
  const walk::HopOf middle = FloorsElevenToThirteenHops();
  const walk::HopOf top = FloorTwentyHops();
  return [=](const CEventList& events, int n) {
    if (n < 300) return low(events, n);
    if (n < 500) return FloorsThreeToSixHop(events, n);
    return n < 1800 ? middle(events, n) : top(events, n);
  };
}

// Floor events' scenes on their cells in order, each dumped by floor,
// number and what it is.
void PlayEvents(const Scenes& s, walk::Walk& w, std::initializer_list<std::pair<int, const char*>> list) {
  for (const auto& [n, what] : list) {
    PlayEvent(s, w, n, "floor" + std::to_string(n / 100) + "_event" + std::to_string(n) + "_" + what + ".png");
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Home, and in again at restart point `restart` on `floor`.
void InAgainAt(const Scenes& s, walk::Walk& w, int restart, int floor) {
  w.TownLeg(restart);
  if (::testing::Test::HasFatalFailure()) return;
  w.Settle();
  ASSERT_EQ(s.dungeon->floor, floor);
}

// From the title, slot 1 loaded, `front` put in the front row at the
// mansion, and restart point `restart` entered.
void LoadAndEnterWithFront(const Scenes& s, walk::Walk& w, std::span<const int> front, int restart) {
  LoadToTheTown(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  for (int slot = 0; slot < static_cast<int>(front.size()); ++slot) PutInFront(s, w, slot, front[slot]);
  if (::testing::Test::HasFatalFailure()) return;
  walk::EnterAtRestart(s, w, restart);
  if (::testing::Test::HasFatalFailure()) return;
  w.Settle();
}

// Floors 1-6: Dasthea beaten on floor 1, who carries Glimova's ice off on
// floor 2 so that Ondrala thaws on floor 1; the insects of floors 1-4 for
// Zobrelle and the scrapbooks of floors 1-5 for Kolvenna, both on floor 2;
// Gorvinel at floor 5's spring; the butterflies of floors 1-6 and the
// wandering recruits of floors 5-6 on the way.
void PlayRecruitsOfFloorsOneToSix(const Scenes& s, walk::Walk& w) {
  CDungeon& dungeon = *s.dungeon;
  CParty& party = *s.party;
  LoadAndEnter(s, w, 1);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(dungeon.floor, 1);
  PlayEvents(s, w, {{116, "dasthea"}, {130, "insect"}, {132, "scrapbook"}, {133, "butterfly"}});
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(party.joined[cast::kDasthea], 1);
  w.Climb(40, 17, "floor1_event122_stairs_recruits.png");
  ASSERT_EQ(dungeon.floor, 2);
  PlayEvents(s, w, {{212, "carried"}, {224, "insect"}, {220, "scrapbook"}, {227, "butterfly"}});
  if (::testing::Test::HasFatalFailure()) return;
  w.Play(10, 20, "floor2_event213_bridge_recruits.png");  // Glimova's ice over the gap
  w.Climb(12, 19, "floor2_event222_stairs_recruits.png");
  ASSERT_EQ(dungeon.floor, 3);
  PlayEvents(s, w, {{312, "insect"}, {322, "butterfly"}});
  if (::testing::Test::HasFatalFailure()) return;
  w.Climb(24, 9, "floor3_event305_stairs_recruits.png");
  ASSERT_EQ(dungeon.floor, 4);
  PlayEvents(s, w, {{416, "insect"}, {417, "scrapbook"}, {426, "butterfly"}});
  if (::testing::Test::HasFatalFailure()) return;
  InAgainAt(s, w, kFloorFiveRestart, 5);
  if (::testing::Test::HasFatalFailure()) return;
  PlayEvents(s, w, {{515, "scrapbook"}, {512, "gorvinel"}, {516, "wanderer"}, {517, "wanderer"}, {522, "butterfly"}});
  if (::testing::Test::HasFatalFailure()) return;
  w.Climb(18, 33, "floor5_event513_stairs_recruits.png");
  ASSERT_EQ(dungeon.floor, 6);
  PlayEvents(s, w, {{607, "wanderer"}, {614, "butterfly"}});
  if (::testing::Test::HasFatalFailure()) return;
  InAgainAt(s, w, kFloorTwoRestart, 2);
  if (::testing::Test::HasFatalFailure()) return;
  PlayEvents(s, w, {{225, "zobrelle"}, {226, "kolvenna"}});
  if (::testing::Test::HasFatalFailure()) return;
  w.Climb(39, 16, "floor2_event201_stairs_down.png");
  ASSERT_EQ(dungeon.floor, 1);
  PlayEvents(s, w, {{125, "ondrala"}});
  if (::testing::Test::HasFatalFailure()) return;
  for (int k : {cast::kOndrala, cast::kZobrelle, cast::kGorvinel, cast::kKolvenna}) EXPECT_EQ(party.joined[k], 1) << k;
  floor_replay::HomeAndSave(s, w, 1);
}

constexpr int kFloorSevenRestart = 7;

// Floors 7-12: the wandering recruits of floors 7-8, the seventh bringing
// Pendrask; Azelbry met in the rare fights of floors 7 and 8 and cornered
// on floor 9; Lirawen on floor 8, now that the roster holds twenty; the
// last butterflies, then their keeper Braskelle on floor 10; Tindrisk on
// floor 12, since floor 14 has been reached, before the butterfly beyond
// floor 10's green barrier.
void PlayRecruitsOfFloorsSevenToTwelve(const Scenes& s, walk::Walk& w) {
  CDungeon& dungeon = *s.dungeon;
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  LoadAndEnter(s, w, kFloorFiveRestart);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(dungeon.floor, 5);
  w.Climb(18, 33, "floor5_event513_stairs_recruits.png");
  w.Climb(48, 9, "floor6_event606_stairs_recruits.png");
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(dungeon.floor, 7);
  // Floor 7's relay point, for the way back after a rest.
  PlayEvents(s, w, {{702, "relay"}, {762, "wanderer"}, {772, "butterfly"}});
  if (::testing::Test::HasFatalFailure()) return;
  auto backToSeven = [&] {
    walk::EnterAtRestart(s, w, kFloorSevenRestart);
    if (::testing::Test::HasFatalFailure()) return;
    w.Settle();
  };
  // Azelbry's rare fight comes in three random battles of a hundred.
  FightUntil(s, w, [&] { return events.eventState[764] != EventOff; }, backToSeven);
  if (::testing::Test::HasFatalFailure()) return;
  PlayEvents(s, w, {{764, "azelbry"}});
  if (::testing::Test::HasFatalFailure()) return;
  w.Climb(24, 0, "floor7_event708_stairs_recruits.png");
  ASSERT_EQ(dungeon.floor, 8);
  PlayEvents(s, w, {{807, "wanderer"}, {808, "wanderer"}, {809, "pendrask"}, {810, "lirawen"}});
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(party.joined[cast::kPendrask], 1);
  EXPECT_EQ(party.joined[cast::kLirawen], 1);
  FightUntil(s, w, [&] { return events.eventState[811] != EventOff; }, [&] {
    backToSeven();
    if (::testing::Test::HasFatalFailure()) return;
    w.Climb(24, 0, "floor7_event708_stairs_rested.png");
  });
  if (::testing::Test::HasFatalFailure()) return;
  PlayEvents(s, w, {{811, "azelbry"}});
  if (::testing::Test::HasFatalFailure()) return;
  w.Climb(41, 31, "floor8_event802_stairs_recruits.png");
  ASSERT_EQ(dungeon.floor, 9);
  PlayEvents(s, w, {{906, "azelbry"}, {916, "butterfly"}});
  if (::testing::Test::HasFatalFailure()) return;
  InAgainAt(s, w, kFloorTwelveRestart, 12);
  if (::testing::Test::HasFatalFailure()) return;
  PlayEvents(s, w, {{1225, "tindrisk"}});
  if (::testing::Test::HasFatalFailure()) return;
  // The way on floor 10 to the last butterfly and its keeper passes the
  // barrier that stands while floor 12's green switch is on.
  w.Play(0, 34, "floor12_event1218_green_switch.png");
  EXPECT_EQ(events.eventState[1201], 0);
  InAgainAt(s, w, kFloorNineEastRestart, 9);
  if (::testing::Test::HasFatalFailure()) return;
  w.Climb(24, 11, "floor9_event915_stairs_recruits.png");
  ASSERT_EQ(dungeon.floor, 10);
  PlayEvents(s, w, {{1020, "butterfly"}, {1019, "braskelle"}});
  if (::testing::Test::HasFatalFailure()) return;
  for (int k : {cast::kAzelbry, cast::kBraskelle, cast::kTindrisk}) EXPECT_EQ(party.joined[k], 1) << k;
  floor_replay::HomeAndSave(s, w, 1);
}

// Dremmick waits on floor 12 for a thousand battles between Lirawen,
// Halvesk, Morvaine and Tindrisk.
constexpr int kDremmicksWitnesses[] = {cast::kLirawen, cast::kHalvesk, cast::kMorvaine, cast::kTindrisk};
constexpr int kDremmickBattles = 1000;

// Floor 12: the four fight in front until Dremmick joins, the last of the
// story's cast; then the ending again from floor 20, which with everyone
// joined gives star[1] and opens the boss rushes, and arms the
// rematches of those who joined since.
void PlayDremmickAndTheEnding(const Scenes& s, walk::Walk& w) {
  CDungeon& dungeon = *s.dungeon;
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  LoadAndEnterWithFront(s, w, kDremmicksWitnesses, kFloorTwelveRestart);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(dungeon.floor, 12);
  FightUntil(s, w, TogetherFought(party, kDremmicksWitnesses, kDremmickBattles), kFloorTwelveRestart);
  if (::testing::Test::HasFatalFailure()) return;
  PlayEvents(s, w, {{1231, "dremmick"}});
  if (::testing::Test::HasFatalFailure()) return;
  for (int k : kLateRecruits) EXPECT_EQ(party.joined[k], 1) << k;
  InAgainAt(s, w, floors18_20_story::kFloor20Restart, 20);
  if (::testing::Test::HasFatalFailure()) return;
  w.WalkTo(24, 5);
  floors18_20_story::PlayTheEnding(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(party.star[1], 1);
  EXPECT_EQ(events.eventState[2037], EventArmed);
  for (const script::Rematch& r : script::kRematches) EXPECT_EQ(events.eventState[r.eventNo], EventArmed) << r.eventNo;
  floor_replay::SaveAtTheRecordHouse(s, w, 1);
}

// ---- The rematches ---------------------------------------------------------------

constexpr int kFloorEighteenRestart = 16;

// A stop of a leg through the floors: the armed event `event` played on
// its cell, or (event 0) the stairs at (x, y) taken.
struct Stop {
  int event = 0;
  int x = 0, y = 0;
};
// A leg: in at restart point `restart` (1: floor 1's entrance), then the
// stops in order.
struct Leg {
  int restart = 0;
  Stop stops[10] = {};
};

// The legs in order from the title, home between them; each event dumped as
// `what`.
void FollowLegs(const Scenes& s, walk::Walk& w, std::span<const Leg> legs, const std::string& what) {
  CDungeon& dungeon = *s.dungeon;
  for (const Leg& leg : legs) {
    if (&leg == legs.data()) {
      LoadAndEnter(s, w, leg.restart);
    } else {
      w.TownLeg(leg.restart);
      if (::testing::Test::HasFatalFailure()) return;
      w.Settle();
    }
    if (::testing::Test::HasFatalFailure()) return;
    for (const Stop& stop : leg.stops) {
      const std::string floor = "floor" + std::to_string(dungeon.floor);
      if (stop.event > 0) {
        PlayEvent(s, w, stop.event, floor + "_event" + std::to_string(stop.event) + "_" + what + ".png");
      } else if (stop.x > 0 || stop.y > 0) {
        w.Climb(stop.x, stop.y, floor + "_stairs_" + std::to_string(stop.x) + "_" + std::to_string(stop.y) + "_" + what + ".png");
      }
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

constexpr Stop Stairs(int x, int y) { return {.x = x, .y = y}; }

// The eighteen second versions of the bosses, each on its boss's cell,
// floor by floor: floor 4's by the stairs from floor 3, floor 8's by floor
// 7's, floor 10's by floor 9's, floor 19's by floor 18's, the south of
// floor 20 by floor 19's stairs and its north from the relay point (a
// barrier and a star gate stand between them). The last of them gives
// star[3].
constexpr Leg kRematchLegs[] = {
    {.restart = kFloorThreeRestart, .stops = {Stairs(24, 9), {428}}},
    {.restart = kFloorFiveRestart, .stops = {{527}, {528}, {529}}},
    {.restart = kFloorSevenRestart, .stops = {Stairs(24, 0), {816}}},
    {.restart = kFloorNineEastRestart, .stops = {Stairs(24, 11), {1036}}},
    {.restart = kFloorTwelveRestart, .stops = {{1241}, {1242}}},
    {.restart = kFloorEighteenRestart,
     .stops = {{1817}, Stairs(24, 48), {1932}, {1933}, {1934}, {1935}, Stairs(24, 39), {2034}, {2035}, {2036}}},
    {.restart = floors18_20_story::kFloor20Restart, .stops = {{2032}, {2033}}},
};

void PlayTheRematches(const Scenes& s, walk::Walk& w) {
  FollowLegs(s, w, kRematchLegs, "rematch");
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(s.party->star[script::kPostGameStar], 1);
  floor_replay::HomeAndSave(s, w, 1);
}

// ---- The crest ------------------------------------------------------------------

// The crest's guardians (battle 67) are the pair of floor 30's second
// superboss at a smaller scale: the knight in enemy slot 0 takes only
// spells, the mage in slot 1 only blows, and each worn below 500,000 while
// its partner stands hale sinks to one hit point. They fall to the same
// orders, from the same four in front.
constexpr int kCrestBattle = 67;
constexpr int kCrestWorn = 500000;
constexpr int kCrestFront[] = {cast::kDrubelle, cast::kQuenlith, cast::kTolvanne, cast::kHembrel};

walk::Walk::Order CrestOrder(const CBattle& b) {
  if (b.battleId != kCrestBattle) return {};
  return end_area_play::PairedGuardOrder(b, true, kCrestWorn);
}

// Floor 20's crest seal stands beyond the teleport tile of the circles'
// side passage, reached from floor 19's stairs: the tile sends the party
// to the south and opens the tile there that sends it back beside the seal.
// With the four seals broken, floor 1's crest gives star[4].
void PlayTheLastSealAndTheCrest(const Scenes& s, walk::Walk& w) {
  CDungeon& dungeon = *s.dungeon;
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  LoadAndEnterWithFront(s, w, kCrestFront, kFloorEighteenRestart);
  if (::testing::Test::HasFatalFailure()) return;
  w.Climb(24, 48, "floor18_event1804_stairs_seal.png");
  ASSERT_EQ(dungeon.floor, 19);
  w.Climb(24, 39, "floor19_event1902_stairs_seal.png");
  ASSERT_EQ(dungeon.floor, 20);
  w.Play(45, 32, "floor20_event2038_teleport.png");
  ExpectLanding(s, 2038, 24, 42);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(events.eventState[2039], EventArmed);
  PlayEvents(s, w, {{2041, "seal"}});
  if (::testing::Test::HasFatalFailure()) return;
  InAgainAt(s, w, 1, 1);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(party.star[4], 0);
  w.orders = CrestOrder;
  PlayEvents(s, w, {{128, "crest"}});
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(party.star[4], 1);
  floor_replay::HomeAndSave(s, w, 1);
}

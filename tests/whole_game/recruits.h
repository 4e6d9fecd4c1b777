// The spans after the seals: the eleven of the story's cast not yet in the
// roster recruited where they wait, then the ending played again with
// everyone of the story joined. Included by whole_game_test.cpp inside its
// namespace, after the helpers the spans share.

// ---- The recruits ----------------------------------------------------------------

constexpr int kFloorTwelveRestart = 10;

// The story's cast the first ending leaves out of the roster.
constexpr int kLateRecruits[] = {cast::kDasthea,   cast::kOndrala,   cast::kZobrelle, cast::kGorvinel,
                                 cast::kKolvenna,  cast::kPendrask,  cast::kLirawen,  cast::kAzelbry,
                                 cast::kBraskelle, cast::kTindrisk,  cast::kDremmick};

// Floors 1-2 by their span's rows, floors 3-4 as their span took them,
// floors 5-13 as the climb of floors 11-13 did, floors 18-20 by theirs.
walk::HopOf RecruitsHops() {
  const walk::HopOf low = walk::HopsOf(kFloorsOneTwo, {Hop::Aside});
  const walk::HopOf middle = FloorsElevenToThirteenHops();
  const walk::HopOf top = walk::HopsOf(floors18_20_story::kHops);
  return [=](const CEventList& events, int n) {
    if (n < 300) return low(events, n);
    if (n < 500) return FloorsThreeToSixHop(events, n);
    return n < 1800 ? middle(events, n) : top(events, n);
  };
}

// Floor event `n`'s scene on its cell, one dump named by floor and number.
void PlayRecruitEvent(const Scenes& s, walk::Walk& w, int n, const std::string& what) {
  PlayEvent(s, w, n, "floor" + std::to_string(n / 100) + "_event" + std::to_string(n) + "_" + what + ".png");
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
  auto play = [&](std::initializer_list<std::pair<int, const char*>> events) {
    for (const auto& [n, what] : events) {
      PlayRecruitEvent(s, w, n, what);
      if (::testing::Test::HasFatalFailure()) return;
    }
  };
  play({{116, "dasthea"}, {130, "insect"}, {132, "scrapbook"}, {133, "butterfly"}});
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(party.joined[cast::kDasthea], 1);
  w.Climb(40, 17, "floor1_event122_stairs_recruits.png");
  ASSERT_EQ(dungeon.floor, 2);
  play({{212, "carried"}, {224, "insect"}, {220, "scrapbook"}, {227, "butterfly"}});
  if (::testing::Test::HasFatalFailure()) return;
  w.Play(10, 20, "floor2_event213_bridge_recruits.png");  // Glimova's ice over the gap
  w.Climb(12, 19, "floor2_event222_stairs_recruits.png");
  ASSERT_EQ(dungeon.floor, 3);
  play({{312, "insect"}, {322, "butterfly"}});
  if (::testing::Test::HasFatalFailure()) return;
  w.Climb(24, 9, "floor3_event305_stairs_recruits.png");
  ASSERT_EQ(dungeon.floor, 4);
  play({{416, "insect"}, {417, "scrapbook"}, {426, "butterfly"}});
  if (::testing::Test::HasFatalFailure()) return;
  w.TownLeg(kFloorFiveRestart);
  if (::testing::Test::HasFatalFailure()) return;
  w.Settle();
  ASSERT_EQ(dungeon.floor, 5);
  play({{515, "scrapbook"}, {512, "gorvinel"}, {516, "wanderer"}, {517, "wanderer"}, {522, "butterfly"}});
  if (::testing::Test::HasFatalFailure()) return;
  w.Climb(18, 33, "floor5_event513_stairs_recruits.png");
  ASSERT_EQ(dungeon.floor, 6);
  play({{607, "wanderer"}, {614, "butterfly"}});
  if (::testing::Test::HasFatalFailure()) return;
  w.TownLeg(kFloorTwoRestart);
  if (::testing::Test::HasFatalFailure()) return;
  w.Settle();
  ASSERT_EQ(dungeon.floor, 2);
  play({{225, "zobrelle"}, {226, "kolvenna"}});
  if (::testing::Test::HasFatalFailure()) return;
  w.Climb(39, 16, "floor2_event201_stairs_down.png");
  ASSERT_EQ(dungeon.floor, 1);
  play({{125, "ondrala"}});
  if (::testing::Test::HasFatalFailure()) return;
  for (int k : {cast::kOndrala, cast::kZobrelle, cast::kGorvinel, cast::kKolvenna}) EXPECT_EQ(party.joined[k], 1) << k;
  floor_replay::HomeAndSave(s, w, 1);
}

// Enemy spells 185-199 frame by frame: the summoning on its frame (shown and
// unseen), rolls in order and number on their frames, the souls that rise only from occupied slots, the discs' frames,
// the bombs' bursts and the pools' final fill, the sounds on their frames.
#include <array>
#include <vector>

#include "enemy_spell_fixture.h"

namespace enemy_spells192_test {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;
using spelltest::BlendParams;
using spelltest::Call;
using spelltest::DrawsOf;
using spelltest::Only;
using spelltest::SoundSlots;
using spelltest::Taken;
using spelltest::PlayUpTo;
using spelltest::Repeat;

using EnemySpell192Test = EnemySpellTest;

TEST_F(EnemySpell192Test, RollsComeInOrderOnTheirFrames) {
  struct Case {
    int no, frame;
    std::vector<int> maxima;
  };
  const Case cases[] = {
      {185, 30, {}},
      {186, 50, {6, 359, 6, 359, 6, 359, 6, 359, 5, 5, 5, 5, 5, 5, 5, 5}},  // four sparks, then their jumps
      {186, 51, {6, 359, 6, 359, 6, 359, 6, 359, 5, 5, 5, 5, 5, 5, 5, 5}},
      {187, 30, Repeat({560, 4, 20, 2, 6}, 4, Repeat({560, 4, 12, 2, 3}, 4, {640, 50, 3}))},
      {188, 30, {}},
      {190, 100, Repeat({24, 24, 5, 20}, 60)},
      {190, 101, {}},
      {192, 30, {359}},                // a ray on the even frames 30-80
      {192, 31, {}},
      {192, 80, {359}},
      {192, 82, {}},
      {193, 30, Repeat({120, 120, 5, 40, 40}, 6)},  // each orb: a spark (its life now even), an ember
      {193, 31, Repeat({40, 40}, 6)},
      {194, 38, Repeat({24, 24, 5, 30}, 60, Repeat({100, 100, 16, 16, 359, 12, 30, 4, 50, 10, 3}, 30))},
      {194, 39, {}},
      {195, 30, Repeat({1, 560, 480}, 4)},  // four bubbles: direction, x, y
      {195, 80, {}},
      {196, 30, {10, 30, 60, 30, 4, 20, 4}},  // one streak: age, x twice, y, rises, width
      {196, 80, {}},
      {197, 29, {}},
      {197, 30, {8, 12, 2, 6}},        // the first spirit, then its first trail mote
      {197, 31, {8, 12, 2, 6, 6}},     // a new spirit; both leave a mote
      {197, 50, std::vector<int>(20, 6)},  // spawning over: twenty motes
      {198, 30, {4, 12, 2, 6}},        // slot 0 only on frame 30
      {198, 35, {4, 12, 2, 4, 12, 2, 6, 6, 6, 6, 6, 6, 6}},  // slots 0 and 1, then seven motes
      {199, 30, {280, 160, 8}},        // the first bomb
      {199, 59, {80, 6, 80, 6}},       // its burst: two flames, y before size
      {199, 40, {280, 160, 8}},        // the second bomb
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 1000 + c.frame);
    EXPECT_EQ(RollsOn(c.no, c.frame), c.maxima);
  }
}

TEST_F(EnemySpell192Test, SoulsRiseOnlyFromOccupiedFrontSlots) {
  party.formation[1] = kEmptySlot;
  party.formation[3] = kEmptySlot;
  auto s = Cast(198);
  PlayUpTo(*s, 60);
  for (int slot = 0; slot < 4; ++slot) {
    const bool filled = slot == 0 || slot == 2;
    for (int n = 0; n < 10; ++n) EXPECT_EQ(s->work[6 * (10 * slot + n)] != 0, filled) << slot << " " << n;
  }

  for (int slot = 0; slot < 4; ++slot) party.formation[slot] = kEmptySlot;
  auto empty = Cast(198);
  PlayUpTo(*empty, 60);
  ScriptRandom({});
  const auto calls = Frame(*empty, 60);
  EXPECT_TRUE(RandomMaxima().empty());
  const auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u);  // the two turns of the vortex
  for (const Call& d : draws) EXPECT_EQ(d.Int(4), empty->image[2]);
  const auto tints = Only(calls, "SetBrightness");
  ASSERT_EQ(tints.size(), 2u);
  EXPECT_EQ(tints[0].args, (std::vector<std::string>{"200", "0", "255"}));
}

TEST_F(EnemySpell192Test, SpiritStartsAtTheTargetAndTurnsUpward) {
  ScriptRandom({8, 0, 2});  // dx +4, dy 6, ddy -3
  auto s = Cast(197);
  PlayUpTo(*s, 31);
  // Spawned on frame 30 at slot 2's panel (470, 406), then moved once.
  EXPECT_EQ(s->work[1], 474);
  EXPECT_EQ(s->work[2], 412);
  EXPECT_EQ(s->work[4], 3);
  EXPECT_EQ(s->work[5], -3);
}

TEST_F(EnemySpell192Test, DiscsSpinOnTheirOwnFrames) {
  struct Case {
    int frame, quads;
    std::vector<int> blends;  // additive settings of the quads, in order
  };
  const Case cases[] = {
      {29, 0, {}}, {30, 1, {255}}, {39, 1, {165}}, {40, 3, {155, 255, 255}},
      {70, 3, {-145, -45, -105}}, {71, 2, {-55, -117}}, {80, 2, {-145, -225}}, {81, 0, {}},
  };
  auto s = Cast(197);
  int at = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    while (at < c.frame) s->Play(at++);
    const auto calls = Frame(*s, at++);
    EXPECT_EQ(static_cast<int>(Only(calls, "DrawImageQuad").size()), c.quads);
    std::vector<int> before;
    for (size_t i = 1; i < calls.size(); ++i)
      if (calls[i].op == "DrawImageQuad" && calls[i - 1].op == "SetBlend") before.push_back(calls[i - 1].Int(1));
    EXPECT_EQ(before, c.blends);
  }
}

TEST_F(EnemySpell192Test, BombsBurstWithAFlashAndTwoFlamesAFrame) {
  auto s = Cast(199);
  PlayUpTo(*s, 59);
  const auto burst = Frame(*s, 59);
  // The first bomb's burst (e = 0): a flash of 100 over the screen, then the burst picture at scale 5.
  const int white = battle.system->whiteScreen;
  int flashes = 0;
  for (size_t i = 1; i < burst.size(); ++i)
    if (burst[i].op == "DrawImage" && burst[i].Int(2) == white) {
      ++flashes;
      EXPECT_EQ(burst[i - 1].args, (std::vector<std::string>{"2", "100"}));
    }
  EXPECT_EQ(flashes, 1);
  const auto big = DrawsOf(burst, s->image[2]);
  ASSERT_EQ(big.size(), 1u);
  EXPECT_NEAR(big[0].Real(2), 5.0, 1e-9);
  // Every burst frame of the three bombs takes two flames: 120 of 500 in all.
  for (int f = 60; f <= 150; ++f) s->Play(f);
  EXPECT_EQ(Taken(*s, 100, 4, 500), 120);
}

TEST_F(EnemySpell192Test, PoolsFillAsFarAsTheirStartsReach) {
  struct Case {
    int no, base, words, count, taken;
  };
  const Case cases[] = {{197, 0, 6, 20, 20}, {198, 0, 6, 50, 40}, {199, 0, 5, 5, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    EXPECT_EQ(TakenAfter(c.no, 200, c.base, c.words, c.count), c.taken);
  }
}

TEST_F(EnemySpell192Test, SoundsStartOnTheirFrames) {
  struct Case {
    int no, frame;
    std::vector<int> slots;
  };
  const Case cases[] = {
      {185, 20, {3}},          {185, 50, {0, 1, 2}}, {185, 80, {4, 5}}, {185, 100, {4, 5}},
      {186, 30, {0}},          {186, 50, {1}},    {186, 70, {1}},    {187, 30, {0, 1, 2}},
      {188, 30, {0}},          {188, 40, {0, 1}}, {188, 60, {0, 1}}, {189, 30, {0, 1, 2, 3}},
      {190, 40, {0}},          {190, 60, {1}},    {190, 80, {2, 3, 4}}, {191, 30, {0, 1}},
      {192, 30, {0, 1, 2}},    {192, 35, {2}},  {192, 75, {2}},  {192, 80, {}},
      {193, 30, {0, 1, 2, 3}}, {193, 31, {}},   {193, 80, {2, 3}}, {194, 30, {0}},
      {194, 38, {1, 2}},       {195, 30, {0, 1}}, {196, 30, {0, 1, 2}},
      {197, 30, {0, 1, 2, 3}}, {197, 31, {}},     {198, 30, {0, 1, 2, 3}}, {199, 30, {0, 1}},
      {199, 40, {0, 1}},       {199, 50, {0, 1, 2, 3, 4}}, {199, 55, {4}}, {199, 130, {4}},
      {199, 135, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 1000 + c.frame);
    auto s = Cast(c.no);
    PlayUpTo(*s, c.frame);
    EXPECT_EQ(SoundSlots(*s, Frame(*s, c.frame)), c.slots);
  }
}

TEST_F(EnemySpell192Test, FlamesGlowUnderTheirLawsFromFrame30) {
  auto s = Cast(199);
  PlayUpTo(*s, 60);
  const auto calls = Frame(*s, 60);
  // Bomb 0 bursts (e = 1) and flames of ages 1 and 2 show: 30 age, then 128 - 10 age.
  const auto adds = BlendParams(calls, 2);
  ASSERT_GE(adds.size(), 4u);
  EXPECT_EQ(std::vector<int>(adds.end() - 8, adds.end()),
            (std::vector<int>{60, 108, 60, 108, 30, 118, 30, 118}));
}

}  // namespace enemy_spells192_test

namespace enemy_spells192_test {

TEST_F(EnemySpell192Test, BubblesLeaveTheirBlendInForceFromFrame30) {
  auto s = Cast(195);
  for (int f = 0; f <= 130; ++f) {
    SCOPED_TRACE(f);
    const auto blends = Only(Frame(*s, f), "SetBlend");
    ASSERT_FALSE(f >= 30 && blends.empty());
    if (!blends.empty()) {
      EXPECT_EQ(blends.back().Int(0), f >= 30 ? 2 : 0);
    }
  }
}

TEST_F(EnemySpell192Test, ShardsOfTheSealKeepFadingPastZero) {
  ScriptRandom(std::vector<int>(30 * 11, 0));  // alpha 255, fade 5 for every shard
  auto s = Cast(194);
  PlayUpTo(*s, 91);
  EXPECT_EQ(s->work[9], 255 - 5 * (90 - 38 + 1));
  EXPECT_EQ(s->work[0], 90 - 38 + 2);
}

}  // namespace enemy_spells192_test

namespace enemy_spells192_test {

TEST_F(EnemySpell192Test, MinionsAnswerTheSummonInEmptySlotsOnly) {
  ExpectSummons(191, {
                         {{true, true, true, true}, {}, {-1, -1, -1, -1}},
                         {{true, true, false, true}, {51}, {-1, -1, 80, -1}},
                         {{true, false, false, false}, {50, 100, 0}, {-1, 81, 80, 81}},  // one roll a slot, in slot order
                         {{false, false, true, false}, {51, 51}, {-1, 80, -1, 80}},  // slot 0 is never filled
                     });
}

TEST_F(EnemySpell192Test, RingsGrowQuickSlowThenEverFaster) {
  auto s = Cast(185);
  struct Case {
    int frame, age, size;
  };
  // Born on frame 30 at 10: +6 to age 29, +2 to age 44, then 2 age - 98.
  const Case cases[] = {{31, 2, 16}, {59, 30, 184}, {74, 45, 214}, {75, 46, 206}, {78, 49, 194}, {80, 51, 196}};
  int at = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    while (at < c.frame) s->Play(at++);
    EXPECT_EQ(s->work[0], c.age);
    EXPECT_EQ(s->work[1], c.size);
  }
}

}  // namespace enemy_spells192_test

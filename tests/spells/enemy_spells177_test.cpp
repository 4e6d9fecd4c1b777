// Enemy spells 177-184 frame by frame: the ice storm's pools and their rolls,
// the beam's bursts member by member (and none on an empty slot), the orbs'
// trail reusing its records, the howl's waves at the caster and its poison,
// the petals' signs rolled first, the spinning rings, the blue veil, and the
// spirals' sparks resting, drifting and bursting.
#include "enemy_spell_fixture.h"

namespace enemy_spells177_test {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;
using spelltest::BlendParams;
using spelltest::Call;
using spelltest::ExpectRotated;
using spelltest::H;
using spelltest::Only;
using spelltest::DrawsOf;
using spelltest::PlayUpTo;
using spelltest::Repeat;

using spelltest::kP;

// ---- Spell 177 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, IceStormRollsRainFrostAndShardsEachFrameOf30To89) {
  auto s = Cast(177);
  ASSERT_EQ(s->lastImage, 9);
  PlayUpTo(*s, 30);
  // Frost at (100, 340) size 10; a shard of the last cut (slot 9).
  ScriptRandom({0, 0, 0, 60, 40, 5, 0, 0, 0, 5});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{640, 5, 40, 560, 140, 5, 640, 15, 70, 5}));
  auto frost = DrawsOf(calls, s->image[2]);
  ASSERT_EQ(frost.size(), 2u);
  ExpectRotated(frost[0], 100, 348, 0.52, 0.1, s->image[2]);
  ExpectRotated(frost[1], 100, 348, 0.45, -0.1, s->image[2]);
  ExpectRotated(DrawsOf(calls, s->image[9])[0], 0, -200, 0.5, 0.0, s->image[9]);
  ExpectRotated(DrawsOf(calls, s->image[1])[0], 0, -200, 0.5, 0.0, s->image[1]);
  const auto veil = Only(calls, "DrawImageStretched");
  ASSERT_EQ(veil.size(), 1u);
  EXPECT_EQ(veil[0].args, (std::vector<std::string>{"0", "0", "640", "480", H(s->image[0]), "1"}));
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{128, 32, 560, 550, 255}));
  ScriptRandom({});
  calls = Frame(*s, 31);
  ExpectRotated(DrawsOf(calls, s->image[1])[0], 0, -160, 0.5, 0.0, s->image[1]);  // speed 40
  ExpectRotated(DrawsOf(calls, s->image[9])[0], 0, -170, 0.5, 0.0, s->image[9]);  // speed 30
  for (int f = 32; f < 89; ++f) s->Play(f);
  ScriptRandom({});
  Frame(*s, 89);
  EXPECT_EQ(RandomMaxima().size(), 10u);
  ScriptRandom({});
  calls = Frame(*s, 90);
  EXPECT_TRUE(RandomMaxima().empty());
  EXPECT_EQ(Only(calls, "DrawImageStretched")[0].Int(3), 480 + 600);
  for (int f = 91; f < 105; ++f) s->Play(f);
  EXPECT_EQ(BlendParams(Frame(*s, 105), 2).front(), 68);  // the veil fades from frame 100
}

// ---- Spell 178 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, BeamBurstsOnEachStandingMemberInTurnAndPassesAnEmptySlot) {
  party.formation[1] = kEmptySlot;
  auto s = Cast(178);
  PlayUpTo(*s, 55);
  ScriptRandom({});
  auto calls = Frame(*s, 55);
  EXPECT_EQ(RandomMaxima(), Repeat({24, 24, 3, 20}, 60));
  auto rings = DrawsOf(calls, s->image[2]);
  ASSERT_EQ(rings.size(), 2u);
  ExpectRotated(rings[0], 242, 406, 0.4, 0.0, s->image[2]);
  ExpectRotated(rings[1], 242, 406, 0.3, 0.0, s->image[2]);
  ExpectRotated(DrawsOf(calls, s->image[0])[0], 320, 406, 5.0, 0.0, s->image[0]);
  ExpectRotated(DrawsOf(calls, s->image[1])[0], -40, 406, 7.25, 0.0, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2).front(), 255);
  ScriptRandom({});
  calls = Frame(*s, 56);
  EXPECT_TRUE(RandomMaxima().empty());
  EXPECT_EQ(BlendParams(calls, 2).front(), 468);
  ScriptRandom({});
  Frame(*s, 57);  // slot 1 stands empty: no puffs
  EXPECT_TRUE(RandomMaxima().empty());
  calls = Frame(*s, 58);
  EXPECT_EQ(RandomMaxima().size(), 240u);
  calls = Frame(*s, 59);
  EXPECT_EQ(RandomMaxima().size(), 480u);
  rings = DrawsOf(calls, s->image[2]);
  ASSERT_EQ(rings.size(), 6u);
  ExpectRotated(rings[2], 242 + 228, 406, 0.52, 1.1, s->image[2]);  // slot 2, d = 1, turned by 1
  ExpectRotated(rings[5], 242 + 342, 406, 0.3, 2.0, s->image[2]);   // slot 3, d = 0
  EXPECT_EQ(Only(calls, "DrawImage").back().args, (std::vector<std::string>{"0", "0", H(system.whiteScreen), "0"}));
  // 180 puffs, shown to life 34: the last ones (frame 59) go after frame 92.
  for (int f = 60; f < 92; ++f) s->Play(f);
  EXPECT_EQ(DrawsOf(Frame(*s, 92), s->image[1]).size(), 1u + 60u);
  EXPECT_EQ(DrawsOf(Frame(*s, 93), s->image[1]).size(), 1u);
}

// ---- Spell 179 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, OrbsDropThenRiseAndTheirTrailReusesItsRecords) {
  auto s = Cast(179);
  PlayUpTo(*s, 30);
  ScriptRandom({4, 0, 2, 3});  // orb 0: dx +2, dy 6, ddy -3; trail rise 5
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{4, 12, 2, 6}));
  auto draws = DrawsOf(calls, s->image[0]);
  ASSERT_EQ(draws.size(), 3u);
  ExpectRotated(draws[0], kP, 406, 1.0, 0.0, s->image[0]);
  ExpectRotated(draws[1], kP, 406, 1.0, 0.0, s->image[0]);
  ExpectRotated(draws[2], kP + 2, 412 - 5, 0.35, 0.0, s->image[0]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{255, 240}));
  ScriptRandom({});
  calls = Frame(*s, 31);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{4, 12, 2, 6, 6}));
  ExpectRotated(DrawsOf(calls, s->image[0])[0], kP + 2, 412, 1.0, 0.0, s->image[0]);
  ExpectRotated(DrawsOf(calls, s->image[0])[1], kP + 2, 412, 1.0, 0.0, s->image[0]);
  ScriptRandom({});
  ExpectRotated(DrawsOf(Frame(*s, 32), s->image[0])[0], kP + 4, 415, 1.0, 0.0, s->image[0]);
  // Ten orbs, each with nineteen trail motes alive: 190 records in use at most.
  for (int f = 33; f < 60; ++f) s->Play(f);
  EXPECT_EQ(DrawsOf(Frame(*s, 60), s->image[0]).size(), 20u + 190u);
  for (int f = 61; f < 100; ++f) s->Play(f);
  EXPECT_EQ(DrawsOf(Frame(*s, 100), s->image[0]).size(), 20u + 190u);
  int used = 0;
  for (int r = 0; r < 2000; ++r) used += s->work[1000 + 4 * r] != 0;
  EXPECT_EQ(used, 180);  // the nineteenth-life records were just freed
  EXPECT_EQ(s->work[1000 + 4 * 190], 0);  // freed records are taken again before new ones
}

// ---- Spell 180 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, HowlPoisonIsTwelveTimesTheCastersLevelAndItsWavesCentreOnTheCaster) {
  PutEnemy(0);
  battle.enemy[0]->level = 25;
  auto s = Cast(180);
  battle.enemy[0]->level = 26;  // read once, when cast
  EXPECT_EQ(s->poison, 300);
  PlayUpTo(*s, 46);
  auto calls = Frame(*s, 46);  // wave 0 at d = 16, wave 1 at 8, wave 2 at 0
  auto shadows = DrawsOf(calls, s->image[0]);
  ASSERT_EQ(shadows.size(), 9u);
  ExpectRotated(shadows[0], 120, 180, 0.3 + 0.16 * 16, 1.2, s->image[0]);
  ExpectRotated(shadows[1], 120, 180, 0.3 + 0.2 * 16, 3.2, s->image[0]);
  ExpectRotated(shadows[2], 120, 180, 0.3 + 0.24 * 16, 0.0, s->image[0]);
  auto glows = DrawsOf(calls, s->image[1]);
  ExpectRotated(glows[0], 120, 180, 8.3, 1.2, s->image[1]);
  ExpectRotated(glows[8], 120, 180, 0.3, 0.0, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 3), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{100, 100, 100}));
  for (int f = 47; f < 52; ++f) s->Play(f);
  EXPECT_EQ(DrawsOf(Frame(*s, 52), s->image[0]).size(), 9u);
  EXPECT_EQ(DrawsOf(Frame(*s, 53), s->image[0]).size(), 6u);  // 23 frames for wave 0
  for (int f = 54; f < 61; ++f) s->Play(f);
  EXPECT_EQ(DrawsOf(Frame(*s, 61), s->image[0]).size(), 3u);
  for (int f = 62; f < 70; ++f) s->Play(f);
  ExpectRotated(DrawsOf(Frame(*s, 70), s->image[0])[0], 120, 180, 0.3 + 0.16 * 24, 1.2, s->image[0]);

  battle.enemy[0].reset();
  EXPECT_EQ(Cast(180)->poison, 0);  // an empty caster slot: none, and no crash
}

// ---- Spell 181 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, PetalsRollTheirSignsFirstAndFlutterEveryFifthLife) {
  auto s = Cast(181);
  ASSERT_EQ(s->lastImage, 12);
  PlayUpTo(*s, 30);
  // Life 3 at (-90, 335), dx 3, rise 50, the last leaf cell.
  ScriptRandom({2, 1, 10, 0, 5, 1, 3, 20, 5});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), Repeat({5, 1, 60, 1, 40, 1, 20, 120, 5}, 240));
  auto leaf = DrawsOf(calls, s->image[9]);
  ASSERT_FALSE(leaf.empty());
  ExpectRotated(leaf[0], -90, 335, 0.8, 0.0, s->image[9]);
  ScriptRandom({});
  ExpectRotated(DrawsOf(Frame(*s, 31), s->image[9])[0], -87, 330, 0.8, 0.0, s->image[9]);
  // Life 5 turns the cell over to the first; rise 47 lifts it 4.
  ExpectRotated(Only(Frame(*s, 32), "DrawImageRotated")[0], -83, 326, 0.8, 0.0, s->image[4]);
  for (int f = 33; f < 64; ++f) s->Play(f);
  ScriptRandom({18, 50});
  calls = Frame(*s, 64);
  EXPECT_EQ(RandomMaxima(), Repeat({48, 360}, 3));
  auto streaks = Only(calls, "DrawImageStretched");
  ASSERT_EQ(streaks.size(), 3u);
  EXPECT_EQ(streaks[0].args, (std::vector<std::string>{"-92", "150", "68", "153", H(s->image[12]), "1"}));
  ScriptRandom({});
  EXPECT_EQ(Only(Frame(*s, 65), "DrawImageStretched")[0].Int(0), 2 * 48 - 140);
}

// ---- Spell 182 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, SpinningRingsTurnAboutTheirOwnPointAndTheCoreShrinksThroughNothing) {
  auto s = Cast(182);
  PlayUpTo(*s, 50);
  auto calls = Frame(*s, 50);
  auto rings = Only(calls, "DrawImageRotatedAt");
  ASSERT_EQ(rings.size(), 4u);
  EXPECT_EQ(rings[0].args[0], "470");
  EXPECT_EQ(rings[0].args[2], "120");
  EXPECT_EQ(rings[0].args[3], "76");
  EXPECT_NEAR(rings[0].Real(4), 0.9, 1e-9);
  EXPECT_NEAR(rings[0].Real(5), 10.0, 1e-9);
  EXPECT_NEAR(rings[1].Real(5), 11.0, 1e-9);
  EXPECT_NEAR(rings[2].Real(4), 0.5, 1e-9);
  EXPECT_NEAR(rings[2].Real(5), 13.6, 1e-9);
  EXPECT_EQ(rings[3].args[3], "100");
  EXPECT_NEAR(rings[3].Real(4), 0.0, 1e-9);
  EXPECT_NEAR(rings[3].Real(5), 9.0, 1e-9);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{160, 80, 0, 160}));
  for (int f = 51; f < 61; ++f) s->Play(f);
  EXPECT_EQ(BlendParams(Frame(*s, 61), 2).front(), 247);
  for (int f = 62; f < 89; ++f) s->Play(f);
  EXPECT_EQ(Only(Frame(*s, 89), "DrawImageRotatedAt").size(), 6u + 1u);
  EXPECT_EQ(Only(Frame(*s, 90), "DrawImageRotatedAt").size(), 5u);  // ring 30 and the core end
  for (int f = 91; f < 139; ++f) s->Play(f);
  EXPECT_EQ(Only(Frame(*s, 139), "DrawImageRotatedAt").size(), 1u);
  EXPECT_TRUE(Only(Frame(*s, 140), "DrawImageRotatedAt").empty());
}

// ---- Spell 183 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, ColdRainFallsUnderABlueVeilWithFourDropsAFrame) {
  auto s = Cast(183);
  PlayUpTo(*s, 30);
  ScriptRandom({0, 5, 40, 60, 4, 20, 2, 6});  // drop 0: x 100, dx +2, dy 40, growth 2, fade 12
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), Repeat({560, 4, 20, 2, 6}, 4, {640, 5, 40}));
  const auto tints = Only(calls, "SetBrightness");
  ASSERT_EQ(tints.size(), 2u);
  EXPECT_EQ(tints[0].args, (std::vector<std::string>{"0", "0", "255"}));
  EXPECT_EQ(Only(calls, "DrawImage")[0].args, (std::vector<std::string>{"0", "0", H(system.grayScreen), "1"}));
  ExpectRotated(DrawsOf(calls, s->image[0])[0], 0, -200, 1.0, 0.0, s->image[0]);
  ExpectRotated(DrawsOf(calls, s->image[1])[0], 100, -32, 1.2, 0.0, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{100, 243, 249, 249, 249}));
  ScriptRandom({});
  ExpectRotated(DrawsOf(Frame(*s, 31), s->image[1])[0], 102, 8, 1.4, 0.0, s->image[1]);
  for (int f = 32; f < 99; ++f) s->Play(f);
  ScriptRandom({});
  Frame(*s, 99);  // the rain stopped after frame 89; the drops go on to 99
  EXPECT_EQ(RandomMaxima(), Repeat({560, 4, 20, 2, 6}, 4));
  ScriptRandom({});
  Frame(*s, 100);
  EXPECT_TRUE(RandomMaxima().empty());
}

// ---- Spell 184 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, SpiralSparksRestDriftToAStopAndBurst) {
  auto s = Cast(184);
  PlayUpTo(*s, 30);
  // Spiral 0's first spark: at the target (speed 0), drifting (+6, -12).
  ScriptRandom({30, 30, 1, 0, 0, 6});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), Repeat({60, 60, 1, 6, 1, 6}, 8));
  ExpectRotated(DrawsOf(calls, s->image[0])[0], kP, 406, 0.8, 0.0, s->image[0]);
  ASSERT_EQ(DrawsOf(calls, s->image[0]).size(), 4u);  // spiral 1's are of kind 1
  ASSERT_EQ(DrawsOf(calls, s->image[2]).size(), 4u);
  ScriptRandom({});
  for (int f = 31; f < 69; ++f) s->Play(f);
  calls = Frame(*s, 69);  // life 40: the drift begins
  ExpectRotated(DrawsOf(calls, s->image[1])[0], kP, 406, 0.3, 0.0, s->image[1]);
  for (int f = 70; f < 85; ++f) s->Play(f);
  // 6 + 5 + ... + 1 across, 12 + 11 + ... + 1 up, then still.
  calls = Frame(*s, 85);
  ExpectRotated(DrawsOf(calls, s->image[0])[0], kP + 21, 406 - 78, 0.5, 0.0, s->image[0]);
  ExpectRotated(DrawsOf(calls, s->image[4])[0], kP + 21, 406 - 78, 0.2, 0.0, s->image[4]);
  ScriptRandom({});
  for (int f = 86; f < 89; ++f) s->Play(f);
  Frame(*s, 89);
  EXPECT_EQ(RandomMaxima().size(), 4u * 48u);
  Frame(*s, 90);
  EXPECT_EQ(RandomMaxima().size(), 4u * 48u);  // the spirals stop after frame 89
  for (int f = 91; f < 150; ++f) s->Play(f);
  // Sparks set on frames 76-89 are bursting on the last frame.
  EXPECT_EQ(DrawsOf(Frame(*s, 150), s->image[4]).size(), 14u * 4u);
}

}  // namespace enemy_spells177_test

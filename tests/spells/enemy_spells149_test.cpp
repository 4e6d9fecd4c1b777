// Enemy spells 149-158 frame by frame: positions, strengths and scales of
// chosen frames against the figures of each play, and the rolls in order.
#include <algorithm>

#include "enemy_spell_fixture.h"

namespace enemy_spells149_test {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;
using spelltest::BlendParams;
using spelltest::Call;
using spelltest::ExpectRotated;
using spelltest::H;
using spelltest::Only;
using spelltest::Plays;
using spelltest::PlayUpTo;

using spelltest::kDeg;

using spelltest::Rect;

// The full-screen pictures drawn in a frame, by handle.
int ScreenDraws(const std::vector<Call>& calls, int handle) {
  // The handle is the third argument of a recorded call, after x and y. Arguments are kept as
  // text, so the wanted handle goes through H before it is compared.
  int n = 0;
  for (const Call& c : Only(calls, "DrawImage"))
    if (c.args.at(2) == H(handle)) ++n;
  return n;
}

// ---- Spell 149 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, FallingStarDropsOntoTheCasterAndBurstsThere) {
  // Three clocks are mixed here: the angle is 0.14 x the frame number itself, while the scale (2 -
  // 0.04 x age) and the drop count from frame 30. On frame 69 the age is 39, so y is 180 - 220 +
  // 222.86, cut to 182.
  auto s = Cast(149);  // cast by enemy slot 0 at (120, 180); the target is party slot 2
  PlayUpTo(*s, 30);
  auto calls = Frame(*s, 30);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 1u);
  ExpectRotated(draws[0], 120, -39, 2.0, 0.14 * 30, s->image[0]);  // 180 - 220 + 2^0
  EXPECT_TRUE(BlendParams(calls, 2).empty());
  EXPECT_EQ(Plays(calls), 3);
  for (int f = 31; f < 69; ++f) s->Play(f);
  // 2^(39 / 5) = 222.86...: the sum is truncated.
  ExpectRotated(Only(Frame(*s, 69), "DrawImageRotated").at(0), 120, 182, 2 - 0.04 * 39, 0.14 * 69, s->image[0]);

  calls = Frame(*s, 70);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{255, 255, 500, 500, 255, 255, 500, 300, 300, 200}));
  auto columns = Only(calls, "DrawImageStretched");
  ASSERT_EQ(columns.size(), 2u);
  // The values are left, top, right and bottom: 90 to each side of x 120, with the top 320 above y
  // 180. The second column covers the same span with its x values swapped, so it is the mirror
  // image of the first.
  EXPECT_EQ(Rect(columns[0]), (std::vector<int>{30, -140, 210, 240}));
  EXPECT_EQ(Rect(columns[1]), (std::vector<int>{210, -140, 30, 240}));
  EXPECT_EQ(Plays(calls), 2);

  calls = Frame(*s, 75);  // t = 5
  // Strengths are listed in drawing order. Against frame 70 they have dropped by 8, 10, 50, 50, 7,
  // 7, 12, 12, 16 and 10 per frame: the first is 255 - 8 x 5 = 215.
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{215, 205, 250, 250, 220, 220, 440, 240, 220, 150}));
  columns = Only(calls, "DrawImageStretched");
  // Only the tops move. In five frames they climb from -140 to -340 and -440, that is 40 and 60
  // rows a frame, while both bottoms stay at 240.
  EXPECT_EQ(Rect(columns[0]), (std::vector<int>{30, -340, 210, 240}));
  EXPECT_EQ(Rect(columns[1]), (std::vector<int>{210, -440, 30, 240}));
  draws = Only(calls, "DrawImageRotated");
  // The order is fixed: four rings of image[2] 40 below the caster's y, one image[1] on the
  // caster, then the eight rays of image[4], each with its own angle. A change of drawing order
  // fails here even if the same pictures appear.
  ASSERT_EQ(draws.size(), 13u);
  ExpectRotated(draws[0], 120, 220, 2.5, 0.0, s->image[2]);
  ExpectRotated(draws[1], 120, 220, 3.0, 0.0, s->image[2]);
  ExpectRotated(draws[2], 120, 220, 12.0, 0.0, s->image[2]);
  ExpectRotated(draws[3], 120, 220, 14.5, 0.0, s->image[2]);
  ExpectRotated(draws[4], 120, 180, 0.95, 0.0, s->image[1]);
  const double rays[8] = {1.1, -0.95, 1.42, -1.515, 1.54, -0.45, 1.92, -0.55};
  for (int i = 0; i < 8; ++i) ExpectRotated(draws[5 + i], 120, 180, 1.0, rays[i], s->image[4]);
  EXPECT_EQ(ScreenDraws(calls, system.whiteScreen), 1);
  EXPECT_EQ(Only(calls, "DrawImage").back().Int(3), 0);  // the flash is opaque

  for (int f = 76; f < 90; ++f) s->Play(f);
  EXPECT_EQ(ScreenDraws(Frame(*s, 90), system.whiteScreen), 0);  // flashed on frames 70-89 only
}

// At the position used in the test above, x + 120 and y + 60 both give 240 and can't be told
// apart. With the caster at (540, 200) they differ, 660 against 260, so this pins the bottom edge
// to x. The top is 200 - 320 = -120.
TEST_F(EnemySpellTest, FallingStarColumnsEndAtTheCastersXPlus120) {
  battle.enemyPos[0] = {540, 200};
  auto s = Cast(149);
  PlayUpTo(*s, 70);
  const auto columns = Only(Frame(*s, 70), "DrawImageStretched");
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[0].Int(3), 660);
  EXPECT_EQ(columns[1].Int(3), 660);
  EXPECT_EQ(columns[0].Int(1), -120);  // the top follows the caster's y
}

// ---- Spell 150 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, SilencingMistSpawnsFourAFrameAndDriftsBothWays) {
  // Each mote takes three rolls in a fixed order: direction (1 is left, 0 is right), x added to
  // 40, y added to 320. Once the scripted numbers run out the rolls give 0, which is why the third
  // mote stands at (40, 320).
  auto s = Cast(150);
  PlayUpTo(*s, 30);
  // Direction, x and y per mote: left at (100, 360), then right at (600, 460).
  ScriptRandom({1, 60, 40, 0, 560, 140});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{1, 560, 140, 1, 560, 140, 1, 560, 140, 1, 560, 140}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 4u);
  ExpectRotated(draws[0], 100, 360, 2.0, 0.0, s->image[0]);
  ExpectRotated(draws[1], 600, 460, 2.0, 0.0, s->image[0]);
  ExpectRotated(draws[2], 40, 320, 2.0, 0.0, s->image[0]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{3, 3, 3, 3}));
  EXPECT_EQ(Plays(calls), 2);

  ScriptRandom({});
  // The four motes of frame 30 are drawn first and have moved 2 sideways, and four new ones
  // follow, hence eight. Older records keep their place at the front, and the checks on front()
  // below rely on it.
  draws = Only(Frame(*s, 31), "DrawImageRotated");
  ASSERT_EQ(draws.size(), 8u);
  ExpectRotated(draws[0], 98, 360, 2.0, 0.0, s->image[0]);
  ExpectRotated(draws[1], 602, 460, 2.0, 0.0, s->image[0]);

  // Ages 30 and 59 of the first four: 180 - 3 x age; at 60 they are gone.
  for (int f = 32; f < 59; ++f) s->Play(f);
  EXPECT_EQ(BlendParams(Frame(*s, 59), 2).front(), 90);
  for (int f = 60; f < 88; ++f) s->Play(f);
  calls = Frame(*s, 88);  // the first four are 59 frames old
  EXPECT_EQ(BlendParams(calls, 2).front(), 3);
  // The counter of the first four has reached 60, so they are no longer drawn: 200 - 4 = 196.
  calls = Frame(*s, 89);
  EXPECT_EQ(Only(calls, "DrawImageRotated").size(), 196u);  // 200 spawned on frames 30-79
  // A record is four ints with its counter first. The counter starts at 1 and goes up once a frame
  // until it stops at 60. A mote started on frame 79 has been through 11 frames by frame 89, which
  // gives 1 + 11 = 12. A zero marks a record that never started.
  EXPECT_EQ(s->work[0], 60);
  EXPECT_EQ(s->work[4 * 199], 12);  // started on frame 79
  EXPECT_EQ(s->work[4 * 200], 0);
}

// ---- Spell 151 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, SpiritBlessingShrinksItsCopiesThroughNothing) {
  battle.targetSlot = 3;  // whichever ally: always at (320, 180)
  auto s = Cast(151);
  PlayUpTo(*s, 60);
  // The three image[1] copies start ten frames apart, on 30, 40 and 50, and each has scale 3 - 0.1
  // x age. On frame 60 their ages are 30, 20 and 10, giving scales 0, 1 and 2 and strengths of 8 x
  // age: 240, 160 and 80. They turn against image[0].
  auto calls = Frame(*s, 60);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 4u);
  ExpectRotated(draws[0], 320, 180, 1.0, 0.12 * 60, s->image[0]);
  ExpectRotated(draws[1], 320, 180, 0.0, -0.12 * 60, s->image[1]);
  ExpectRotated(draws[2], 320, 180, 1.0, -0.12 * 60, s->image[1]);
  ExpectRotated(draws[3], 320, 180, 2.0, -0.12 * 60, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{240, 240, 160, 80}));
  EXPECT_EQ(Plays(calls), 1);
  for (int f = 61; f < 90; ++f) s->Play(f);
  calls = Frame(*s, 90);
  // The copies are now 60, 50 and 40 frames old yet share one strength, so by this point it no
  // longer follows each copy's own age.
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{120, 120, 120, 120}));
  // The scale isn't stopped at zero: at age 60 it is 3 - 0.1 x 60 = -3, and the copy is still
  // drawn.
  ExpectRotated(Only(calls, "DrawImageRotated").at(1), 320, 180, -3.0, -0.12 * 90, s->image[1]);
}

// Frames are played from 0 without a gap, so a sound that comes early, late or once too often
// changes the list. A frame with two sounds is entered twice, as 30 is here.
TEST_F(EnemySpellTest, BlessingsSoundOnTheirOwnFrames) {
  struct Case {
    int no;
    std::vector<int> frames;  // frames of the plays, one entry per play
  };
  const Case cases[] = {{151, {30, 30, 40, 50, 60}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    auto s = Cast(c.no);
    std::vector<int> frames;
    for (int f = 0; f <= 100; ++f)
      for (int k = Plays(Frame(*s, f)); k > 0; --k) frames.push_back(f);
    EXPECT_EQ(frames, c.frames);
  }
}

// ---- Spells 152-155 -----------------------------------------------------------------------

TEST_F(EnemySpellTest, TintedFlaresWashInTheirTintAndSpinUntinted) {
  struct Case {
    int no;
    int r, g, b;
    int sounds;
  };
  // The columns are the spell number, the red, green and blue of its tint, and the number of
  // sounds on frame 30. Apart from these the four spells must pass the same checks.
  const Case cases[] = {{152, 255, 220, 0, 3}, {153, 60, 255, 0, 3}, {154, 100, 0, 255, 4}, {155, 0, 255, 255, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    auto s = Cast(c.no);
    // Before frame 30 the tint is set and taken off with nothing between.
    auto calls = Frame(*s, 10);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].op, "SetBrightness");
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{std::to_string(c.r), std::to_string(c.g), std::to_string(c.b)}));
    // Brightness stays set until it is changed, so it has to go back to 255 on every channel, or
    // whatever is drawn next would take the tint too.
    EXPECT_EQ(calls[2].args, (std::vector<std::string>{"255", "255", "255"}));
    PlayUpTo(*s, 30);
    ScriptRandom({7});
    calls = Frame(*s, 30);
    EXPECT_EQ(RandomMaxima(), std::vector<int>{359});
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls[0].op, "SetBrightness");
    EXPECT_EQ(calls[2].op, "DrawImage");
    EXPECT_EQ(calls[2].args, (std::vector<std::string>{"0", "0", H(system.grayScreen), "1"}));
    EXPECT_EQ(calls[4].args, (std::vector<std::string>{"255", "255", "255"}));
    // The roll is a whole number taken straight as radians.
    ExpectRotated(Only(calls, "DrawImageRotated").at(0), 320, 240, 0.5, 7.0, s->image[0]);
    // The first strength is the wash, rising by 17 a frame from frame 30. The second is the flare,
    // 255 - 8 x its counter, so 247 at 1. On frame 32 that makes 17 x 3 = 51, then 255 - 8 x 3 =
    // 231 for the old flare and 247 for the new one.
    EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{17, 247}));
    EXPECT_EQ(Plays(calls), c.sounds);
    ScriptRandom({});
    EXPECT_EQ(Only(Frame(*s, 31), "DrawImageRotated").size(), 1u);  // odd frames start none
    calls = Frame(*s, 32);
    EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{51, 231, 247}));
    for (int f = 33; f < 100; ++f) s->Play(f);
    // The wash is drawn before the flares, so front() is its strength. It is on its way out here,
    // losing 17 a frame.
    EXPECT_EQ(BlendParams(Frame(*s, 100), 2).front(), 170);
    EXPECT_EQ(BlendParams(Frame(*s, 101), 2).front(), 153);
  }
}

TEST_F(EnemySpellTest, TintedFlaresFillOneRecordEverySecondFrameTo90) {
  auto s = Cast(153);
  for (int f = 0; f <= 110; ++f) s->Play(f);
  // Record k starts on frame 30 + 2k and ages to 41 at most.
  for (int k = 0; k <= 30; ++k) EXPECT_EQ(s->work[2 * k], 1 + std::min(40, 81 - 2 * k)) << k;
  EXPECT_EQ(s->work[2 * 31], 0);
}

// ---- Spells 156 and 157 -------------------------------------------------------------------

TEST_F(EnemySpellTest, HealingLightRainsMotesOnTheHealedEnemy) {
  battle.targetSlot = 2;  // the enemy at (400, 190)
  auto s = Cast(156);
  PlayUpTo(*s, 30);
  // x roll, fall roll, size roll: a mote at x 400, falling 4, size 9.
  ScriptRandom({60, 0, 3});
  // The x roll is added to 340, the fall roll to 4 and the size roll to 6, so 60, 0 and 3 give x
  // 400, fall 4 and size 9. The light is drawn before the motes and so holds index 0.
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{120, 4, 12}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u);
  ExpectRotated(draws[0], 400, -210, 3.5, 0.0, s->image[0]);
  ExpectRotated(draws[1], 400, -110, 0.0, 0.1, s->image[1]);  // 9 / 10 in whole numbers
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{1100, 251}));
  EXPECT_EQ(Plays(calls), 3);
  // A size-18 mote shows at scale 1.
  ScriptRandom({120, 4, 12});
  draws = Only(Frame(*s, 31), "DrawImageRotated");
  ASSERT_EQ(draws.size(), 3u);
  ExpectRotated(draws[1], 400, -106, 0.0, 0.2, s->image[1]);
  ExpectRotated(draws[2], 460, -110, 1.0, 0.1, s->image[1]);
  ScriptRandom({});
  for (int f = 32; f < 50; ++f) s->Play(f);
  EXPECT_EQ(Plays(Frame(*s, 50)), 1);
  for (int f = 51; f < 114; ++f) s->Play(f);
  // The light starts at 1100 and loses 10 a frame: 1100 - 10 x 84 = 260 on frame 114.
  EXPECT_EQ(BlendParams(Frame(*s, 114), 2).front(), 260);
  // Motes are never retired: the first, 85 frames old, is still walked.
  calls = Frame(*s, 115);
  // The strength uses the counter, already 86, and so goes below zero: 255 - 344 = -89. The
  // position uses the moves made so far, one fewer, because a mote is first drawn where it starts.
  EXPECT_EQ(BlendParams(calls, 2).at(1), 255 - 4 * 86);
  EXPECT_EQ(Only(calls, "DrawImageRotated").at(1).Int(1), -110 + 4 * 85);
}

// The light is blended in mode 2 and the motes in mode 3, so their strengths have to be read from
// two separate lists. The motes' x starts from p - 60, and rolls of 4 and 12 give a fall of 8 and
// a size of 18, shown at scale 1.
TEST_F(EnemySpellTest, WeakeningCurseRainsSubtractivelyOverTheMembersPanel) {
  auto s = Cast(157);  // party slot 2: p = 470
  PlayUpTo(*s, 30);
  ScriptRandom({0, 4, 12});
  auto calls = Frame(*s, 30);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u);
  ExpectRotated(draws[0], 470, -200, 3.5, 0.0, s->image[0]);
  ExpectRotated(draws[1], 410, -100, 1.0, 0.1, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2), std::vector<int>{1100});
  EXPECT_EQ(BlendParams(calls, 3), std::vector<int>{251});
  ScriptRandom({});
  for (int f = 31; f < 40; ++f) s->Play(f);
  calls = Frame(*s, 40);
  // The light grows by 0.05 a frame, from 3.5 to 4.0 in ten frames.
  ExpectRotated(Only(calls, "DrawImageRotated").at(0), 470, -200, 4.0, 0.0, s->image[0]);
  ExpectRotated(Only(calls, "DrawImageRotated").at(1), 410, -100 + 8 * 10, 1.0, 1.1, s->image[1]);
  int plays = 0;
  for (int f = 41; f <= 140; ++f) plays += Plays(Frame(*s, f));
  EXPECT_EQ(plays, 0);  // nothing at frame 50
}

// ---- Spell 158 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, HealingWheelsTurnByTheirSpinInDegrees) {
  auto s = Cast(158);
  PlayUpTo(*s, 30);
  // Spin 1 + 1, negated by the second coin; start 90 degrees.
  ScriptRandom({1, 1, 90});
  // The angle is already 88 and not 90 degrees because the spin of -2 is applied once before the
  // first draw. After 21 frames it is 90 - 42 = 48.
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{1, 1, 359}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 3u);
  ExpectRotated(draws[0], 320, -140, 3.5, 0.0, s->image[0]);
  ExpectRotated(draws[1], 320, -800, 10.0, 0.0, s->image[0]);
  ExpectRotated(draws[2], 320, -200, 1.4, 88 * kDeg, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{1100, 15}));
  ScriptRandom({});
  // Frame 31 starts no wheel: still three pictures, and no rolls are taken.
  EXPECT_EQ(Only(Frame(*s, 31), "DrawImageRotated").size(), 3u);
  EXPECT_TRUE(RandomMaxima().empty());
  for (int f = 32; f < 50; ++f) s->Play(f);
  calls = Frame(*s, 50);  // the first wheel is 21 frames old
  draws = Only(calls, "DrawImageRotated");
  ExpectRotated(draws[2], 320, -200, 1.4, (90 - 2 * 21) * kDeg, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2).at(1), 243);
  ExpectRotated(draws[1], 320, -800, 16.0, 0.0, s->image[0]);
  for (int f = 51; f <= 140; ++f) s->Play(f);
  // A record is three ints with its counter first. By frame 140 all 24 wheels have run to the end
  // value 41, and a 25th never started.
  for (int k = 0; k <= 23; ++k) EXPECT_EQ(s->work[3 * k], 41) << k;
  EXPECT_EQ(s->work[3 * 24], 0);
}

}  // namespace enemy_spells149_test

// Enemy spells 169-176 frame by frame: the gusts and their rolls, the curse
// that empties the target's SP on its last frame, the strike sparks and their
// jump, the gathering motes' headings, the orbiters' marks bursting together,
// the seal turning inside out, and the three-step strike's flying sparks; and
// the frames on which every spell from 169 to 184 sounds.
#include <cmath>

#include "enemy_spell_fixture.h"

namespace enemy_spells169_test {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;
using spelltest::BlendParams;
using spelltest::Call;
using spelltest::ExpectRotated;
using spelltest::H;
using spelltest::Only;
using spelltest::Plays;
using spelltest::DrawsOf;
using spelltest::PlayUpTo;
using spelltest::Repeat;

using spelltest::kDeg;
using spelltest::kP;

// Takes the first list by value and appends to that copy, so the caller's list is unchanged and
// calls can nest. Then(Repeat({12, 12, 4, 20}, 30), {60, 140, 359}) gives 120 + 3 = 123 entries.
std::vector<int> Then(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Includes both ends when the span is a multiple of step: Steps(70, 140, 5) gives 70, 75, ... 140,
// fifteen frames. The step must be positive or the loop cannot count up to last; a first beyond
// last gives an empty list.
std::vector<int> Steps(int first, int last, int step) {
  std::vector<int> v;
  for (int f = first; f <= last; f += step) v.push_back(f);
  return v;
}

TEST_F(EnemySpellTest, Spells169To184SoundOnTheirFrames) {
  struct Case {
    // The last frame played for this spell; a sound after it would go unnoticed, so it must not
    // lie before the last entry in frames.
    int no, last;
    std::vector<int> frames;
  };
  // A frame is listed once for each sound that starts on it, so {30, 30, 40, 50} means two sounds
  // together on frame 30 and one each on 40 and 50.
  const Case cases[] = {
      {169, 80, {30, 30, 40, 50}},  {170, 80, {30, 30}},          {171, 90, {30, 60, 60}},
      {172, 76, {30, 30, 37}},      {173, 140, {30, 30, 80, 80}}, {174, 110, {30, 30, 30, 70, 70}},
      {175, 160, {30, 60, 130}},    {176, 180, {38, 68, 112, 128, 128}},
      {177, 110, {30, 30, 30}},     {178, 100, {30, 30, 55}},     {179, 100, {30, 30}},
      {180, 70, {30, 38, 46}},      {181, 110, {30}},             {182, 140, {30, 30, 50, 70}},
      {183, 120, {30, 30}},         {184, 150, Then({30, 30}, Steps(70, 140, 5))},
  };
  PutEnemy(0);  // spell 180 reads its caster
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    auto s = Cast(c.no);
    std::vector<int> frames;
    for (int f = 0; f <= c.last; ++f) {
      const auto calls = Frame(*s, f);
      // Pushes the frame once per sound, which keeps doubled sounds apart from single ones when
      // the lists are compared.
      for (int k = Plays(calls); k > 0; --k) frames.push_back(f);
      // No spell in the table may draw a rotated picture in its first 30 frames, 0 to 29.
      if (f < 30) {
        EXPECT_TRUE(Only(calls, "DrawImageRotated").empty()) << f;
      }
    }
    EXPECT_EQ(frames, c.frames);
  }
}

// ---- Spell 169 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, WindTouchRollsThirtyPuffsAGustAndAMoteEveryOtherFrame) {
  auto s = Cast(169);
  PlayUpTo(*s, 30);
  // Puff 0 steps (+6, -6), grows 4, fades 35; the mote lands at (500, 460) turned 90.
  std::vector<int> script = {12, 0, 4, 20};
  // Thirty puffs take four rolls each, so the zeros pad the script to 120 entries and the mote's
  // three values land exactly on rolls 121 to 123. A change in the puff count or in the rolls per
  // puff shifts the mote's values.
  script.resize(120, 0);
  script.insert(script.end(), {60, 140, 90});
  ScriptRandom(script);
  auto calls = Frame(*s, 30);
  // The limits are compared in order, which pins the sequence of rolls as well as their number:
  // all the puffs first, then the mote, whose last roll is its angle in degrees.
  EXPECT_EQ(RandomMaxima(), Then(Repeat({12, 12, 4, 20}, 30), {60, 140, 359}));
  const auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 1u + 30u + 1u);
  // Draw order is the gust ring, the thirty puffs, then the mote, so index 31 below is the mote.
  ExpectRotated(draws[0], 212 + 228, 406, 1.0, 0.0, s->image[0]);
  ExpectRotated(draws[1], 440, 406, 0.19, 0.0, s->image[1]);
  ExpectRotated(draws[31], 500, 460, 0.16, 90 * kDeg, s->image[2]);
  // Puff 0 has already lost one fade of 35 on its first frame: 500 - 35 = 465.
  EXPECT_EQ(BlendParams(calls, 2).at(1), 465);
  EXPECT_EQ(BlendParams(calls, 2).back(), 470);

  // Scripting afresh also clears the recorded limits, so the empty list below speaks for frame 31
  // alone. Frame 31 is odd and starts no mote.
  ScriptRandom({});
  calls = Frame(*s, 31);
  EXPECT_TRUE(RandomMaxima().empty());
  // One step on from frame 30: 440 + 6, 406 - 6, and 0.04 larger.
  ExpectRotated(Only(calls, "DrawImageRotated")[1], 446, 400, 0.23, 0.0, s->image[1]);

  // The frames in between are played though nothing is checked on them, because rings, puffs and
  // motes advance a step per frame.
  for (int f = 32; f < 40; ++f) s->Play(f);
  ScriptRandom({});
  calls = Frame(*s, 40);
  EXPECT_EQ(RandomMaxima(), Then(Repeat({12, 12, 4, 20}, 30), {60, 140, 359}));
  // Ring 0 has grown 4 units and faded 100; ring 1 starts at its own point.
  ExpectRotated(Only(calls, "DrawImageRotated")[0], 440, 406, 5.0, 0.0, s->image[0]);
  ExpectRotated(Only(calls, "DrawImageRotated")[1], 266 + 228, 376, 1.0, 0.0, s->image[0]);
  // Ring 0 started at 255 and has lost 10 on each of ten frames: 255 - 100 = 155.
  EXPECT_EQ(BlendParams(calls, 2).at(0), 155);
}

// ---- Spell 170 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, CurseBurstsSixtySparksAndEmptiesTheTargetsSpOnItsLastFrame) {
  CChara& target = *party.chara[party.formation[2]];
  // A neighbour with an SP value of its own shows whether the curse reaches beyond the target's
  // slot.
  CChara& other = *party.chara[party.formation[1]];
  target.sp = 77;
  other.sp = 55;
  auto s = Cast(170);
  PlayUpTo(*s, 30);
  ScriptRandom({24, 0, 2, 10});  // spark 0 steps (+12, -12), grows 2, fades 20; the rest fade 10
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), Repeat({24, 24, 2, 10}, 60));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 62u);
  ExpectRotated(draws[0], kP, 406, 0.17, 0.0, s->image[0]);
  ExpectRotated(draws[60], kP, 406, 0.2, 3.0, s->image[1]);
  ExpectRotated(draws[61], kP, 406, 0.5, -3.0, s->image[1]);
  // The first entry is 500 - 20 for spark 0, the next 59 are 500 - 10, and the last two belong to
  // the pair of picture 1 draws that follow the sparks.
  EXPECT_EQ(BlendParams(calls, 2), Then(std::vector<int>{480}, Then(Repeat({490}, 59), {255, 120})));
  ScriptRandom({});
  // These sparks are drawn before they move: frame 30 shows them all at the centre, and spark 0's
  // step of (+12, -12) appears only now.
  ExpectRotated(Only(Frame(*s, 31), "DrawImageRotated")[0], kP + 12, 394, 0.19, 0.0, s->image[0]);
  // The sparks show to life 49 (frame 78); the SP holds until frame 80.
  for (int f = 32; f < 78; ++f) s->Play(f);
  EXPECT_EQ(Only(Frame(*s, 78), "DrawImageRotated").size(), 62u);
  EXPECT_EQ(Only(Frame(*s, 79), "DrawImageRotated").size(), 2u);
  EXPECT_EQ(target.sp, 77);
  // Starts at a value other than the expected 1, so the check proves that frame 80 wrote the
  // result.
  int result = -1;
  Frame(*s, 80, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(target.sp, 0);
  EXPECT_EQ(other.sp, 55);
  EXPECT_EQ(party.chara[0]->sp, 500);
}

TEST_F(EnemySpellTest, CurseWithAnimationsOffStillEmptiesTheSpAtFrame80) {
  CChara& target = *party.chara[party.formation[2]];
  target.sp = 40;
  EXPECT_EQ(AnimateUnseen(170), 31);
  EXPECT_EQ(target.sp, 0);
  // The two neighbours are compared with each other, which avoids naming their starting SP; a
  // drain on just one of them would show.
  EXPECT_EQ(party.chara[party.formation[1]]->sp, party.chara[party.formation[3]]->sp);
}

// ---- Spell 171 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, WeakeningVeilShrinksThroughNothingOnFrame55) {
  auto s = Cast(171);
  PlayUpTo(*s, 55);
  auto draws = Only(Frame(*s, 55), "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u);
  ExpectRotated(draws[0], 320, 180, 2.5, 2.75, s->image[0]);
  // This copy loses 0.08 a frame from a size of 2.0 on frame 30: 2.0 - 25 x 0.08 = 0 here, and 2.0
  // - 50 x 0.08 = -2.0 on frame 80. The size must pass below zero and not be clamped.
  ExpectRotated(draws[1], 320, 180, 0.0, 5.5, s->image[0]);
  for (int f = 56; f < 80; ++f) s->Play(f);
  auto calls = Frame(*s, 80);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u);
  ExpectRotated(draws[0], 320, 180, 5.0, 4.0, s->image[0]);
  ExpectRotated(draws[1], 320, 180, -2.0, 8.0, s->image[0]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{500, 200}));
  EXPECT_TRUE(Only(Frame(*s, 81), "DrawImageRotated").empty());
}

// ---- Spells 172 and 176 --------------------------------------------------------------------

TEST_F(EnemySpellTest, BurningBlowSparksJumpOutOnTheirFirstFrameAndSizeTenAddsAUnit) {
  auto s = Cast(172);
  PlayUpTo(*s, 30);
  // Spark 0: size 10, heading 0; spark 1: size 4, heading 90 (130 sin 90 truncates to 129).
  ScriptRandom({6, 0, 0, 90, 0, 180, 0, 270});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), Repeat({6, 359}, 4));
  auto draws = Only(calls, "DrawImageRotated");
  // Six pieces of the blow come first, then four sparks drawn twice each, with pictures 4 and 5;
  // spark n therefore starts at index 6 + 2n.
  ASSERT_EQ(draws.size(), 6u + 8u);
  ExpectRotated(draws[0], kP, 406, 2.0, 90 * kDeg, s->image[1]);
  ExpectRotated(draws[1], kP, 406, 5.0, -115 * kDeg, s->image[1]);
  ExpectRotated(draws[3], kP, 106, 1.0, 90 * kDeg, s->image[1]);
  // The jump of 130 happens before the first draw. The size is 0.1 per frame of life plus the
  // whole tens of the rolled size: 10 gives 1 + 0.1, while spark 1's 4 gives only 0.1.
  ExpectRotated(draws[6], kP + 130, 406, 1.1, 0.0, s->image[4]);
  ExpectRotated(draws[7], kP + 130, 406, 0.48, 0.0, s->image[5]);
  ExpectRotated(draws[8], kP, 406 + 129, 0.1, 0.0, s->image[4]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{200, 200, 255, 300, 300, 30, 118, 30, 118, 30, 118, 30, 118, 128}));
  // A frame later the new sparks jump 142 and the old ones stay put.
  ScriptRandom({0, 0});
  draws = Only(Frame(*s, 31), "DrawImageRotated");
  ExpectRotated(draws[6], kP + 130, 406, 1.2, 0.0, s->image[4]);
  // The eight draws of frame 30's sparks still come first, so the new sparks begin at 6 + 8 = 14.
  ExpectRotated(draws[14], kP + 142, 406, 0.1, 0.0, s->image[4]);
  ExpectRotated(draws[3], kP, 256, 2.0, 90 * kDeg, s->image[1]);  // the streak falls 150
  for (int f = 32; f < 37; ++f) s->Play(f);
  ScriptRandom({});
  Frame(*s, 37);
  EXPECT_TRUE(RandomMaxima().empty());  // seven steps of four sparks
}

TEST_F(EnemySpellTest, ThreeStepStrikeSparksFlyOutHangAndFallBackByFrame126) {
  auto s = Cast(176);
  PlayUpTo(*s, 38);
  ScriptRandom({40, 0, 0});  // record 0 at (470, 406), heading 0
  Frame(*s, 38);
  EXPECT_EQ(RandomMaxima(), Repeat({80, 80, 359}, 200));
  ScriptRandom({});
  // Out 10, then 18, 17, ... 1 on lives 2-19: 181 in all, still on 20-59.
  for (int f = 39; f < 56; ++f) s->Play(f);
  ExpectRotated(DrawsOf(Frame(*s, 56), s->image[0])[0], 470 + 181, 406, 1.0, 0.0, s->image[0]);
  for (int f = 57; f < 97; ++f) s->Play(f);
  // Frame 97 is life 60, where the way back begins with a step of 0 div 2 = 0, so the spark has
  // not moved yet.
  ExpectRotated(DrawsOf(Frame(*s, 97), s->image[0])[0], 651, 406, 1.0, 0.0, s->image[0]);
  // Back (life - 60) div 2 on lives 60-89: 210 in all.
  for (int f = 98; f < 126; ++f) s->Play(f);
  auto calls = Frame(*s, 126);
  // Whole-number halving makes each step from 0 to 14 occur twice over the thirty lives: 2 x 105 =
  // 210. The spark thus ends 29 to the left of its starting point.
  ExpectRotated(DrawsOf(calls, s->image[0])[0], 651 - 210, 406, 1.0, 0.0, s->image[0]);
  EXPECT_EQ(DrawsOf(calls, s->image[0]).size(), 200u);
  EXPECT_EQ(DrawsOf(calls, s->image[1]).size(), 200u);  // the second pool ends with it
  calls = Frame(*s, 127);
  EXPECT_TRUE(DrawsOf(calls, s->image[0]).empty());
  EXPECT_TRUE(DrawsOf(calls, s->image[1]).empty());
  // The final strike: sparks from frame 128 with pictures 6 and 7, nine rays of 8.
  ScriptRandom({6, 0});
  calls = Frame(*s, 128);
  EXPECT_EQ(RandomMaxima(), Repeat({6, 359}, 4));
  ExpectRotated(DrawsOf(calls, s->image[6])[0], kP + 130, 406, 1.1, 0.0, s->image[6]);
  EXPECT_EQ(DrawsOf(calls, s->image[8]).size(), 9u);
  ScriptRandom({});
  // Frames 129 to 147 are nineteen frames of four sparks with two rolls each. The limits add up
  // across frames until the script is set again, so frame 148 must leave the total unchanged.
  for (int f = 129; f < 148; ++f) Frame(*s, f);
  EXPECT_EQ(RandomMaxima().size(), 19u * 8u);
  Frame(*s, 148);
  EXPECT_EQ(RandomMaxima().size(), 19u * 8u);  // no sparks after frame 147
}

TEST_F(EnemySpellTest, ThreeStepStrikeImpactsAndFlashesFollowEachStrike) {
  auto s = Cast(176);
  PlayUpTo(*s, 48);
  auto calls = Frame(*s, 48);  // d = 10 after the first strike
  auto rings = DrawsOf(calls, s->image[4]);
  ASSERT_EQ(rings.size(), 3u);
  ExpectRotated(rings[0], kP, 406, 11.0, 0.0, s->image[4]);
  ExpectRotated(rings[1], kP, 406, 2.5, 0.0, s->image[4]);
  ExpectRotated(rings[2], kP, 406, 3.6, 0.0, s->image[4]);
  EXPECT_EQ(Only(calls, "DrawImage").back().args, (std::vector<std::string>{"0", "0", H(system.whiteScreen), "0"}));
  EXPECT_EQ(BlendParams(calls, 2).back(), 160);
  for (int f = 49; f < 62; ++f) s->Play(f);
  calls = Frame(*s, 62);  // the second charge, u = 2
  auto charge = DrawsOf(calls, s->image[3]);
  ASSERT_EQ(charge.size(), 2u);
  ExpectRotated(charge[0], kP, 406, 1.8, 0.0, s->image[3]);
  ExpectRotated(charge[1], kP, 406, 3.6, 3.14, s->image[3]);
}

// ---- Spell 173 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, GatheringMotesTakeTheirSwappedHeadingAndTheBlastRollsSignsAfterValues) {
  auto s = Cast(173);
  PlayUpTo(*s, 30);
  // Mote 0 at (0, 0): heading trunc(atan2(320, 180) x 180 / 3.14) = 60, steps
  // (16 cos 60, 9 sin 60) = (8, 7). Mote 1 at (740, 530): heading -159, steps (-19, -6).
  ScriptRandom({100, 50, 840, 580});
  auto calls = Frame(*s, 30);
  // The rolls are shifted by 100 and 50, so motes start anywhere from (-100, -50) to (740, 530),
  // partly off the screen.
  EXPECT_EQ(RandomMaxima(), Repeat({840, 580}, 10));
  auto motes = DrawsOf(calls, s->image[0]);
  ASSERT_EQ(motes.size(), 10u);
  ExpectRotated(motes[0], 0, 0, 0.96, 60 * kDeg, s->image[0]);
  // The swap pairs 320 with y and 180 with x: atan2(320 - 530, 180 - 740) = atan2(-210, -560),
  // about -159. Mote 0 at (0, 0) cannot show this, since both pairings agree there.
  ExpectRotated(motes[1], 740, 530, 0.96, -159 * kDeg, s->image[0]);
  ScriptRandom({});
  motes = DrawsOf(Frame(*s, 31), s->image[0]);
  ExpectRotated(motes[0], 8, 7, 0.92, 60 * kDeg, s->image[0]);
  // Each axis uses a twentieth of the mote's distance to (320, 180): 21 cos 159 = -19.6 across,
  // and 17.5 sin 159 = 6.3 taken upwards. Both are cut toward zero, giving (-19, -6).
  ExpectRotated(motes[1], 721, 524, 0.92, -159 * kDeg, s->image[0]);
  // Life 20 is the last: the frame-30 motes go after frame 49; 210 motes in all.
  for (int f = 32; f < 49; ++f) s->Play(f);
  // Twenty batches of ten, from frames 30 to 49. On frame 50 the oldest batch is gone and the last
  // one arrives, so the count stays at 200.
  EXPECT_EQ(DrawsOf(Frame(*s, 49), s->image[0]).size(), 200u);
  EXPECT_EQ(DrawsOf(Frame(*s, 50), s->image[0]).size(), 200u);
  for (int f = 51; f < 69; ++f) s->Play(f);
  EXPECT_EQ(DrawsOf(Frame(*s, 69), s->image[0]).size(), 10u);
  EXPECT_TRUE(DrawsOf(Frame(*s, 70), s->image[0]).empty());

  for (int f = 71; f < 80; ++f) s->Play(f);
  // Blast spark 0: 12 then negated, 30 kept; size 16 (one whole unit), fade 22.
  ScriptRandom({12, 1, 30, 0, 10, 16});
  calls = Frame(*s, 80);
  // Each offset is rolled before its sign, and a sign of 1 negates. Reversing the two would feed
  // the scripted 12 to a sign.
  EXPECT_EQ(RandomMaxima(), Repeat({30, 1, 30, 1, 10, 16}, 20));
  auto sparks = DrawsOf(calls, s->image[0]);
  ASSERT_EQ(sparks.size(), 20u);
  ExpectRotated(sparks[0], 320, 220, 1.1, 0.0, s->image[0]);
  ScriptRandom({});
  ExpectRotated(DrawsOf(Frame(*s, 81), s->image[0])[0], 308, 250, 1.2, 0.0, s->image[0]);
}

// ---- Spell 174 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, OrbitersLeaveMarksFromFrame32ThatAllBurstOnFrame70) {
  auto s = Cast(174);
  PlayUpTo(*s, 31);
  auto orbit = DrawsOf(Frame(*s, 31), s->image[0]);
  ASSERT_EQ(orbit.size(), 4u);
  ExpectRotated(orbit[0], kP + 30, 406, 1.0, 10 * kDeg, s->image[0]);
  ExpectRotated(orbit[1], kP, 406 + 29, 1.0, 100 * kDeg, s->image[0]);  // 30 sin 90 truncates
  // Orbiter 0's second step is (trunc(30 cos 10), trunc(30 sin 10)) = (29, 5);
  // the mark made there is first drawn on frame 32.
  auto marks = DrawsOf(Frame(*s, 32), s->image[1]);
  ASSERT_EQ(marks.size(), 4u);
  ExpectRotated(marks[0], kP + 59, 411, 1.0, 0.0, s->image[1]);
  for (int f = 33; f < 67; ++f) s->Play(f);
  EXPECT_EQ(DrawsOf(Frame(*s, 67), s->image[0]).size(), 4u);
  EXPECT_TRUE(DrawsOf(Frame(*s, 68), s->image[0]).empty());  // 38 frames of orbiting
  s->Play(69);
  auto calls = Frame(*s, 70);
  // Marks outlive the orbiters and are all still there: 52 is 13 for each of the four.
  EXPECT_EQ(DrawsOf(calls, s->image[1]).size(), 52u);
  auto bursts = DrawsOf(calls, s->image[3]);
  ASSERT_EQ(bursts.size(), 52u);
  // One burst per mark, at the mark's own place and starting from size 0; by frame 95 it has
  // reached 4.5, which is 0.18 a frame.
  ExpectRotated(bursts[0], kP + 59, 411, 0.0, 0.0, s->image[3]);
  EXPECT_EQ(DrawsOf(calls, s->image[2]).size(), 9u);
  for (int f = 71; f < 95; ++f) s->Play(f);
  calls = Frame(*s, 95);
  EXPECT_TRUE(DrawsOf(calls, s->image[1]).empty());
  ExpectRotated(DrawsOf(calls, s->image[3])[0], kP + 59, 411, 4.5, 0.0, s->image[3]);
  EXPECT_EQ(BlendParams(calls, 2).at(0), 5);  // faded out from frame 96, drawn to 99
  for (int f = 96; f < 99; ++f) s->Play(f);
  EXPECT_EQ(DrawsOf(Frame(*s, 99), s->image[3]).size(), 52u);
  EXPECT_TRUE(DrawsOf(Frame(*s, 100), s->image[3]).empty());
}

// ---- Spell 175 ----------------------------------------------------------------------------

// Twice the signed area of a quad: its sign says whether it is mirrored.
double QuadArea(const Call& c) {
  // Sums the cross products of neighbouring corners, reading the call's first eight arguments as
  // x, y pairs. Corners (0, 0), (10, 0), (10, 10), (0, 10) give 200; the same square mirrored left
  // to right gives -200.
  double a = 0;
  for (int i = 0; i < 4; ++i) {
    // Wraps round so that the last corner is joined to the first; without that edge the sum would
    // depend on where the quad lies.
    const int j = (i + 1) % 4;
    a += c.Int(2 * i) * c.Int(2 * j + 1) - c.Int(2 * j) * c.Int(2 * i + 1);
  }
  return a;
}

TEST_F(EnemySpellTest, SealQuadsTurnInsideOutOnFrames130And132) {
  auto s = Cast(175);
  PlayUpTo(*s, 119);
  auto calls = Frame(*s, 119);
  ExpectRotated(Only(calls, "DrawImageRotated")[0], kP, 406, 0.4 + 0.005 * 89, 11.9, s->image[0]);
  calls = Frame(*s, 125);  // e = 0.25
  ExpectRotated(Only(calls, "DrawImageRotated")[0], kP, 406, 0.6, 12.5, s->image[0]);
  ExpectRotated(Only(calls, "DrawImageRotated")[1], kP, 406, 2.0, 12.5, s->image[0]);
  // Frame 125 supplies the reference signs, so the checks hold whichever way round the corners are
  // passed. A positive product below means still the same way round, a negative one means turned
  // over.
  const double sign1 = QuadArea(Only(calls, "DrawImageQuad")[0]);
  const double sign2 = QuadArea(Only(calls, "DrawImageQuad")[1]);
  EXPECT_GT(sign1 * QuadArea(Only(Frame(*s, 129), "DrawImageQuad")[0]), 0);
  EXPECT_LT(sign1 * QuadArea(Only(Frame(*s, 130), "DrawImageQuad")[0]), 0);
  EXPECT_GT(sign2 * QuadArea(Only(Frame(*s, 131), "DrawImageQuad")[1]), 0);
  EXPECT_LT(sign2 * QuadArea(Only(Frame(*s, 132), "DrawImageQuad")[1]), 0);
  // Steps back to 130 after 132, and earlier calls skip frames such as 126 to 128. This works only
  // while what is checked here depends on the frame number alone, not on state carried from frame
  // to frame.
  calls = Frame(*s, 130);
  EXPECT_EQ(Only(calls, "DrawImage").back().args, (std::vector<std::string>{"0", "0", H(system.whiteScreen), "0"}));
  EXPECT_EQ(BlendParams(calls, 2).back(), 240);
  EXPECT_EQ(Only(Frame(*s, 159), "DrawImage").size(), 2u);  // the dim and the last flash
  EXPECT_EQ(Only(Frame(*s, 160), "DrawImage").size(), 1u);
}

}  // namespace enemy_spells169_test

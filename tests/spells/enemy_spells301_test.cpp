// Enemy spells 301-309 frame by frame: the rolls in order, positions,
// scales and blends on chosen frames, and the one change a play makes to the
// battle itself (309 lifts the enemies' penalties on its last frame).
#include "enemy_spell_fixture.h"

namespace enemy_spells301_test {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;
using spelltest::BlendParams;
using spelltest::Call;
using spelltest::ExpectRotated;
using spelltest::Only;
using spelltest::Plays;
using spelltest::Repeat;

using spelltest::kDeg;

// The target, front slot 2, is hit at (470, 406).
constexpr int kPx = 470, kPy = 406;

using EnemySpell301Test = EnemySpellTest;

// ---- 301 -------------------------------------------------------------------------------------

TEST_F(EnemySpell301Test, Shards301RollTwoRecordsAFrameAndTumbleAlongTheirHeading) {
  auto s = Cast(301);
  // An empty script makes each roll return 0 and clears the recorded maxima, so the empty list
  // below proves that frames 0-29 roll nothing. The script for frame 30 is set after these plays,
  // or earlier rolls could use it up.
  ScriptRandom({});
  for (int f = 0; f < 30; ++f) s->Play(f);
  EXPECT_TRUE(RandomMaxima().empty());
  // Record 0: (100, 50), heading 0, speed 15, spin 2 negated, growth 2, size 50.
  ScriptRandom({100, 50, 0, 5, 1, 1, 8, 20});
  auto calls = Frame(*s, 30);
  // Each record takes eight rolls, and most are offset: speed is 5 + 10 = 15, spin 1 + 1 = 2,
  // growth 8 - 6 = 2, size 20 + 30 = 50. The script covers record 0 alone; the second record gets
  // zeros.
  EXPECT_EQ(RandomMaxima(), Repeat({640, 400, 360, 10, 2, 1, 10, 60}, 2));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 6u);
  // Scale is size / 50, so size 50 gives 1.0, and the third draw takes half of that. A shard is
  // drawn before it moves, so its first frame shows the rolled position.
  ExpectRotated(draws[0], 100, 50, 1.0, 0.0, s->image[1]);
  ExpectRotated(draws[1], 100, 50, 1.0, 0.0, s->image[1]);
  ExpectRotated(draws[2], 100, 50, 0.5, 0.0, s->image[0]);
  EXPECT_EQ(BlendParams(calls, 1), (std::vector<int>{17, 12, 12}));  // the darkening, then the shards
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{12, 12}));
  EXPECT_EQ(Plays(calls), 4);
  EXPECT_EQ(s->work[8 * 50 + 0], 2);  // the second record of frame 30 is record 50, drawn once

  ScriptRandom({});
  calls = Frame(*s, 31);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 12u);
  ExpectRotated(draws[0], 115, 50, 1.04, -2 * kDeg, s->image[1]);
  ExpectRotated(draws[2], 115, 50, 0.52, -2 * kDeg, s->image[0]);
  EXPECT_EQ(Plays(calls), 3);
  // The fields already hold the values for frame 32: the angle drawn at -2 has become -4, and the
  // size drawn at 52 has become 54.
  EXPECT_EQ(s->work[3], -4);
  EXPECT_EQ(s->work[7], 54);

  // The fade peaks at age 20 and runs negative past 40; the shard goes on.
  for (int f = 32; f < 49; ++f) s->Play(f);
  // The fade is 12 x age up to age 20, then 12 x (40 - age): 240 at age 20, 228 at age 21 and -12
  // at age 41.
  EXPECT_EQ(BlendParams(Frame(*s, 49), 2).front(), 240);  // age 20
  EXPECT_EQ(BlendParams(Frame(*s, 50), 2).front(), 228);
  for (int f = 51; f < 70; ++f) s->Play(f);
  EXPECT_EQ(BlendParams(Frame(*s, 70), 2).front(), -12);  // age 41, still drawn
}

TEST_F(EnemySpell301Test, Shards301SoundOnEveryFrameOfTheSpawnAndFillAllHundredRecords) {
  auto s = Cast(301);
  ScriptRandom({});
  int sounds = 0;
  for (int f = 0; f <= 120; ++f) sounds += Plays(Frame(*s, f));
  // Three sounds come with each of the 50 spawning frames, and frame 30 adds one of its own.
  EXPECT_EQ(sounds, 1 + 3 * 50);
  EXPECT_EQ(RandomMaxima().size(), 100u * 8u);
  for (int r = 0; r < 100; ++r) EXPECT_GE(s->work[8 * r], 1) << r;
  // Two records a frame for 50 frames make 100, in two runs from 0 and from 50. The word after
  // record 99 must stay 0, or the spawning has run too long.
  EXPECT_EQ(s->work[8 * 100], 0);
}

// ---- 302 -------------------------------------------------------------------------------------

TEST_F(EnemySpell301Test, Strike302DrawsFiveElementsAtTheTargetAndSixtySparks) {
  auto s = Cast(302);
  for (int f = 0; f < 30; ++f) s->Play(f);
  // Spark 0: dx 8, dy -12, growth 2, fade 20.
  ScriptRandom({20, 0, 2, 5});
  auto calls = Frame(*s, 30);
  // Four rolls a spark: dx and dy less 12, growth as rolled, fade plus 15. Sparks 1-59 find the
  // script used up and roll zeros, so they head up and left by 12.
  EXPECT_EQ(RandomMaxima(), Repeat({24, 24, 2, 20}, 60));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 5u + 60u);
  ExpectRotated(draws[0], kPx, kPy, 2.0, 90 * kDeg, s->image[1]);
  ExpectRotated(draws[1], kPx, kPy, 5.0, -115 * kDeg, s->image[1]);
  ExpectRotated(draws[2], kPx, 106, 1.0, 90 * kDeg, s->image[1]);
  ExpectRotated(draws[3], kPx, kPy, 0.8, 0.0, s->image[2]);
  ExpectRotated(draws[4], kPx, kPy, 1.0, 0.0, s->image[2]);
  // Growth counts before the first draw: 0.15 + 0.02 = 0.17 here and 0.19 on the next frame. The
  // place does not, so the spark is still on the target.
  ExpectRotated(draws[5], kPx, kPy, 0.17, 0.0, s->image[3]);
  const auto adds = BlendParams(calls, 2);
  ASSERT_EQ(adds.size(), 5u + 60u + 1u);
  // Five settings belong to the elements. The sixth is spark 0, which starts at 500 and has lost
  // its fade of 20 once.
  EXPECT_EQ(std::vector<int>(adds.begin(), adds.begin() + 6), (std::vector<int>{200, 200, 255, 300, 300, 480}));
  EXPECT_EQ(adds.back(), 80);  // the flash
  EXPECT_EQ(Plays(calls), 2);

  ScriptRandom({});
  calls = Frame(*s, 31);
  draws = Only(calls, "DrawImageRotated");
  // This element drops 150 pixels, from 106 to 256, while its scale goes from 1 to 2.
  ExpectRotated(draws[2], kPx, 256, 2.0, 90 * kDeg, s->image[1]);
  ExpectRotated(draws[4], kPx, kPy, 1.15, -0.07, s->image[2]);
  ExpectRotated(draws[5], kPx + 8, kPy - 12, 0.19, 0.0, s->image[3]);
  EXPECT_TRUE(RandomMaxima().empty());

  // The elements end with frame 70; the sparks go on to the last frame.
  calls = RunTo(*s, 32, 70);
  EXPECT_EQ(Only(calls, "DrawImageRotated").size(), 65u);
  calls = Frame(*s, 71);
  EXPECT_EQ(Only(calls, "DrawImageRotated").size(), 60u);
  // Frames 30 to 71 are 42 moves of 8 pixels, since the spark moves on the frame it is born too.
  EXPECT_EQ(s->work[1], kPx + 8 * 42);
}

// ---- 303 -------------------------------------------------------------------------------------

TEST_F(EnemySpell301Test, Sweep303SkipsAnEmptySlotAndKeepsTheOthersStartFrames) {
  // The slot is emptied before the cast, so the spell sees the gap from its first frame.
  party.formation[1] = kEmptySlot;
  auto s = Cast(303);
  ScriptRandom({});
  for (int f = 0; f < 30; ++f) s->Play(f);
  auto calls = Frame(*s, 30);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 1u);
  ExpectRotated(draws[0], 320, 406, 5.0, 0.0, s->image[0]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{480, 80}));
  EXPECT_EQ(Plays(calls), 1);
  s->Play(31);

  calls = Frame(*s, 32);
  EXPECT_EQ(RandomMaxima(), Repeat({24, 24, 2, 20}, 60));
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u + 60u);
  // A slash starts 200 pixels left of and above its slot: (242, 406) gives (42, 206). It then goes
  // 30 pixels right and down and loses 0.1 of scale each frame.
  ExpectRotated(draws[1], 42, 206, 5.0, 45 * kDeg, s->image[1]);
  ExpectRotated(draws[2], 242, 406, 0.15, 0.0, s->image[2]);
  EXPECT_EQ(Plays(calls), 2);

  // Slot 1 would start on 36: nothing is rolled and no slash appears.
  ScriptRandom({});
  calls = RunTo(*s, 33, 36);
  EXPECT_TRUE(RandomMaxima().empty());
  EXPECT_EQ(Only(calls, "DrawImageRotated").size(), 2u + 60u);
  // Each slot owns 60 spark records of seven words, so slot 1's start at record 60. They stay 0
  // because a skipped slot does not hand its records to the next one.
  EXPECT_EQ(s->work[7 * 60], 0);

  // Slot 2 on 40, its sparks in records 120-179 at (470, 406).
  calls = RunTo(*s, 37, 41);
  // The script was last reset before frame 33, so these 240 rolls are slot 2's alone: 60 sparks of
  // four rolls.
  EXPECT_EQ(RandomMaxima().size(), 60u * 4u);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 3u + 120u);
  ExpectRotated(draws[1], 42 + 30 * 9, 206 + 30 * 9, 4.1, 45 * kDeg, s->image[1]);
  ExpectRotated(draws[2], 270 + 30, 236, 4.9, 45 * kDeg, s->image[1]);
  // An age of 3 means born at 1 on frame 40 and counted up on 40 and 41.
  EXPECT_EQ(s->work[7 * 120], 3);
  EXPECT_EQ(s->work[7 * 179], 3);
  EXPECT_EQ(s->work[7 * 180], 0);  // slot 3 starts on 44
}

// ---- 304 -------------------------------------------------------------------------------------

TEST_F(EnemySpell301Test, Press304CutsSixCellsAndThrowsDebrisThatLivesToAgeThirty) {
  // Recording surrounds the cast because the picture is cut while the spell is being built, before
  // any frame is played.
  kit::test::StartRecording();
  auto s = Cast(304);
  const auto made = spelltest::Parse(kit::test::StopRecording());
  const auto cuts = Only(made, "SubImage");
  ASSERT_EQ(cuts.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(cuts[i].Int(0), 100 * i);
    EXPECT_EQ(cuts[i].Int(1), 0);
    // The handle each cut returns must land in images 2-7 in order, since debris picks its picture
    // by that number.
    EXPECT_EQ(std::stoi(cuts[i].result), s->image[2 + i]);
  }
  EXPECT_EQ(s->lastImage, 9);

  ScriptRandom({});
  for (int f = 0; f < 30; ++f) s->Play(f);
  auto draws = Only(Frame(*s, 30), "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u);
  ExpectRotated(draws[0], kPx, -134, 1.4, 0.0, s->image[0]);
  ExpectRotated(draws[1], kPx, -134, 1.9, 0.0, s->image[0]);
  for (int f = 31; f < 49; ++f) s->Play(f);
  // The press falls 24 pixels a frame: -134 + 19 x 24 = 322 on frame 49.
  ExpectRotated(Only(Frame(*s, 49), "DrawImageRotated")[0], kPx, 322, 1.4, 0.0, s->image[0]);

  // Debris 0: age 8, dx -10, rise 4, cell slot 7, size 20; debris 1 age 1.
  ScriptRandom({7, 10, 1, 0, 5, 15, 0});
  auto calls = Frame(*s, 50);
  // Six rolls a piece: age less 1, dx, its sign, rise less 4, cell, size less 5. The cell roll of
  // 5 picks image 2 + 5 = 7, and the seventh scripted number is already the age roll of debris 1.
  EXPECT_EQ(RandomMaxima(), Repeat({7, 16, 1, 8, 5, 15}, 30));
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 30u + 4u + 8u);
  // Scale is size / 10, so 20 gives 2.0. The angle follows the frame number at 0.1 a frame, 5.0 on
  // frame 50 and 5.1 on 51, so pieces of different ages turn together.
  ExpectRotated(draws[0], kPx, kPy, 2.0, 5.0, s->image[7]);
  ExpectRotated(draws[30], kPx, kPy, 0.2, 0.0, s->image[1]);
  ExpectRotated(draws[31], kPx, kPy, 1.2, -2.0, s->image[1]);
  ExpectRotated(draws[32], kPx, kPy, 0.2, 0.0, s->image[8]);
  ExpectRotated(draws[34], kPx, kPy, 1.0, 120 * kDeg + 0.5, s->image[9]);
  ExpectRotated(draws[37], kPx, kPy, 1.0, 40 * kDeg - 0.9, s->image[9]);
  const auto adds = BlendParams(calls, 2);
  EXPECT_EQ(adds.front(), 750 - 25 * 8);
  EXPECT_EQ(adds.back(), 100);  // the flash
  EXPECT_EQ(Plays(calls), 2);

  calls = Frame(*s, 51);
  draws = Only(calls, "DrawImageRotated");
  ExpectRotated(draws[0], kPx - 10, kPy - 4, 2.0, 5.1, s->image[7]);
  s->Play(52);
  EXPECT_EQ(s->work[1], kPx - 30);
  // The rise loses one a frame: 4, 3, then 2 pixels upward over frames 50-52.
  EXPECT_EQ(s->work[2], kPy - 4 - 3 - 2);

  // The impact ends with frame 59; the ring fades at its own rates.
  calls = RunTo(*s, 53, 60);
  draws = Only(calls, "DrawImageRotated");
  const auto ring = BlendParams(calls, 2);
  // The slice leaves out the last setting and takes the eight before it, two rounds of the same
  // four values.
  EXPECT_EQ(std::vector<int>(ring.end() - 9, ring.end() - 1),
            (std::vector<int>{200, 150, 180, 100, 200, 150, 180, 100}));
  // Debris 0 (first age 8) is drawn 23 times, to frame 72; debris 1 to 79.
  for (int f = 61; f < 72; ++f) s->Play(f);
  EXPECT_EQ(s->work[0], 30);
  s->Play(72);
  EXPECT_EQ(s->work[0], 31);
  s->Play(73);
  // The age stops at 31 instead of going back to 0, so a spent piece keeps its record.
  EXPECT_EQ(s->work[0], 31);
  for (int f = 74; f <= 79; ++f) s->Play(f);
  EXPECT_EQ(s->work[7], 31);
}

// ---- 305 -------------------------------------------------------------------------------------

TEST_F(EnemySpell301Test, Quake305RaisesNineRocksUnderOneFadeWithTwentySounds) {
  auto s = Cast(305);
  for (int f = 0; f < 30; ++f) s->Play(f);
  auto calls = Frame(*s, 30);
  ExpectRotated(Only(calls, "DrawImageRotated")[0], 320, 120, 1.0, 0.0, s->image[3]);
  calls = RunTo(*s, 31, 69);
  // The orb sinks 3 pixels a frame: 120 + 39 x 3 = 237.
  ExpectRotated(Only(calls, "DrawImageRotated")[0], 320, 237, 1.0, 0.0, s->image[3]);
  calls = RunTo(*s, 70, 90);
  auto draws = Only(calls, "DrawImageRotated");
  // The orb has gone; the rings are at 20 and 15; rock 1 comes up from 720.
  ASSERT_EQ(draws.size(), 2u + 1u + 3u);
  ExpectRotated(draws[0], 320, 240, 21.0, 0.0, s->image[6]);
  ExpectRotated(draws[1], 320, 240, 16.0, 0.0, s->image[6]);
  ExpectRotated(draws[2], 320, 720, 1.0, 0.0, s->image[0]);
  ExpectRotated(draws[3], 320, 240, 0.2, 0.0, s->image[4]);
  ExpectRotated(draws[5], 320, 240, 5.0, 90 * kDeg, s->image[5]);
  EXPECT_EQ(BlendParams(calls, 1).back(), 512);
  // A ring's setting is 255 - 20 x age, so ages 20 and 15 give -145 and -45. Its scale is age + 1,
  // hence 21 and 16 above.
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{-145, -45, 255}));

  calls = RunTo(*s, 91, 94);
  draws = Only(calls, "DrawImageRotated");
  // The second ring lasts to frame 95 and comes first.
  ExpectRotated(draws[0], 320, 240, 20.0, 0.0, s->image[6]);
  ExpectRotated(draws[1], 320, 400, 1.0, 0.0, s->image[0]);
  ExpectRotated(draws[2], 400, 640, 1.0, 0.0, s->image[1]);
  calls = Frame(*s, 95);
  draws = Only(calls, "DrawImageRotated");
  // The rock covers 320 pixels in the four frames up to 94 and 120 in this one, so its speed is
  // not constant.
  ExpectRotated(draws[1], 320, 280, 1.0, 0.0, s->image[0]);
  // The shared fade has lost 12 a frame since frame 90: 512 - 6 x 12 = 440.
  EXPECT_EQ(BlendParams(Frame(*s, 96), 1).back(), 440);
  // A fresh cast is needed because the total has to include frames already played above without
  // counting.
  s = Cast(305);
  int sounds = 0;
  for (int f = 0; f <= 150; ++f) sounds += Plays(Frame(*s, f));
  EXPECT_EQ(sounds, 20);
}

// ---- 306 -------------------------------------------------------------------------------------

TEST_F(EnemySpell301Test, Wedge306SinksOntoTheTargetAndBurstsOnFrame90) {
  auto s = Cast(306);
  ScriptRandom({});
  for (int f = 0; f < 30; ++f) s->Play(f);
  auto draws = Only(Frame(*s, 30), "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u);
  ExpectRotated(draws[1], kPx, 286, 1.0, 0.0, s->image[0]);
  draws = Only(RunTo(*s, 31, 69), "DrawImageRotated");
  // Three pixels a frame from 286 give 403 on frame 69 and the target's 406 on frame 70, when the
  // first ring starts.
  ExpectRotated(draws[0], kPx, 403, 1.0, 0.0, s->image[0]);
  draws = Only(Frame(*s, 70), "DrawImageRotated");
  ExpectRotated(draws[0], kPx, kPy, 1.0, 0.0, s->image[0]);
  ExpectRotated(draws[2], kPx, kPy, 1.0, 0.0, s->image[0]);  // the first ring
  EXPECT_TRUE(RandomMaxima().empty());

  auto calls = RunTo(*s, 71, 90);
  EXPECT_EQ(RandomMaxima(), Repeat({24, 24, 2, 20}, 60));
  draws = Only(calls, "DrawImageRotated");
  // Rings at 20 and 15, strike three, sparks sixty, the mark twice.
  ASSERT_EQ(draws.size(), 2u + 3u + 60u + 2u);
  ExpectRotated(draws[2], kPx, kPy, 5.0, 90 * kDeg, s->image[1]);
  ExpectRotated(draws[3], kPx, kPy, 0.8, 0.0, s->image[2]);
  ExpectRotated(draws[5], kPx, kPy, 0.15, 0.0, s->image[0]);
  ExpectRotated(draws[65], kPx, kPy, 1.0, 0.0, s->image[3]);
  const auto adds = BlendParams(calls, 2);
  EXPECT_EQ(std::vector<int>(adds.end() - 2, adds.end()), (std::vector<int>{300, 300}));
  EXPECT_EQ(Plays(calls), 2);
  // Frames 91-99 are not played here. The mark still has scale 2.0, so its size comes from the
  // frame number, 0.1 a frame since 90, and not from a stored counter.
  draws = Only(Frame(*s, 100), "DrawImageRotated");
  ExpectRotated(draws.back(), kPx, kPy, 2.0, 0.0, s->image[3]);
}

// ---- 307 -------------------------------------------------------------------------------------

TEST_F(EnemySpell301Test, Guard307GlintsAroundTheCasterEveryOtherFrame) {
  battle.targetSlot = 0;  // a self spell aims at its caster, at (120, 180)
  auto s = Cast(307);
  ScriptRandom({});
  for (int f = 0; f < 30; ++f) s->Play(f);
  ScriptRandom({150, 50, 90, 8, 5});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{200, 200, 359, 13, 15}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 3u);
  ExpectRotated(draws[0], 120, 180, 1.0, 0.0, s->image[0]);
  // The first two rolls are offsets less 100 from the caster: 120 + 50 = 170 and 180 - 50 = 130.
  // The third is the angle.
  ExpectRotated(draws[1], 170, 130, 0.25, 90 * kDeg, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{0, 230}));
  EXPECT_EQ(Plays(calls), 3);

  ScriptRandom({});
  calls = Frame(*s, 31);
  EXPECT_TRUE(RandomMaxima().empty());
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 3u);
  ExpectRotated(draws[0], 120, 180, 1.2, 0.0, s->image[0]);
  ExpectRotated(draws[1], 170, 130, 0.35, 90 * kDeg, s->image[1]);
  // Glint 0 shows for ages 1-19, frames 30-48.
  for (int f = 32; f < 48; ++f) s->Play(f);
  EXPECT_EQ(s->work[0], 19);
  s->Play(48);
  s->Play(49);
  EXPECT_EQ(s->work[0], 20);
  for (int f = 50; f <= 90; ++f) s->Play(f);
  // Frame 30's glint was rolled before the reset, so 23 remain. At one every other frame the
  // twenty-fourth falls on frame 76, and the later frames add none.
  EXPECT_EQ(RandomMaxima().size(), 23u * 5u);  // 24 glints in all
  EXPECT_NE(s->work[6 * 23], 0);
  EXPECT_EQ(s->work[6 * 24], 0);
}

// ---- 308 -------------------------------------------------------------------------------------

TEST_F(EnemySpell301Test, Streaks308GoRoundTwoCirclesInRainbowColoursAndFill202RecordsEach) {
  auto s = Cast(308);
  ScriptRandom({});
  for (int f = 0; f < 30; ++f) s->Play(f);
  ScriptRandom({50, 20, 12, 0});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), Repeat({200, 100, 12, 10}, 2));
  // Streak 0 at 0 degrees on the small circle, streak 1 at -6 on the large.
  EXPECT_EQ(s->work[3], -60);
  EXPECT_EQ(s->work[5], 2);
  // The two streaks lean opposite ways from their places on the circles: 0 - 60 = -60 and -6 + 60
  // = 54.
  EXPECT_EQ(s->work[6 + 3], 54);
  EXPECT_EQ(s->work[6 + 4], 32);
  EXPECT_EQ(s->work[6 + 5], 5);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 4u + 2u + 2u);
  ExpectRotated(draws[0], 380, 60, 0.16, -60 * kDeg, s->image[0]);
  ExpectRotated(draws[2], 439, 47, 0.16, 54 * kDeg, s->image[0]);
  ExpectRotated(draws[4], 370, 90, 1.0, 0.0, s->image[2]);
  ExpectRotated(draws[6], 320, 60, 0.3, 3.0, s->image[1]);
  ExpectRotated(draws[7], 320, 60, 0.3, -3.0, s->image[1]);
  const auto tints = Only(calls, "SetBrightness");
  ASSERT_GE(tints.size(), 5u);
  EXPECT_EQ(tints[0].Int(0), 255);  // colour 2: (255, 255, 100)
  EXPECT_EQ(tints[0].Int(2), 100);
  EXPECT_EQ(tints[1].Int(0), 100);  // colour 5: (100, 100, 255)
  EXPECT_EQ(tints[1].Int(2), 255);
  EXPECT_EQ(tints.back().Int(0) + tints.back().Int(1) + tints.back().Int(2), 3 * 255);
  EXPECT_EQ(Plays(calls), 3);

  // Streak 0 steps 40 pixels at -60 degrees; the spark falls faster each frame.
  EXPECT_EQ(s->work[1], 380 + 20);
  EXPECT_EQ(s->work[2], 60 - 34);
  EXPECT_EQ(s->work[5000 + 2], 90 - 8);
  s->Play(31);
  EXPECT_EQ(s->work[1], 380 + 40);
  // The spark first rises, 8 pixels and then 7, and holds -6 for the next frame. One is added each
  // frame, which later turns the rise into a fall.
  EXPECT_EQ(s->work[5000 + 2], 90 - 8 - 7);
  EXPECT_EQ(s->work[5000 + 4], -6);

  int sounds = 0;
  for (int f = 32; f <= 130; ++f) sounds += Plays(Frame(*s, f));
  EXPECT_EQ(sounds, 14 * 2 + 1);
  // Two records a frame over frames 30-130 make 202, so 201 is the last in either pool.
  EXPECT_NE(s->work[6 * 201], 0);
  EXPECT_EQ(s->work[6 * 202], 0);
  EXPECT_NE(s->work[5000 + 6 * 201], 0);
  EXPECT_EQ(s->work[5000 + 6 * 202], 0);
}

// ---- 309 -------------------------------------------------------------------------------------

TEST_F(EnemySpell301Test, Bloom309OrbsFlyOutOneHundredSeventyPixelsThenBloomAtAgeThirty) {
  auto s = Cast(309);
  ScriptRandom({});
  for (int f = 0; f < 30; ++f) s->Play(f);
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), std::vector<int>(30, 359));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 60u);
  ExpectRotated(draws[0], 320, 240, 0.5, 0.0, s->image[0]);
  EXPECT_EQ(s->work[1], 338);
  EXPECT_EQ(s->work[3], 17);
  for (int f = 31; f <= 46; ++f) s->Play(f);
  // Speed starts at 18 and loses one a frame, and 18 + 17 + ... + 2 = 170. The last speed of 1 no
  // longer moves the orb, so it stands at 490.
  EXPECT_EQ(s->work[1], 320 + 170);
  EXPECT_EQ(s->work[3], 1);
  s->Play(47);
  EXPECT_EQ(s->work[1], 490);
  calls = RunTo(*s, 48, 59);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_GE(draws.size(), 4u);
  // At age 30 the bloom's two pictures follow the orb's own two, so they are draws 2 and 3 for orb
  // 0.
  ExpectRotated(draws[2], 490, 240, 0.3, 3.0, s->image[1]);
  ExpectRotated(draws[3], 490, 240, 0.3, -45 * kDeg, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 2).front(), 900);
}

// Sets the same mixed values in four slots, so that a wrong slot, a wrong sign or a wrong column
// each shows up as a difference.
class EnemySpell309ChangeTest : public EnemySpell301Test {
 protected:
  EnemySpell309ChangeTest() {
    PutEnemy(0);
    PutEnemy(1);
    PutEnemy(3);
    const int slot0[kBuffCount] = {-50, 0, 20, -1, -100, -33, -40, 0, 0, 0, 0, -7};
    for (int k : {0, 1, 2, 3})
      for (int j = 0; j < kBuffCount; ++j) battle.enemyBuff[k][j] = slot0[j];
  }
  void ExpectCleared() {
    // Only negative values among the first six columns go to 0. The 20 stays because it is no
    // penalty, and -40 and -7 stay because columns 6 and 11 lie beyond the six.
    const int cleared[kBuffCount] = {0, 0, 20, 0, 0, 0, -40, 0, 0, 0, 0, -7};
    const int kept[kBuffCount] = {-50, 0, 20, -1, -100, -33, -40, 0, 0, 0, 0, -7};
    for (int k : {0, 1}) EXPECT_EQ(std::to_array(battle.enemyBuff[k]), std::to_array(cleared)) << k;
    // Slot 2 holds no enemy and slot 3 is beyond the three slots lifted.
    for (int k : {2, 3}) EXPECT_EQ(std::to_array(battle.enemyBuff[k]), std::to_array(kept)) << k;
  }
};

TEST_F(EnemySpell309ChangeTest, LiftsTheStatPenaltiesOfSlotsZeroToTwoOnTheLastFrameOnly) {
  auto s = Cast(309);
  // A return of 0 means the play goes on. The value checked after frame 89 must still be -50, so
  // the change belongs to frame 90 itself.
  for (int f = 0; f < 90; ++f) ASSERT_EQ(s->Play(f), 0);
  EXPECT_EQ(battle.enemyBuff[0][0], -50);
  EXPECT_EQ(s->Play(90), 1);
  ExpectCleared();
}

TEST_F(EnemySpell309ChangeTest, LiftsThemWithAnimationsOffToo) {
  // The unseen play takes 31 steps instead of 91 frames and must still reach the change made at
  // the end.
  EXPECT_EQ(AnimateUnseen(309), 31);
  ExpectCleared();
}

}  // namespace enemy_spells301_test

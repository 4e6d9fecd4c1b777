// Enemy spells 159-168 frame by frame: the poison read from the caster's
// level, the bursts and sparks with their rolls in order, the turning
// squares, and spell 166 emptying the front row's SP on its last frame.
#include <algorithm>

#include "enemy_spell_fixture.h"

namespace enemy_spells159_test {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;
using spelltest::BlendParams;
using spelltest::Call;
using spelltest::ExpectRotated;
using spelltest::H;
using spelltest::Only;
using spelltest::Plays;
using spelltest::PlayUpTo;
using spelltest::Repeat;

using spelltest::kDeg;
using spelltest::kP;

// The frames on which a play starts sounds, once per sound.
std::vector<int> SoundFrames(CSpell& s, int last) {
  // Each frame is recorded and parsed by itself, so every sound can be tied to the frame that
  // played it. A frame with two sounds is pushed twice, which lets one list check both the timing
  // and the number of sounds.
  std::vector<int> frames;
  for (int f = 0; f <= last; ++f) {
    std::vector<Call> calls;
    kit::test::StartRecording();
    s.Play(f);
    calls = spelltest::Parse(kit::test::StopRecording());
    for (int k = Plays(calls); k > 0; --k) frames.push_back(f);
  }
  return frames;
}

// The lists must match exactly, so a missing, extra or shifted sound fails. Each case casts a new
// spell, so no counters carry over, and plays from frame 0 up to its own last frame.
TEST_F(EnemySpellTest, SpellsOfTheBlockSoundOnTheirFrames) {
  struct Case {
    int no, last;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {159, 100, {30, 30, 60}},         {160, 90, {30, 30, 50}},
      {161, 70, {30, 30, 40, 40}},      {162, 140, {30, 30, 30, 70}},
      {163, 80, {30, 30, 40, 50}},      {164, 120, {30, 65, 85}},
      {165, 100, {30, 60, 60}},         {166, 140, {30, 30, 30, 50, 50, 50, 70, 70, 70, 90, 90, 90}},
      {167, 140, {30, 30, 30}},         {168, 152, {30, 60, 130, 130}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    auto s = Cast(c.no);
    EXPECT_EQ(SoundFrames(*s, c.last), c.frames);
  }
}

// ---- Spells 161 and 162: poison from the caster's level -------------------------------------

TEST_F(EnemySpellTest, PoisonIsTheCastersLevelTimesTwentyOrSixteenAtCasting) {
  // Each row is the level, the poison of spell 161 (level x 20) and that of spell 162 (level x
  // 16). Level 99 gives 1980 and 1584. Level 0 gives no poison at all.
  const int cases[][3] = {{0, 0, 0}, {1, 20, 16}, {40, 800, 640}, {99, 1980, 1584}};
  PutEnemy(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    battle.enemy[0]->level = c[0];
    auto bite = Cast(161);
    auto rain = Cast(162);
    // The level is raised after both casts and before the checks. If poison were worked out later,
    // level 40 would show 820 and 656 here instead of 800 and 640.
    battle.enemy[0]->level = c[0] + 1;  // read once, when cast
    EXPECT_EQ(bite->poison, c[1]);
    EXPECT_EQ(rain->poison, c[2]);
  }
  battle.enemy[0].reset();
  EXPECT_EQ(Cast(161)->poison, 0);  // an empty caster slot: none, and no crash
}

// ---- Spell 160 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, NumbingBlowClosesInThenBurstsOnTheMember) {
  // The closing-in phase counts b from frame 30 and the burst counts u from frame 50, so the two
  // overlap. At b = 15 the image[1] pictures have shrunk by 0.3 and 0.5 a frame, to 1.6 and 2.6.
  auto s = Cast(160);
  PlayUpTo(*s, 45);
  auto calls = Frame(*s, 45);  // b = 15
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 3u);
  ExpectRotated(draws[0], kP, 406, 6.1 - 4.5, 0.0, s->image[1]);
  ExpectRotated(draws[1], kP, 406, 10.1 - 7.5, 1.0, s->image[1]);
  ExpectRotated(draws[2], kP, 406, 2.0, 0.0, s->image[0]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{225, 135, 100}));
  for (int f = 46; f < 60; ++f) s->Play(f);
  calls = Frame(*s, 60);  // u = 10
  draws = Only(calls, "DrawImageRotated");
  // By now the closing image[1] pair is gone. Two image[0] pictures of the blow come first and the
  // two image[2] rings after them. The rings stop first, which is why the count drops to two on
  // frame 70 and to none on frame 90.
  ASSERT_EQ(draws.size(), 4u);
  ExpectRotated(draws[0], kP, 406, 1.8, 0.0, s->image[0]);
  ExpectRotated(draws[1], kP, 406, 1.1, 0.0, s->image[0]);
  ExpectRotated(draws[2], kP, 406, 9.5, 0.0, s->image[2]);
  ExpectRotated(draws[3], kP, 406, 15.0, 0.0, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{175, 185, 100, 0}));
  EXPECT_EQ(Only(calls, "DrawImage").back().args, (std::vector<std::string>{"0", "0", H(system.whiteScreen), "1"}));
  for (int f = 61; f < 70; ++f) s->Play(f);
  EXPECT_EQ(Only(Frame(*s, 70), "DrawImageRotated").size(), 2u);  // the rings end at 69
  for (int f = 71; f < 89; ++f) s->Play(f);
  EXPECT_EQ(Only(Frame(*s, 89), "DrawImageRotated").size(), 2u);
  EXPECT_TRUE(Only(Frame(*s, 90), "DrawImageRotated").empty());  // the blow ends at 89
}

// ---- Spell 161 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, PoisonBitesBurstWithThirtySparksEach) {
  auto s = Cast(161);
  PlayUpTo(*s, 30);
  // Burst 0 at (520 - 20, 446 - 10); its first spark steps (+6, -6), grows 2, fades 35.
  ScriptRandom({20, 10, 12, 0, 2, 20});
  auto calls = Frame(*s, 30);
  // The two position rolls of the burst come first, then four rolls for each of its thirty sparks.
  // A spark's first two rolls have 6 taken off, so 12 and 0 become steps of +6 and -6.
  EXPECT_EQ(RandomMaxima(), Repeat({12, 12, 2, 20}, 30, {100, 80}));
  auto draws = Only(calls, "DrawImageRotated");
  // The burst's own three pictures come before all sparks, so spark 0 is at index 3 in both lists.
  // The burst pictures sit 8 below its point (436 + 8 = 444), while the sparks start on the point
  // itself.
  ASSERT_EQ(draws.size(), 3u + 30u);
  ExpectRotated(draws[0], 500, 444, 0.52, 0.1, s->image[0]);
  ExpectRotated(draws[1], 500, 444, 0.45, -0.1, s->image[0]);
  ExpectRotated(draws[2], 500, 444, 0.44, 0.0, s->image[1]);
  ExpectRotated(draws[3], 500, 436, 0.02 + 0.15, 0.0, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 2).front(), 560);
  EXPECT_EQ(BlendParams(calls, 2).at(3), 500 - 35);
  ScriptRandom({});
  draws = Only(Frame(*s, 31), "DrawImageRotated");
  // The spark has made one step to (506, 430), and its scale is 0.15 plus growth x counter / 100:
  // 2 x 2 / 100 = 0.04.
  ExpectRotated(draws[3], 506, 430, 0.04 + 0.15, 0.0, s->image[2]);

  for (int f = 32; f < 40; ++f) s->Play(f);
  // Burst 1: + R(50) - R(100) on each axis about the member's point.
  ScriptRandom({50, 0, 0, 100});
  calls = Frame(*s, 40);
  // This burst takes four position rolls where burst 0 took two. The script gives 50 - 0 on x and
  // 0 - 100 on y, which puts it at (470 + 50, 406 - 100) = (520, 306).
  EXPECT_EQ(RandomMaxima(), Repeat({12, 12, 2, 20}, 30, {50, 100, 50, 100}));
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 6u + 60u);
  ExpectRotated(draws[3], kP + 50, 314, 0.52, 0.1, s->image[0]);  // burst 1 at (520, 306)
  // The six burst pictures come first, then the thirty sparks of burst 0, which still hold their
  // places, so spark 30 is at index 36.
  ExpectRotated(draws[6 + 30], kP + 50, 306, 0.15, 0.0, s->image[2]);  // spark 30 starts there
  // Spark records begin at work[100] and take seven ints each. Two bursts fill records 0-59, so
  // record 60 must still be zero.
  EXPECT_EQ(s->work[100 + 7 * 60], 0);
}

// ---- Spells 162 and 167 -------------------------------------------------------------------

TEST_F(EnemySpellTest, SparkRainFallsTwoAFrameAcrossTheScreen) {
  for (int no : {162, 167}) {
    SCOPED_TRACE(no);
    battle.targetSlot = no == 162 ? 0 : 3;  // the rain ignores its target
    auto s = Cast(no);
    PlayUpTo(*s, 30);
    // The first spark starts at x 40 + 100, y -20. Its other rolls give a side step of +1, a fall
    // of 12, a growth of 1 and a fade of 24. The second spark gets zeros: x 40, no growth and a
    // fade of 10.
    ScriptRandom({100, 2, 6, 1, 14});
    auto calls = Frame(*s, 30);
    EXPECT_EQ(RandomMaxima(), Repeat({560, 2, 6, 1, 14}, 2));
    auto draws = Only(calls, "DrawImageRotated");
    ASSERT_EQ(draws.size(), 2u);
    ExpectRotated(draws[0], 140, -20, 0.01 + 0.15, 0.0, s->image[0]);
    ExpectRotated(draws[1], 40, -20, 0.15, 0.0, s->image[0]);
    EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{500 - 24, 500 - 10}));
    ScriptRandom({});
    ExpectRotated(Only(Frame(*s, 31), "DrawImageRotated").at(0), 141, -8, 0.02 + 0.15, 0.0, s->image[0]);
    for (int f = 32; f <= 113; ++f) s->Play(f);
    // Two sparks a frame from 30 to 113 make 84 x 2 = 168 records, numbered 0-167. The last one
    // holds 2 because its counter starts at 1 and goes up once on its first frame. Here the
    // records begin at work[0].
    EXPECT_EQ(s->work[7 * 167], 2);  // records 166 and 167 start on frame 113
    EXPECT_EQ(s->work[7 * 168], 0);
    ScriptRandom({});
    Frame(*s, 114);
    EXPECT_TRUE(RandomMaxima().empty());
  }
}

TEST_F(EnemySpellTest, SparkRainsLoadTheirOwnSparkPictures) {
  const struct {
    int no;
    const char* spark;
  } cases[] = {{162, "img/Spell_Spell81_Graph3.png"}, {167, "img/Spell_Spell56_Graph0.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.no);
    // Recording has to start before the cast, since the pictures are loaded during it. The log
    // keeps a text argument with its quotes, so the expected names are quoted as well.
    kit::test::StartRecording();
    auto s = Cast(c.no);
    const auto loads = Only(spelltest::Parse(kit::test::StopRecording()), "LoadImageFile");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].args.at(0), std::string("\"") + c.spark + "\"");
    EXPECT_EQ(loads[1].args.at(0), "\"img/Spell_Spell29_Graph1.png\"");
  }
}

// ---- Spell 163 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, ClawsShowSevenBurstsInRecordsOfHalfTheirFrame) {
  auto s = Cast(163);
  PlayUpTo(*s, 30);
  ScriptRandom({60, 30});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{100, 100}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 3u);
  ExpectRotated(draws[0], kP - 10, 434, 0.1, 0.1, s->image[0]);
  ExpectRotated(draws[1], kP - 10, 434, 0.12, -0.1, s->image[0]);
  ExpectRotated(draws[2], kP - 10, 434, 0.2, 0.0, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{285, 280, 275}));
  ScriptRandom({});
  int bursts = 0;
  for (int f = 31; f <= 80; ++f) {
    Frame(*s, f);
    // Each burst takes two rolls, so half the number of rolls is the number of bursts started on
    // that frame. The burst of frame 30 was played before the loop and is added afterwards.
    bursts += static_cast<int>(RandomMaxima().size()) / 2;
    ScriptRandom({});
  }
  EXPECT_EQ(bursts + 1, 7);
  // The numbers in use are what halving 0, 3, 6, 9, 12, 15 and 18 in whole numbers gives. Records
  // 2, 5 and 8 are therefore skipped, and code that walks the table can't stop at the first zero.
  for (int k : {0, 1, 3, 4, 6, 7, 9}) EXPECT_GT(s->work[3 * k], 0) << k;
  for (int k : {2, 5, 8}) EXPECT_EQ(s->work[3 * k], 0) << k;
}

// ---- Spell 164 ----------------------------------------------------------------------------

std::vector<int> Corners(const Call& c) {
  // The first eight arguments are four x, y pairs going round the quad: with the square at rest,
  // top left, top right, bottom right, bottom left.
  std::vector<int> out;
  for (int i = 0; i < 8; ++i) out.push_back(c.Int(i));
  return out;
}

TEST_F(EnemySpellTest, SquaresTurnUnderTheMemberUntilFrame70ThenRest) {
  auto s = Cast(164);
  PlayUpTo(*s, 30);
  auto quads = Only(Frame(*s, 30), "DrawImageQuad");
  ASSERT_EQ(quads.size(), 2u);
  // 110 x 0.33 = 36.3 rows above and below 426, truncated.
  EXPECT_EQ(Corners(quads[0]), (std::vector<int>{kP - 110, 389, kP + 110, 389, kP + 110, 462, kP - 110, 462}));
  // Each square is drawn as two quads with the same corners, so one square counts as two and both
  // squares as four.
  EXPECT_EQ(Corners(quads[1]), Corners(quads[0]));
  EXPECT_EQ(Only(Frame(*s, 41), "DrawImageQuad").size(), 2u);
  auto calls = Frame(*s, 42);
  EXPECT_EQ(Only(calls, "DrawImageQuad").size(), 4u);  // square B from frame 42
  // Square A has strength 14 x (frame - 30) and square B 14 x (frame - 40): 14 x 12 = 168 and 14 x
  // 2 = 28. Neither is capped at 255, and by frame 85 they are at 770 and 630.
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{168, 28}));
  for (int f = 43; f < 70; ++f) s->Play(f);
  calls = Frame(*s, 70);
  quads = Only(calls, "DrawImageQuad");
  ASSERT_EQ(quads.size(), 4u);
  // On frame 70 square A has the same corners as on frame 30. Square B is level too but larger,
  // 198 to each side and 66 rows up and down.
  EXPECT_EQ(Corners(quads[0]), (std::vector<int>{kP - 110, 389, kP + 110, 389, kP + 110, 462, kP - 110, 462}));
  EXPECT_EQ(Corners(quads[2]), (std::vector<int>{kP - 198, 360, kP + 198, 360, kP + 198, 492, kP - 198, 492}));
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{560, 420, 0}));
  ExpectRotated(Only(calls, "DrawImageRotated").at(0), kP, 426, 4.5, 7.0, s->image[0]);
  for (int f = 71; f < 85; ++f) s->Play(f);
  calls = Frame(*s, 85);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 5u);
  ExpectRotated(draws[0], kP, 300, 0.5, 0.0, s->image[1]);
  ExpectRotated(draws[2], kP, 426, 1.0, 0.0, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{770, 630, 255, 255, 255, 128}));
  for (int f = 86; f < 115; ++f) s->Play(f);
  calls = Frame(*s, 115);
  EXPECT_TRUE(Only(calls, "DrawImageRotated").empty());  // the impact ends at 114
  EXPECT_EQ(Only(calls, "DrawImageQuad").size(), 4u);
}

// ---- Spell 165 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, ParalysingBlowCutsABlackShadowThenStrikes) {
  auto s = Cast(165);
  PlayUpTo(*s, 60);
  auto calls = Frame(*s, 60);
  // The checks below index the calls up to 7, so a shorter list has to end the test here.
  ASSERT_GE(calls.size(), 8u);
  // After the dim: the cut, black, the shadow, white again, the rim.
  EXPECT_EQ(calls[3].op, "SetBlend");
  EXPECT_EQ(calls[3].args, (std::vector<std::string>{"3", "300"}));
  EXPECT_EQ(calls[4].args, (std::vector<std::string>{"0", "0", "0"}));
  ExpectRotated(calls[5], kP, 426, 2.2, 0.0, s->image[0]);
  // The brightness must return to white between the shadow and the rim. It stays as last set, so
  // without this call the rim and the strike after it would be drawn black as well.
  EXPECT_EQ(calls[6].args, (std::vector<std::string>{"255", "255", "255"}));
  ExpectRotated(calls[7], kP, 426, 1.9, 0.0, s->image[3]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{255, 255, 255, 120}));
  // Two pictures belong to the shadow and its rim, five to the strike that starts on this frame.
  EXPECT_EQ(Only(calls, "DrawImageRotated").size(), 2u + 5u);
}

// ---- Spell 166 ----------------------------------------------------------------------------

class SpCurseTest : public EnemySpellTest {
 protected:
  // The formation holds character numbers, so an empty slot must never be used to index the
  // characters, and the loops over the front row leave out slot 1. The SP values 100, 102, 103 and
  // 77 all differ from zero, so a member who is missed shows up.
  SpCurseTest() {
    party.formation[1] = kEmptySlot;  // slot 1 stands empty
    for (int k : {0, 2, 3}) party.chara[party.formation[k]]->sp = 100 + k;
    Put(4, 7).sp = 77;  // a reserve member
  }
};

// Station k starts on frame 30 + 20k at x 242 + 114k, so slot 1 would be at 356 on frame 50.
// Skipping the member must not shift the others: slot 2 still starts on frame 70 at x 470.
TEST_F(SpCurseTest, EmptySlotGetsNoStationButItsSoundsStillPlay) {
  auto s = Cast(166);
  PlayUpTo(*s, 50);
  ScriptRandom({});
  auto calls = Frame(*s, 50);
  EXPECT_TRUE(RandomMaxima().empty());  // no sparks at 356
  for (const Call& d : Only(calls, "DrawImageRotated")) EXPECT_NE(d.Int(0), 356);
  EXPECT_EQ(Plays(calls), 3);
  // Station 0 on frame 50 (v = 20) and its flash; none for station 1.
  EXPECT_EQ(Only(calls, "DrawImage").size(), 2u);
  calls = Frame(*s, 70);
  // Sixty sparks take four rolls each. The jump from frame 50 to 70 does no harm here, as only
  // things that start on frame 70 are checked.
  EXPECT_EQ(RandomMaxima(), Repeat({24, 24, 2, 10}, 60));
  auto draws = Only(calls, "DrawImageRotated");
  ExpectRotated(draws.at(draws.size() - 2), 470, 406, 0.2, 7.0, s->image[1]);
  ExpectRotated(draws.back(), 470, 406, 0.5, -7.0, s->image[1]);
}

TEST_F(SpCurseTest, SparksStopAtAgeFifty) {
  auto s = Cast(166);
  PlayUpTo(*s, 30);
  ScriptRandom({24, 0, 2, 10});
  Frame(*s, 30);
  // Rolls of 24 and 0 have 12 taken off, giving steps of +12 and -12, kept in the fourth and fifth
  // ints of the record. The counter is the first int and x the second.
  EXPECT_EQ(s->work[3], 12);
  EXPECT_EQ(s->work[4], -12);
  ScriptRandom({});
  for (int f = 31; f < 78; ++f) s->Play(f);
  auto draws = Only(Frame(*s, 78), "DrawImageRotated");  // spark 0 is 49 frames old
  // On its 49th frame the spark has made 48 steps, since it is first drawn where it starts, but
  // its scale already uses the counter of 49.
  ExpectRotated(draws.at(0), 242 + 12 * 48, 406 - 12 * 48, 49 * 2 / 100.0 + 0.15, 0.0, s->image[0]);
  Frame(*s, 79);
  EXPECT_EQ(s->work[0], 50);
  EXPECT_EQ(s->work[1], 242 + 12 * 49);
  // One more frame changes nothing: the counter stays at 50, so a finished spark isn't started
  // again or moved on.
  s->Play(80);
  EXPECT_EQ(s->work[0], 50);
}

// The loss happens in the last frame and nowhere earlier: SP is still 100 after all the frames
// before 140. The return value 1 comes from the same call that empties it. The reserve member in
// slot 4 keeps 77.
TEST_F(SpCurseTest, LastFrameEmptiesEveryFrontMembersSpOnly) {
  auto s = Cast(166);
  PlayUpTo(*s, 140);
  EXPECT_EQ(party.chara[party.formation[0]]->sp, 100);
  EXPECT_EQ(s->Play(140), 1);
  for (int k : {0, 2, 3}) EXPECT_EQ(party.chara[party.formation[k]]->sp, 0) << k;
  EXPECT_EQ(party.chara[7]->sp, 77);
}

// The SP loss must not hang on the pictures being shown. It has to reach the same three members,
// pass over the empty slot and spare the reserve when nothing is drawn.
TEST_F(SpCurseTest, WithAnimationsOffTheSpStillDrops) {
  EXPECT_EQ(AnimateUnseen(166), 31);
  for (int k : {0, 2, 3}) EXPECT_EQ(party.chara[party.formation[k]]->sp, 0) << k;
  EXPECT_EQ(party.chara[7]->sp, 77);
}

// ---- Spell 168 ----------------------------------------------------------------------------

TEST_F(EnemySpellTest, PetalsTurnAboutTheirPivotsAndShrinkThroughNothing) {
  auto s = Cast(168);
  PlayUpTo(*s, 30);
  // Pivot (-70, 100), spin -6.
  ScriptRandom({20, 1, 50, 0, 2, 1});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{50, 1, 50, 1, 4, 1}));
  auto draws = Only(calls, "DrawImageRotatedAt");
  ASSERT_EQ(draws.size(), 1u);
  // The arguments are the screen point, the pivot inside the picture, the scale and the angle. The
  // screen point is the centre, (320, 240), and the rolls change only the pivot and the spin.
  EXPECT_EQ(draws[0].Int(0), 320);
  EXPECT_EQ(draws[0].Int(1), 240);
  EXPECT_EQ(draws[0].Int(2), -70);
  EXPECT_EQ(draws[0].Int(3), 100);
  EXPECT_NEAR(draws[0].Real(4), 0.95, 1e-9);
  EXPECT_NEAR(draws[0].Real(5), -6 * kDeg, 1e-9);
  EXPECT_EQ(BlendParams(calls, 2), std::vector<int>{790});
  ScriptRandom({});
  for (int f = 31; f < 50; ++f) s->Play(f);
  draws = Only(Frame(*s, 50), "DrawImageRotatedAt");  // the first petal is 21 frames old
  // The scale is 1 - 0.05 x age: 0.95 on the first frame, 0 at age 20 and -0.05 here. It runs on
  // below zero and the petal is still drawn.
  EXPECT_NEAR(draws[0].Real(4), -0.05, 1e-9);
  EXPECT_NEAR(draws[0].Real(5), -6 * 21 * kDeg, 1e-9);
  for (int f = 51; f <= 152; ++f) s->Play(f);
  // Records are four ints with the counter first. Petals 0-82 have all started by frame 152, and
  // record 83 is never touched.
  for (int k = 0; k <= 82; ++k) EXPECT_GT(s->work[4 * k], 0) << k;
  EXPECT_EQ(s->work[4 * 83], 0);
  EXPECT_EQ(s->work[0], 81);  // drawn for 80 frames, then left alone
}

}  // namespace enemy_spells159_test

// Enemy spells 310-327 frame by frame: chosen frames of each play against the
// figures it is built to, with scripted rolls where a play rolls.
#include <memory>

#include "spell_fixture.h"
#include "spells/spells_enemy319.h"

namespace enemy_spells310_test {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;
using spelltest::BlendParams;
using spelltest::Call;
using spelltest::ExpectRotated;
using spelltest::H;
using spelltest::Only;
using spelltest::Plays;
using spelltest::PlayUpTo;

// An enemy in slot 0 at (120, 180) acts on party slot 2, whose anchor is (470, 406).
class EnemySpell310Test : public SpellTest {
 protected:
  // These are defaults. A test that needs another caster or target changes the fields before it
  // calls Cast.
  EnemySpell310Test() {
    battle.actorSide = 1;
    battle.actorSlot = 0;
    battle.targetSlot = 2;
  }
  // The script is set through free functions outside the fixture, so it is switched off here and
  // cannot reach into the next test.
  ~EnemySpell310Test() override { kit::test::StopScriptingRandom(); }

  // The caller owns the spell. As a local of the test it is destroyed before the fixture and the
  // battle it plays in.
  std::unique_ptr<CSpell> Cast(int no) { return std::unique_ptr<CSpell>(Make(no)); }
};

// The alpha of the darkening's screen picture on a frame, -1 when it is not drawn.
using spelltest::DimAlpha;

using spelltest::kDeg;

// Plays frames 0..to-1 without looking.
// ---- Spell 318: orbs from the caster and their trails --------------------------------------

TEST_F(EnemySpell310Test, OrbsLeaveTheCasterInFourHeadingsAndDropAcceleratingTrails) {
  auto s = Cast(318);  // the caster in enemy slot 0 stands at (120, 180)
  PlayUpTo(*s, 30);
  auto calls = Frame(*s, 30);
  EXPECT_EQ(DimAlpha(calls, system.blackScreen), 17);
  auto draws = Only(calls, "DrawImageRotated");
  // Two glows at the caster, four orbs, then one trail for each orb. The indexes below rest on
  // this order.
  ASSERT_EQ(draws.size(), 2u + 4u + 4u);
  ExpectRotated(draws[0], 120, 180, 0.5, 0.0, s->image[4]);
  ExpectRotated(draws[1], 120, 180, 0.1, 0.0, s->image[5]);
  for (int j = 0; j < 4; ++j) ExpectRotated(draws[2 + j], 120, 180, 2.0, 0.0, s->image[j % 2]);
  // Each orb has taken its first step of 14 (13 where the sine or cosine of
  // the 3.14-based angle falls short of 1) when it leaves its trail.
  ExpectRotated(draws[6], 134, 180, 0.32, 0.0, s->image[2]);
  // Trails are dropped after the orbs move, so they start at the orbs' new places while the orbs
  // were drawn at the old ones.
  ExpectRotated(draws[7], 120, 193, 0.32, 0.0, s->image[3]);
  ExpectRotated(draws[8], 107, 180, 0.32, 0.0, s->image[2]);
  ExpectRotated(draws[9], 120, 167, 0.32, 0.0, s->image[3]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{200, 255, 255, 255, 255, 255, 255, 255, 255}));
  EXPECT_EQ(Plays(calls), 2);

  calls = Frame(*s, 31);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u + 4u + 8u);
  ExpectRotated(draws[0], 120, 180, 0.7, 0.0, s->image[4]);
  ExpectRotated(draws[1], 120, 180, 0.2, 0.0, s->image[5]);
  ExpectRotated(draws[2], 134, 180, 2.0, 0.0, s->image[0]);
  ExpectRotated(draws[5], 120, 167, 2.0, 0.0, s->image[1]);
  // The first trails turned a quarter from their orbs: speed 1 moves only
  // the one heading 0 (cos 0 is exactly 1).
  ExpectRotated(draws[6], 134, 180, 0.32, 0.0, s->image[2]);
  ExpectRotated(draws[7], 121, 193, 0.32, 0.0, s->image[3]);
  ExpectRotated(draws[8], 107, 180, 0.32, 0.0, s->image[2]);
  ExpectRotated(draws[10], 148, 180, 0.32, 0.0, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 2).front(), 180);
  EXPECT_EQ(Plays(calls), 0);
  // That trail speeds up by one a frame: 121, 123, 126.
  s->Play(32);
  // Trail records of six words start at word 1000. Trail 1 went 120 + 1 + 2 + 3 = 126 on frames
  // 30-32 and holds speed 4 for the next.
  EXPECT_EQ(s->work[1000 + 6 * 1 + 1], 126);
  EXPECT_EQ(s->work[1000 + 6 * 1 + 4], 4);

  // The second four: headings -10, 100, 170, 280 in records 4-7.
  for (int f = 33; f < 40; ++f) s->Play(f);
  s->Play(40);
  const int headings[4] = {-10, 100, 170, 280};
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(s->work[6 * (4 + j) + 3], headings[j]) << j;
    // The last word alternates 0 and 1, as the pictures of the first four orbs do.
    EXPECT_EQ(s->work[6 * (4 + j) + 5], j % 2) << j;
  }
  EXPECT_EQ(s->work[6 * 4 + 1], 120 + 13);  // trunc(14 cos -10 degrees)
  // The vertical part is cut toward zero too: 14 sin -10 degrees is -2.43, which moves the orb 2
  // up.
  EXPECT_EQ(s->work[6 * 4 + 2], 180 - 2);

  // Orb 0 is drawn up to age 50 (frame 79) and then stands, never freed.
  for (int f = 41; f < 80; ++f) s->Play(f);
  EXPECT_EQ(s->work[0], 51);
  EXPECT_EQ(s->work[1], 120 + 14 * 50);
  s->Play(80);
  // A second play after the last draw shows that both the age and the place have stopped. Age 51
  // marks a spent orb.
  EXPECT_EQ(s->work[0], 51);
  EXPECT_EQ(s->work[1], 120 + 14 * 50);
}

TEST_F(EnemySpell310Test, OrbsStartAtTheCasterWhateverTheTarget) {
  battle.actorSlot = 3;
  battle.enemyPos[3] = {500, 120};
  battle.targetSlot = 0;
  auto s = Cast(318);
  PlayUpTo(*s, 30);
  const auto draws = Only(Frame(*s, 30), "DrawImageRotated");
  ASSERT_GE(draws.size(), 3u);
  ExpectRotated(draws[0], 500, 120, 0.5, 0.0, s->image[4]);
  ExpectRotated(draws[2], 500, 120, 2.0, 0.0, s->image[0]);
  // Counting starts after frame 30, whose own two sounds are left out. The eighteen beats are ten
  // frames apart.
  int sounds = 0;
  for (int f = 31; f <= 210; ++f) sounds += Plays(Frame(*s, f));
  EXPECT_EQ(sounds, 2 * 18);  // sounds 0 and 1 on 40, 50, ..., 210
}

// ---- Spell 319: rings of needles, one roll a ring ------------------------------------------

TEST_F(EnemySpell310Test, NeedleRingsTurnByOneRollAndGrowFasterAndLarger) {
  auto s = Cast(319);
  ScriptRandom({});
  PlayUpTo(*s, 30);
  EXPECT_TRUE(RandomMaxima().empty());
  // One roll serves a whole ring, so a single number is enough: needle i points at 18 i + 7
  // degrees.
  ScriptRandom({7});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{359}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 20u);
  for (int i = 0; i < 20; ++i) ExpectRotated(draws[i], 120, 180, 1.0, (18 * i + 7) * kDeg, s->image[0]);
  EXPECT_EQ(BlendParams(calls, 2), std::vector<int>(20, 255));
  EXPECT_EQ(Plays(calls), 3);

  ScriptRandom({});
  calls = Frame(*s, 31);
  EXPECT_TRUE(RandomMaxima().empty());
  EXPECT_EQ(Plays(calls), 0);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 20u);
  // A needle goes 20 pixels along its angle, with each part cut to a whole number: at 7 degrees
  // 19.85 and 2.43 become 19 and 2.
  ExpectRotated(draws[0], 120 + 19, 180 + 2, 1.0, 7 * kDeg, s->image[0]);
  ExpectRotated(draws[1], 120 + 18, 180 + 8, 1.0, 25 * kDeg, s->image[0]);
  ExpectRotated(draws[2], 120 + 14, 180 + 13, 1.0, 43 * kDeg, s->image[0]);

  s->Play(32);
  s->Play(33);
  ScriptRandom({0});
  calls = Frame(*s, 34);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 40u);
  ExpectRotated(draws[20], 120, 180, 1.2, 0.0, s->image[0]);
  // Speed is 20 plus the ring's number, so ring 1 stores 21 and the last one, ring 32, stores 52.
  EXPECT_EQ(s->work[6 * 20 + 4], 21);
  EXPECT_EQ(Plays(calls), 3);

  // A needle is drawn for 30 frames: ring 0 on 30-59.
  ScriptRandom({});
  for (int f = 35; f < 59; ++f) s->Play(f);
  // The rings of frames 30, 34, ..., 58 make eight. On frame 60 ring 0 is gone and the next has
  // not come, which leaves seven.
  EXPECT_EQ(Only(Frame(*s, 59), "DrawImageRotated").size(), 8u * 20u);
  EXPECT_EQ(Only(Frame(*s, 60), "DrawImageRotated").size(), 7u * 20u);
}

TEST_F(EnemySpell310Test, NeedlesRollThirtyThreeRingsAndFillNoMoreThan660Records) {
  auto s = Cast(319);
  ScriptRandom({});
  int sounds = 0;
  for (int f = 0; f <= 160; ++f) sounds += Plays(Frame(*s, f));
  // One ring every fourth frame from 30 to 158 makes 33, and 33 x 20 needles fill records 0-659.
  EXPECT_EQ(RandomMaxima(), std::vector<int>(33, 359));
  EXPECT_EQ(sounds, 3 * 33);
  EXPECT_EQ(s->work[6 * 659],
            4);  // the last ring, set on 158 and drawn three times
  EXPECT_EQ(s->work[6 * 659 + 4], 20 + 32);
  // The word just past the last needle must stay 0, which shows that no thirty-fourth ring was
  // set.
  EXPECT_EQ(s->work[6 * 660], 0);
}

// ---- Spell 320: closing discs, then rays, sparks and a flash -------------------------------

TEST_F(EnemySpell310Test, MagicStrikeClosesSolidDiscsThenBurstsOnTheTarget) {
  auto s = Cast(320);
  const int x = 470, y = 406;
  ScriptRandom({});
  PlayUpTo(*s, 30);
  auto calls = Frame(*s, 30);
  EXPECT_EQ(DimAlpha(calls, system.blackScreen), 17);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u);
  // Both discs lose 0.6 of scale a frame, so seven frames later 5.2 has become 1.0 and 4.2 has
  // become 0. They turn opposite ways by 0.04 a frame.
  ExpectRotated(draws[0], x, y, 5.2, 1.2, s->image[1]);
  ExpectRotated(draws[1], x, y, 4.2, -1.2, s->image[1]);
  // The discs go unblended: mode none with the parameter the law gives.
  EXPECT_EQ(BlendParams(calls, 0), (std::vector<int>{0, 100, 0}));
  EXPECT_EQ(Plays(calls), 1);
  for (int f = 31; f < 37; ++f) s->Play(f);
  calls = Frame(*s, 37);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u);
  ExpectRotated(draws[0], x, y, 1.0, 0.04 * 37, s->image[1]);
  ExpectRotated(draws[1], x, y, 0.0, -0.04 * 37, s->image[1]);
  // The middle value grows by 20 a frame: 100 + 7 x 20 = 240.
  EXPECT_EQ(BlendParams(calls, 0), (std::vector<int>{0, 240, 0}));

  // Frame 38: the hit. The first spark rolls dx 20 - 12, dy 2 - 12, growth
  // 3 and fade 5 + 15; the other 59 roll 0.
  ScriptRandom({20, 2, 3, 5});
  calls = Frame(*s, 38);
  std::vector<int> maxima;
  for (int k = 0; k < 60; ++k) maxima.insert(maxima.end(), {24, 24, 3, 20});
  EXPECT_EQ(RandomMaxima(), maxima);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u + 8u + 60u + 6u);
  ExpectRotated(draws[0], x, y, 0.4, 0.0, s->image[0]);
  ExpectRotated(draws[1], x, y, 0.3, 0.0, s->image[0]);
  const double rays[8] = {120 * kDeg + 0.02 * 38, 300 * kDeg - 0.02 * 38, 180 * kDeg + 0.024 * 38,
                          40 * kDeg - 0.028 * 38, 190 * kDeg - 0.03 * 38, 260 * kDeg - 0.02 * 38,
                          90 * kDeg + 0.024 * 38, 320 * kDeg + 0.02 * 38};
  for (int i = 0; i < 8; ++i) ExpectRotated(draws[2 + i], x, y, 1.0, rays[i], s->image[2]);
  // Sparks start at draw 10, after two bursts and eight rays. Growth 3 gives 0.15 + 0.03 = 0.18;
  // the spark that rolled 0 stays at 0.15.
  ExpectRotated(draws[10], x, y, 0.18, 0.0, s->image[3]);
  ExpectRotated(draws[11], x, y, 0.15, 0.0, s->image[3]);
  ExpectRotated(draws[70], x, y, 0.2, 0.0, s->image[4]);
  ExpectRotated(draws[72], x, y, 0.2, 3.14, s->image[4]);
  ExpectRotated(draws[75], x, y, 0.2, 3.14, s->image[1]);
  std::vector<int> blends(10, 600);
  // A spark's setting is 500 less its fade: 500 - 20 for the scripted one and 500 - 15 for the 59
  // that rolled 0.
  blends.push_back(480);
  blends.insert(blends.end(), 59, 485);
  blends.insert(blends.end(), {255, 120});
  EXPECT_EQ(BlendParams(calls, 2), blends);
  const auto flash = Only(calls, "DrawImage");
  ASSERT_EQ(flash.size(), 2u);
  // The first full-screen picture is the darkening, so the flash is the second.
  EXPECT_EQ(flash[1].args, (std::vector<std::string>{"0", "0", H(system.whiteScreen), "1"}));
  EXPECT_EQ(Plays(calls), 2);

  ScriptRandom({});
  calls = Frame(*s, 39);
  EXPECT_TRUE(RandomMaxima().empty());
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 76u);
  ExpectRotated(draws[0], x, y, 0.48, 0.06, s->image[0]);
  ExpectRotated(draws[10], x + 8, y - 10, 0.21, 0.0, s->image[3]);
  ExpectRotated(draws[11], x - 12, y - 12, 0.15, 0.0, s->image[3]);
  ExpectRotated(draws[73], x, y, 0.5, 0.0, s->image[1]);
  const auto b39 = BlendParams(calls, 2);
  // The ten bursts and rays all began at 600 and have now lost 20, 25, 22 or 30, so each keeps its
  // own rate.
  EXPECT_EQ((std::vector<int>(b39.begin(), b39.begin() + 10)),
            (std::vector<int>{580, 575, 580, 575, 578, 570, 580, 575, 578, 570}));
  EXPECT_EQ(b39[10], 460);
  EXPECT_EQ(b39.back(), 112);
  for (int f = 40; f < 52; ++f) s->Play(f);
  // The flash loses 8 a frame from 120 on frame 38: 120 - 14 x 8 = 8 on frame 52, then 0.
  EXPECT_EQ(BlendParams(Frame(*s, 52), 2).back(), 8);
  EXPECT_EQ(BlendParams(Frame(*s, 53), 2).back(), 0);
  for (int f = 54; f < 76; ++f) s->Play(f);
  int result = 0;
  calls = Frame(*s, 76, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(DimAlpha(calls, system.blackScreen), 0);
}

// ---- Spell 321: the transformation ---------------------------------------------------------

// An enemy that counts its deletions.
class CountedEnemy : public TestEnemy {
 public:
  using TestEnemy::TestEnemy;
  // Counting in the destructor shows that the old enemy was really destroyed and not just replaced
  // in the slot.
  ~CountedEnemy() override { ++deletions; }
  static inline int deletions = 0;
};

class TransformationTest : public EnemySpell310Test {
 protected:
  // The counter is static and outlives a test, so it is cleared before each one.
  TransformationTest() { CountedEnemy::deletions = 0; }
  void ExpectKind109InSlot0() {
    // If slot 0 is null this stops the helper before it reads the enemy. The calling test itself
    // goes on.
    ASSERT_NE(battle.enemy[0], nullptr);
    EXPECT_EQ(battle.enemy[0]->kind, 109);
    EXPECT_EQ(battle.enemyPos[0].x, 335);
    EXPECT_EQ(battle.enemyPos[0].y, 95);
  }
};

// A DrawRect call's six arguments.
std::vector<int> Box(const Call& c) { return {c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Int(4), c.Int(5)}; }

TEST_F(TransformationTest, TheWhiteBoxWidensThenOpensUpAndDown) {
  auto s = Cast(321);
  PlayUpTo(*s, 30);
  const int white = 0xFFFFFF;
  struct Probe {
    int frame, add;
    std::vector<int> rect;
  };
  // Each side moves 40 pixels a frame from x 320, so frame 37 spans 320 - 280 to 320 + 280. Top
  // and bottom move 10 a frame once frame 38 is past: 20 on frame 40. The setting adds 10 a frame,
  // then falls by 6 from 255 at frame 160, to 21 on frame 199.
  const Probe probes[] = {
      {30, 0, {320, 178, 320, 182, white, 1}},          {37, 70, {40, 178, 600, 182, white, 1}},
      {40, 100, {-80, 158, 720, 202, white, 1}},        {56, 260, {-720, -2, 1360, 362, white, 1}},
      {160, 255, {-4880, -1042, 5520, 1402, white, 1}}, {199, 21, {-6440, -1432, 7080, 1792, white, 1}},
  };
  int f = 30;
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.frame);
    for (; f < p.frame; ++f) s->Play(f);
    const auto calls = Frame(*s, p.frame);
    // Frame has already played this frame, so the counter steps past it and no frame is played
    // twice.
    ++f;
    const auto rects = Only(calls, "DrawRect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(Box(rects[0]), p.rect);
    EXPECT_EQ(BlendParams(calls, 2).front(), p.add);
  }
  EXPECT_TRUE(Only(Frame(*s, 200), "DrawRect").empty());
}

TEST_F(TransformationTest, ThePictureDarkensLightsAndRisesAndSlot0IsReplacedOnFrame100) {
  // The counted enemy sits in slot 0 and the caster in slot 1, which tells "replace slot 0" apart
  // from "replace the caster".
  PutEnemy<CountedEnemy>(0);
  CEnemy* caster = &PutEnemy(1);
  battle.actorSlot = 1;  // slot 0 goes whoever casts
  battle.targetSlot = 1;
  auto s = Cast(321);
  PlayUpTo(*s, 70);
  auto calls = Frame(*s, 70);
  EXPECT_EQ(Only(calls, "SetBrightness").at(0).args, (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(BlendParams(calls, 1).back(), 0);
  ExpectRotated(Only(calls, "DrawImageRotated").at(0), 335, 95, 1.0, 0.0, s->image[0]);
  EXPECT_EQ(Plays(calls), 2);
  for (int f = 71; f < 100; ++f) s->Play(f);
  EXPECT_EQ(CountedEnemy::deletions, 0);
  calls = Frame(*s, 100);
  EXPECT_EQ(Only(calls, "SetBrightness").at(0).args, (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(BlendParams(calls, 1).back(), 255);
  EXPECT_EQ(CountedEnemy::deletions, 1);
  // Comparing the pointer shows that the caster is still the same object, not an equal new one.
  EXPECT_EQ(battle.enemy[1].get(), caster);
  ExpectKind109InSlot0();
  // Frames 101-128 are skipped on purpose or not, the brightness follows the frame number: 8 x
  // (129 - 100) = 232.
  calls = Frame(*s, 129);
  EXPECT_EQ(Only(calls, "SetBrightness").at(0).args, (std::vector<std::string>{"232", "232", "232"}));
  for (int f = 130; f < 135; ++f) s->Play(f);
  ExpectRotated(Only(Frame(*s, 135), "DrawImageRotated").at(0), 335, 45, 1.0, 0.0, s->image[0]);
  EXPECT_TRUE(Only(Frame(*s, 160), "DrawImageRotated").empty());
  EXPECT_EQ(CountedEnemy::deletions, 1);
}

TEST_F(TransformationTest, UnseenItStillReplacesSlot0OnceAndEndsOnFrame200) {
  // With the animation off the spell is driven through the battle's own DrawAction, so the stage
  // and frame fields must be set up by hand.
  battle.showAnimation = 0;
  battle.phase = PhaseAction;
  PutEnemy<CountedEnemy>(0);
  battle.targetSlot = 0;
  battle.currentSpell = Make(321);
  battle.actionStage = StageAnimate;
  battle.actionFrame = 0;
  int frames = 0;
  // The guard bounds the loop should the stage never change. The frame is raised only while the
  // stage still animates, so the count ends with the call that finished the spell.
  for (int guard = 0; guard < 100 && battle.actionStage == StageAnimate; ++guard) {
    battle.DrawAction();
    ++frames;
    if (battle.actionStage == StageAnimate) ++battle.actionFrame;
  }
  // The shown play still draws on frame 199, yet 31 calls are enough unseen. The replacement on
  // frame 100 must happen all the same.
  EXPECT_EQ(frames, 31);
  EXPECT_EQ(CountedEnemy::deletions, 1);
  ExpectKind109InSlot0();
  battle.currentSpell.reset();
}

TEST_F(TransformationTest, AnEmptySlot0IsFilledWithoutDeletingAnything) {
  battle.enemy[0] = nullptr;
  PutEnemy(2);
  battle.actorSlot = 2;
  battle.targetSlot = 2;
  auto s = Cast(321);
  // PlayUpTo stops before the frame it is given, so 101 is needed to include frame 100.
  PlayUpTo(*s, 101);
  ExpectKind109InSlot0();
  EXPECT_NE(battle.enemy[2], nullptr);
}

// ---- Spell 322: two wheels, two waves ------------------------------------------------------

TEST_F(EnemySpell310Test, WheelsSpeedUpAndTheWavesSkipEmptySlots) {
  party.formation[1] = kEmptySlot;
  auto s = Cast(322);
  ScriptRandom({});
  PlayUpTo(*s, 30);
  auto calls = Frame(*s, 30);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 4u);
  ExpectRotated(draws[0], 280, 180, 1.0, 90 * kDeg, s->image[0]);
  ExpectRotated(draws[1], 280, 180, 1.0, 90 * kDeg, s->image[0]);
  ExpectRotated(draws[2], 280, 180, 0.4, 0.0, s->image[2]);
  ExpectRotated(draws[3], 280, 180, 0.3, 0.0, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{0, 600, 600}));
  EXPECT_EQ(Plays(calls), 2);
  // The total grows by 0, 0, 1, 1, 2: 4 on frame 34.
  for (int f = 31; f < 34; ++f) s->Play(f);
  // The growth is half the frames since 30, rounded down, and the total is taken off the wheel's
  // 90 degrees: 90 - 4 = 86.
  ExpectRotated(Only(Frame(*s, 34), "DrawImageRotated")[0], 280, 180, 1.0, 86 * kDeg, s->image[0]);
  for (int f = 35; f < 44; ++f) s->Play(f);
  calls = Frame(*s, 44);
  // The total is kept in word 9999. By frame 44 it is 2 x (1 + ... + 6) + 7 = 49, and frame 45
  // adds 7 more.
  EXPECT_EQ(s->work[9999], 49);
  EXPECT_EQ(BlendParams(calls, 2).front(), 280);
  calls = Frame(*s, 45);
  EXPECT_EQ(s->work[9999], 56);
  EXPECT_EQ(BlendParams(calls, 2).front(), 250);
  for (int f = 46; f < 50; ++f) s->Play(f);
  calls = Frame(*s, 50);
  draws = Only(calls, "DrawImageRotated");
  // The first wheel takes two draws and its burst two; the second wheel takes one and its burst
  // two.
  ASSERT_EQ(draws.size(), 7u);
  ExpectRotated(draws[4], 360, 180, 1.0, -90 * kDeg, s->image[1]);
  ExpectRotated(draws[5], 360, 180, 0.4, 0.0, s->image[3]);
  EXPECT_EQ(Plays(calls), 2);
  for (int f = 51; f < 55; ++f) s->Play(f);

  // Wave 1: slot 0 on 55, slot 1 (empty) never, slot 2 on 58, slot 3 on 59.
  calls = Frame(*s, 55);
  // Nothing has rolled since the script was set before frame 0, so the 240 are slot 0's 60 sparks
  // at four rolls each.
  EXPECT_EQ(RandomMaxima().size(), 240u);
  draws = Only(calls, "DrawImageRotated");
  // The struck slot's burst comes between the two wheels' draws, which pushes the second wheel
  // from index 4 to index 6.
  ASSERT_EQ(draws.size(), 2u + 2u + 2u + 1u + 2u + 60u);
  ExpectRotated(draws[4], 242, 406, 0.4, 0.0, s->image[2]);
  ExpectRotated(draws[5], 242, 406, 0.3, 0.0, s->image[2]);
  ExpectRotated(draws[9], 242, 406, 0.15, 0.0,
                s->image[4]);  // drawn, then moved
  ScriptRandom({});
  s->Play(56);
  s->Play(57);
  EXPECT_TRUE(RandomMaxima().empty());
  calls = Frame(*s, 58);
  EXPECT_EQ(RandomMaxima().size(), 240u);
  draws = Only(calls, "DrawImageRotated");
  ExpectRotated(draws[6], 470, 406, 0.4, 1.0, s->image[2]);
  ExpectRotated(draws[7], 470, 406, 0.3, 0.0, s->image[2]);
  calls = Frame(*s, 59);
  draws = Only(calls, "DrawImageRotated");
  // Four draws of the first wheel and two each for slots 0 and 2 come first. The empty slot leaves
  // no gap in the list.
  ExpectRotated(draws[8], 584, 406, 0.4, 4.0, s->image[2]);
  ExpectRotated(draws[9], 584, 406, 0.3, 2.0, s->image[2]);
  for (int f = 60; f < 65; ++f) s->Play(f);
  // Wave 2 from slot 3 on 65, its sparks in image 5.
  ScriptRandom({});
  calls = Frame(*s, 65);
  EXPECT_EQ(RandomMaxima().size(), 240u);
  draws = Only(calls, "DrawImageRotated");
  EXPECT_EQ(draws.back().args.at(4), H(s->image[5]));
  // The sum follows the draw order: wheel, its burst, three slots of the first wave, second wheel,
  // its burst.
  ExpectRotated(draws[2 + 2 + 6 + 1 + 2], 584, 406, 0.4, 4.0, s->image[3]);
  // A spark is drawn for 34 frames: slot 0's of 55 on 55-88.
  for (int f = 66; f < 88; ++f) s->Play(f);
  // Three filled slots in two waves give six lots of 60 sparks. On frame 89 the oldest lot has
  // gone and 300 remain.
  EXPECT_EQ(Only(Frame(*s, 88), "DrawImageRotated").size(), 19u + 360u);
  EXPECT_EQ(Only(Frame(*s, 89), "DrawImageRotated").size(), 19u + 300u);
}

// ---- Spell 323: built, never created -------------------------------------------------------

TEST_F(EnemySpell310Test, TheUncreatedSpell323OnlyDarkens) {
  // The recording covers the constructor, where the pictures are loaded. The spell is built
  // directly here instead of through Cast.
  kit::test::StartRecording();
  auto s = std::make_unique<CSpell323>(&battle);
  const auto loads = spelltest::Parse(kit::test::StopRecording());
  EXPECT_EQ(Only(loads, "LoadImageFile").size(), 2u);
  EXPECT_TRUE(Only(loads, "LoadSoundFile").empty());
  EXPECT_EQ(s->lastImage, 1);
  // These fields hold the last index in use, so 1 means two pictures and -1 means no sound at all.
  EXPECT_EQ(s->lastSound, -1);
  EXPECT_EQ(s->scope, ScopeSpread);
  EXPECT_EQ(s->element, ElementHeat);
  EXPECT_EQ(s->multiplier, 150);
  for (int f = 0; f <= 60; ++f) {
    int result = 0;
    const auto calls = Frame(*s, f, &result);
    EXPECT_EQ(result, f == 60 ? 1 : 0);
    EXPECT_TRUE(Only(calls, "DrawImageRotated").empty());
    EXPECT_EQ(Plays(calls), 0);
    if (f == 45) {
      EXPECT_EQ(DimAlpha(calls, system.blackScreen), 170);
    }
  }
}

// ---- Spell 324: squares, a column, sparks --------------------------------------------------

TEST_F(EnemySpell310Test, WindSquaresShrinkToFrame70AndTheColumnGrowsAFrameAtATime) {
  auto s = Cast(324);
  ScriptRandom({});
  PlayUpTo(*s, 30);
  auto calls = Frame(*s, 30);
  const auto quads = Only(calls, "DrawImageQuad");
  ASSERT_EQ(quads.size(), 2u);
  // The first eight arguments are the four corners as x, y pairs, starting at the upper left and
  // going round.
  auto corners = [](const Call& c) {
    std::vector<int> v;
    for (int i = 0; i < 8; ++i) v.push_back(c.Int(i));
    return v;
  };
  // Unturned on frame 30: 1.5 + 0.05 x 40 by 0.5 + 0.0166 x 40, and
  // 1 + 0.03 x 40 by 0.33 + 0.01 x 40, about (320, 180).
  EXPECT_EQ(corners(quads[0]), (std::vector<int>{-100, 40, 740, 40, 740, 319, -100, 319}));
  // Half a side is 120 before scaling: 2.2 x 120 = 264 gives 56 and 584, and 0.73 x 120 = 87.6
  // gives 92 and 267 once cut to whole pixels.
  EXPECT_EQ(corners(quads[1]), (std::vector<int>{56, 92, 584, 92, 584, 267, 56, 267}));
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{0}));
  EXPECT_EQ(Plays(calls), 1);
  for (int f = 31; f < 70; ++f) s->Play(f);
  calls = Frame(*s, 70);
  EXPECT_EQ(Only(calls, "DrawImageRotated").size(), 1u);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{800, 800, 150}));
  EXPECT_EQ(Plays(calls), 2);
  // Frame 71: two copies of the column and the first three sparks.
  ScriptRandom({10, 20, 30, 0, 0, 0, 45, 40, 60});
  calls = Frame(*s, 71);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{45, 40, 60, 45, 40, 60, 45, 40, 60}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u + 6u);
  ExpectRotated(draws[0], 320, 220, 3.0, 7.1, s->image[1]);
  ExpectRotated(draws[1], 320, 260, 3.0, 7.1, s->image[1]);
  // The first roll sets both place and angle: 10 x 6 = 60 pixels along and -135 - 2 x 10 = -155
  // degrees. The second roll adds to x and the third to y, from the corner (165, 150).
  ExpectRotated(draws[2], 60 + 20 + 165, 30 + 150, 1.0, -155 * kDeg, s->image[2]);
  ExpectRotated(draws[3], 245, 180, 0.5, -155 * kDeg, s->image[3]);
  ExpectRotated(draws[4], 165, 150, 1.0, -135 * kDeg, s->image[2]);
  ExpectRotated(draws[6], 270 + 40 + 165, 60 + 150, 1.0, -225 * kDeg, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{790, 790, 225, 225, 225, 140}));
  ScriptRandom({});
  for (int f = 72; f < 76; ++f) s->Play(f);
  // The column has one copy on frame 70 and seven on 76, and stays at seven. Three sparks a frame
  // since 71 make 18, with two draws each.
  EXPECT_EQ(Only(Frame(*s, 76), "DrawImageRotated").size(), 7u + 2u * 18u);
  EXPECT_EQ(Only(Frame(*s, 77), "DrawImageRotated").size(), 7u + 2u * 21u);
  EXPECT_EQ(s->work[4 * 3], 8);  // sparks stand and age on, never freed
}

TEST_F(EnemySpell310Test, WindSquaresSoundOnTheirFrames) {
  auto s = Cast(324);
  std::vector<int> frames;
  for (int f = 0; f <= 150; ++f)
    if (Plays(Frame(*s, f)) > 0) frames.push_back(f);
  // From frame 70 on there is a sound every fifth frame, and the last is on 135.
  EXPECT_EQ(frames, (std::vector<int>{30, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120, 125, 130, 135}));
}

// ---- Spells 325 and 326: explosions on a widening ring -------------------------------------

TEST_F(EnemySpell310Test, ExplosionsLandOnAWideningRingAboutTheCaster) {
  // Both numbers must pass the same checks, so the two spells play alike.
  for (int no : {325, 326}) {
    SCOPED_TRACE(no);
    auto s = Cast(no);
    ScriptRandom({});
    PlayUpTo(*s, 30);
    // Sizes 10, 4, 6, 7 and headings 0, 90, 180, 270.
    ScriptRandom({6, 0, 0, 90, 2, 180, 3, 270});
    auto calls = Frame(*s, 30);
    // Size and heading alternate, one pair for each of the four explosions. The size is the roll
    // plus 4.
    EXPECT_EQ(RandomMaxima(), (std::vector<int>{6, 359, 6, 359, 6, 359, 6, 359}));
    auto draws = Only(calls, "DrawImageRotated");
    ASSERT_EQ(draws.size(), 8u);
    // The one of size 10 is a whole scale unit larger.
    ExpectRotated(draws[0], 120 + 130, 180, 1.1, 0.0, s->image[6]);
    ExpectRotated(draws[1], 250, 180, 0.48, 0.0, s->image[7]);
    ExpectRotated(draws[2], 120, 180 + 129, 0.1, 0.0, s->image[6]);
    ExpectRotated(draws[4], 120 - 129, 180, 0.1, 0.0, s->image[6]);
    ExpectRotated(draws[6], 120, 180 - 129, 0.1, 0.0, s->image[6]);
    // The pairs are 30 x age and 128 - 10 x age at age 1. The 200 at the end is the flash.
    EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{30, 118, 30, 118, 30, 118, 30, 118, 200}));
    EXPECT_EQ(Only(calls, "DrawImage").back().args, (std::vector<std::string>{"0", "0", H(system.whiteScreen), "1"}));
    EXPECT_EQ(Plays(calls), 7);
    ScriptRandom({0, 0});
    calls = Frame(*s, 31);
    draws = Only(calls, "DrawImageRotated");
    ASSERT_EQ(draws.size(), 16u);
    ExpectRotated(draws[0], 250, 180, 1.2, 0.0,
                  s->image[6]);  // age 2, where it landed
    // The ring widens by 12 a frame, from 130 to 142. Only new explosions use the new radius; the
    // old ones stay where they landed.
    ExpectRotated(draws[8], 120 + 142, 180, 0.1, 0.0, s->image[6]);
    EXPECT_EQ(BlendParams(calls, 2).front(), 60);
    ScriptRandom({});
    int sounds = 0;
    for (int f = 32; f <= 100; ++f) sounds += Plays(Frame(*s, f));
    EXPECT_EQ(RandomMaxima().size(), 8u * 31u);  // frames 32-62
    EXPECT_EQ(sounds, 6);                        // 35, 40, ..., 60
    // Born at 1 on frame 62 and counted on each of the 39 frames up to 100, it holds 40. Four a
    // frame over frames 30-62 make 132 records.
    EXPECT_EQ(s->work[2000 + 5 * 131], 40);      // the last, set on 62
    EXPECT_EQ(s->work[2000 + 5 * 132], 0);
  }
}

// ---- Spell 327: the beam falling on the target's column ------------------------------------

TEST_F(EnemySpell310Test, TheBeamFallsThirtyPixelsAFrameDownTheTargetsColumn) {
  auto s = Cast(327);
  PlayUpTo(*s, 30);
  auto calls = Frame(*s, 30);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 5u);
  // A new record takes five draws. Two of them belong to the first ten ages, so older records take
  // three.
  ExpectRotated(draws[0], 470, -40, 0.4, 0.1, s->image[0]);
  ExpectRotated(draws[1], 470, -40, 0.4, 0.1, s->image[0]);
  ExpectRotated(draws[2], 470, -40, 0.3, 0.1, s->image[1]);
  ExpectRotated(draws[3], 470, -4, 0.5, 0.0, s->image[2]);
  ExpectRotated(draws[4], 470, -8, 0.8, 0.0, s->image[3]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{255, 230}));
  EXPECT_EQ(BlendParams(calls, 1), (std::vector<int>{17, 200}));
  EXPECT_EQ(Plays(calls), 4);
  for (int f = 31; f < 45; ++f) s->Play(f);
  calls = Frame(*s, 45);
  draws = Only(calls, "DrawImageRotated");
  ExpectRotated(draws[0], 470, -40, 1.5, 1.6, s->image[0]);
  ExpectRotated(draws[2], 470, -40, 1.0, 1.6, s->image[1]);
  // Draw 3 now belongs to record 1, since record 0 has dropped to three draws. Records stand
  // still: each new one is set 30 pixels below the last, and that is how the beam falls.
  ExpectRotated(draws[3], 470, -10, 2.0 - 0.05 * 9, 1.5, s->image[0]);
  // The setting rises by 16 a frame: 200 + 15 x 16 = 440.
  EXPECT_EQ(BlendParams(calls, 1)[1], 440);
  ExpectRotated(draws.back(), 470, 410 + 32, 0.8, 0.0, s->image[3]);
  for (int f = 46; f < 90; ++f) s->Play(f);
  // Records 1-60 at ages 60 down to 1; those up to age 10 draw two more.
  EXPECT_EQ(Only(Frame(*s, 90), "DrawImageRotated").size(), 60u * 3u + 10u * 2u);
  // Record 0 was drawn on frames 30-89 and has stopped at 61, which is why it is missing from the
  // count above.
  EXPECT_EQ(s->work[0], 61);
  for (int f = 91; f < 100; ++f) s->Play(f);
  int result = 0;
  Frame(*s, 100, &result);
  EXPECT_EQ(result, 1);
  // The height depends on the record's number alone: record 70 stands at 30 x 70 - 40, far below
  // the screen.
  EXPECT_EQ(s->work[3 * 70 + 2], 30 * 70 - 40);
}

// ---- Spell 310: flames on a ring, falling flames, corner sparks ----------------------------

TEST_F(EnemySpell310Test, FlamesTakeTheirRingPlacesByRecordNumber) {
  auto s = Cast(310);
  PlayUpTo(*s, 30);
  auto calls = Frame(*s, 30);
  auto draws = Only(calls, "DrawImageRotated");
  // Three draws for each of two flames in pool A, one for each of two in pool B, then two pairs
  // from the corners.
  ASSERT_EQ(draws.size(), 6u + 2u + 4u + 4u);
  // Pool A's records 0 and 1 at 90 and 84 degrees on the ring about (320, 60).
  ExpectRotated(draws[0], 320, 209, 0.5, 0.0, s->image[0]);
  ExpectRotated(draws[1], 320, 209, 0.5, 0.0, s->image[0]);
  ExpectRotated(draws[2], 320, 209, 0.5, 0.0, s->image[1]);
  ExpectRotated(draws[3], 335, 209, 0.5, 0.0, s->image[0]);
  // Pool B's records 300 and 301 stand at 1890 and -1716 degrees: the
  // 3.14-based turn leaves them off the bottom of the ring.
  ExpectRotated(draws[6], 322, 209, 1.04, 0.0, s->image[0]);
  ExpectRotated(draws[7], 333, 209, 1.04, 0.0, s->image[0]);
  // Pool C from the upper corners, both heading 90 degrees.
  ExpectRotated(draws[8], 60, 60, 0.16, 90 * kDeg, s->image[2]);
  ExpectRotated(draws[10], 580, 60, 0.16, 90 * kDeg, s->image[2]);
  ExpectRotated(draws[12], 60, 60, 1.0, 0.0, s->image[0]);
  ExpectRotated(draws[15], 580, 60, 1.0, 0.0, s->image[0]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{2400, 2400, 2400, 2400, 255, 255, 2400}));
  EXPECT_EQ(BlendParams(calls, 1), (std::vector<int>{17, 12, 12}));
  const auto bright = Only(calls, "SetBrightness");
  ASSERT_EQ(bright.size(), 3u);
  EXPECT_EQ(bright[0].args, (std::vector<std::string>{"255", "100", "100"}));
  EXPECT_EQ(bright[2].args, (std::vector<std::string>{"255", "255", "255"}));
  EXPECT_EQ(Plays(calls), 4);

  calls = Frame(*s, 31);
  draws = Only(calls, "DrawImageRotated");
  // Even record k stands at 90 + 6 k degrees and odd k at 90 - 6 k: 102 for record 2 and 72 for
  // record 3. The radius is 150 and each part is cut to a whole pixel.
  ExpectRotated(draws[6], 288, 206, 0.5, 0.0, s->image[0]);  // record 2 at 102 degrees
  ExpectRotated(draws[9], 366, 202, 0.5, 0.0, s->image[0]);  // record 3 at 72
  // Pool B moves half of each truncated step of 16: 15 down becomes 7.
  ExpectRotated(draws[12], 322, 216, 1.08, 0.0, s->image[0]);
  // Pool A now has four records of three draws, so pool B starts at index 12 and pool C at 16.
  ExpectRotated(draws[13], 333, 216, 1.08, 0.0, s->image[0]);
  ExpectRotated(draws[16], 60, 60 + 31, 0.31, 90 * kDeg, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 2).front(), 2380);
  EXPECT_EQ(Plays(calls), 0);
}

TEST_F(EnemySpell310Test, AFlameReachingAge20IsDrawnInBothPhasesAndStartsToFall) {
  auto s = Cast(310);
  PlayUpTo(*s, 48);
  const auto draws = Only(Frame(*s, 48), "DrawImageRotated");
  // Record 0 at age 19: three draws standing, then two swelling from 0.5.
  for (int k = 0; k < 5; ++k) ExpectRotated(draws[k], 320, 209, 0.5, 0.0, s->image[k == 2 ? 1 : 0]);
  // The age goes from 19 to 21 in one frame because both phases count it. That is the sign that
  // the flame passed through both.
  EXPECT_EQ(s->work[0], 21);
  EXPECT_EQ(s->work[4], 1);
  // Heading -90: speeds 1 and 2 truncate to less than two pixels, so the
  // halved step is 0 until speed 3.
  s->Play(49);
  s->Play(50);
  EXPECT_EQ(s->work[2], 209);
  s->Play(51);
  EXPECT_EQ(s->work[2], 208);
  // The speed is raised even on frames whose halved step is 0. Otherwise the flame would never
  // begin to move.
  EXPECT_EQ(s->work[4], 4);
}

TEST_F(EnemySpell310Test, FlamesSoundOnTheirFrames) {
  auto s = Cast(310);
  int sounds = 0;
  for (int f = 0; f <= 150; ++f) sounds += Plays(Frame(*s, f));
  EXPECT_EQ(sounds, 1 + 2 * 21 + 25);
  // The records after the last flame stay 0, so the pool has taken two a frame on frames 30-150
  // and no more.
  EXPECT_NE(s->work[5 * 241], 0);  // pool A: 242 records on 121 frames
  EXPECT_EQ(s->work[5 * 242], 0);
}

// ---- Spell 311: the ring and the swirl -----------------------------------------------------

TEST_F(EnemySpell310Test, LeafRingShrinksThroughZeroAndTheSwirlTurnsByBatch) {
  auto s = Cast(311);
  ScriptRandom({});
  PlayUpTo(*s, 30);
  ScriptRandom({});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), std::vector<int>(50, 359));
  auto draws = Only(calls, "DrawImageRotated");
  // The ring is two sets of 18 leaves in different pictures, and the swirl a batch of 50 with one
  // roll each.
  ASSERT_EQ(draws.size(), 36u + 50u);
  ExpectRotated(draws[0], 380, 240, 4.9, -90 * kDeg, s->image[2]);
  // Leaves stand 20 degrees apart on a radius of 60: 60 cos 20 and 60 sin 20 are cut to 56 and 20.
  // Each leaf points 90 degrees behind its place.
  ExpectRotated(draws[1], 376, 260, 4.9, -70 * kDeg, s->image[2]);
  ExpectRotated(draws[18], 379, 239, 0.4, 360 * kDeg, s->image[3]);
  ExpectRotated(draws[36], 320, 240, 0.13, 3.0, s->image[4]);
  EXPECT_EQ(BlendParams(calls, 2), std::vector<int>(86, 1400));
  const auto bright = Only(calls, "SetBrightness");
  ASSERT_EQ(bright.size(), 2u);
  EXPECT_EQ(bright[0].args, (std::vector<std::string>{"255", "100", "100"}));
  EXPECT_EQ(Plays(calls), 4);

  calls = Frame(*s, 31);
  draws = Only(calls, "DrawImageRotated");
  // A swirl piece with heading 0 goes 12 pixels right, while its scale grows by 0.03 and its angle
  // by 0.1.
  ExpectRotated(draws[36], 332, 240, 0.16, 3.1, s->image[4]);
  // Frames 30-34 each add 5 to the heading after the move, so 25 is stored for frame 35 although
  // 34 used 20.
  for (int f = 32; f < 35; ++f) s->Play(f);
  // Swirl record 0 turns right 5 degrees a frame: 0, 5, 10, 15 at 34.
  EXPECT_EQ(s->work[1000 + 3], 25);
  draws = Only(Frame(*s, 35), "DrawImageRotated");
  // The scale is 0.5 - 0.1 x age and is not stopped at 0, so age 6 gives -0.1.
  ExpectRotated(draws[18], 379, 239, 0.5 - 0.6, 360 * kDeg, s->image[3]);  // below zero at age 6
  for (int f = 36; f < 40; ++f) s->Play(f);
  ScriptRandom({});
  Frame(*s, 40);
  EXPECT_EQ(RandomMaxima().size(), 50u);
  EXPECT_EQ(s->work[1000 + 6 * 50 + 5], 1);  // the second batch turns left
  // The last piece of the first batch keeps 0, so the new batch does not change the turn of the
  // old one.
  EXPECT_EQ(s->work[1000 + 6 * 49 + 5], 0);
}

// ---- Spell 312: orbs, sparks and turning bolts ---------------------------------------------

TEST_F(EnemySpell310Test, SevenOrbsInTheirColoursAndTwelveSparksEveryOtherFrame) {
  auto s = Cast(312);
  PlayUpTo(*s, 30);
  auto calls = Frame(*s, 30);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 7u + 1u + 12u);
  const int orbs[7][2] = {{230, 230}, {260, 220}, {290, 210}, {320, 200}, {350, 210}, {380, 220}, {410, 230}};
  for (int g = 0; g < 7; ++g) ExpectRotated(draws[g], orbs[g][0], orbs[g][1], 1.5, 3.0, s->image[0]);
  ExpectRotated(draws[7], 320, 200, 0.5, 0.0, s->image[1]);
  // Headings are 60 degrees apart in two rounds of six, the second starting at -30. The sparks
  // start above the screen.
  const int headings[12] = {30, 90, 150, 210, 270, 330, -30, 30, 90, 150, 210, 270};
  for (int k = 0; k < 12; ++k) ExpectRotated(draws[8 + k], 320, -100, 0.4, headings[k] * kDeg, s->image[3]);
  const auto bright = Only(calls, "SetBrightness");
  ASSERT_EQ(bright.size(), 7u + 1u + 12u + 1u + 1u);
  EXPECT_EQ(bright[1].args, (std::vector<std::string>{"255", "175", "100"}));
  EXPECT_EQ(bright[6].args, (std::vector<std::string>{"255", "100", "255"}));
  EXPECT_EQ(bright[8].args, (std::vector<std::string>{"255", "100", "100"}));
  EXPECT_EQ(Plays(calls), 6);
  EXPECT_EQ(Only(Frame(*s, 31), "DrawImageRotated").size(), 8u + 12u);
  // Frame 50: the sparks of frame 50 take colour 3; sixty-three bolts.
  for (int f = 32; f < 50; ++f) s->Play(f);
  calls = Frame(*s, 50);
  // Ten batches of twelve on the even frames 30-48 fill records 0-119, so record 120 is the first
  // of frame 50.
  EXPECT_EQ(s->work[1000 + 6 * 120 + 5], 3);
  // Seven orbs send out nine bolts each on frame 50. Record 62 is the last, with the ninth
  // heading, 150 + 8 x 30, and orb 6.
  EXPECT_EQ(s->work[7 * 62], 2);
  EXPECT_EQ(s->work[7 * 63], 0);
  EXPECT_EQ(s->work[7 * 62 + 3], 150 + 30 * 8);
  EXPECT_EQ(s->work[7 * 62 + 5], 6);
  EXPECT_EQ(Plays(calls), 3);
}

TEST_F(EnemySpell310Test, ABoltLeavingBySideTurnsOnceTowardTheParty) {
  auto s = Cast(312);
  // Bolt 0 is born on frame 50 and has moved 27 times before frame 77, which puts it at -13. It
  // still flies straight there.
  PlayUpTo(*s, 77);
  // Bolt 0 leaves orb 0 heading 150 degrees, 9 left and 5 down a frame.
  EXPECT_EQ(s->work[1], 230 - 9 * 27);
  EXPECT_EQ(s->work[3], 150);
  s->Play(77);
  EXPECT_EQ(s->work[1], -22);
  EXPECT_EQ(s->work[2], 370);
  // The aim is (320, 480): from (-22, 370) that is 342 across and 110 down, about 17.8 degrees and
  // cut to 17.
  EXPECT_EQ(s->work[3], 17);  // trunc(atan2(110, 342) x 180 / 3.14)
  // The flag records that the bolt has turned, so leaving the screen later does not turn it again.
  EXPECT_EQ(s->work[6], 1);
  for (int f = 78; f < 150; ++f) s->Play(f);
  EXPECT_EQ(s->work[3], 17);  // never tested again
}

// ---- Spell 313: orbs circling the target ---------------------------------------------------

TEST_F(EnemySpell310Test, OrbsCircleTheTargetAndShedTrailsOnEvenAges) {
  auto s = Cast(313);
  PlayUpTo(*s, 30);
  auto calls = Frame(*s, 30);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 10u + 40u);
  ExpectRotated(draws[0], 520, 406, 0.6, 3.0, s->image[0]);
  // Ten orbs stand 36 degrees apart on a radius of 50. They are drawn first, then moved, then shed
  // their trails from the new place.
  ExpectRotated(draws[1], 510, 435, 0.6, 3.0, s->image[0]);
  // Orb 0 moved to radius 52 at 0 degrees and turned to 3: its trails head
  // 3 - 56, 3 - 64, 3 + 56 and 3 + 64.
  ExpectRotated(draws[10], 522, 406, 1.5, -53 * kDeg, s->image[1]);
  ExpectRotated(draws[11], 522, 406, 1.5, -61 * kDeg, s->image[1]);
  ExpectRotated(draws[12], 522, 406, 1.5, 59 * kDeg, s->image[1]);
  ExpectRotated(draws[14], 512, 436, 1.5, -17 * kDeg, s->image[1]);  // orb 1's first, at 39 - 56
  const auto bright = Only(calls, "SetBrightness");
  EXPECT_EQ(bright[0].args, (std::vector<std::string>{"128", "128", "255"}));
  EXPECT_EQ(bright[2].args, (std::vector<std::string>{"255", "128", "128"}));
  EXPECT_EQ(bright[4].args, (std::vector<std::string>{"128", "128", "255"}));
  EXPECT_EQ(BlendParams(calls, 2).front(), 2000);
  EXPECT_EQ(Plays(calls), 6);
  EXPECT_EQ(s->work[1000 + 5 * 39], 2);
  EXPECT_EQ(s->work[1000 + 5 * 40], 0);
  // A trail goes 24 pixels on the frame it is born: at -53 degrees that is 14 across and 19 up,
  // each part cut.
  EXPECT_EQ(s->work[1000 + 1], 522 + 14);
  EXPECT_EQ(s->work[1000 + 2], 406 - 19);
  s->Play(31);
  EXPECT_EQ(s->work[1000 + 5 * 40], 0);  // odd age: no trails
  s->Play(32);
  s->Play(33);
  EXPECT_EQ(s->work[6000], 0);
  s->Play(34);  // age 6: the first dots, heading away from the turn, drawn at once
  EXPECT_EQ(s->work[6000], 2);
  // The orb turns 3 degrees a frame, so after frames 30-34 it stands at 15, and the dot heads the
  // opposite way.
  EXPECT_EQ(s->work[6000 + 3], 15 - 180);
}

TEST_F(EnemySpell310Test, TrailsLeavingTheScreenFreeTheirRecords) {
  auto s = Cast(313);
  int sounds = 0;
  for (int f = 0; f <= 130; ++f) sounds += Plays(Frame(*s, f));
  // Six sounds on the first frame and three on each of ten later beats.
  EXPECT_EQ(sounds, 6 + 3 * 10);
  // Every live trail is on the screen; the freed ones were taken again.
  int live = 0;
  for (int i = 0; i < 1000; ++i) {
    const int* r = s->work + 1000 + 5 * i;
    // An age of 0 marks a free record. Its old coordinates mean nothing, so they are not checked.
    if (r[0] == 0) continue;
    ++live;
    // The bounds are the 640 by 480 screen with a margin of 20 on each side.
    EXPECT_TRUE(r[1] >= -20 && r[1] <= 660 && r[2] >= -20 && r[2] <= 500) << i;
  }
  EXPECT_GT(live, 0);
  EXPECT_LT(live, 50 * 40);  // fewer than were ever spawned
}

// ---- Spell 314: beams and frost under a blue veil ------------------------------------------

TEST_F(EnemySpell310Test, FrostRollsTwoRecordsAFrameUnderABlueVeil) {
  auto s = Cast(314);
  auto calls = Frame(*s, 0);
  EXPECT_EQ(Plays(calls), 1);  // before anything is drawn
  EXPECT_TRUE(Only(calls, "DrawImage").empty());
  for (int f = 1; f < 30; ++f) s->Play(f);
  // Record 0: x 100, y 200, heading 90, speed 3 + 5, spin 1 + 1 negated,
  // growth 10 - 6, size 0 + 20. Record 50 rolls zeros.
  ScriptRandom({100, 200, 90, 3, 1, 1, 10, 20});
  calls = Frame(*s, 30);
  std::vector<int> maxima;
  // Eight rolls a record and two records a frame, in the order x, y, heading, speed, spin, its
  // sign, growth, size.
  for (int k = 0; k < 2; ++k) maxima.insert(maxima.end(), {640, 400, 360, 5, 2, 1, 14, 40});
  EXPECT_EQ(RandomMaxima(), maxima);
  EXPECT_EQ(DimAlpha(calls, system.grayScreen), 17);
  EXPECT_EQ(Only(calls, "SetBrightness").at(0).args, (std::vector<std::string>{"128", "128", "255"}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 4u);
  ExpectRotated(draws[0], 240, 240, 2.8, 90 * kDeg, s->image[0]);
  ExpectRotated(draws[1], 400, 240, 2.8, 270 * kDeg, s->image[0]);
  // Scale is size / 100, so size 20 gives 0.2 and, after growing by 4, 0.24 on the next frame. The
  // second record rolled size 0 and is drawn at scale 0.
  ExpectRotated(draws[2], 100, 200, 0.2, 90 * kDeg, s->image[1]);
  ExpectRotated(draws[3], 0, 0, 0.0, 0.0, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{100, 12, 12}));
  EXPECT_EQ(Plays(calls), 1);
  ScriptRandom({});
  draws = Only(Frame(*s, 31), "DrawImageRotated");
  // The step of 8 at 90 degrees comes out just short with the 3.14-based angle, so it is cut to 7.
  ExpectRotated(draws[2], 100, 207, 0.24, 88 * kDeg, s->image[1]);
  EXPECT_EQ(s->work[8 * 50 + 6], -8);
  for (int f = 32; f < 50; ++f) s->Play(f);
  calls = Frame(*s, 50);  // record 0 at age 21 turns to alpha
  // Index 0 is the darkening. The record's own value is 12 x (40 - 21) = 228, on the way down from
  // the peak at age 20.
  EXPECT_EQ(BlendParams(calls, 1).at(1), 228);
}

// ---- Spell 315: core, pillars, rings -------------------------------------------------------

TEST_F(EnemySpell310Test, PillarsCloseInAndFourRingsStart) {
  auto s = Cast(315);
  PlayUpTo(*s, 30);
  auto calls = Frame(*s, 30);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 3u + 14u);
  ExpectRotated(draws[0], 320, 240, 3.0, 0.0, s->image[2]);
  ExpectRotated(draws[2], 320, 240, 0.3, 4.5, s->image[1]);
  // The pillars stand 20 degrees apart on a radius of 120, from 0 to 260 degrees, but only the
  // cosine is used: all keep y 240 and differ in x.
  const int xs[14] = {440, 432, 411, 380, 340, 299, 260, 228, 207, 200, 207, 227, 259, 298};
  for (int i = 0; i < 14; ++i) ExpectRotated(draws[3 + i], xs[i], 240, 1.5, 1.57, s->image[0]);
  EXPECT_EQ(Only(calls, "DrawImageQuad").size(), 1u);
  EXPECT_EQ(BlendParams(calls, 2),
            (std::vector<int>{0, 800, 800, 800, 800, 800, 800, 800, 800, 800, 800, 800, 800, 800, 800, 390}));
  EXPECT_EQ(Plays(calls), 10);
  // The move uses the radius and angle before they change: 440 again, then
  // radius 116 at 8 degrees.
  ExpectRotated(Only(Frame(*s, 31), "DrawImageRotated")[3], 440, 240, 1.5, 1.57, s->image[0]);
  // The radius shrinks by 4 and the angle grows by 8 a frame: 116 cos 8 = 114.9, cut to 114, gives
  // 434.
  ExpectRotated(Only(Frame(*s, 32), "DrawImageRotated")[3], 434, 240, 1.5, 1.57, s->image[0]);
  for (int f = 33; f < 40; ++f) s->Play(f);
  EXPECT_EQ(Only(Frame(*s, 40), "DrawImageQuad").size(), 2u);
  for (int f = 41; f < 60; ++f) s->Play(f);
  // A ring starts every tenth frame, on 30, 40, 50 and 60, which makes four.
  EXPECT_EQ(Only(Frame(*s, 60), "DrawImageQuad").size(), 4u);
  for (int f = 61; f < 79; ++f) s->Play(f);
  // The pillars swell once they pass age 50.
  EXPECT_NEAR(Only(Frame(*s, 79), "DrawImageRotated")[3].Real(2), 1.5, 1e-9);
  EXPECT_NEAR(Only(Frame(*s, 80), "DrawImageRotated")[3].Real(2), 1.6, 1e-9);
  for (int f = 81; f < 110; ++f) s->Play(f);
  EXPECT_EQ(Only(Frame(*s, 110), "DrawImageQuad").size(), 4u);  // the fifth record stays empty
  // Ring records are one word each from word 9000, so word 9004 would be a fifth ring.
  EXPECT_EQ(s->work[9004], 0);
}

// ---- Spell 316: the healing rain on an ally ------------------------------------------------

TEST_F(EnemySpell310Test, HealingRainFallsOnTheAllyWithWholeTenthScales) {
  battle.targetSlot = 1;  // the ally at (260, 200)
  auto s = Cast(316);
  ScriptRandom({});
  PlayUpTo(*s, 30);
  // The drop: x 100 - 60, fall 2 + 4, size 6 + 6; the streak: age 3,
  // x + 10 - 20, y + 5 + 80, low 1 + 4, high 2 + 10, width 3 + 4.
  ScriptRandom({100, 2, 6, 3, 10, 20, 5, 1, 2, 3});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{120, 4, 12, 10, 30, 60, 30, 4, 20, 4}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 3u);
  ExpectRotated(draws[0], 260, -200, 3.5, 0.0, s->image[0]);
  ExpectRotated(draws[1], 300, -100, 1.0, 0.1, s->image[1]);
  ExpectRotated(draws[2], 260, 280, 0.5, 0.0, s->image[2]);
  auto streaks = Only(calls, "DrawImageStretched");
  ASSERT_EQ(streaks.size(), 1u);
  EXPECT_EQ(Box(streaks[0]), (std::vector<int>{250, 285 - 36, 257, 285 - 15, s->image[3], 1}));
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{700, 251, 255, 225}));
  EXPECT_EQ(Only(calls, "SetBrightness").at(0).args, (std::vector<std::string>{"255", "180", "180"}));
  EXPECT_EQ(Plays(calls), 3);

  // All-zero rolls: a drop of size 6 at scale 0, a streak of age 0 never drawn.
  ScriptRandom({});
  calls = Frame(*s, 31);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 4u);
  ExpectRotated(draws[1], 300, -94, 1.0, 0.2, s->image[1]);
  // Scale is size / 10 in whole numbers: size 12 gives 1 and size 6 gives 0, so this drop is drawn
  // but has no extent.
  ExpectRotated(draws[2], 200, -100, 0.0, 0.1, s->image[1]);
  ExpectRotated(draws[3], 260, 280, 0.6, 0.0, s->image[2]);
  streaks = Only(calls, "DrawImageStretched");
  ASSERT_EQ(streaks.size(), 1u);
  EXPECT_EQ(Box(streaks[0]), (std::vector<int>{250, 285 - 48, 257, 285 - 20, s->image[3], 1}));
  for (int f = 32; f < 60; ++f) s->Play(f);
  // Ring k starts on 30 + 4k and grows by 0.1 + 0.03k: ring 7 since 58.
  draws = Only(Frame(*s, 60), "DrawImageRotated");
  EXPECT_NEAR(draws.back().Real(2), 0.5 + 0.31 * 2, 1e-9);
  // Counting back eight from the end reaches ring 0, which has grown by 0.1 for 30 frames.
  EXPECT_NEAR(draws[draws.size() - 8].Real(2), 0.5 + 0.1 * 30, 1e-9);
}

// ---- Spell 317: discs, glow and the ray fan ------------------------------------------------

TEST_F(EnemySpell310Test, SpiritDiscsBrightenAtTheirOwnRatesThenFadeIntoWhite) {
  auto s = Cast(317);
  PlayUpTo(*s, 30);
  auto calls = Frame(*s, 30);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 10u + 4u);
  ExpectRotated(draws[0], 320, 240, 0.35, -3.0, s->image[2]);
  ExpectRotated(draws[9], 320, 240, 2.0, 3.0, s->image[2]);
  ExpectRotated(draws[10], 320, 240, 0.5, 1.8, s->image[3]);
  ExpectRotated(draws[13], 320, 240, 0.5, -1.8, s->image[3]);
  EXPECT_EQ(Plays(calls), 4);
  for (int f = 31; f < 40; ++f) s->Play(f);
  calls = Frame(*s, 40);
  const auto blends = BlendParams(calls, 2);
  // Each disc has its own rate from 10 to 60 a frame, and ten frames have passed since 30.
  EXPECT_EQ((std::vector<int>(blends.begin(), blends.begin() + 10)),
            (std::vector<int>{100, 200, 200, 300, 300, 400, 400, 500, 500, 600}));
  EXPECT_EQ(blends[10], 120);
  EXPECT_EQ(blends[11], 680);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 10u + 4u + 8u);
  ExpectRotated(draws[11], 320, 240, 0.5 + 0.1 * 10, -2.4, s->image[3]);
  // Rays turn with the frame number at different speeds and both ways: 0.02 x 40 = 0.8 and -0.03 x
  // 40 = -1.2.
  ExpectRotated(draws[14], 320, 240, 1.0, 120 * kDeg + 0.8, s->image[4]);
  ExpectRotated(draws[18], 320, 240, 1.0, 190 * kDeg - 1.2, s->image[4]);
  for (int f = 41; f < 45; ++f) s->Play(f);
  draws = Only(Frame(*s, 45), "DrawImageRotated");
  // Three more pictures have joined by frame 45. They sit between the first glow and the other
  // glow draws, so the indexes after 10 shift.
  ASSERT_EQ(draws.size(), 10u + 3u + 4u + 8u);
  ExpectRotated(draws[11], 320, 240, 0.5, 2.7, s->image[1]);
  for (int f = 46; f < 100; ++f) s->Play(f);
  calls = Frame(*s, 100);
  EXPECT_EQ(BlendParams(calls, 2).front(), 255);
  EXPECT_EQ(BlendParams(calls, 2).back(), 0);  // the white-out starts
  for (int f = 101; f < 120; ++f) s->Play(f);
  calls = Frame(*s, 120);
  // The discs lose 12 a frame from 255 while the white gains 12 from 0: after 20 frames they stand
  // at 15 and 240.
  EXPECT_EQ(BlendParams(calls, 2).front(), 15);
  EXPECT_EQ(BlendParams(calls, 2).back(), 240);
  EXPECT_EQ(Only(calls, "DrawImage").back().args, (std::vector<std::string>{"0", "0", H(system.whiteScreen), "1"}));
}

TEST_F(EnemySpell310Test, SpiritDiscsSoundOnTheirFrames) {
  auto s = Cast(317);
  int sounds = 0;
  for (int f = 0; f <= 120; ++f) sounds += Plays(Frame(*s, f));
  EXPECT_EQ(sounds, 2 + 2 * 15);
}

}  // namespace enemy_spells310_test

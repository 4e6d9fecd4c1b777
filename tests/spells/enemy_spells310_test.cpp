// Enemy spells 310-327 frame by frame: chosen frames of each play against the
// figures it is built to, with scripted rolls where a play rolls.
#include <memory>
#include <typeinfo>

#include "spell_fixture.h"
#include "spells/spells_enemy319.h"

namespace {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;
using spelltest::BlendParams;
using spelltest::Call;
using spelltest::ExpectRotated;
using spelltest::H;
using spelltest::Only;
using spelltest::Plays;

// An enemy in slot 0 at (120, 180) acts on party slot 2, whose anchor is (470, 406).
class EnemySpell310Test : public SpellTest {
 protected:
  EnemySpell310Test() {
    battle.actorSide = 1;
    battle.actorSlot = 0;
    battle.targetSlot = 2;
  }
  ~EnemySpell310Test() override { kit::test::StopScriptingRandom(); }

  std::unique_ptr<CSpell> Cast(int no) { return std::unique_ptr<CSpell>(Make(no)); }
};

// The alpha of the darkening's screen picture on a frame, -1 when it is not drawn.
int DimAlpha(const std::vector<Call>& calls, int screen) {
  int blend = -1;
  for (const Call& c : calls) {
    if (c.op == "SetBlend") blend = c.Int(0) == 1 ? c.Int(1) : -1;
    if (c.op == "DrawImage" && c.args.at(2) == H(screen)) return blend;
  }
  return -1;
}

constexpr double kDeg = 0.017444444444444446;

// Plays frames 0..to-1 without looking.
void PlayUpTo(CSpell& s, int to) {
  for (int f = 0; f < to; ++f) s.Play(f);
}

// ---- Spell 318: orbs from the caster and their trails --------------------------------------

TEST_F(EnemySpell310Test, OrbsLeaveTheCasterInFourHeadingsAndDropAcceleratingTrails) {
  auto s = Cast(318);  // the caster in enemy slot 0 stands at (120, 180)
  PlayUpTo(*s, 30);
  auto calls = Frame(*s, 30);
  EXPECT_EQ(DimAlpha(calls, system.blackScreen), 17);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u + 4u + 4u);
  ExpectRotated(draws[0], 120, 180, 0.5, 0.0, s->image[4]);
  ExpectRotated(draws[1], 120, 180, 0.1, 0.0, s->image[5]);
  for (int j = 0; j < 4; ++j) ExpectRotated(draws[2 + j], 120, 180, 2.0, 0.0, s->image[j % 2]);
  // Each orb has taken its first step of 14 (13 where the sine or cosine of
  // the 3.14-based angle falls short of 1) when it leaves its trail.
  ExpectRotated(draws[6], 134, 180, 0.32, 0.0, s->image[2]);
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
  EXPECT_EQ(s->work[1000 + 6 * 1 + 1], 126);
  EXPECT_EQ(s->work[1000 + 6 * 1 + 4], 4);

  // The second four: headings -10, 100, 170, 280 in records 4-7.
  for (int f = 33; f < 40; ++f) s->Play(f);
  s->Play(40);
  const int headings[4] = {-10, 100, 170, 280};
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(s->work[6 * (4 + j) + 3], headings[j]) << j;
    EXPECT_EQ(s->work[6 * (4 + j) + 5], j % 2) << j;
  }
  EXPECT_EQ(s->work[6 * 4 + 1], 120 + 13);  // trunc(14 cos -10 degrees)
  EXPECT_EQ(s->work[6 * 4 + 2], 180 - 2);

  // Orb 0 is drawn up to age 50 (frame 79) and then stands, never freed.
  for (int f = 41; f < 80; ++f) s->Play(f);
  EXPECT_EQ(s->work[0], 51);
  EXPECT_EQ(s->work[1], 120 + 14 * 50);
  s->Play(80);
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
  EXPECT_EQ(s->work[6 * 20 + 4], 21);
  EXPECT_EQ(Plays(calls), 3);

  // A needle is drawn for 30 frames: ring 0 on 30-59.
  ScriptRandom({});
  for (int f = 35; f < 59; ++f) s->Play(f);
  EXPECT_EQ(Only(Frame(*s, 59), "DrawImageRotated").size(), 8u * 20u);
  EXPECT_EQ(Only(Frame(*s, 60), "DrawImageRotated").size(), 7u * 20u);
}

TEST_F(EnemySpell310Test, NeedlesRollThirtyThreeRingsAndFillNoMoreThan660Records) {
  auto s = Cast(319);
  ScriptRandom({});
  int sounds = 0;
  for (int f = 0; f <= 160; ++f) sounds += Plays(Frame(*s, f));
  EXPECT_EQ(RandomMaxima(), std::vector<int>(33, 359));
  EXPECT_EQ(sounds, 3 * 33);
  EXPECT_EQ(s->work[6 * 659],
            4);  // the last ring, set on 158 and drawn three times
  EXPECT_EQ(s->work[6 * 659 + 4], 20 + 32);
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
  ExpectRotated(draws[10], x, y, 0.18, 0.0, s->image[3]);
  ExpectRotated(draws[11], x, y, 0.15, 0.0, s->image[3]);
  ExpectRotated(draws[70], x, y, 0.2, 0.0, s->image[4]);
  ExpectRotated(draws[72], x, y, 0.2, 3.14, s->image[4]);
  ExpectRotated(draws[75], x, y, 0.2, 3.14, s->image[1]);
  std::vector<int> blends(10, 600);
  blends.push_back(480);
  blends.insert(blends.end(), 59, 485);
  blends.insert(blends.end(), {255, 120});
  EXPECT_EQ(BlendParams(calls, 2), blends);
  const auto flash = Only(calls, "DrawImage");
  ASSERT_EQ(flash.size(), 2u);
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
  EXPECT_EQ((std::vector<int>(b39.begin(), b39.begin() + 10)),
            (std::vector<int>{580, 575, 580, 575, 578, 570, 580, 575, 578, 570}));
  EXPECT_EQ(b39[10], 460);
  EXPECT_EQ(b39.back(), 112);
  for (int f = 40; f < 52; ++f) s->Play(f);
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
  ~CountedEnemy() override { ++deletions; }
  static inline int deletions = 0;
};

class TransformationTest : public EnemySpell310Test {
 protected:
  TransformationTest() { CountedEnemy::deletions = 0; }
  // Kind 109 in slot 0 once the factory builds it; nothing until then.
  void ExpectKind109InSlot0() {
    if (battle.enemy[0] != nullptr) {
      EXPECT_STREQ(typeid(*battle.enemy[0]).name(), "9CEnemy109");
    }
    EXPECT_EQ(battle.enemyPos[0].x, 335);
    EXPECT_EQ(battle.enemyPos[0].y, 95);
  }
};

std::vector<int> Rect(const Call& c) { return {c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Int(4), c.Int(5)}; }

TEST_F(TransformationTest, TheWhiteBoxWidensThenOpensUpAndDown) {
  auto s = Cast(321);
  PlayUpTo(*s, 30);
  const int white = 0xFFFFFF;
  struct Probe {
    int frame, add;
    std::vector<int> rect;
  };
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
    ++f;
    const auto rects = Only(calls, "DrawRect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(Rect(rects[0]), p.rect);
    EXPECT_EQ(BlendParams(calls, 2).front(), p.add);
  }
  EXPECT_TRUE(Only(Frame(*s, 200), "DrawRect").empty());
}

TEST_F(TransformationTest, ThePictureDarkensLightsAndRisesAndSlot0IsReplacedOnFrame100) {
  battle.enemy[0] = new CountedEnemy(&battle);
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
  EXPECT_EQ(battle.enemy[1], caster);
  ExpectKind109InSlot0();
  calls = Frame(*s, 129);
  EXPECT_EQ(Only(calls, "SetBrightness").at(0).args, (std::vector<std::string>{"232", "232", "232"}));
  for (int f = 130; f < 135; ++f) s->Play(f);
  ExpectRotated(Only(Frame(*s, 135), "DrawImageRotated").at(0), 335, 45, 1.0, 0.0, s->image[0]);
  EXPECT_TRUE(Only(Frame(*s, 160), "DrawImageRotated").empty());
  EXPECT_EQ(CountedEnemy::deletions, 1);
}

TEST_F(TransformationTest, UnseenItStillReplacesSlot0OnceAndEndsOnFrame200) {
  battle.showAnimation = 0;
  battle.phase = PhaseAction;
  battle.enemy[0] = new CountedEnemy(&battle);
  battle.targetSlot = 0;
  battle.currentSpell = Make(321);
  battle.actionStage = StageAnimate;
  battle.actionFrame = 0;
  int frames = 0;
  for (int guard = 0; guard < 100 && battle.actionStage == StageAnimate; ++guard) {
    battle.DrawAction();
    ++frames;
    if (battle.actionStage == StageAnimate) ++battle.actionFrame;
  }
  EXPECT_EQ(frames, 31);
  EXPECT_EQ(CountedEnemy::deletions, 1);
  ExpectKind109InSlot0();
  delete battle.currentSpell;
  battle.currentSpell = nullptr;
}

TEST_F(TransformationTest, AnEmptySlot0IsFilledWithoutDeletingAnything) {
  battle.enemy[0] = nullptr;
  PutEnemy(2);
  battle.actorSlot = 2;
  battle.targetSlot = 2;
  auto s = Cast(321);
  PlayUpTo(*s, 101);
  ExpectKind109InSlot0();
  EXPECT_NE(battle.enemy[2], nullptr);
}

// ---- Spell 322: two wheels, two waves ------------------------------------------------------

TEST_F(EnemySpell310Test, WheelsSpeedUpAndTheWavesSkipEmptySlots) {
  party.formation[1] = EmptySlot;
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
  ExpectRotated(Only(Frame(*s, 34), "DrawImageRotated")[0], 280, 180, 1.0, 86 * kDeg, s->image[0]);
  for (int f = 35; f < 44; ++f) s->Play(f);
  calls = Frame(*s, 44);
  EXPECT_EQ(s->work[9999], 49);
  EXPECT_EQ(BlendParams(calls, 2).front(), 280);
  calls = Frame(*s, 45);
  EXPECT_EQ(s->work[9999], 56);
  EXPECT_EQ(BlendParams(calls, 2).front(), 250);
  for (int f = 46; f < 50; ++f) s->Play(f);
  calls = Frame(*s, 50);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 7u);
  ExpectRotated(draws[4], 360, 180, 1.0, -90 * kDeg, s->image[1]);
  ExpectRotated(draws[5], 360, 180, 0.4, 0.0, s->image[3]);
  EXPECT_EQ(Plays(calls), 2);
  for (int f = 51; f < 55; ++f) s->Play(f);

  // Wave 1: slot 0 on 55, slot 1 (empty) never, slot 2 on 58, slot 3 on 59.
  calls = Frame(*s, 55);
  EXPECT_EQ(RandomMaxima().size(), 240u);
  draws = Only(calls, "DrawImageRotated");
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
  ExpectRotated(draws[8], 584, 406, 0.4, 4.0, s->image[2]);
  ExpectRotated(draws[9], 584, 406, 0.3, 2.0, s->image[2]);
  for (int f = 60; f < 65; ++f) s->Play(f);
  // Wave 2 from slot 3 on 65, its sparks in image 5.
  ScriptRandom({});
  calls = Frame(*s, 65);
  EXPECT_EQ(RandomMaxima().size(), 240u);
  draws = Only(calls, "DrawImageRotated");
  EXPECT_EQ(draws.back().args.at(4), H(s->image[5]));
  ExpectRotated(draws[2 + 2 + 6 + 1 + 2], 584, 406, 0.4, 4.0, s->image[3]);
  // A spark is drawn for 34 frames: slot 0's of 55 on 55-88.
  for (int f = 66; f < 88; ++f) s->Play(f);
  EXPECT_EQ(Only(Frame(*s, 88), "DrawImageRotated").size(), 19u + 360u);
  EXPECT_EQ(Only(Frame(*s, 89), "DrawImageRotated").size(), 19u + 300u);
}

// ---- Spell 323: built, never created -------------------------------------------------------

TEST_F(EnemySpell310Test, TheUncreatedSpell323OnlyDarkens) {
  kit::test::StartRecording();
  auto s = std::make_unique<CSpell323>(&battle);
  const auto loads = spelltest::Parse(kit::test::StopRecording());
  EXPECT_EQ(Only(loads, "LoadImageFile").size(), 2u);
  EXPECT_TRUE(Only(loads, "LoadSoundFile").empty());
  EXPECT_EQ(s->lastImage, 1);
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
  auto corners = [](const Call& c) {
    std::vector<int> v;
    for (int i = 0; i < 8; ++i) v.push_back(c.Int(i));
    return v;
  };
  // Unturned on frame 30: 1.5 + 0.05 x 40 by 0.5 + 0.0166 x 40, and
  // 1 + 0.03 x 40 by 0.33 + 0.01 x 40, about (320, 180).
  EXPECT_EQ(corners(quads[0]), (std::vector<int>{-100, 40, 740, 40, 740, 319, -100, 319}));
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
  ExpectRotated(draws[2], 60 + 20 + 165, 30 + 150, 1.0, -155 * kDeg, s->image[2]);
  ExpectRotated(draws[3], 245, 180, 0.5, -155 * kDeg, s->image[3]);
  ExpectRotated(draws[4], 165, 150, 1.0, -135 * kDeg, s->image[2]);
  ExpectRotated(draws[6], 270 + 40 + 165, 60 + 150, 1.0, -225 * kDeg, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{790, 790, 225, 225, 225, 140}));
  ScriptRandom({});
  for (int f = 72; f < 76; ++f) s->Play(f);
  EXPECT_EQ(Only(Frame(*s, 76), "DrawImageRotated").size(), 7u + 2u * 18u);
  EXPECT_EQ(Only(Frame(*s, 77), "DrawImageRotated").size(), 7u + 2u * 21u);
  EXPECT_EQ(s->work[4 * 3], 8);  // sparks stand and age on, never freed
}

TEST_F(EnemySpell310Test, WindSquaresSoundOnTheirFrames) {
  auto s = Cast(324);
  std::vector<int> frames;
  for (int f = 0; f <= 150; ++f)
    if (Plays(Frame(*s, f)) > 0) frames.push_back(f);
  EXPECT_EQ(frames, (std::vector<int>{30, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120, 125, 130, 135}));
}

// ---- Spells 325 and 326: explosions on a widening ring -------------------------------------

TEST_F(EnemySpell310Test, ExplosionsLandOnAWideningRingAboutTheCaster) {
  for (int no : {325, 326}) {
    SCOPED_TRACE(no);
    auto s = Cast(no);
    ScriptRandom({});
    PlayUpTo(*s, 30);
    // Sizes 10, 4, 6, 7 and headings 0, 90, 180, 270.
    ScriptRandom({6, 0, 0, 90, 2, 180, 3, 270});
    auto calls = Frame(*s, 30);
    EXPECT_EQ(RandomMaxima(), (std::vector<int>{6, 359, 6, 359, 6, 359, 6, 359}));
    auto draws = Only(calls, "DrawImageRotated");
    ASSERT_EQ(draws.size(), 8u);
    // The one of size 10 is a whole scale unit larger.
    ExpectRotated(draws[0], 120 + 130, 180, 1.1, 0.0, s->image[6]);
    ExpectRotated(draws[1], 250, 180, 0.48, 0.0, s->image[7]);
    ExpectRotated(draws[2], 120, 180 + 129, 0.1, 0.0, s->image[6]);
    ExpectRotated(draws[4], 120 - 129, 180, 0.1, 0.0, s->image[6]);
    ExpectRotated(draws[6], 120, 180 - 129, 0.1, 0.0, s->image[6]);
    EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{30, 118, 30, 118, 30, 118, 30, 118, 200}));
    EXPECT_EQ(Only(calls, "DrawImage").back().args, (std::vector<std::string>{"0", "0", H(system.whiteScreen), "1"}));
    EXPECT_EQ(Plays(calls), 7);
    ScriptRandom({0, 0});
    calls = Frame(*s, 31);
    draws = Only(calls, "DrawImageRotated");
    ASSERT_EQ(draws.size(), 16u);
    ExpectRotated(draws[0], 250, 180, 1.2, 0.0,
                  s->image[6]);  // age 2, where it landed
    ExpectRotated(draws[8], 120 + 142, 180, 0.1, 0.0, s->image[6]);
    EXPECT_EQ(BlendParams(calls, 2).front(), 60);
    ScriptRandom({});
    int sounds = 0;
    for (int f = 32; f <= 100; ++f) sounds += Plays(Frame(*s, f));
    EXPECT_EQ(RandomMaxima().size(), 8u * 31u);  // frames 32-62
    EXPECT_EQ(sounds, 6);                        // 35, 40, ..., 60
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
  ExpectRotated(draws[3], 470, -10, 2.0 - 0.05 * 9, 1.5, s->image[0]);
  EXPECT_EQ(BlendParams(calls, 1)[1], 440);
  ExpectRotated(draws.back(), 470, 410 + 32, 0.8, 0.0, s->image[3]);
  for (int f = 46; f < 90; ++f) s->Play(f);
  // Records 1-60 at ages 60 down to 1; those up to age 10 draw two more.
  EXPECT_EQ(Only(Frame(*s, 90), "DrawImageRotated").size(), 60u * 3u + 10u * 2u);
  EXPECT_EQ(s->work[0], 61);
  for (int f = 91; f < 100; ++f) s->Play(f);
  int result = 0;
  Frame(*s, 100, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(s->work[3 * 70 + 2], 30 * 70 - 40);
}

}  // namespace

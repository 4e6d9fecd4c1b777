// Enemy spells 310-327 frame by frame: chosen frames of each play against the
// figures it is built to, with scripted rolls where a play rolls.
#include <memory>

#include "spell_fixture.h"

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

// ---- Spell 318: orbs from the caster and their trails -------------------------------------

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

// ---- Spell 319: rings of needles, one roll a ring -----------------------------------------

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
  EXPECT_EQ(s->work[6 * 659], 4);  // the last ring, set on 158 and drawn three times
  EXPECT_EQ(s->work[6 * 659 + 4], 20 + 32);
  EXPECT_EQ(s->work[6 * 660], 0);
}

// ---- Spell 320: closing discs, then rays, sparks and a flash ------------------------------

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
                          40 * kDeg - 0.028 * 38, 190 * kDeg - 0.03 * 38,  260 * kDeg - 0.02 * 38,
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

}  // namespace

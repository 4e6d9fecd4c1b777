// Spells of characters 37-39 frame by frame: the cure that turns lowered
// stats around on its last frame (shown and unseen), the poisons that grow
// with the caster, the rallies that differ only in tint, the rolls in order and number, the pools' final fill, the
// glints on the screen's middle row, the thrown rings and the sounds on
// their frames.
#include <array>
#include <string>
#include <vector>

#include "enemy_spell_fixture.h"

namespace party_spells37_test {

using spelltest::Call;
using spelltest::DrawsOf;
using spelltest::Only;
using spelltest::SoundSlots;
using spelltest::Taken;
using spelltest::PlayUpTo;
using spelltest::Repeat;

// Party slot 0 casts; the target is slot 1 of the spell's side.
class PartySpell37Test : public EnemySpellTest {
 protected:
  PartySpell37Test() {
    battle.actorSide = 0;
    battle.actorSlot = 0;
    battle.targetSlot = 1;
  }
};

TEST_F(PartySpell37Test, CureTurnsLoweredStatsAroundOnItsLastFrame) {
  using Buffs = std::array<int, kBuffCount>;
  struct Case {
    Buffs before, after;
  };
  const Case cases[] = {
      // attack -30 and evasion +10: +30 and +10; a lowered heat resistance stays.
      {{-30, 0, 0, 0, 0, 10, -20, 0, 0, 0, 0, 0}, {30, 0, 0, 0, 0, 10, -20, 0, 0, 0, 0, 0}},
      {{-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12}, {1, 2, 3, 4, 5, 6, -7, -8, -9, -10, -11, -12}},
      {{5, 0, 7, 0, 0, 0, 3, 0, 0, 0, 0, 9}, {5, 0, 7, 0, 0, 0, 3, 0, 0, 0, 0, 9}},
  };
  for (const Case& c : cases) {
    for (bool shown : {true, false}) {
      SCOPED_TRACE(shown);
      std::copy(c.before.begin(), c.before.end(), battle.partyBuff[1]);
      const auto others = std::to_array(battle.partyBuff[0]);
      auto s = Cast(289);
      PlayUpTo(*s, 30);
      if (!shown) s->ReleaseHandles();
      for (int f = 30; f < 120; ++f) s->Play(f);
      EXPECT_EQ(std::to_array(battle.partyBuff[1]), c.before);  // nothing before the last frame
      EXPECT_EQ(s->Play(120), 1);
      EXPECT_EQ(std::to_array(battle.partyBuff[1]), c.after);
      EXPECT_EQ(std::to_array(battle.partyBuff[0]), others);
    }
  }
}

TEST_F(PartySpell37Test, PoisonGrowsWithTheCastersLevelWhenTheSpellIsMade) {
  struct Case {
    int no, level, poison;
  };
  const Case cases[] = {{287, 1, 72}, {287, 10, 912}, {287, 33, 4620}, {297, 1, 41}, {297, 10, 521}, {297, 33, 2640}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 100 + c.level);
    party.chara[0]->level = c.level;
    auto s = Cast(c.no);
    party.chara[0]->level = 99;
    PlayUpTo(*s, 60);
    EXPECT_EQ(s->poison, c.poison);
  }
}

TEST_F(PartySpell37Test, RalliesDifferOnlyInTheirTint) {
  const int tints[3][3] = {{255, 100, 100}, {255, 100, 255}, {100, 100, 255}};
  std::vector<std::string> first;
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(293 + k);
    auto s = Cast(293 + k);
    PlayUpTo(*s, 40);
    const auto calls = Frame(*s, 40);
    const auto tint = Only(calls, "SetBrightness");
    ASSERT_EQ(tint.size(), 19u);  // each of the eighteen records, then neutral
    EXPECT_EQ(tint[0].args, (std::vector<std::string>{std::to_string(tints[k][0]), std::to_string(tints[k][1]),
                                                       std::to_string(tints[k][2])}));
    EXPECT_EQ(tint.back().args, (std::vector<std::string>{"255", "255", "255"}));
    std::vector<std::string> shape;
    for (const Call& c : calls)
      if (c.op == "DrawImageRotated") shape.push_back(c.args[0] + "," + c.args[1] + "," + c.args[2]);
    if (k == 0) first = shape;
    EXPECT_EQ(shape, first);
  }
}

TEST_F(PartySpell37Test, RollsComeInOrderOnTheirFrames) {
  struct Case {
    int no, frame;
    std::vector<int> maxima;
  };
  const Case cases[] = {
      {286, 30, {}},
      {287, 30, Repeat({360, 10, 4, 1}, 8)},  // eight sprays: heading, speed, spin, then its coin
      {287, 61, {}},
      {288, 70, {}},
      {289, 30, Repeat({80, 20, 2, 4}, 4, Repeat({359, 8, 4}, 5))},  // five swirls, then four sparks
      {289, 80, {}},
      {291, 30, {}},
      {293, 30, {}},
      {296, 90, Repeat({400, 240, 18, 8}, 4)},  // four glints: x, y, size, fade
      {296, 100, {}},
      {297, 30, {480, 20, 24, 2, 6}},         // a comet, then the mote it leaves
      {297, 31, {480, 20, 24, 2, 6, 6}},
      {298, 30, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 1000 + c.frame);
    EXPECT_EQ(RollsOn(c.no, c.frame), c.maxima);
  }
}

TEST_F(PartySpell37Test, PoolsFillAsFarAsTheirStartsReach) {
  struct Case {
    int no, base, words, count, taken;
  };
  const Case cases[] = {
      {287, 200, 6, 500, 248}, {288, 0, 6, 500, 378}, {289, 0, 6, 500, 250}, {289, 6000, 6, 300, 200},
      {296, 500, 5, 20, 14},   {296, 0, 5, 50, 40},   {297, 0, 6, 90, 90},   {298, 0, 6, 500, 372},
      {298, 5000, 5, 500, 196},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 10000 + c.base);
    auto s = Cast(c.no);
    for (int f = 0;; ++f)
      if (s->Play(f) == 1) break;
    EXPECT_EQ(Taken(*s, c.base, c.words, c.count), c.taken);
  }
}

TEST_F(PartySpell37Test, GlintsStandOnTheMiddleRowWhateverTheEnemysHeight) {
  auto s = Cast(286);
  PlayUpTo(*s, 40);
  const auto glints = DrawsOf(Frame(*s, 40), s->image[2]);
  // The target enemy stands at (260, 200).
  const int xs[] = {260, 320, 280, 360, 220, 190};
  const double scales[] = {5.0, 1.0, 1.0, 1.5, 3.0, 1.0};
  ASSERT_EQ(glints.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    spelltest::ExpectRotated(glints[i], xs[i], 240, scales[i], 0.0, s->image[2]);
  }
}

TEST_F(PartySpell37Test, RingsAreThrownAlongTwentyDegreeSteps) {
  auto s = Cast(288);
  PlayUpTo(*s, 71);
  struct Case {
    int record, x, y, degrees;
  };
  // Each moved once along its heading at speed 5: trunc(5 cos), trunc(5 sin).
  const Case cases[] = {{0, 325, 240, 0}, {4, 320, 244, 80}, {9, 316, 240, 180}, {17, 324, 239, 340}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    const int* r = s->work + 6 * c.record;
    EXPECT_EQ(r[0], 2);
    EXPECT_EQ(r[1], c.x);
    EXPECT_EQ(r[2], c.y);
    EXPECT_EQ(r[3], c.degrees);
    EXPECT_EQ(r[4], 6);
    EXPECT_EQ(r[5], 64);
  }
  EXPECT_EQ(s->work[6 * 18], 0);
}

TEST_F(PartySpell37Test, SoundsStartOnTheirFrames) {
  struct Case {
    int no, frame;
    std::vector<int> slots;
  };
  const Case cases[] = {
      {286, 30, {0, 1, 2, 3}}, {287, 30, {0, 1, 2}}, {287, 40, {0}},    {287, 45, {}},
      {287, 50, {0}},          {288, 30, {0, 1}},    {288, 70, {2, 3, 4}}, {288, 71, {}},
      {288, 72, {3, 4}},       {288, 110, {3, 4}},   {288, 112, {}},    {289, 30, {0, 1, 2}},
      {291, 30, {0, 1, 2, 3}}, {292, 30, {0, 1, 2, 3}}, {293, 30, {0, 1, 2, 3}}, {296, 30, {0, 1, 2, 3, 4}},
      {296, 35, {0, 1, 2, 3, 4}}, {296, 60, {0, 1, 2, 3, 4}}, {296, 61, {}}, {296, 90, {5, 6}},
      {297, 30, {0, 1, 3, 2}}, {297, 33, {2}},      {297, 117, {2}},   {297, 120, {}},
      {298, 30, {0, 1, 2, 6, 3, 4, 5}}, {298, 32, {3, 4, 5}}, {298, 37, {1, 2}}, {298, 92, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 1000 + c.frame);
    auto s = Cast(c.no);
    PlayUpTo(*s, c.frame);
    EXPECT_EQ(SoundSlots(*s, Frame(*s, c.frame)), c.slots);
  }
}

}  // namespace party_spells37_test

namespace party_spells37_test {

TEST_F(PartySpell37Test, RaysFanOutSymmetricallyAboutStraightDown) {
  auto s = Cast(298);
  PlayUpTo(*s, 41);
  // Frame 30 sends one ray, 35 three, 40 five.
  const int degrees[] = {90, 90, 105, 75, 90, 105, 75, 120, 60};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(s->work[5000 + 5 * k + 3], degrees[k]) << k;
  EXPECT_EQ(s->work[5000 + 5 * 9], 0);
}

TEST_F(PartySpell37Test, BeamPairsCloseInOnTheEnemyAndGrow) {
  auto s = Cast(296);
  PlayUpTo(*s, 36);
  // Enemy 1 stands at x 260; frame 30 (30 / 5 even) from the top, moved six times;
  // frame 35 from below, moved once.
  struct Case {
    int record, x, y, dy, size;
  };
  const Case cases[] = {{0, 416, 288, 48, 100}, {1, 104, 288, 48, 100}, {2, 396, 432, -48, 150}, {3, 124, 432, -48, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    const int* r = s->work + 500 + 5 * c.record;
    EXPECT_EQ(r[1], c.x);
    EXPECT_EQ(r[2], c.y);
    EXPECT_EQ(r[3], c.dy);
    EXPECT_EQ(r[4], c.size);
  }
}

}  // namespace party_spells37_test

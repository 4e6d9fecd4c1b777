// Spells of character 28 frame by frame: the cure that settles a member's
// stat modifiers on its last frame (shown and unseen), the boulder's flight,
// the rolls in order, the black hole's pool and blends, and the self spell
// centred on its caster.
#include <array>
#include <vector>

#include "party_cast_fixture.h"

namespace party_spells28_test {

using kit::test::ScriptRandom;
using spelltest::BlendParams;
using spelltest::DrawsOf;
using spelltest::PlayUpTo;
using spelltest::Repeat;
using spelltest::Taken;

// Party slot 0 casts; the target is slot 1 of the spell's side.
class PartySpell28Test : public PartyCastTest {};

TEST_F(PartySpell28Test, CureSetsTheSixStatModifiersToZeroOnItsLastFrame) {
  using Buffs = std::array<int, kBuffCount>;
  struct Case {
    Buffs before, after;
  };
  const Case cases[] = {
      {{-30, 0, 0, 0, 0, 10, -20, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, -20, 0, 0, 0, 0, 0}},
      {{-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12}, {0, 0, 0, 0, 0, 0, -7, -8, -9, -10, -11, -12}},
      {{50, 100, 7, -50, 1, 0, 3, 0, 0, 0, 0, 9}, {0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 9}},
  };
  for (const Case& c : cases) {
    for (bool shown : {true, false}) {
      SCOPED_TRACE(shown);
      std::copy(c.before.begin(), c.before.end(), battle.partyBuff[1]);
      battle.partyAilment[1][AilmentPoison] = 300;
      const auto others = std::to_array(battle.partyBuff[0]);
      auto s = Cast(243);
      PlayUpTo(*s, 30);
      if (!shown) s->ReleaseHandles();
      for (int f = 30; f < 120; ++f) s->Play(f);
      EXPECT_EQ(std::to_array(battle.partyBuff[1]), c.before);  // nothing before the last frame
      EXPECT_EQ(s->Play(120), 1);
      EXPECT_EQ(std::to_array(battle.partyBuff[1]), c.after);
      EXPECT_EQ(std::to_array(battle.partyBuff[0]), others);
      EXPECT_EQ(battle.partyAilment[1][AilmentPoison], 300);  // the status stage clears it, not the play
    }
  }
}

TEST_F(PartySpell28Test, TheBoulderRisesAndFallsBackOntoTheEnemy) {
  // The target enemy stands at (260, 200): the boulder starts 80 above it.
  struct Case {
    int no, boulder, frame, y;
  };
  const Case cases[] = {{241, 5, 30, 120}, {241, 5, 49, 20}, {241, 5, 70, 120}, {241, 5, 79, 230},
                        {245, 14, 40, 120}, {245, 14, 59, 20}, {245, 14, 80, 120}, {245, 14, 89, 230}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 1000 + c.frame);
    auto s = Cast(c.no);
    PlayUpTo(*s, c.frame);
    const auto draws = DrawsOf(Frame(*s, c.frame), s->image[c.boulder]);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].Int(0), 260);
    EXPECT_EQ(draws[0].Int(1), c.y);
    const int age = c.frame - (c.no == 241 ? 30 : 40);
    EXPECT_NEAR(draws[0].Real(2), 2 - 0.02 * age, 1e-9);
    EXPECT_EQ(DrawsOf(Frame(*s, c.frame + 1), s->image[c.boulder]).size(), c.y == 230 ? 0u : 1u);
  }
}

TEST_F(PartySpell28Test, RollsComeInOrderOnTheirFrames) {
  struct Case {
    int no, frame;
    std::vector<int> maxima;
  };
  // The impact: sixty sparks (two steps, growth, fade), then thirty pieces
  // of debris (age, speed and its coin, rise, cell, size).
  const std::vector<int> impact = Repeat({7, 16, 1, 16, 5, 15}, 30, Repeat({24, 24, 3, 20}, 60));
  const Case cases[] = {
      {241, 30, {}},
      {241, 80, impact},
      {241, 81, {}},
      {242, 30, Repeat({840, 580}, 12)},
      {242, 91, {}},
      {243, 30, Repeat({80, 20, 2, 4}, 4, Repeat({359, 8, 4}, 5))},  // five swirls, then four puffs
      {243, 80, {}},
      {244, 30, {10, 30, 60, 30, 4, 20, 4}},
      {244, 80, {}},
      // A swirl flash, a puff, then twenty orbiting pieces (angle, radius, spin, cell).
      {245, 30, Repeat({359, 50, 16, 5}, 20, {359, 16, 15, 5, 4, 359})},
      {245, 31, {}},
      {245, 90, [&] {
         std::vector<int> v = {359, 16, 15, 5, 4, 359};
         v.insert(v.end(), impact.begin(), impact.end());
         return v;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 1000 + c.frame);
    EXPECT_EQ(RollsOn(c.no, c.frame), c.maxima);
  }
}

TEST_F(PartySpell28Test, TheBlackHolesPoolFillsDuringFrame71) {
  auto s = Cast(242);
  PlayUpTo(*s, 71);
  EXPECT_EQ(Taken(*s, 0, 6, 500), 41 * 12);
  s->Play(71);
  EXPECT_EQ(Taken(*s, 0, 6, 500), 500);
  EXPECT_EQ(s->work[500 * 6], 0);  // nothing past the pool
  // A particle aims at the centre: scripted at (0, 0) on the screen it heads
  // down-right at 36 degrees, trunc(cos 36 x 1600) and trunc(sin 36 x 1200)
  // hundredths a frame, and has made its first step by the end of frame 30.
  auto t = Cast(242);
  PlayUpTo(*t, 30);
  ScriptRandom({100, 50});
  t->Play(30);
  EXPECT_EQ(t->work[5], 36);
  EXPECT_EQ(t->work[3], 1294);
  EXPECT_EQ(t->work[4], 705);
  EXPECT_EQ(t->work[1], 1294);
  EXPECT_EQ(t->work[2], 705);
}

TEST_F(PartySpell28Test, TheHoleDarkensByTheClampedSubtractiveLaw) {
  struct Case {
    int frame;
    std::vector<int> sub;
  };
  const Case cases[] = {{29, {}}, {30, {0}}, {60, {300}}, {89, {590}}, {90, {255}}, {110, {15}}, {120, {-105}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    auto s = Cast(242);
    PlayUpTo(*s, c.frame);
    EXPECT_EQ(BlendParams(Frame(*s, c.frame), 3), c.sub);
  }
}

TEST_F(PartySpell28Test, SelfBuffCentresOnItsCastersSlot) {
  Put(2, 5);
  battle.actorSlot = 2;
  battle.targetSlot = 2;
  auto s = Cast(244);
  PlayUpTo(*s, 34);
  const auto rings = DrawsOf(Frame(*s, 34), s->image[0]);
  ASSERT_EQ(rings.size(), 2u);  // rings 0 and 1
  for (const auto& r : rings) {
    EXPECT_EQ(r.Int(0), 470);
    EXPECT_EQ(r.Int(1), 406);
  }
  EXPECT_NEAR(rings[0].Real(2), 0.5 + 0.1 * 4, 1e-9);
  EXPECT_NEAR(rings[1].Real(2), 0.5, 1e-9);
}

TEST_F(PartySpell28Test, SoundsStartOnTheirFrames) {
  struct Case {
    int no, frame;
    std::vector<int> slots;
  };
  const Case cases[] = {{241, 30, {0, 1}}, {241, 80, {2, 3}}, {242, 30, {0, 1, 2}}, {243, 30, {0, 1, 2}},
                        {244, 30, {0, 1, 2}}, {245, 30, {0, 1, 2}}, {245, 35, {2}}, {245, 85, {2}},
                        {245, 90, {3, 4}}, {245, 95, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 1000 + c.frame);
    EXPECT_EQ(SoundsOn(c.no, c.frame), c.slots);
  }
}

TEST_F(PartySpell28Test, EveryUsedSlotOfCharacters28To36CastsItsOwnSpellAtTheCostItShows) {
  for (int k = 28; k <= 36; ++k) {
    const CChara& c = *party.chara[k];
    int used = 0;
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(testing::Message() << "character " << k << " slot " << i);
      if (c.spellNo[i] == -1) continue;
      ++used;
      EXPECT_EQ(c.spellNo[i], 5 * k + 101 + i);
      auto s = Cast(c.spellNo[i]);
      ASSERT_NE(s, nullptr);
      // The great burst costs whatever SP its caster has.
      if (c.spellNo[i] != 284) {
        EXPECT_EQ(s->spCost, c.spellSp[i]);
      }
    }
    EXPECT_GE(used, 3) << k;
  }
  for (int unused : {250, 264, 265, 274, 275, 280, 285}) EXPECT_EQ(Make(unused), nullptr) << unused;
}

}  // namespace party_spells28_test

// Spells of character 30: the summons whose words follow characters 5 and 20
// in the formation, the call that readies the other front members on its
// last frame (shown and unseen), rolls in order, the pools' final fill and
// the sounds before frame 30.
#include <array>
#include <vector>

#include "party_cast_fixture.h"

namespace party_spells30_test {

using spelltest::PlayUpTo;
using spelltest::Repeat;

class PartySpell30Test : public PartyCastTest {};

TEST_F(PartySpell30Test, TheSummonsGrowsWithCharacters5And20InTheFormation) {
  constexpr int kNone = -1;
  struct Case {
    int slot5, slot20;  // formation slots, kNone for absent
    int magicRate, multiplier;
  };
  const Case cases[] = {
      {kNone, kNone, 150, 150}, {2, kNone, 250, 150}, {7, kNone, 200, 150}, {kNone, 3, 150, 250},
      {kNone, 11, 150, 200},    {2, 3, 300, 300},     {1, 6, 250, 200},     {7, 2, 200, 250},
      {4, 5, 200, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot5 << "/" << c.slot20);
    for (int& f : party.formation) f = kEmptySlot;
    Put(0, 30);
    if (c.slot5 != kNone) Put(c.slot5, 5);
    if (c.slot20 != kNone) Put(c.slot20, 20);
    auto s = Cast(253);
    EXPECT_EQ(s->magicRate, c.magicRate);
    EXPECT_EQ(s->multiplier, c.multiplier);
    EXPECT_EQ(s->spCost, 100);
  }
  // A later slot counts over an earlier one: in front and in reserve is in reserve.
  Put(1, 5);
  Put(9, 5);
  EXPECT_EQ(Cast(253)->magicRate, 200);
  // Read once, when the spell is made.
  auto s = Cast(253);
  EXPECT_EQ(s->multiplier, 200);  // character 20 still in reserve slot 5
  Put(2, 20);
  PlayUpTo(*s, 121);
  EXPECT_EQ(s->multiplier, 200);
}

TEST_F(PartySpell30Test, TheCallReadiesTheOtherFrontMembersOnItsLastFrame) {
  using Gauges = std::array<int, 12>;
  struct Case {
    int actor;
    std::array<int, 4> front;  // characters, kEmptySlot for none
    Gauges after;
  };
  const Gauges before = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
  const Case cases[] = {
      {0, {30, 27, 2, kEmptySlot}, {100, 12000, 10000, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200}},
      {2, {1, 3, 30, 27}, {10000, 10000, 300, 12000, 500, 600, 700, 800, 900, 1000, 1100, 1200}},
      {1, {30, 27, kEmptySlot, kEmptySlot}, {10000, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200}},
  };
  for (const Case& c : cases) {
    for (bool shown : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.actor << (shown ? " shown" : " unseen"));
      for (int slot = 0; slot < 4; ++slot) {
        if (c.front[slot] == kEmptySlot) {
          party.formation[slot] = kEmptySlot;
        } else {
          Put(slot, c.front[slot]);
        }
      }
      Put(5, 27);  // a reserve member keeps its gauge
      battle.actorSlot = battle.targetSlot = c.actor;
      std::copy(before.begin(), before.end(), battle.partyGauge);
      auto s = Cast(254);
      PlayUpTo(*s, 30);
      if (!shown) s->ReleaseHandles();
      for (int f = 30; f < 100; ++f) s->Play(f);
      EXPECT_EQ(std::to_array(battle.partyGauge), before);
      EXPECT_EQ(s->Play(100), 1);
      EXPECT_EQ(std::to_array(battle.partyGauge), c.after);
    }
  }
}

TEST_F(PartySpell30Test, RollsComeInOrderOnTheirFrames) {
  struct Case {
    int no, frame;
    std::vector<int> maxima;
  };
  const Case cases[] = {
      {251, 30, {40, 40}},  // the first beam's step drops two sparks
      {252, 30, {160, 160, 100}},
      {252, 48, {}},                                  // the three fliers are all out
      {253, 30, {100, 1, 100, 1, 359}},               // a strike: dx and its coin, dy and its coin, angle
      {253, 51, {20, 15, 359}},                       // a halo
      {253, 60, {20, 15, 359, 100, 1, 100, 1, 359}},  // a halo, then a strike
      {254, 30, Repeat({360, 16, 10, 1}, 8)},
      {254, 61, {}},
      {255, 30, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 1000 + c.frame);
    EXPECT_EQ(RollsOn(c.no, c.frame), c.maxima);
  }
}

TEST_F(PartySpell30Test, PoolsFillAsFarAsTheirStartsReach) {
  struct Case {
    int no, base, words, count, taken;
  };
  const Case cases[] = {
      {251, 0, 5, 10, 4},     // four beams
      {251, 150, 5, 100, 74},  // two sparks for each of 11 + 9 + 9 + 8 steps
      {252, 0, 4, 3, 3},
      {253, 0, 6, 100, 14},
      {253, 1200, 4, 10, 6},
      {254, 200, 6, 500, 248},
  };
  const int last[] = {100, 160, 120, 100};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 10000 + c.base);
    EXPECT_EQ(TakenAfter(c.no, last[c.no - 251] + 1, c.base, c.words, c.count), c.taken);
  }
}

TEST_F(PartySpell30Test, SoundsStartOnTheirFrames) {
  struct Case {
    int no, frame;
    std::vector<int> slots;
  };
  const Case cases[] = {{251, 30, {0, 1}}, {251, 60, {2, 3}}, {252, 126, {0, 1, 2, 3}}, {252, 132, {}},
                        {253, 30, {0, 1}}, {253, 51, {2}},    {253, 60, {1, 2}},       {253, 90, {2, 3}},
                        {254, 20, {1}},    {254, 25, {0}},    {254, 30, {2}},          {254, 40, {3}},
                        {255, 30, {0}},    {255, 40, {0, 1}}, {255, 70, {0, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 1000 + c.frame);
    EXPECT_EQ(SoundsOn(c.no, c.frame), c.slots);
  }
}

}  // namespace party_spells30_test

// Spells of characters 35 and 36: the front line healed and its lowered
// stats eased on the last frame (shown and unseen), the burst paid with all
// the caster's SP, the bolts and streaks on their records, rolls in order,
// pools' final fill and sounds on their frames.
#include <array>
#include <vector>

#include "party_cast_fixture.h"

namespace party_spells35_test {

using spelltest::DrawsOf;
using spelltest::PlayUpTo;
using spelltest::Repeat;

// Where a test loops over shown and unseen, PlayThrough stops before the last frame. The test can
// then check that nothing has changed yet, and play that frame itself to see it return 1 and take
// effect.
class PartySpell35Test : public PartyCastTest {};

// The gain is maxHp / 10 in whole numbers, capped at maxHp: 10 + 95 / 10 gives 19, 95 of 95 stays,
// and a maximum of 9 gains nothing. Character 9 would reach 100 if the reserve were healed too.
TEST_F(PartySpell35Test, TheCircleHealsTheFrontLineByATenthOnItsLastFrame) {
  struct Case {
    int chara, hp, maxHp, after;
  };
  // Characters 0, 1 and 3 stand in front slots 0, 1 and 3; slot 2 is empty
  // and character 9 waits in reserve slot 5.
  const Case cases[] = {{0, 10, 95, 19}, {1, 95, 95, 95}, {3, 1, 9, 1}, {9, 90, 100, 90}};
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    party.formation[2] = kEmptySlot;
    Put(5, 9);
    // HP is set again on each pass, since the shown pass has already healed these characters.
    for (const Case& c : cases) {
      party.chara[c.chara]->maxHp = c.maxHp;
      party.chara[c.chara]->hp = c.hp;
    }
    auto s = Cast(282);
    PlayThrough(*s, 150, shown);
    EXPECT_EQ(party.chara[0]->hp, 10);
    EXPECT_EQ(s->Play(150), 1);
    for (const Case& c : cases) EXPECT_EQ(party.chara[c.chara]->hp, c.after) << c.chara;
  }
}

TEST_F(PartySpell35Test, TheBlossomsHalveTheFrontLinesLoweredStatsOnItsLastFrame) {
  using Buffs = std::array<int, kBuffCount>;
  // Only the first six stats are eased, and only when negative, so 30 stays and so do -40, -3 and
  // -9 further on. Halving drops the fraction towards zero: -7 becomes -3 and -1 becomes 0, where
  // rounding down would give -4 and -1.
  const Buffs before = {-50, -7, -1, 0, 30, -20, -40, -3, 0, 0, 0, -9};
  const Buffs after = {-25, -3, 0, 0, 30, -10, -40, -3, 0, 0, 0, -9};
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    // Slot 3 keeps its lowered stats although it is a front slot, because nobody stands there. The
    // gauge halving of spell 262 differs: it reaches empty front slots as well.
    party.formation[3] = kEmptySlot;
    for (int slot : {0, 3, 6}) std::copy(before.begin(), before.end(), battle.partyBuff[slot]);
    auto s = Cast(283);
    PlayThrough(*s, 120, shown);
    EXPECT_EQ(std::to_array(battle.partyBuff[0]), before);
    EXPECT_EQ(s->Play(120), 1);
    EXPECT_EQ(std::to_array(battle.partyBuff[0]), after);
    EXPECT_EQ(std::to_array(battle.partyBuff[3]), before);  // empty front slot
    EXPECT_EQ(std::to_array(battle.partyBuff[6]), before);  // reserve
  }
}

TEST_F(PartySpell35Test, TheGreatBurstCostsAllTheCastersSp) {
  struct Case {
    int sp, multiplier;
  };
  // The values fit 100 + (sp - 160) / 10, capped at 200. Division drops the fraction towards zero,
  // so 155 gives -5 / 10 = 0 and still 100, whereas 84 + sp / 10 would give 99. At 1159 the result
  // is 199, and one more SP reaches the cap.
  const Case cases[] = {{0, 84}, {155, 100}, {160, 100}, {250, 109}, {1159, 199}, {1160, 200}, {5000, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sp);
    party.chara[party.formation[0]]->sp = c.sp;
    auto s = Cast(284);
    EXPECT_EQ(s->spCost, c.sp);
    EXPECT_EQ(s->multiplier, c.multiplier);
  }
}

TEST_F(PartySpell35Test, BoltPairsMoveApartOverTheTarget) {
  auto s = Cast(276);
  PlayUpTo(*s, 30);
  auto bolts = DrawsOf(Frame(*s, 30), s->image[0]);
  ASSERT_EQ(bolts.size(), 2u);
  EXPECT_EQ(bolts[0].Int(0), 260);
  EXPECT_EQ(bolts[1].Int(0), 260);
  EXPECT_NEAR(bolts[0].Real(2), 2.0, 1e-9);
  // Frame has already played frame 30, so the loop goes on from 31.
  for (int f = 31; f < 40; ++f) s->Play(f);
  bolts = DrawsOf(Frame(*s, 40), s->image[0]);
  ASSERT_EQ(bolts.size(), 6u);
  // Six draws are three pairs, in record order, so 4 and 5 are the newest. They stand 40 to either
  // side of the target's x of 260, still at the top, while the first pair has fallen 60 a frame.
  EXPECT_EQ(bolts[4].Int(0), 300);
  EXPECT_EQ(bolts[5].Int(0), 220);
  EXPECT_EQ(bolts[4].Int(1), 0);
  EXPECT_EQ(bolts[0].Int(1), 600);  // the first pair, ten frames down
}

TEST_F(PartySpell35Test, RollsComeInOrderOnTheirFrames) {
  struct Case {
    int no, frame;
    std::vector<int> maxima;
  };
  // The prefix given to Repeat comes first: on frame 30 spell 283 rolls 400 and 360 once for the
  // blossom, then thirty groups of three, 92 rolls in all.
  const Case cases[] = {
      {276, 30, {}},
      {277, 30, Repeat({8, 3}, 8)},
      {278, 30, {359}},
      {279, 51, {200, 80, 50, 10, 359, 5, 4}},
      {281, 30, {80, 80, 4, 4}},
      {281, 48, {}},
      {281, 49, Repeat({12, 12, 5}, 40)},  // the first seed bursts
      {282, 60, Repeat({24, 2}, 5, Repeat({359, 10, 8, 5}, 5))},
      {283, 30, Repeat({12, 12, 5}, 30, {400, 360})},  // a blossom, opening on its first frame
      {283, 31, {}},
      {284, 30, {6, 359}},
      {284, 70, {359, 4, 1, 2}},  // a streak: angle, spin and its coin, picture
      {284, 72, {6, 359, 359, 4, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 1000 + c.frame);
    EXPECT_EQ(RollsOn(c.no, c.frame), c.maxima);
  }
}

TEST_F(PartySpell35Test, PoolsFillAsFarAsTheirStartsReach) {
  struct Case {
    int no, last, base, words, count, taken;
  };
  // Pools can lie back to back: 500 records of 7 words end at word 3500, where the second pool of
  // spell 282 begins. In spell 283 the 510 taken are the 17 blossoms times 30 records each.
  const Case cases[] = {
      {276, 90, 0, 5, 50, 22},      {277, 136, 5000, 6, 500, 144}, {278, 90, 0, 7, 500, 164},
      {279, 150, 0, 10, 50, 24},    {281, 110, 60, 6, 300, 120},   {282, 150, 0, 7, 500, 250},
      {282, 150, 3500, 7, 500, 250}, {283, 120, 0, 3, 20, 17},     {283, 120, 60, 6, 600, 510},
      {284, 160, 0, 3, 200, 44},    {284, 160, 1000, 4, 80, 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 10000 + c.base);
    EXPECT_EQ(TakenAfter(c.no, c.last + 1, c.base, c.words, c.count), c.taken);
  }
}

TEST_F(PartySpell35Test, SoundsStartOnTheirFrames) {
  struct Case {
    int no, frame;
    std::vector<int> slots;
  };
  // Slots are compared in the order they start, not sorted, so spell 281 on frame 45 must start 2
  // before 0 and 1.
  const Case cases[] = {{276, 80, {0, 1, 2, 3, 4}}, {277, 30, {0, 1, 2, 3}}, {278, 30, {0, 1, 2, 3}},
                        {279, 50, {2, 3, 4, 5}},    {281, 45, {2, 0, 1}},    {281, 75, {2}},
                        {282, 60, {2, 3, 4}},       {283, 30, {0, 1, 2, 3, 4, 5, 6}}, {283, 33, {0, 1, 2, 3, 4, 5}},
                        {284, 20, {0}},             {284, 70, {4, 5}},       {284, 75, {3}},
                        {284, 150, {3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 1000 + c.frame);
    EXPECT_EQ(SoundsOn(c.no, c.frame), c.slots);
  }
}

}  // namespace party_spells35_test

// Spells of characters 33 and 34: the caster's guard traded for magic on the
// last frame (shown and unseen), the sweep before frame 30, meteors that free
// their records, rolls in order, pools' final fill and sounds on their frames.
#include <array>
#include <vector>

#include "party_cast_fixture.h"

namespace party_spells33_test {

using kit::test::ScriptRandom;
using spelltest::DrawsOf;
using spelltest::PlayUpTo;
using spelltest::Repeat;

// PlayUpTo stops short of the frame it is given, so that frame is still to be played, by Play when
// the state matters or by Frame when its draw calls do. Playing it twice would move the work words
// on once too often.
class PartySpell33Test : public PartyCastTest {};

// Magic gains 35 and stops at 100; defense and spirit lose 20 each and stop at -50. From 80, -40
// and -35 the sums 115, -60 and -55 come out as 100, -50 and -50, while -50 + 35 stays in range at
// -15.
TEST_F(PartySpell33Test, TheCasterTradesGuardForMagicOnTheLastFrame) {
  struct Case {
    int magic, defense, spirit;
    int magicAfter, defenseAfter, spiritAfter;
  };
  const Case cases[] = {
      {0, 0, 0, 35, -20, -20}, {80, -40, -35, 100, -50, -50}, {-50, 100, 20, -15, 80, 0}, {100, -50, -50, 100, -50, -50}};
  for (const Case& c : cases) {
    for (bool shown : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.magic << "/" << c.defense << (shown ? " shown" : " unseen"));
      battle.actorSlot = 2;
      // This points into the live battle table, so the checks after frame 140 see what the spell
      // wrote. The neighbouring slot is copied by value before the cast, which is what lets the
      // last check notice a write to the wrong slot.
      int* buffs = battle.partyBuff[2];
      buffs[BuffMagic] = c.magic;
      buffs[BuffDefense] = c.defense;
      buffs[BuffSpirit] = c.spirit;
      buffs[BuffAttack] = 5;
      const auto other = std::to_array(battle.partyBuff[1]);
      auto s = Cast(272);
      PlayUpTo(*s, 30);
      // Releasing the handles on frame 30 makes the rest of the spell unseen. The trade must still
      // happen on frame 140, because it belongs to the battle and not to the pictures.
      if (!shown) s->ReleaseHandles();
      for (int f = 30; f < 140; ++f) s->Play(f);
      EXPECT_EQ(buffs[BuffMagic], c.magic);
      EXPECT_EQ(s->Play(140), 1);
      EXPECT_EQ(buffs[BuffMagic], c.magicAfter);
      EXPECT_EQ(buffs[BuffDefense], c.defenseAfter);
      EXPECT_EQ(buffs[BuffSpirit], c.spiritAfter);
      EXPECT_EQ(buffs[BuffAttack], 5);
      EXPECT_EQ(std::to_array(battle.partyBuff[1]), other);
    }
  }
}

TEST_F(PartySpell33Test, TheSweepCrossesTheScreenBeforeFrame30) {
  struct Case {
    int frame;
    int leftX;  // the picture crossing leftwards, at y 200
  };
  // The leftward picture stands at 640 - 10 * frame: 350 on frame 29, 50 on frame 59. The
  // rightward one mirrors it at 10 * frame. The sweep runs on past frame 30 and is gone on frame
  // 60.
  const Case cases[] = {{0, 640}, {10, 540}, {29, 350}, {59, 50}};
  for (int no : {271, 272, 273}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(no * 1000 + c.frame);
      auto s = Cast(no);
      PlayUpTo(*s, c.frame);
      const auto calls = Frame(*s, c.frame);
      const auto left = DrawsOf(calls, s->image[0]);
      ASSERT_EQ(left.size(), 1u);
      EXPECT_EQ(left[0].Int(0), c.leftX);
      EXPECT_EQ(left[0].Int(1), 200);
      const auto right = DrawsOf(calls, s->image[1]);
      ASSERT_EQ(right.size(), 2u);
      EXPECT_EQ(right[0].Int(0), 10 * c.frame);
      EXPECT_EQ(right[1].Int(1), 280);
    }
    auto s = Cast(no);
    PlayUpTo(*s, 60);
    EXPECT_TRUE(DrawsOf(Frame(*s, 60), s->image[0]).empty());
  }
}

TEST_F(PartySpell33Test, AMeteorFreesItsRecordWhenItHasShrunkAway) {
  ScriptRandom({});  // every meteor 120 % and shrinking 3 a frame: forty frames
  auto s = Cast(271);
  PlayUpTo(*s, 71);
  // The first word counts up while the record is in use and is 0 when it is free. A new meteor
  // shows 2 after its first frame, so one begun on frame 32 reaches 40 after frame 70 and is freed
  // on 71.
  EXPECT_EQ(s->work[0], 40);
  s->Play(71);
  EXPECT_EQ(s->work[0], 0);
  s->Play(72);
  EXPECT_EQ(s->work[0], 2);  // the next meteor takes the freed record and is drawn
  // With six words a record this is the first word of record 10. It is still 0, so the new meteor
  // reused record 0 and did not open an eleventh.
  EXPECT_EQ(s->work[6 * 10], 0);
}

TEST_F(PartySpell33Test, TheCastersSquaresStandUnderItsSlot) {
  Put(3, 7);
  battle.actorSlot = battle.targetSlot = 3;
  auto s = Cast(270);
  PlayUpTo(*s, 40);
  const auto calls = Frame(*s, 40);
  const auto glow = DrawsOf(calls, s->image[1]);
  ASSERT_EQ(glow.size(), 1u);
  EXPECT_EQ(glow[0].Int(0), 584);
  EXPECT_EQ(glow[0].Int(1), 406);
  const auto quads = spelltest::Only(calls, "DrawImageQuad");
  ASSERT_EQ(quads.size(), 2u);
  for (const auto& q : quads) {
    // The even arguments are the four corners' x values, and their mean is the square's centre
    // however it is turned. Whole-number corners and division can shift it slightly, hence the
    // tolerance of 1.
    const int cx = (q.Int(0) + q.Int(2) + q.Int(4) + q.Int(6)) / 4;
    EXPECT_NEAR(cx, 584, 1);
  }
}

TEST_F(PartySpell33Test, RollsComeInOrderOnTheirFrames) {
  struct Case {
    int no, frame;
    std::vector<int> maxima;
  };
  const std::vector<int> orb = {440, 320, 5, 359, 1};
  // Repeat puts its third argument first. Spell 268 on frame 106 therefore expects five orbs of 5
  // rolls and then thirty groups of 11, 355 rolls in all; the same rolls in another order fail.
  const Case cases[] = {
      {266, 39, {359}},
      {266, 40, {}},
      {267, 35, {359}},
      {268, 30, Repeat(orb, 3)},
      {268, 66, orb},
      {268, 106, Repeat(orb, 5, Repeat({100, 100, 24, 24, 359, 12, 30, 4, 50, 10, 3}, 30))},
      {269, 30, {160, 160, 100}},
      {270, 30, Repeat({359, 8, 8}, 2)},
      {271, 32, {640, 150}},
      {272, 30, {4, 1, 4, 1, 60, 8, 1, 8, 1, 60, 8, 1, 8, 1, 60}},  // a spark, then two puffs of smoke
      {272, 31, {8, 1, 8, 1, 60, 8, 1, 8, 1, 60}},
      {273, 30, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 1000 + c.frame);
    EXPECT_EQ(RollsOn(c.no, c.frame), c.maxima);
  }
}

TEST_F(PartySpell33Test, PoolsFillAsFarAsTheirStartsReach) {
  struct Case {
    int no, last, base, words, count, taken;
  };
  // The count is taken after the last frame has played, hence last + 1 below. The 30 records at
  // word 1200 of spell 268 match the thirty groups rolled on its frame 106.
  const Case cases[] = {
      {266, 90, 0, 6, 10, 6},        {267, 120, 0, 6, 30, 14},    {268, 150, 0, 6, 12, 12},
      {268, 150, 1200, 12, 30, 30},  {269, 190, 0, 4, 10, 10},    {270, 120, 0, 6, 500, 100},
      {272, 140, 0, 7, 30, 25},      {272, 140, 350, 7, 250, 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 10000 + c.base);
    EXPECT_EQ(TakenAfter(c.no, c.last + 1, c.base, c.words, c.count), c.taken);
  }
}

TEST_F(PartySpell33Test, SoundsStartOnTheirFrames) {
  struct Case {
    int no, frame;
    std::vector<int> slots;
  };
  // Spells 271 to 273 start the same three sounds on frame 0, along with the sweep they share. An
  // empty list requires the frame to be silent.
  const Case cases[] = {{266, 30, {0}},           {266, 39, {1, 2, 3}},          {267, 30, {5}},
                        {267, 35, {0, 1, 2, 3, 4}}, {268, 30, {0, 1, 3, 4, 5}}, {268, 76, {0, 1, 5}},
                        {268, 106, {0, 1, 2, 5, 6, 7}}, {269, 155, {0, 1, 2, 3, 4}}, {270, 30, {0, 1, 2, 3}},
                        {271, 0, {0, 1, 2}},      {271, 88, {3, 4, 5, 6}},       {271, 90, {}},
                        {272, 0, {0, 1, 2}},      {272, 78, {3, 4, 5, 6, 7, 8}}, {273, 0, {0, 1, 2}},
                        {273, 30, {3, 4, 5, 6}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 1000 + c.frame);
    EXPECT_EQ(SoundsOn(c.no, c.frame), c.slots);
  }
}

}  // namespace party_spells33_test

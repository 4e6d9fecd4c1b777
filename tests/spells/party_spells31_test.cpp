// Spells of characters 31 and 32: the TP the blessing reads when it is made
// and spends on its last frame, the other front gauges halved (shown and
// unseen), the afterimage trail's turns, rolls in order, pools' final fill
// and sounds on their frames.
#include <array>
#include <vector>

#include "party_cast_fixture.h"

namespace party_spells31_test {

using spelltest::Repeat;

class PartySpell31Test : public PartyCastTest {};

TEST_F(PartySpell31Test, TheBlessingReadsTheCastersTpWhenMadeAndSpendsItOnItsLastFrame) {
  struct Case {
    int tp;
    int statusPhase, buff;
  };
  const Case cases[] = {{0, 0, 0}, {1, 1, 100}, {2, 1, 100}, {10, 1, 100}};
  for (const Case& c : cases) {
    for (bool shown : {true, false}) {
      SCOPED_TRACE(testing::Message() << "tp " << c.tp << (shown ? " shown" : " unseen"));
      CChara& caster = *party.chara[party.formation[0]];
      caster.tp = c.tp;
      auto s = Cast(257);
      caster.tp = c.tp == 0 ? 5 : 0;  // what it holds later does not count
      EXPECT_EQ(s->statusPhase, c.statusPhase);
      for (int k : {BuffAttack, BuffDefense, BuffMagic, BuffSpirit}) EXPECT_EQ(s->buff[k], c.buff);
      EXPECT_EQ(s->buff[BuffAgility], 0);
      caster.tp = 7;
      PlayThrough(*s, 120, shown);
      EXPECT_EQ(caster.tp, 7);
      EXPECT_EQ(s->Play(120), 1);
      EXPECT_EQ(caster.tp, 0);
    }
  }
}

TEST_F(PartySpell31Test, TheRisingSparksHalveTheOtherFrontGaugesOnTheLastFrame) {
  using Gauges = std::array<int, 12>;
  struct Case {
    int actor;
    Gauges before, after;
  };
  const Case cases[] = {
      {0, {100, 9999, 5001, 0, 800, 0, 0, 0, 0, 0, 0, 0}, {100, 4999, 2500, 0, 800, 0, 0, 0, 0, 0, 0, 0}},
      {3, {10000, 3, 12000, 7777, 900, 0, 0, 0, 0, 0, 0, 1}, {5000, 1, 6000, 7777, 900, 0, 0, 0, 0, 0, 0, 1}},
  };
  party.formation[2] = kEmptySlot;  // an empty front slot is halved all the same
  for (const Case& c : cases) {
    for (bool shown : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.actor << (shown ? " shown" : " unseen"));
      battle.actorSlot = battle.targetSlot = c.actor;
      std::copy(c.before.begin(), c.before.end(), battle.partyGauge);
      auto s = Cast(262);
      PlayThrough(*s, 120, shown);
      EXPECT_EQ(std::to_array(battle.partyGauge), c.before);
      EXPECT_EQ(s->Play(120), 1);
      EXPECT_EQ(std::to_array(battle.partyGauge), c.after);
    }
  }
}

TEST_F(PartySpell31Test, TheAfterimagesFollowTheTurnOfTheNewestCopy) {
  auto s = Cast(261);
  struct Case {
    int frame, newest, oldest;
  };
  // The newest copy turns 6, then 5 a frame for ten frames, 4, 3, 2, 1, 0
  // for nineteen, -1 for ten and -2; each older copy holds the angle one
  // frame older.
  const Case cases[] = {{30, 6, -108}, {40, 56, -48}, {80, 156, 128}, {99, 156, 156}, {109, 146, 156}, {110, 144, 156}};
  int f = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    for (; f <= c.frame; ++f) s->Play(f);
    EXPECT_EQ(s->work[0], c.newest);
    EXPECT_EQ(s->work[19], c.oldest);
  }
}

TEST_F(PartySpell31Test, RollsComeInOrderOnTheirFrames) {
  struct Case {
    int no, frame;
    std::vector<int> maxima;
  };
  const Case cases[] = {
      {256, 30, Repeat({24, 24, 2, 20}, 60)},
      {256, 31, {}},
      {257, 30, {5, 4, 359, 32, 32, 8}},  // a puff, then a spark
      {257, 97, {32, 32, 8}},
      {258, 50, Repeat({5, 1, 60, 1, 40, 1, 4, 120, 5}, 100)},  // age, x and y each after a coin, speed after its coin
      {258, 51, {}},
      // A comet, then on its first frame six trail sparks and eighteen streaks.
      {259, 80, Repeat({48, 45, 8}, 18, Repeat({18, 20, 6}, 6, {400}))},
      {259, 82, {}},
      // Six dark streaks: with every roll 0 each starts at age 0 and leaves
      // its record free, and a streak rolled 0 of 7 takes the wide picture
      // without a coin; then a glyph.
      {260, 30, Repeat({10, 180, 200, 8, 10, 4, 7}, 6)},
      {262, 30, {640, 4, 6, 180, 640, 4, 6, 180, 640, 8, 500}},  // two sparks, then a glow
      {262, 31, {640, 4, 6, 180, 640, 4, 6, 180}},
      {263, 70, Repeat({359, 8, 200}, 10)},
      {263, 81, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 1000 + c.frame);
    std::vector<int> want = c.maxima;
    if (c.no == 260) want.insert(want.end(), {640, 120, 1, 120, 1});
    EXPECT_EQ(RollsOn(c.no, c.frame), want);
  }
}

TEST_F(PartySpell31Test, PoolsFillAsFarAsTheirStartsReach) {
  struct Case {
    int no, last, base, words, count, taken;
  };
  const Case cases[] = {
      {256, 76, 0, 7, 60, 60},      {257, 120, 0, 6, 100, 67},    {257, 120, 1000, 6, 100, 71},
      {258, 120, 0, 6, 100, 100},   {259, 150, 0, 4, 14, 14},     {259, 150, 100, 3, 20, 8},
      {259, 150, 200, 7, 250, 48},  {259, 150, 2000, 7, 500, 144}, {260, 150, 0, 7, 14, 14},
      {260, 150, 3600, 6, 100, 31}, {262, 120, 0, 6, 300, 100},   {262, 120, 2000, 4, 100, 20},
      {263, 110, 0, 6, 200, 110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 10000 + c.base);
    EXPECT_EQ(TakenAfter(c.no, c.last + 1, c.base, c.words, c.count), c.taken);
  }
}

TEST_F(PartySpell31Test, SoundsStartOnTheirFrames) {
  struct Case {
    int no, frame;
    std::vector<int> slots;
  };
  const Case cases[] = {{256, 30, {0, 1, 2, 3}}, {257, 30, {0, 2, 3, 4, 5}}, {257, 60, {3, 4}},
                        {258, 50, {3, 4, 5}},    {259, 80, {2, 3, 4}},       {259, 110, {}},
                        {260, 30, {0, 1, 2, 3, 0}}, {260, 32, {3}},          {260, 35, {0}},
                        {260, 50, {3, 0, 5}},    {260, 100, {3, 6}},            {260, 118, {}},
                        {261, 90, {1}},          {262, 30, {0, 2, 3}},       {263, 70, {3, 4, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 1000 + c.frame);
    EXPECT_EQ(SoundsOn(c.no, c.frame), c.slots);
  }
}

}  // namespace party_spells31_test

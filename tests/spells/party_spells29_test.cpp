// Spells of character 29: the gauge cuts of the butterflies on their last
// frame (shown and unseen, by kind of battle), the spears' fixed count, the
// bursts' fixed records and the arms that come to rest.
#include <array>
#include <vector>

#include "party_cast_fixture.h"

namespace party_spells29_test {

using spelltest::DrawsOf;
using spelltest::PlayUpTo;
using spelltest::Taken;

class PartySpell29Test : public PartyCastTest {};

TEST_F(PartySpell29Test, ButterfliesCutEnemyGaugesOnTheirLastFrameByTheKindOfBattle) {
  using Gauges = std::array<int, kEnemySlots>;
  struct Case {
    int no, battleId;
    Gauges before, after;
  };
  const Case cases[] = {
      {246, 0, {9000, 9000, 9000, 9000}, {9000, 6500, 9000, 9000}},  // only the target
      {246, 0, {9000, 2000, 9000, 9000}, {9000, 0, 9000, 9000}},     // never below 0
      {246, 7, {9000, 9000, 9000, 9000}, {9000, 8000, 9000, 9000}},
      {246, 7, {0, 999, 0, 0}, {0, 0, 0, 0}},
      {246, -1, {9000, 9000, 9000, 9000}, {9000, 9000, 9000, 9000}},
      {248, 0, {9000, 2500, 100, 10000}, {6500, 0, 0, 7500}},
      {248, 3, {9000, 2500, 100, 10000}, {8000, 1500, 0, 9000}},
      {248, -2, {9000, 2500, 100, 10000}, {9000, 2500, 100, 10000}},
  };
  const int last[] = {90, 130};
  for (const Case& c : cases) {
    for (bool shown : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.no << " battle " << c.battleId << (shown ? " shown" : " unseen"));
      battle.battleId = c.battleId;
      std::copy(c.before.begin(), c.before.end(), battle.enemyGauge);
      auto s = Cast(c.no);
      const int end = last[c.no == 248];
      PlayUpTo(*s, 30);
      if (!shown) s->ReleaseHandles();
      for (int f = 30; f < end; ++f) s->Play(f);
      EXPECT_EQ(std::to_array(battle.enemyGauge), c.before);
      EXPECT_EQ(s->Play(end), 1);
      EXPECT_EQ(std::to_array(battle.enemyGauge), c.after);
    }
  }
}

TEST_F(PartySpell29Test, TheCutLowersEmptyEnemySlotsToo) {
  battle.enemy[3].reset();
  battle.battleId = 0;
  battle.enemyGauge[3] = 3000;
  auto s = Cast(248);
  PlayUpTo(*s, 131);
  EXPECT_EQ(battle.enemyGauge[3], 500);
}

TEST_F(PartySpell29Test, TheFirstBurstCentresOnTheTargetEnemy) {
  auto s = Cast(246);
  PlayUpTo(*s, 30);
  const auto flash = DrawsOf(Frame(*s, 30), s->image[2]);
  ASSERT_EQ(flash.size(), 2u);
  EXPECT_EQ(flash[0].Int(0), 260);  // enemy slot 1's anchor
  EXPECT_EQ(flash[0].Int(1), 200);
  EXPECT_EQ(Taken(*s, 0, 6, 30), 28);
}

TEST_F(PartySpell29Test, RecordsAndCountsOfTheScreenWideSpells) {
  struct Case {
    int no, base, words, count, taken;
  };
  const Case cases[] = {
      {247, 0, 3, 10, 10},     // one spear every 4 frames from 52 to 88
      {247, 100, 7, 250, 60},  // six embers a spear
      {247, 2000, 7, 500, 180},
      {248, 3000, 6, 60, 56},  // two bursts of 28
      {248, 0, 8, 300, 120},   // six groups of petals
      {249, 0, 5, 32, 32},     // the star burst
      {249, 300, 6, 450, 160},  // four waves of forty wheel records
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no * 10000 + c.base);
    EXPECT_EQ(TakenAfter(c.no, c.no == 247 ? 121 : c.no == 248 ? 131 : 141, c.base, c.words, c.count), c.taken);
  }
}

TEST_F(PartySpell29Test, TheArmsComeToRestAt112Degrees) {
  auto s = Cast(249);
  EXPECT_EQ(s->work[9999], 12);
  EXPECT_EQ(s->work[9998], 10);
  PlayUpTo(*s, 50);
  EXPECT_EQ(s->work[9999], 112);
  EXPECT_EQ(s->work[9998], 0);
  const auto arms = DrawsOf(Frame(*s, 59), s->image[2]);
  ASSERT_EQ(arms.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(arms[i].Real(3), (112 + 45 * i) * spelltest::kDeg, 1e-6);
  EXPECT_TRUE(DrawsOf(Frame(*s, 60), s->image[2]).empty());
}

}  // namespace party_spells29_test

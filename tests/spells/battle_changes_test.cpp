// The changes spells make to the battle on a fixed frame: enemies summoned
// into empty slots and replaced by other kinds, pictures and resistances
// rewritten, gauges, modifiers, SP and TP written.
#include <map>

#include "battle/enemy.h"
#include "spell_fixture.h"
#include "spells/battle_changes.h"

namespace battle_changes_test {

using spelltest::Call;

// An enemy that counts its deletions.
class CountedEnemy : public TestEnemy {
 public:
  using TestEnemy::TestEnemy;
  ~CountedEnemy() override { ++deletions; }
  // Static, so the count outlives the deleted enemies; it also outlives a test, which is why the
  // fixture sets it back to zero.
  static inline int deletions = 0;
};

class BattleChangeTest : public SpellTest {
 protected:
  BattleChangeTest() {
    CountedEnemy::deletions = 0;
    // A value the tests don't write themselves, so a gauge still at 1234 is one that was left
    // alone.
    for (int& g : battle.enemyGauge) g = 1234;
  }
  // Runs before SpellTest's destructor, so the enemies are deleted while what that base set up
  // still stands.
  ~BattleChangeTest() override {
    for (auto& e : battle.enemy) e.reset();
  }
  // Gives an empty slot a number of its own, so that it can't be mistaken for a test's enemy of
  // kind -1.
  static int KindOf(const CEnemy* e) { return e == nullptr ? kNoEnemy : e->kind; }
  static constexpr int kNoEnemy = -2;  // a test's own enemy is kind -1
};

constexpr int kNoClass[] = {-1, 313};  // outside the kinds

TEST_F(BattleChangeTest, SummonsFillOnlyEmptySlotsAtTheirPositionAndGauge) {
  struct Case {
    int slot, kind;
    ScreenPos at;
    int gauge;
    bool placed;
    int gaugeAfter;
  };
  PutEnemy<CountedEnemy>(1);
  // A gauge of 0 is a real value and is written, whereas kKeepGauge leaves the 1234 in place.
  const Case cases[] = {
      {0, 213, {320, 160}, 10000, true, 10000},
      {2, 214, {200, 220}, change::kKeepGauge, true, 1234},
      {3, 216, {440, 220}, 0, true, 0},
      {1, 215, {1, 2}, 5000, false, 1234},  // occupied: nothing placed, nothing written
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // Read before the call, since a refused summon is judged by the position not having changed.
    const ScreenPos before = battle.enemyPos[c.slot];
    EXPECT_EQ(change::Summon(battle, c.slot, c.kind, c.at, c.gauge), c.placed);
    EXPECT_EQ(battle.enemyGauge[c.slot], c.gaugeAfter);
    const ScreenPos pos = battle.enemyPos[c.slot];
    const ScreenPos want = c.placed ? c.at : before;
    EXPECT_EQ(pos.x, want.x);
    EXPECT_EQ(pos.y, want.y);
  }
  EXPECT_EQ(KindOf(battle.enemy[0].get()), 213);
  EXPECT_EQ(KindOf(battle.enemy[2].get()), 214);
  EXPECT_EQ(KindOf(battle.enemy[3].get()), 216);
  EXPECT_EQ(CountedEnemy::deletions, 0);
  // A full battle takes no summon at all.
  for (int slot = 0; slot < kEnemySlots; ++slot) EXPECT_FALSE(change::Summon(battle, slot, 213, {0, 0}, 0));
  // The slot numbers just outside the range on either side are refused too.
  EXPECT_FALSE(change::Summon(battle, 4, 213, {0, 0}, 0));
  EXPECT_FALSE(change::Summon(battle, -1, 213, {0, 0}, 0));
}

// Matches loads with releases in the recorded calls: each picture loaded by the summon has to be
// released exactly once. The enemy is deleted before the recording stops, so that the releases
// made by its destruction are among the lines.
TEST_F(BattleChangeTest, ASummonedEnemyLeavesNoHandleOnceDeleted) {
  kit::test::StartRecording();
  ASSERT_TRUE(change::Summon(battle, 1, 213, {320, 160}, 0));
  battle.enemy[1].reset();
  std::map<int, int> releases;  // loaded picture -> releases
  for (const Call& c : spelltest::Parse(kit::test::StopRecording())) {
    // A load that gave -1 left no handle to release. If no picture could be loaded, the map stays
    // empty and the last loop has nothing to check.
    if (c.op == "LoadImageFile" && c.result != "-1") releases[std::stoi(c.result)] = 0;
    if (c.op == "ReleaseImage" && releases.count(c.Int(0))) ++releases[c.Int(0)];
  }
  for (const auto& [h, n] : releases) EXPECT_EQ(n, 1) << "picture " << h;
}

TEST_F(BattleChangeTest, AKindWithoutAClassSummonsNothingButThePositionIsWritten) {
  for (int kind : kNoClass) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(change::Summon(battle, 2, kind, {200, 220}, 10000));
    EXPECT_EQ(battle.enemy[2], nullptr);
    EXPECT_EQ(battle.enemyGauge[2], 1234);
    // Unlike a refusal for an occupied slot, this one leaves the new position behind, while the
    // slot stays empty and the gauge keeps its value.
    EXPECT_EQ(battle.enemyPos[2].x, 200);
  }
}

TEST_F(BattleChangeTest, AReplacementDeletesTheOldEnemyAndReleasesItsPicture) {
  CountedEnemy& old = PutEnemy<CountedEnemy>(0);
  old.image = LoadImageFile("img/Enemy_BOSS_Ivrelle.png", 0);
  // The handle is copied out because Replace deletes the enemy, after which old refers to nothing
  // and mustn't be read.
  const int oldImage = old.image;
  kit::test::StartRecording();
  ASSERT_TRUE(change::Replace(battle, 0, 109, {335, 95}));
  const auto calls = spelltest::Parse(kit::test::StopRecording());
  EXPECT_EQ(CountedEnemy::deletions, 1);
  EXPECT_EQ(KindOf(battle.enemy[0].get()), 109);
  EXPECT_EQ(battle.enemyPos[0].x, 335);
  EXPECT_EQ(battle.enemyPos[0].y, 95);
  // Replace takes no gauge, so the new enemy goes on with the old one's.
  EXPECT_EQ(battle.enemyGauge[0], 1234);
  // Where the picture couldn't be loaded there is no handle whose release could be counted.
  if (oldImage != -1) {
    int releases = 0;
    for (const Call& c : spelltest::Only(calls, "ReleaseImage")) releases += c.Int(0) == oldImage;
    EXPECT_EQ(releases, 1);
  }
  // An empty slot is simply filled; a slot out of range is not touched.
  EXPECT_TRUE(change::Replace(battle, 3, 213, {10, 20}));
  EXPECT_EQ(KindOf(battle.enemy[3].get()), 213);
  EXPECT_FALSE(change::Replace(battle, 4, 213, {10, 20}));
}

TEST_F(BattleChangeTest, AReplacementByAKindWithoutAClassKeepsTheOldEnemy) {
  // Kept as a bare address for comparison: the slot has to hold the very same object afterwards,
  // not another of the same kind.
  const CEnemy* old = &PutEnemy<CountedEnemy>(1);
  battle.enemyPos[1] = {260, 200};
  for (int kind : kNoClass) {
    SCOPED_TRACE(kind);
    // The position asked for differs from the one set above, so a write would show. Here a kind
    // without a class changes nothing, whereas Summon does write the position.
    EXPECT_FALSE(change::Replace(battle, 1, kind, {1, 1}));
    EXPECT_EQ(battle.enemy[1].get(), old);
    EXPECT_EQ(battle.enemyPos[1].x, 260);
  }
  EXPECT_EQ(CountedEnemy::deletions, 0);
}

TEST_F(BattleChangeTest, APictureSwapReleasesTheOldPictureAndKeepsTheSize) {
  TestEnemy& e = PutEnemy(2);
  e.image = LoadImageFile("img/Enemy_BOSS_Ivrelle.png", 0);
  // Set by hand, so that a swap that took its size from the new picture would be caught.
  e.width = 100;
  e.height = 80;
  const int before = e.image;
  kit::test::StartRecording();
  change::SwapPicture(e, "img/Enemy_BOSS_no_such_picture.png");
  const auto calls = spelltest::Parse(kit::test::StopRecording());
  // Exactly two calls, the release before the load; a size query or a second release would break
  // the count.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].op, "ReleaseImage");
  EXPECT_EQ(calls[0].Int(0), before);
  EXPECT_EQ(calls[1].op, "LoadImageFile");
  // A failed load leaves -1 and not the old handle, which has been released by then.
  EXPECT_EQ(e.image, -1);
  EXPECT_EQ(e.width, 100);
  EXPECT_EQ(e.height, 80);
}

TEST_F(BattleChangeTest, ResistancesAreWrittenInElementOrder) {
  TestEnemy& e = PutEnemy(0);
  // The first two values differ from each other and from the rest, so a shifted or swapped order
  // is noticed.
  constexpr int kCold[6] = {50, 500, 100, 100, 100, 100};
  change::SetResists(e, kCold);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(e.resist[i], kCold[i]) << i;
}

TEST_F(BattleChangeTest, GaugeWritesTouchOnlyTheirSlots) {
  // Each slot gets a value of its own, so that a write to the wrong slot shows. Halving rounds
  // down: 7501 becomes 3750, 7503 becomes 3751 and 7504 becomes 3752.
  for (int s = 0; s < 12; ++s) battle.partyGauge[s] = 7501 + s;
  party.formation[1] = kEmptySlot;
  change::HalveFrontGauges(battle);
  // Odd gauges lose the half unit; the empty front slot and the reserve stay.
  const int want[12] = {3750, 7502, 3751, 3752, 7505, 7506, 7507, 7508, 7509, 7510, 7511, 7512};
  for (int s = 0; s < 12; ++s) EXPECT_EQ(battle.partyGauge[s], want[s]) << s;
  struct Write {
    bool party;
    int slot, value;
  };
  // Party slot 12 and enemy slot 4 are one past the last; the other writes put both ends of the
  // gauge, 0 and 10000, into real slots.
  const Write writes[] = {{true, 2, 0}, {true, 11, 10000}, {true, 12, 5}, {false, 3, 10000}, {false, 4, 5}};
  for (const Write& w : writes) {
    SCOPED_TRACE(w.slot);
    (w.party ? change::SetPartyGauge : change::SetEnemyGauge)(battle, w.slot, w.value);
  }
  EXPECT_EQ(battle.partyGauge[2], 0);
  EXPECT_EQ(battle.partyGauge[11], 10000);
  EXPECT_EQ(battle.enemyGauge[3], 10000);
  EXPECT_EQ(battle.enemyGauge[0], 1234);
}

TEST_F(BattleChangeTest, LoweredStatsRiseToZeroAndResistancesStay) {
  // Entries 0, 2, 4 and 5 are raised to zero and the 20 is kept. The negative values at 6 and 11
  // stay as they are, so this is no plain clamp over the whole row.
  const int row[kBuffCount] = {-30, 20, -1, 0, -100, -5, -10, 0, 0, 0, 0, -40};
  for (int i = 0; i < kBuffCount; ++i) battle.enemyBuff[1][i] = row[i];
  change::LiftLoweredStats(battle, 1);
  const int want[kBuffCount] = {0, 20, 0, 0, 0, 0, -10, 0, 0, 0, 0, -40};
  for (int i = 0; i < kBuffCount; ++i) EXPECT_EQ(battle.enemyBuff[1][i], want[i]) << i;
  change::LiftLoweredStats(battle, 7);  // no such slot: nothing happens
}

TEST_F(BattleChangeTest, SpEmptiesForTheWholeFormationAndTpFallsToZeroAtMost) {
  Put(6, 6).sp = 40;
  party.formation[2] = kEmptySlot;
  // Character 2 is still in party.chara but no longer in the formation, so these 77 SP have to
  // survive.
  party.chara[2]->sp = 77;
  for (int k : {0, 1, 3}) party.chara[k]->sp = 10 + k;
  change::EmptyFormationSp(battle);
  for (int k : {0, 1, 3, 6}) EXPECT_EQ(party.chara[k]->sp, 0) << k;
  EXPECT_EQ(party.chara[2]->sp, 77);

  struct Drain {
    int slot, tpBefore, tpAfter;
  };
  // One point is taken from each: 5 falls to 4 and 1 to 0, but 0 stays 0 and doesn't go negative.
  const Drain drains[] = {{0, 0, 0}, {1, 1, 0}, {3, 5, 4}};
  for (const Drain& d : drains) {
    SCOPED_TRACE(d.slot);
    // A slot number isn't a character number; the formation translates one into the other.
    party.chara[party.formation[d.slot]]->tp = d.tpBefore;
    change::TakeFrontTp(battle, d.slot, 1);
    EXPECT_EQ(party.chara[party.formation[d.slot]]->tp, d.tpAfter);
  }
  // Slot 2 was emptied above, so character 2 would lose TP here only if the slot number were
  // wrongly used as a character number.
  party.chara[2]->tp = 3;
  change::TakeFrontTp(battle, 2, 1);  // the slot is empty
  EXPECT_EQ(party.chara[2]->tp, 3);
}

}  // namespace battle_changes_test

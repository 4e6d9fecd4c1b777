// Spells 429-461: the changes their plays make to the battle (time stop,
// replacement, summons, the last order, the ruin curse), shown and unseen,
// the heals and modifiers the battle gives through their rows, and the
// figures of the plays written for this block.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/enemy.h"
#include "enemy_spell_fixture.h"

namespace enemy_spells429_test {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;
using spelltest::BlendParams;
using spelltest::Call;
using spelltest::DimAlpha;
using spelltest::DrawsOf;
using spelltest::ExpectRotated;
using spelltest::Only;
using spelltest::Plays;
using spelltest::PlayUpTo;
using spelltest::SoundSlots;

// Equals 3.14 / 180, not pi / 180. Expected angles must be built with the same factor as the play:
// at 114 degrees, the oldest copy of the trail, the two differ by about 0.001 radian.
constexpr double kDegree = 0.017444444444444446;

// An enemy that counts its deletions.
class CountedFoe : public TestEnemy {
 public:
  using TestEnemy::TestEnemy;
  ~CountedFoe() override { ++deletions; }
  // Static, because the count is read after the counted enemy is gone. It therefore outlives each
  // test and has to be zeroed by hand.
  static inline int deletions = 0;
};

class EnemySpells429Test : public EnemySpellTest {
 protected:
  // The count carries over from one test to the next within a process, so every test of this
  // fixture starts by zeroing it.
  EnemySpells429Test() { CountedFoe::deletions = 0; }

  // Destroys the enemies but leaves gauges, positions and modifiers as they were, so callers set
  // those themselves. Clearing a slot that holds a CountedFoe also raises its count.
  void ClearEnemySlots() {
    for (auto& e : battle.enemy) e.reset();
  }

  // Plays `no` to its end as the battle would, shown (frame by frame) or
  // unseen (cut at frame 30); `before` runs one frame before the last in a
  // shown run, to see that nothing happened early.
  void PlayThrough(int no, int last, bool shown, const std::function<void()>& before = [] {}) {
    // `last` and `before` play no part in the unseen run: the caller's checks afterwards must hold
    // although the play was cut long before its last frame.
    if (!shown) {
      EXPECT_EQ(AnimateUnseen(no), 31);
      return;
    }
    auto s = Cast(no);
    // Stops after frame `last` - 1, so `before` sees the battle just ahead of the final frame.
    // That frame is then played by hand, because its return value 1 is what marks the end.
    PlayUpTo(*s, last);
    before();
    EXPECT_EQ(s->Play(last), 1);
  }

  // The whole action of `no`: marks and cost, the play unseen, the result
  // and the status stage, until the battle deletes the spell.
  void RunAction(int no) {
    battle.showAnimation = 0;
    battle.phase = PhaseAction;
    battle.currentSpell = Make(no);
    battle.actionStage = StageAnimate;
    battle.actionFrame = 0;
    // The guard turns an action that never finishes into a failed assertion instead of an endless
    // loop.
    for (int guard = 0; guard < 2000 && battle.currentSpell != nullptr; ++guard) {
      battle.ResolveAction();
      // ResolveAction may delete the spell or move on to a later stage, so both are checked again
      // before drawing. The draw call is what advances the play while the stage is still the
      // animation.
      if (battle.currentSpell != nullptr && battle.actionStage == StageAnimate) battle.DrawAction();
    }
    // A fatal assertion leaves only this helper; the calling test still runs its own checks.
    ASSERT_EQ(battle.currentSpell, nullptr);
  }
};

// ---- Spell 453: the time stop -------------------------------------------------------------

TEST_F(EnemySpells429Test, TheTimeStopHoldsFullGaugesAndParalysesTheFrontOnItsLastFrame) {
  struct Case {
    int slot;
    bool member;
    int gauge, paralysis;
    int gaugeAfter, paralysisAfter;
  };
  // A gauge of 10000 or more drops to 9999, so 12000 and 10000 end alike while 9500 stays.
  // Paralysis is overwritten with 25, neither added to nor kept at the larger value: 40 falls to
  // 25 and 3 rises to it.
  const Case cases[] = {
      {0, true, 10000, 0, 9999, 25},  {1, true, 12000, 40, 9999, 25}, {2, true, 9500, 3, 9500, 25},
      {3, false, 10000, 7, 10000, 7},  // an empty front slot is skipped
      {4, true, 10000, 0, 10000, 0},   // reserve members are not touched
  };
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown" : "unseen");
    // Set up anew for each run, since the shown run has already changed the gauges and ailments.
    for (const Case& c : cases) {
      party.formation[c.slot] = c.member ? c.slot : kEmptySlot;
      battle.partyGauge[c.slot] = c.gauge;
      battle.partyAilment[c.slot][AilmentParalysis] = c.paralysis;
    }
    PlayThrough(453, 110, shown, [&] {
      for (const Case& c : cases) {
        EXPECT_EQ(battle.partyGauge[c.slot], c.gauge) << c.slot;
        EXPECT_EQ(battle.partyAilment[c.slot][AilmentParalysis], c.paralysis) << c.slot;
      }
    });
    for (const Case& c : cases) {
      EXPECT_EQ(battle.partyGauge[c.slot], c.gaugeAfter) << c.slot;
      EXPECT_EQ(battle.partyAilment[c.slot][AilmentParalysis], c.paralysisAfter) << c.slot;
    }
  }
}

TEST_F(EnemySpells429Test, TheTimeStopsTrailFollowsAHeadThatSlowsStandsAndTurnsBack) {
  auto s = Cast(453);
  PlayUpTo(*s, 30);
  const auto calls = Frame(*s, 30);
  const auto draws = DrawsOf(calls, s->image[0]);
  ASSERT_EQ(draws.size(), 20u);
  for (int k = 0; k < 20; ++k) {
    // Copies are drawn oldest first, so draw 0 is copy 19 at -114 degrees and draw 19 is the head
    // at 0. Drawing comes before the turn: after this frame the head stands at 6 and copy 19 at
    // -108.
    const int i = 19 - k;
    ExpectRotated(draws[k], 320, 240, 1.5, -6 * i * kDegree, s->image[0]);
  }
  std::vector<int> adds;
  // Brightness follows the same order, from 10 for the oldest copy up to 200 for the head.
  for (int i = 19; i >= 0; --i) adds.push_back(200 - 10 * i);
  EXPECT_EQ(BlendParams(calls, 2), adds);
  EXPECT_TRUE(Only(calls, "PlaySoundHandle").empty());
  // The head's angle after each frame: 6 on frame 30, 5 a frame over 31-40,
  // one less every ten frames, still over 81-99, back one a frame over
  // 100-109 and two on 110.
  struct Head {
    int frame, angle, trailing;  // trailing: copy 19, where the head was 19 frames before
  };
  // Traced: 6 + 9 * 5 = 51 on frame 39 and 56 on frame 40, then ten frames each of 4, 3, 2 and 1
  // give 96, 126, 146 and 156 on frame 80. Copy 19 then shows frame 61, which is 126 + 2 = 128.
  // Turning back gives 156 - 10 = 146 on frame 109 and 144 on frame 110.
  const Head heads[] = {{30, 6, -108}, {39, 51, -54}, {40, 56, -48}, {80, 156, 128}, {99, 156, 156}, {109, 146, 156},
                        {110, 144, 156}};
  // Kept outside the loop so that each frame is played exactly once, in order, across all the
  // rows.
  int f = 31;
  for (const Head& h : heads) {
    for (; f <= h.frame; ++f) s->Play(f);
    EXPECT_EQ(s->work[0], h.angle) << h.frame;
    EXPECT_EQ(s->work[19], h.trailing) << h.frame;
  }
}

// ---- Spell 454: the replacement -----------------------------------------------------------

TEST_F(EnemySpells429Test, TheReplacementPutsKind283InSlot0OnFrame100ShownOrUnseen) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown" : "unseen");
    ClearEnemySlots();
    // Zeroed after the clearing, which may itself delete a counted enemy; from here on only the
    // replacement can raise it.
    CountedFoe::deletions = 0;
    PutEnemy<CountedFoe>(0);
    // A position and a gauge unlike anything the spell would set: the first must be overwritten,
    // the second must survive.
    battle.enemyPos[0] = {1, 2};
    battle.actorSlot = 0;
    battle.targetSlot = 0;
    battle.enemyGauge[0] = 1234;
    PlayThrough(454, 200, shown);
    EXPECT_EQ(CountedFoe::deletions, 1);
    ASSERT_NE(battle.enemy[0], nullptr);
    EXPECT_EQ(battle.enemy[0]->kind, 283);
    EXPECT_EQ(battle.enemyPos[0].x, 335);
    EXPECT_EQ(battle.enemyPos[0].y, 95);
    EXPECT_EQ(battle.enemyGauge[0], 1234);  // the slot keeps its gauge
  }
}

TEST_F(EnemySpells429Test, TheReplacementHoldsTheCasterUntilFrame100AndTheNewFormTakesTheModifiers) {
  // Kept for comparing addresses only. The enemy behind it is deleted on frame 100, so it must not
  // be dereferenced after that.
  const CEnemy* caster = &PutEnemy<CountedFoe>(0);
  battle.actorSlot = 0;
  battle.targetSlot = 0;
  {
    auto s = Cast(454);
    PlayUpTo(*s, 100);
    EXPECT_EQ(battle.enemy[0].get(), caster);
    s->Play(100);
    EXPECT_EQ(CountedFoe::deletions, 1);
    ASSERT_NE(battle.enemy[0], nullptr);
    EXPECT_EQ(battle.enemy[0]->kind, 283);
  }
  // The second half starts over with a fresh caster and runs the whole action, because the
  // modifiers and the gauge cost come from the battle's stages and not from the play. They are
  // applied by slot after the swap, so the new form receives them.
  ClearEnemySlots();
  PutEnemy<CountedFoe>(0);
  for (int& b : battle.enemyBuff[0]) b = 0;
  // With an empty script every roll gives 0.
  ScriptRandom({});
  RunAction(454);
  ASSERT_NE(battle.enemy[0], nullptr);
  EXPECT_EQ(battle.enemy[0]->kind, 283);
  EXPECT_EQ(std::vector<int>(battle.enemyBuff[0], battle.enemyBuff[0] + 6), (std::vector<int>{50, 50, 50, 50, 0, 0}));
  EXPECT_EQ(battle.enemyGauge[0], 0);
}

// The new form goes to slot 0 whatever slot the caster holds. Cast from slot 2, the spell fills
// slot 0 and leaves its caster standing.
TEST_F(EnemySpells429Test, AnEmptySlot0IsFilledByTheReplacementToo) {
  ClearEnemySlots();
  PutEnemy(2);
  battle.actorSlot = 2;
  battle.targetSlot = 2;
  auto s = Cast(454);
  PlayUpTo(*s, 101);
  ASSERT_NE(battle.enemy[0], nullptr);
  EXPECT_EQ(battle.enemy[0]->kind, 283);
  EXPECT_NE(battle.enemy[2], nullptr);
}

// ---- Spell 455: the summons ---------------------------------------------------------------

TEST_F(EnemySpells429Test, TheSummonsFillEachEmptySlotOfOneToThreeFromItsOwnRoll) {
  // Each row gives the occupied slots, the rolls and the kind summoned per slot, -1 for none. A
  // roll of 51 or more brings kind 298, 50 or less kind 299. Occupied slots use up no roll: with
  // slots 1 and 3 empty, {100, 0} gives 298 to slot 1 and 299 to slot 3.
  ExpectSummons(455, {
                         {{true, true, false, true}, {51}, {-1, -1, 298, -1}},
                         {{true, true, false, true}, {50}, {-1, -1, 299, -1}},
                         {{true, false, true, false}, {100, 0}, {-1, 298, -1, 299}},
                         {{true, false, false, false}, {0, 51, 50}, {-1, 299, 298, 299}},
                         {{true, true, true, true}, {}, {-1, -1, -1, -1}},
                         {{false, false, true, true}, {77}, {-1, 298, -1, -1}},  // slot 0 is never filled
                     });
}

// ---- Spells 456-461: the orders ----------------------------------------------------------

TEST_F(EnemySpells429Test, TheLastOrderReadiesEveryAllyButTheCommander) {
  struct Case {
    int no;
    int actor;
    bool occupied[4];
    int gauges[4];
    int after[4];
  };
  // Ready means set to exactly 10000, so 12000 comes down as 2000 goes up. An empty slot keeps its
  // 0, and orders 460 and 456 leave every gauge alone.
  const Case cases[] = {
      {461, 1, {true, true, false, true}, {2000, 10000, 0, 12000}, {10000, 10000, 0, 10000}},
      {461, 0, {true, false, false, false}, {3000, 0, 0, 0}, {3000, 0, 0, 0}},  // alone: nothing changes
      {460, 1, {true, true, false, true}, {2000, 10000, 0, 12000}, {2000, 10000, 0, 12000}},
      {456, 2, {true, true, true, true}, {1, 2, 3, 4}, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    for (bool shown : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.no << " " << shown);
      ClearEnemySlots();
      for (int k = 0; k < 4; ++k) {
        if (c.occupied[k]) PutEnemy(k);
        battle.enemyGauge[k] = c.gauges[k];
      }
      battle.actorSlot = c.actor;
      PlayThrough(c.no, 100, shown, [&] {
        for (int k = 0; k < 4; ++k) EXPECT_EQ(battle.enemyGauge[k], c.gauges[k]) << k;
      });
      for (int k = 0; k < 4; ++k) EXPECT_EQ(battle.enemyGauge[k], c.after[k]) << k;
    }
  }
}

TEST_F(EnemySpells429Test, AnOrderRaisesEveryEnemyAndTheCommanderEndsAtHalfGauge) {
  struct Case {
    int no;
    std::vector<int> raised;  // attack, defence, magic, spirit, agility, evasion
  };
  // 460 combines the raises of 456 to 459; 461 raises agility alone.
  const Case cases[] = {
      {456, {50, 0, 0, 0, 0, 0}},   {457, {0, 100, 0, 0, 0, 0}},     {458, {0, 0, 50, 0, 0, 0}},
      {459, {0, 0, 0, 100, 0, 0}},  {460, {50, 100, 50, 100, 0, 0}}, {461, {0, 0, 0, 0, 100, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    ClearEnemySlots();
    PutEnemy(0);
    PutEnemy(2);
    // Modifiers add up from one action to the next, so the previous row's raises have to be
    // cleared first.
    for (auto& row : battle.enemyBuff)
      for (int& b : row) b = 0;
    battle.actorSlot = 2;
    ScriptRandom({});
    RunAction(c.no);
    for (int k : {0, 2}) {
      EXPECT_EQ(std::vector<int>(battle.enemyBuff[k], battle.enemyBuff[k] + 6), c.raised) << k;
    }
    EXPECT_EQ(battle.enemyGauge[2], 5000);
  }
}

TEST_F(EnemySpells429Test, OnFrame80EveryLayerOfTheOrderIsAt240AndRing3HasScale0) {
  auto s = Cast(457);
  PlayUpTo(*s, 80);
  const auto calls = Frame(*s, 80);
  const auto draws = Only(calls, "DrawImageRotated");
  // Fatal on purpose, as the next line indexes the fourth draw.
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_NEAR(draws[3].Real(2), 0.0, 1e-9);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{240, 240, 240, 240}));
}

// ---- Spell 439: the ruin curse ------------------------------------------------------------

TEST_F(EnemySpells429Test, TheRuinCurseHalvesTheFrontsHpOnceOnItsLastFrame) {
  struct Case {
    int slot;
    bool member;
    int hp, after;
  };
  // Halving is integer division, rounding down: 777 becomes 388, and 1 becomes 0, so the curse can
  // take a member's last point.
  const Case cases[] = {
      {0, true, 1000, 500}, {1, true, 1, 0}, {2, true, 0, 0}, {3, true, 777, 388},
      {4, true, 900, 900},  // the reserve is untouched
  };
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown" : "unseen");
    for (const Case& c : cases) {
      Put(c.slot, c.slot).hp = c.hp;
    }
    PlayThrough(439, 120, shown, [&] {
      for (const Case& c : cases) EXPECT_EQ(party.chara[c.slot]->hp, c.hp) << c.slot;
    });
    for (const Case& c : cases) EXPECT_EQ(party.chara[c.slot]->hp, c.after) << c.slot;
  }
}

TEST_F(EnemySpells429Test, TheRuinCursesHandsRiseOnlyFromOccupiedFrontSlots) {
  party.formation[1] = kEmptySlot;
  party.formation[3] = kEmptySlot;
  party.chara[0]->hp = 400;
  party.chara[2]->hp = 300;
  auto s = Cast(439);
  PlayUpTo(*s, 30);
  // Scripting begins after frames 0-29, so the list of maxima checked below holds the rolls of
  // frame 30 alone.
  ScriptRandom({});
  // Slot 0's first hand on frame 30, drawn at its party anchor, twice.
  const auto calls = Frame(*s, 30);
  const auto hands = DrawsOf(calls, s->image[0]);
  ASSERT_EQ(hands.size(), 3u);
  ExpectRotated(hands[0], 242, 406, 1.0, 0.0, s->image[0]);
  ExpectRotated(hands[1], 242, 406, 1.0, 0.0, s->image[0]);
  // Its trail mote starts where the hand moved to (dx -2, vy 6) and is drawn
  // at once, risen by its rise of 2.
  ExpectRotated(hands[2], 240, 410, 0.35, 0.0, s->image[0]);
  // The hand's three rolls, then its trail mote's rise.
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{4, 12, 2, 6}));
  for (int f = 31; f <= 120; ++f) s->Play(f);
  // Each front slot owns ten hand records of six words: slot 0 has records 0-9, slot 2 has 20-29.
  // Empty slots 1 and 3 leave their tens untouched.
  auto taken = [&](int first) { return spelltest::Taken(*s, 6 * first, 6, 10); };
  EXPECT_EQ(taken(0), 10);
  EXPECT_EQ(taken(10), 0);
  EXPECT_EQ(taken(20), 10);
  EXPECT_EQ(taken(30), 0);
  EXPECT_EQ(party.chara[0]->hp, 200);
  EXPECT_EQ(party.chara[2]->hp, 150);
}

// ---- The potions and the self-enhancements, through the battle's rules --------------------

TEST_F(EnemySpells429Test, ThePotionsHealTheCasterByTheHealRule) {
  struct Case {
    int no;
    int hp;
    int damage, after, gauge;
  };
  // Magic 10: raw -400 (451) or -1500 (452), no guard, roll 0 takes 90 %.
  const Case cases[] = {{451, 500, -360, 860, 2500}, {452, 500, -1350, 1000, 0}, {451, 990, -360, 1000, 2500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    ClearEnemySlots();
    TestEnemy& e = PutEnemy(1);
    e.magic = 10;
    e.hp = c.hp;
    battle.actorSlot = 1;
    battle.targetSlot = 1;
    // Starts at a value no row expects, so the final gauge must have been set by the action.
    battle.enemyGauge[1] = 9999;
    ScriptRandom({});
    RunAction(c.no);
    EXPECT_EQ(e.hp, c.after);
    EXPECT_EQ(battle.enemyGauge[1], c.gauge);
  }
}

TEST_F(EnemySpells429Test, TheSelfEnhancementsRaiseTheCasterAndSetItsGauge) {
  struct Case {
    int no;
    std::vector<int> raised;  // attack, defence, magic, spirit, agility, evasion
    int gauge;
  };
  const Case cases[] = {
      {440, {0, 0, 0, 0, 50, 0}, 5000},   {441, {0, 10, 0, 10, 0, 0}, 5000},  {443, {50, 0, 0, 0, 0, 0}, 5000},
      {448, {0, 10, 0, 10, 0, 0}, 5000},  {450, {0, 10, 0, 10, 0, 0}, 10000},
      {449, {0, 0, 0, 0, 100, 0}, 10000},  // +200, held at the modifiers' cap
      {431, {0, 100, 0, 0, 0, 0}, 5000},  // stone skin reaches every enemy
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    ClearEnemySlots();
    PutEnemy(0);
    // A bystander, there to show which raises stay with the caster; only 431 reaches it.
    PutEnemy(3);
    for (auto& row : battle.enemyBuff)
      for (int& b : row) b = 0;
    battle.actorSlot = 0;
    battle.targetSlot = 0;
    ScriptRandom({});
    RunAction(c.no);
    EXPECT_EQ(std::vector<int>(battle.enemyBuff[0], battle.enemyBuff[0] + 6), c.raised);
    const std::vector<int> other(battle.enemyBuff[3], battle.enemyBuff[3] + 6);
    EXPECT_EQ(other, c.no == 431 ? c.raised : std::vector<int>(6, 0));
    EXPECT_EQ(battle.enemyGauge[0], c.gauge);
  }
}

TEST_F(EnemySpells429Test, TheSurgeOnTheCasterOutlivesItsBackdropByTenFrames) {
  battle.enemyPos[1] = {300, 150};
  battle.actorSlot = 1;
  battle.targetSlot = 1;
  auto s = Cast(449);
  PlayUpTo(*s, 30);
  ScriptRandom({});
  auto calls = Frame(*s, 30);
  ExpectRotated(DrawsOf(calls, s->image[0]).at(0), 300, 150, 0.5, 0.0, s->image[0]);
  EXPECT_EQ(BlendParams(calls, 2).at(0), 255);
  EXPECT_EQ(SoundSlots(*s, calls), std::vector<int>{0});
  for (int f = 31; f < 100; ++f) s->Play(f);
  calls = Frame(*s, 100);
  EXPECT_EQ(DimAlpha(calls, battle.system->blackScreen), 0);
  calls = Frame(*s, 101);
  // Accepts a negative result as well as 0, since only a backdrop that still darkens the screen
  // would be wrong here. The surge itself must still be drawn.
  EXPECT_LE(DimAlpha(calls, battle.system->blackScreen), 0);
  EXPECT_FALSE(DrawsOf(calls, s->image[0]).empty());
  for (int f = 102; f < 110; ++f) s->Play(f);
  int result = 0;
  Frame(*s, 110, &result);
  EXPECT_EQ(result, 1);
}

// ---- The wands, the blade of light and the staff of destruction ---------------------------

TEST_F(EnemySpells429Test, TheWandsFillTheirRingRecordsAtTheirOwnSteps) {
  struct Case {
    int no;
    std::vector<int> taken;  // ring records 0-31 ever used
    int sounds30;
  };
  std::vector<int> fire, frost;
  for (int i = 0; i <= 30; ++i) {
    frost.push_back(i);
    // Fire skips every third record, taking 0, 1, 3, 4 and so on up to 30, which makes 21 of them;
    // frost takes all 31.
    if (i % 3 != 2) fire.push_back(i);
  }
  const Case cases[] = {{429, fire, 5}, {430, frost, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    auto s = Cast(c.no);
    PlayUpTo(*s, 30);
    const auto calls = Frame(*s, 30);
    ExpectRotated(DrawsOf(calls, s->image[0]).at(0), 320, 240, 0.5, s->work[1], s->image[0]);
    EXPECT_EQ(BlendParams(calls, 2).back(), 247);
    EXPECT_EQ(Plays(calls), c.sounds30);
    for (int f = 31; f <= 110; ++f) s->Play(f);
    std::vector<int> taken;
    // Looks past record 30 as well, so a ring started too late or in the wrong place would show up
    // in the list.
    for (int i = 0; i < 50; ++i)
      if (s->work[2 * i] != 0) taken.push_back(i);
    EXPECT_EQ(taken, c.taken);
  }
}

// The frost wand plays spell 394's play with a sweep of its own, sonic no. 4.
TEST_F(EnemySpells429Test, TheFrostWandsFourthSoundIsTheFourthSonicSweep) {
  for (const auto& [no, sweep] : {std::pair{394, "\"wav/se_t_sonic001.wav\""},
                                  std::pair{430, "\"wav/se_t_sonic004.wav\""}}) {
    // Recording has to start before the cast, because the sounds are loaded while the spell is
    // being made. Recorded string arguments keep their quotes, hence the quotes inside the
    // expected paths.
    kit::test::StartRecording({"LoadSoundFile"});
    auto s = Cast(no);
    const auto loads = spelltest::Parse(kit::test::StopRecording());
    std::vector<std::string> paths;
    for (const Call& c : loads) paths.push_back(c.args.at(0));
    EXPECT_EQ(paths, (std::vector<std::string>{"\"wav/freeze03.wav\"", "\"wav/風04.wav\"",
                                               "\"wav/water02.wav\"", sweep}))
        << no;
    EXPECT_EQ(s->lastSound, 3);
  }
}

TEST_F(EnemySpells429Test, TheBladeOfLightFollowsTheTargetsColumnAndItsMotesSinkByRecord) {
  for (int target : {0, 3}) {
    SCOPED_TRACE(target);
    battle.targetSlot = target;
    // Party columns lie 114 apart from 242, so target 0 gives 242 and target 3 gives 584. The
    // height stays 240 for both.
    const int x = 242 + 114 * target;
    auto s = Cast(437);
    PlayUpTo(*s, 30);
    ScriptRandom({});
    const auto calls = Frame(*s, 30);
    ExpectRotated(DrawsOf(calls, s->image[0]).at(0), x, 240, 36.0, 0.0, s->image[0]);
    const auto bursts = DrawsOf(calls, s->image[3]);
    ASSERT_EQ(bursts.size(), 3u);
    ExpectRotated(bursts[0], x, 240, 3.0, 0.0, s->image[3]);
    ExpectRotated(bursts[2], x, 240, 1.0, 0.0, s->image[3]);
    EXPECT_EQ(Plays(calls), 6);
    std::vector<int> rolls;
    // Four motes start on this frame, and each makes its four rolls before the next one begins.
    for (int j = 0; j < 4; ++j) rolls.insert(rolls.end(), {400, 240, 18, 8});
    EXPECT_EQ(RandomMaxima(), rolls);
    // All rolls 0: x + 200, y = 160 + 15 j - 180, size 5, fade 4.
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(s->work[5 * j + 1], x + 200);
      EXPECT_EQ(s->work[5 * j + 2], 160 + 15 * j - 180);
    }
    for (int f = 31; f <= 90; ++f) s->Play(f);
    EXPECT_EQ(spelltest::Taken(*s, 0, 5, 50), 40);
    // Ends the script so that the next target's opening frames do not roll from it.
    kit::test::StopScriptingRandom();
  }
}

TEST_F(EnemySpells429Test, TheStaffOfDestructionCuesItsOwnSoundsAndTakesNoTp) {
  for (int k = 0; k < 4; ++k) party.chara[party.formation[k]]->tp = 5;
  auto s = Cast(445);
  PlayUpTo(*s, 30);
  // Slots are listed in the order they are played, and a repeated number is a second play within
  // the same frame: sound 0 both opens and closes this one.
  EXPECT_EQ(SoundSlots(*s, Frame(*s, 30)), (std::vector<int>{0, 1, 2, 3, 0}));
  for (int f = 31; f < 50; ++f) s->Play(f);
  EXPECT_EQ(SoundSlots(*s, Frame(*s, 50)), (std::vector<int>{3, 0, 5}));
  for (int f = 51; f < 100; ++f) s->Play(f);
  EXPECT_EQ(SoundSlots(*s, Frame(*s, 100)), (std::vector<int>{3, 6, 6, 6}));
  for (int f = 101; f < 150; ++f) s->Play(f);
  EXPECT_EQ(s->Play(150), 1);
  // Checked after the play has returned 1, so a drain on any frame, the last included, would show.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(party.chara[party.formation[k]]->tp, 5);
}

}  // namespace enemy_spells429_test

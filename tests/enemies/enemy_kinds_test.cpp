// How a kind's constructor stores its row, and kinds 0-9's scripts at the
// bounds of every rung with scripted rolls.
#include <algorithm>
#include <array>
#include <string>

#include "enemies/enemy_kinds_107_111.h"
#include "enemies/enemy_row.h"
#include "kit/kit.h"
#include "kind_scripts.h"

namespace enemy_kinds_test {

using kit::test::StartRecording;
using kit::test::StopRecording;

// One row through BuildEnemy: every field lands where the enemy keeps it, a
// field written as kNotWritten keeps the base's value, the picture is loaded
// and measured once, and the enemy is wired to the battle with a clean work.
TEST_F(EnemyTest, BuildEnemyStoresEachFieldOfItsRow) {
  const EnemyRow row = {.kind = 7, .name = "見本", .level = 3, .hp = 4000, .maxSp = 50, .sp = 60, .attack = 70,
                        .defense = 80, .magic = 90, .spirit = 100, .agility = 110, .evasion = 120,
                        .resist = {131, 132, 133, 134, 135, 136}, .poisonResist = 140, .paralysisResist = 150,
                        .deathResist = 160, .debuffResist = 170, .exp = 180, .skillPts = 190, .dropItem = 12,
                        .dropChance = 200, .picture = "img/Enemy_1F_森ネズミ.png"};
  TestEnemy& e = PutEnemy(0);
  e.work[5] = 9;
  StartRecording();
  BuildEnemy(e, &battle, row);
  const std::vector<std::string> calls = StopRecording();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].rfind("LoadImageFile\t\"img/Enemy_1F_森ネズミ.png\",0\t", 0), 0u) << calls[0];
  EXPECT_EQ(calls[1].rfind("GetImageSize\t", 0), 0u) << calls[1];
  EXPECT_STREQ(e.name, "見本");
  EXPECT_STREQ(e.picture, "img/Enemy_1F_森ネズミ.png");
  EXPECT_EQ(e.battle, &battle);
  EXPECT_EQ(e.party, &party);
  const int got[] = {e.level, e.hp, e.maxHp, e.maxSp, e.sp, e.attack, e.defense, e.magic, e.spirit, e.agility,
                     e.evasion, e.poisonResist, e.paralysisResist, e.silenceResist, e.deathResist, e.debuffResist,
                     e.exp, e.skillPts, e.dropItem, e.dropChance};
  const int expected[] = {3, 4000, 4000, 50, 60, 70, 80, 90, 100, 110, 120, 140, 150, 0, 160, 170, 180, 190, 12, 200};
  EXPECT_TRUE(std::equal(std::begin(got), std::end(got), std::begin(expected)));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(e.resist[i], 131 + i) << i;
  for (int w : e.work) ASSERT_EQ(w, 0);

  // The dashes of a table: sp and the death resistance stay as they were.
  EnemyRow dashes = row;
  dashes.sp = kNotWritten;
  dashes.deathResist = kNotWritten;
  TestEnemy& f = PutEnemy(1);
  f.sp = 11;
  f.deathResist = 22;
  BuildEnemy(f, &battle, dashes);
  EXPECT_EQ(f.sp, 11);
  EXPECT_EQ(f.deathResist, 22);
  EXPECT_EQ(f.maxSp, 50);
}

// Kinds whose rows write sp, the few that do.
TEST_F(EnemyTest, TheFirstBossesStoreTheirSp) {
  for (int kind : {6, 7, 9}) EXPECT_EQ(Build(kind).sp, 1000) << kind;
  EXPECT_EQ(Build(8).sp, 50000);
}

// The crest seal's foe (kind 8), mocked after the fight for a name too long
// for the screen: drawn from its centre at x 320, it runs past the right
// edge (more than 20 full-width characters of the 16-pixel font); its
// second version (kind 281) adds " Ver.2", and the picture keeps a word of
// its own.
TEST_F(EnemyTest, TheCrestSealFoesNameRunsOffTheScreen) {
  const std::string name = Build(8).name;
  EXPECT_GT(SjisWidth(name.c_str()), 40) << name;
  EXPECT_EQ(name.find("？"), std::string::npos) << name;
  EXPECT_NE(name, "深淵の番人");
  EXPECT_EQ(std::string(Build(281).name), name + " Ver.2");
}

TEST_F(EnemyTest, EveryKindHasANameOfItsOwn) {
  std::vector<std::string> names;
  for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 49, 50, 51, 52, 53, 54, 48, 68, 82, 84, 107, 108, 109, 110, 111, 209,
                   210, 211, 212, 213, 214, 215, 216}) {
    std::string name = Build(kind).name;
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << kind << " " << name;
    names.push_back(name);
  }
}

TEST_F(KindScripts, FloorOneKinds) {
  Check({
      // Kind 0: one pass, cold breath below 30, else the first member.
      {0, "xxxx", -1, {29}, 100, kUnwritten},
      {0, "xxxx", -1, {0}, 100, kUnwritten},
      {0, "xxxx", -1, {30}, 0, 0},
      {0, ".x.x", -1, {30}, 0, 1},
      {0, "...x", -1, {99}, 0, 3},
      // Kinds 1 and 2: front-weighted rolls at each bound, redrawn on an empty slot.
      {1, "xxxx", -1, {49}, 0, 0},
      {1, "xxxx", -1, {50}, 0, 1},
      {1, "xxxx", -1, {84}, 0, 1},
      {1, "xxxx", -1, {85}, 0, 2},
      {1, "xxxx", -1, {96}, 0, 2},
      {1, "xxxx", -1, {97}, 0, 3},
      {1, "xxxx", -1, {99}, 0, 3},
      {1, "...x", -1, {0, 50, 85, 97}, 0, 3},
      {2, "xxxx", -1, {50}, 0, 1},
      {2, ".x..", -1, {10, 84}, 0, 1},
      // Kind 3: both moves take the first member, no target roll.
      {3, "xxxx", -1, {64}, 0, 0},
      {3, "xxxx", -1, {65}, 104, 0},
      {3, "..xx", -1, {0}, 0, 2},
      {3, "..xx", -1, {99}, 104, 2},
      // Kinds 4 and 5: an attack on a front-weighted roll or a spell on the whole front.
      {4, "xxxx", -1, {64, 49}, 0, 0},
      {4, "xxxx", -1, {64, 50}, 0, 1},
      {4, "xxxx", -1, {65}, 102, kUnwritten},
      {4, "xxxx", -1, {99}, 102, kUnwritten},
      {4, ".xxx", -1, {0, 49, 65}, 102, kUnwritten},
      {4, ".xxx", -1, {0, 49, 64, 50}, 0, 1},
      {5, "xxxx", -1, {64, 97}, 0, 3},
      {5, "xxxx", -1, {65}, 101, kUnwritten},
      {5, "x...", -1, {30, 60, 99}, 101, kUnwritten},
  });
}

TEST_F(KindScripts, Kind6PhasesSplitAtSixTenths) {
  Check({
      // Upper phase from 2,400 hit points.
      {6, "xxxx", 2400, {14, 49}, 0, 0},
      {6, "xxxx", 2400, {14, 50}, 0, 1},
      {6, "xxxx", 2400, {15}, 108, kUnwritten},
      {6, "xxxx", 2400, {54}, 108, kUnwritten},
      {6, "xxxx", 2400, {55}, 107, 0},
      {6, ".xxx", 2400, {99}, 107, 1},
      {6, ".xxx", 2400, {0, 10, 54}, 108, kUnwritten},
  });
  // Lower phase: the attack modifier of slot 0 decides first.
  struct BuffCase {
    int buff;
    const char* front;
    std::vector<int> rolls;
    int spell, target;
    int actionRoll;  // work[2] afterwards
  };
  const BuffCase lower[] = {
      {24, "xxxx", {99}, 109, 0, 99},
      {-50, "xxxx", {0}, 109, 0, 0},
      {25, "xxxx", {74, 49}, 107, 0, 74},
      {25, "xxxx", {74, 85}, 107, 2, 74},
      {25, "xxxx", {75}, 108, kUnwritten, 75},
      {100, "xxxx", {99}, 108, kUnwritten, 99},
      {25, ".xxx", {0, 10, 99}, 108, kUnwritten, 99},
  };
  for (const BuffCase& c : lower) {
    SCOPED_TRACE(testing::Message() << "buff " << c.buff << " rolls " << testing::PrintToString(c.rolls));
    CEnemy& e = Build(6);
    e.hp = 2399;
    battle.enemyBuff[0][BuffAttack] = c.buff;
    Front(c.front);
    const Choice got = Choose(e, c.rolls);
    EXPECT_EQ(got.casts, std::vector<int>{c.spell});
    EXPECT_EQ(got.targetSlot, c.target);
    EXPECT_EQ(got.maxima, std::vector<int>(c.rolls.size(), 99));
    EXPECT_TRUE(got.rollsUsed);
    EXPECT_EQ(e.work[kWorkActionRoll], c.actionRoll);
    battle.enemyBuff[0][BuffAttack] = 0;
  }
}

TEST_F(KindScripts, Kind7Ladder) {
  Check({
      {7, "xxxx", 1333, {39, 49}, 0, 0},
      {7, "xxxx", 1333, {40, 50}, 105, 1},
      {7, "xxxx", 1333, {69, 97}, 105, 3},
      {7, "xxxx", 1333, {70, 39}, 106, 0},
      {7, "xxxx", 1333, {70, 40}, 106, 1},
      {7, "xxxx", 1333, {99, 69}, 106, 1},
      {7, "xxxx", 1333, {70, 70}, 106, 2},
      {7, "xxxx", 1333, {70, 89}, 106, 2},
      {7, "xxxx", 1333, {70, 90}, 106, 3},
      {7, "xx.x", -1, {70, 70, 0, 0}, 0, 0},
  });
}

TEST_F(KindScripts, Kind7HealsOnceBelowAThird) {
  CEnemy& e = Build(7);
  e.hp = 1332;
  Choice got = Choose(e, {});
  EXPECT_EQ(got.casts, std::vector<int>{110});
  EXPECT_EQ(got.targetSlot, kUnwritten);
  EXPECT_TRUE(got.maxima.empty());
  EXPECT_EQ(e.work[3], 1);
  // Never again, however often it falls below a third.
  got = Choose(e, {40, 0});
  EXPECT_EQ(got.casts, std::vector<int>{105});
  e.hp = e.maxHp;
  Choose(e, {0, 0});
  e.hp = 1;
  got = Choose(e, {99, 99});
  EXPECT_EQ(got.casts, std::vector<int>{106});
  EXPECT_EQ(got.targetSlot, 3);
}

TEST_F(KindScripts, Kind8OpensWithSpell319ThenWearsDown) {
  CEnemy& e = Build(8);
  e.hp = 1;  // the opening comes first whatever its hit points
  Choice got = Choose(e, {62});
  EXPECT_EQ(got.casts, std::vector<int>{319});
  EXPECT_EQ(got.targetSlot, 0);
  EXPECT_EQ(got.maxima, std::vector<int>{99});
  EXPECT_EQ(e.work[3], 1);
  EXPECT_EQ(e.work[kWorkActionRoll], 62);
  e.hp = 149999;
  got = Choose(e, {0});
  EXPECT_EQ(got.casts, std::vector<int>{318});
  EXPECT_EQ(got.targetSlot, 0);
  EXPECT_EQ(got.maxima, std::vector<int>{99});

  e.hp = 150000;
  struct Case {
    std::vector<int> rolls;
    int spell, target;
  };
  const Case ladder[] = {
      {{24, 49}, 133, 0}, {{0, 99}, 133, 3},  {{25, 50}, 320, 1},
      {{49, 85}, 320, 2}, {{50}, 319, 2},     {{74}, 319, 2},
      {{75}, 140, 2},     {{99}, 140, 2},
  };
  for (const Case& c : ladder) {
    SCOPED_TRACE(testing::PrintToString(c.rolls));
    e.work[kWorkTarget] = 2;  // the remembered slot of the last target roll
    got = Choose(e, c.rolls);
    EXPECT_EQ(got.casts, std::vector<int>{c.spell});
    EXPECT_EQ(got.targetSlot, c.target);
    EXPECT_EQ(got.maxima, std::vector<int>(c.rolls.size(), 99));
  }
  // A remembered slot that is empty is written all the same.
  Front(".xxx");
  e.work[kWorkTarget] = 0;
  got = Choose(e, {60});
  EXPECT_EQ(got.casts, std::vector<int>{319});
  EXPECT_EQ(got.targetSlot, 0);
}

TEST_F(KindScripts, Kind9PhasesSplitAtFourTenths) {
  Check({
      {9, "xxxx", 5280, {14, 49}, 0, 0},
      {9, "xxxx", 5280, {15, 24}, 114, 0},
      {9, "xxxx", 5280, {35, 25}, 114, 1},
      {9, "xxxx", 5280, {36, 49}, 116, 1},
      {9, "xxxx", 5280, {75, 50}, 116, 2},
      {9, "xxxx", 5280, {75, 74}, 116, 2},
      {9, "xxxx", 5280, {76}, 117, kUnwritten},
      {9, "xxxx", 5280, {99}, 117, kUnwritten},
      {9, "xxxx", -1, {40, 75}, 116, 3},
      {9, "xxxx", 5279, {19, 75}, 116, 3},
      {9, "xxxx", 5279, {0, 0}, 116, 0},
      {9, "xxxx", 5279, {20}, 117, kUnwritten},
      {9, "xxxx", 5279, {60}, 117, kUnwritten},
      {9, "xxxx", 5279, {61}, 118, kUnwritten},
      {9, "xxxx", 5279, {99}, 118, kUnwritten},
      {9, "x..x", 5279, {0, 30, 61}, 118, kUnwritten},
      {9, "x..x", 5280, {15, 60, 36, 99}, 116, 3},
  });
}

TEST_F(KindScripts, FloorSixKinds) {
  Check({
      // Kind 49: one rung that takes every roll, an attack on a front-weighted member.
      {49, "xxxx", -1, {0, 49}, 0, 0},
      {49, "xxxx", -1, {99, 50}, 0, 1},
      {49, "xxxx", -1, {99, 97}, 0, 3},
      {49, "x...", -1, {50, 85, 0, 0}, 0, 0},
      // Kind 50.
      {50, "xxxx", -1, {34, 49}, 0, 0},
      {50, "xxxx", -1, {0, 84}, 0, 1},
      {50, "xxxx", -1, {35, 50}, 137, 1},
      {50, "xxxx", -1, {69, 96}, 137, 2},
      {50, "xxxx", -1, {70}, 167, kUnwritten},
      {50, "xxxx", -1, {99}, 167, kUnwritten},
      {50, ".xxx", -1, {35, 0, 70}, 167, kUnwritten},
      // Kind 51 never aims: even a front of one member is cast on at once.
      {51, "...x", -1, {0}, 102, kUnwritten},
      {51, "...x", -1, {34}, 102, kUnwritten},
      {51, "...x", -1, {35}, 168, kUnwritten},
      {51, "...x", -1, {69}, 168, kUnwritten},
      {51, "...x", -1, {70}, 162, kUnwritten},
      {51, "...x", -1, {99}, 162, kUnwritten},
      // Kind 52: spell 115 on an even target roll.
      {52, "xxxx", -1, {34, 24}, 115, 0},
      {52, "xxxx", -1, {34, 25}, 115, 1},
      {52, "xxxx", -1, {0, 74}, 115, 2},
      {52, "xxxx", -1, {0, 75}, 115, 3},
      {52, "xxxx", -1, {35}, 140, kUnwritten},
      {52, "xxxx", -1, {69}, 140, kUnwritten},
      {52, "xxxx", -1, {70}, 150, kUnwritten},
      {52, "xxxx", -1, {99}, 150, kUnwritten},
      {52, "xx.x", -1, {10, 50, 34, 49}, 115, 1},
      // Kind 53.
      {53, "xxxx", -1, {49, 50}, 143, 2},
      {53, "xxxx", -1, {0, 99}, 143, 3},
      {53, "xxxx", -1, {50}, 112, kUnwritten},
      {53, "xxxx", -1, {99}, 112, kUnwritten},
      {53, ".xxx", -1, {0, 24, 50}, 112, kUnwritten},
      // Kind 54: rolls 50-99 fall past its one reachable rung and draw again.
      {54, "xxxx", -1, {49, 49}, 0, 0},
      {54, "xxxx", -1, {0, 50}, 0, 1},
      {54, "xxxx", -1, {50, 99, 0, 97}, 0, 3},
      {54, "..x.", -1, {49, 0, 75, 10, 90}, 0, 2},
  });
}

TEST_F(KindScripts, BossesWithPlainLadders) {
  Check({
      // Kind 48.
      {48, "xxxx", -1, {14, 49}, 143, 0},
      {48, "xxxx", -1, {0, 50}, 143, 1},
      {48, "xxxx", -1, {15}, 155, kUnwritten},
      {48, "xxxx", -1, {44}, 155, kUnwritten},
      {48, "xxxx", -1, {45}, 142, kUnwritten},
      {48, "xxxx", -1, {69}, 142, kUnwritten},
      {48, "xxxx", -1, {70}, 150, kUnwritten},
      {48, "xxxx", -1, {84}, 150, kUnwritten},
      {48, "xxxx", -1, {85}, 166, kUnwritten},
      {48, "xxxx", -1, {99}, 166, kUnwritten},
      {48, ".xxx", -1, {14, 0, 85}, 166, kUnwritten},
      // Kind 68 from 24,000 hit points up.
      {68, "xxxx", 24000, {19, 49}, 0, 0},
      {68, "xxxx", 24000, {20, 50}, 175, 1},
      {68, "xxxx", 24000, {49, 97}, 175, 3},
      {68, "xxxx", 24000, {50}, 174, 0},
      {68, "..xx", 24000, {99}, 174, 2},
      {68, ".xxx", 24000, {0, 10, 50}, 174, 1},
      // Kind 68 below.
      {68, "xxxx", 23999, {9, 49}, 174, 0},
      {68, "xxxx", 23999, {0, 85}, 174, 2},
      {68, "xxxx", 23999, {10, 50}, 175, 1},
      {68, "xxxx", 23999, {19, 0}, 175, 0},
      {68, "xxxx", 23999, {20}, 176, 0},
      {68, ".x.x", 23999, {99}, 176, 1},
      {68, ".xxx", 23999, {9, 0, 50}, 176, 1},
      // Kind 82: spell 198 writes slot 0 even when slot 0 is empty.
      {82, "xxxx", -1, {32, 24}, 197, 0},
      {82, "xxxx", -1, {0, 75}, 197, 3},
      {82, "xxxx", -1, {33, 25}, 133, 1},
      {82, "xxxx", -1, {65, 74}, 133, 2},
      {82, "xxxx", -1, {66}, 198, 0},
      {82, "xxxx", -1, {99}, 198, 0},
      {82, ".xxx", -1, {66}, 198, 0},
      {82, ".xxx", -1, {0, 0, 33, 99}, 133, 3},
      // Kind 84: attacks drawn 40, 30, 20, 10 % over the slots.
      {84, "xxxx", -1, {64, 39}, 0, 0},
      {84, "xxxx", -1, {0, 40}, 0, 1},
      {84, "xxxx", -1, {64, 69}, 0, 1},
      {84, "xxxx", -1, {64, 70}, 0, 2},
      {84, "xxxx", -1, {64, 89}, 0, 2},
      {84, "xxxx", -1, {64, 90}, 0, 3},
      {84, "xxxx", -1, {65}, 102, kUnwritten},
      {84, "xxxx", -1, {99}, 102, kUnwritten},
      {84, "x.x.", -1, {0, 40, 0, 90, 65}, 102, kUnwritten},
  });
}

// Kinds 107 and 110 turn one cycle without an action roll: 144, 104, 111, 104.
TEST_F(StatefulScripts, Kinds107And110TurnTheirCycle) {
  for (int kind : {107, 110}) {
    SCOPED_TRACE(kind);
    CEnemy& e = Build(kind);
    Front("xxxx");
    Turns(e, {
                 {{}, 144, kUnwritten, 1, 0},
                 {{50}, 104, 1, 2, 0},
                 {{97}, 111, 3, 3, 0},
                 {{49}, 104, 0, 0, 0},
                 {{}, 144, kUnwritten, 1, 0},
             });
    EXPECT_EQ(e.work[kWorkActionRoll], 0);
    // An empty slot hands the turn on to the next step of the cycle.
    Front(".xxx");
    Turns(e, {
                 {{0, 60}, 111, 1, 3, 0},
                 {{10}, 144, kUnwritten, 1, 0},
                 {{0, 0, 0}, 144, kUnwritten, 1, 0},
             });
    EXPECT_EQ(e.work[kWorkTarget], 0);
    EXPECT_EQ(e.work[kWorkTargetRoll], 0);
  }
}

TEST_F(KindScripts, Kind108LaddersUntilItsChange) {
  Check({
      {108, "xxxx", 1000000, {24}, 140, 0},
      {108, "xxxx", 1000000, {25}, 322, 0},
      {108, "xxxx", 1000000, {49}, 322, 0},
      {108, "xxxx", 1000000, {50}, 199, 0},
      {108, "xxxx", 1000000, {74}, 199, 0},
      {108, "xxxx", 1000000, {75}, 324, 0},
      {108, ".xxx", 1000000, {99}, 324, 0},
      {108, "xxxx", 999999, {0}, 321, 0},
      {108, "xxxx", 999999, {99}, 321, 0},
  });
}

// Spell 321's play puts a kind 109 with a fresh script and full hit points
// in slot 0 on its frame 100, in place of the kind 108 that cast it.
TEST_F(KindScripts, Kind108TurnsIntoKind109) {
  CEnemy& e = Build(108);
  e.hp = 999999;
  Casts().clear();
  battle.actorSlot = 0;
  kit::test::ScriptRandom({70});
  e.ChooseAction();
  kit::test::StopScriptingRandom();
  ASSERT_NE(battle.currentSpell, nullptr);
  for (int f = 1; f < 100; ++f) battle.currentSpell->Play(f);
  EXPECT_EQ(battle.enemy[0].get(), &e);
  battle.currentSpell->Play(100);
  CEnemy* risen = battle.enemy[0].get();
  ASSERT_NE(risen, nullptr);
  EXPECT_EQ(risen->kind, 109);
  EXPECT_EQ(risen->hp, 200000);
  EXPECT_EQ(risen->exp, 300000);
  for (int w : risen->work) ASSERT_EQ(w, 0);
  EXPECT_EQ(battle.enemyPos[0].x, 335);
  EXPECT_EQ(battle.enemyPos[0].y, 95);
  battle.currentSpell.reset();
  // Its first turn opens the charge of spell 327.
  const Choice got = Choose(*risen, {99});
  EXPECT_EQ(got.casts, std::vector<int>{327});
  EXPECT_EQ(got.targetSlot, 0);
}

TEST_F(StatefulScripts, Kind109ChargesBetweenLadderTurns) {
  CEnemy& e = Build(109);
  Front(".xxx");
  Turns(e, {
               // Step 0: spell 327 at the first member; two sure charges...
               {{99}, 327, 1, 0, 1},
               {{0}, 327, 1, 0, 2},
               // ...then each further one on a draw below 50, else the phase closes.
               {{5, 49}, 327, 1, 0, 3},
               {{5, 50}, 327, 1, 1, 0},
               // Steps 1-3: the ladder.
               {{24}, 319, 0, 2, 0},
               {{25}, 140, 0, 3, 0},
               {{50}, 324, 0, 4, 0},
               // Step 4: spell 325 charges up to six times, spell 326 closes.
               {{0}, 325, 0, 4, 1},
               {{99}, 325, 0, 4, 2},
               {{0, 0}, 325, 0, 4, 3},
               {{0, 49}, 325, 0, 4, 4},
               {{0, 10}, 325, 0, 4, 5},
               {{0, 0}, 325, 0, 4, 6},
               {{0}, 326, 0, 5, 0},
               {{49}, 140, 0, 6, 0},
               {{74}, 324, 0, 7, 0},
               {{0}, 319, 0, 8, 0},
               // Step 8 is step 0 of the next cycle.
               {{30}, 327, 1, 8, 1},
           });
  // The blast closes early on a draw of 50, and the gale's sixth charge
  // closes without a draw.
  e.work[3] = 12;
  e.work[4] = 2;
  Turns(e, {{{0, 50}, 326, 0, 13, 0}});
  e.work[3] = 16;
  e.work[4] = 6;
  Turns(e, {{{0}, 327, 1, 17, 0}});
}

TEST_F(KindScripts, Kind111Ladder) {
  Check({
      {111, "xxxx", -1, {24, 49}, 125, 0},
      {111, "xxxx", -1, {0, 97}, 125, 3},
      {111, "xxxx", -1, {25}, 166, 0},
      {111, "xxxx", -1, {49}, 166, 0},
      {111, "xxxx", -1, {50}, 155, 0},
      {111, "xxxx", -1, {74}, 155, 0},
      {111, "xxxx", -1, {75}, 138, 0},
      {111, "xxxx", -1, {99}, 138, 0},
      {111, ".xxx", -1, {0, 0, 25}, 166, 0},
  });
}

// A new enemy's first turn and what a target-free spell leaves.
TEST_F(KindScripts, FreshStateAndUntouchedTarget) {
  CEnemy& e = Build(4);
  EXPECT_EQ(e.work[kWorkTarget], 0);
  battle.targetSlot = 2;
  Casts().clear();
  kit::test::ScriptRandom({80});
  e.ChooseAction();
  EXPECT_EQ(battle.targetSlot, 2);
  EXPECT_EQ(Casts(), std::vector<int>{102});
  kit::test::StopScriptingRandom();
  battle.currentSpell.reset();
  // Kind 3 never rolls a target: work[0] and work[1] stay 0.
  CEnemy& k3 = Build(3);
  Front("..x.");
  Choose(k3, {70});
  EXPECT_EQ(k3.work[kWorkTarget], 0);
  EXPECT_EQ(k3.work[kWorkTargetRoll], 0);
  EXPECT_EQ(k3.work[kWorkActionRoll], 70);
}

// Kind 0's one pass with nobody in front chooses nothing; the battle never
// asks then, and the turn is lost rather than played with no spell.
TEST_F(KindScripts, KindZeroWithAnEmptyFrontChoosesNothing) {
  CEnemy& e = Build(0);
  Front("....");
  const Choice got = Choose(e, {50});
  EXPECT_TRUE(got.casts.empty());
  EXPECT_EQ(got.targetSlot, kUnwritten);
  EXPECT_EQ(got.maxima, std::vector<int>{99});
  for (int w : e.work) ASSERT_EQ(w, 0);
}

// The factory builds a spell object for each spell these kinds pick once its
// class exists; the script asks for it exactly once per turn either way.
TEST_F(KindScripts, TheChosenSpellBecomesTheCurrentSpell) {
  CEnemy& e = Build(1);
  kit::test::ScriptRandom({0});
  e.ChooseAction();
  ASSERT_NE(battle.currentSpell, nullptr);
  EXPECT_EQ(battle.currentSpell->attackRate, 100);  // the basic attack
  kit::test::StopScriptingRandom();
}

}  // namespace enemy_kinds_test

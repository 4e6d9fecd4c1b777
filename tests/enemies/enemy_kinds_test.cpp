// Enemy kinds 0-9: their constructor rows, and their scripts at the bounds of
// every rung with scripted rolls.
#include <algorithm>
#include <array>

#include "enemies/enemy_kinds_107_111.h"
#include "kind_scripts.h"

namespace enemy_kinds_test {

using kit::test::StartRecording;
using kit::test::StopRecording;

struct RowCase {
  int kind;
  int level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion;
  std::array<int, 6> resist;
  int poison, paralysis, death, debuff, exp, skillPts, dropItem, dropChance;
  const char* picture;
};

// The kinds' tables; a field a kind leaves alone keeps the base's 0.
const RowCase kRows[] = {
    {0, 2, 158, 100, 0, 66, 100, 66, 0, 72, 0, {50, 100, 100, 100, 70, 70}, 0, 14, 0, 0, 4, 5, 52, 30,
     "img/Enemy_1F_フロストスライム.png"},
    {1, 1, 150, 100, 0, 66, 30, 4, 30, 90, 4, {100, 100, 100, 100, 100, 100}, 4, 4, 0, 4, 3, 3, 24, 50,
     "img/Enemy_1F_森ネズミ.png"},
    {2, 2, 178, 100, 0, 74, 50, 4, 40, 92, 6, {100, 100, 100, 100, 100, 100}, 4, 4, 0, 4, 5, 5, 0, 50,
     "img/Enemy_1F_大ガエル.png"},
    {3, 4, 340, 100, 0, 140, 70, 4, 0, 88, 0, {100, 100, 100, 100, 100, 70}, 20, 4, 0, 10, 10, 8, 12, 40,
     "img/Enemy_1F_突進イノシシ.png"},
    {4, 3, 308, 160, 0, 114, 40, 90, 80, 78, 0, {50, 85, 100, 130, 110, 110}, 24, 24, 0, 1, 8, 8, 37, 20,
     "img/Enemy_1F_木霊トレント.png"},
    {5, 3, 408, 160, 0, 96, 40, 4, 40, 77, 0, {50, 75, 100, 150, 110, 110}, 24, 24, 0, 1, 7, 8, 36, 50,
     "img/Enemy_1F_眠り茸.png"},
    {6, 8, 4000, 1000, 1000, 110, 80, 102, 40, 148, 20, {100, 60, 100, 100, 150, 150}, 30, 15, 0, 30, 212,
     160, 21, 256, "img/Enemy_BOSS_炎牙の獣王.png"},
    {7, 10, 4000, 1000, 1000, 80, 150, 1806, 0, 118, 6, {150, 150, 100, 150, 130, 110}, 30, 24, 0, 30, 280,
     138, 55, 256, "img/Enemy_BOSS_幽冥の司祭.png"},
    {8, 150, 999999, 50000, 50000, 8000, 12000, 8000, 36000, 280, 0, {150, 150, 150, 150, 150, 150}, 50, 50,
     50, 50, 200000, 168000, 255, 0, "img/Enemy_BOSS_深淵の番人.png"},
    {9, 14, 13200, 1000, 1000, 160, 154, 148, 50, 142, 20, {65, 250, 100, 120, 120, 120}, 20, 24, 0, 15,
     740, 360, 5, 256, "img/Enemy_BOSS_氷河の女王.png"},
    {49, 20, 6600, 100, 0, 800, 800, 0, 600, 52, 0, {100, 100, 100, 100, 100, 100}, 0, 0, 10, 0, 100, 88, 1, 50,
     "img/Enemy_6F_岩鎧の番兵.png"},
    {50, 20, 2000, 100, 0, 500, 600, 0, 600, 104, 0, {70, 100, 100, 200, 100, 100}, 20, 50, 0, 10, 72, 70, 48,
     40, "img/Enemy_6F_双牙の狼.png"},
    {51, 20, 2000, 100, 0, 460, 450, 460, 900, 90, 0, {50, 100, 100, 300, 130, 100}, 20, 20, 0, 0, 78, 70, 25,
     40, "img/Enemy_6F_焔の精霊.png"},
    {52, 20, 2080, 100, 0, 60, 400, 520, 1600, 100, 20, {250, 60, 150, 150, 150, 150}, 20, 20, 20, 20, 78, 70,
     21, 40, "img/Enemy_6F_氷晶の魔術師.png"},
    {53, 20, 900, 100, 0, 0, 200, 500, 200, 98, 100, {100, 100, 100, 100, 200, 50}, 20, 20, 50, 20, 72, 88, 50,
     40, "img/Enemy_6F_幻影コウモリ.png"},
    {54, 20, 2600, 100, 0, 560, 700, 0, 500, 101, 30, {100, 100, 100, 100, 100, 50}, 0, 0, 15, 0, 88, 50, 13,
     30, "img/Enemy_6F_鋼殻の甲虫.png"},
    {48, 25, 24000, 100, 0, 120, 100, 500, 1200, 140, 60, {500, 500, 500, 500, 500, 500}, 50, 50, 50, 15, 1600,
     2000, 11, 256, "img/Enemy_BOSS_魔晶の巨像.png"},
    {68, 32, 60000, 100, 0, 950, 3000, 10, 600, 172, 0, {120, 120, 120, 120, 136, 80}, 0, 18, 50, 15, 3000, 2200,
     79, 256, "img/Enemy_BOSS_黒鉄の巨人.png"},
    {82, 32, 44444, 100, 0, 100, 2000, 960, 4000, 144, 30, {200, 200, 200, 200, 300, 100}, 0, 50, 50, 50, 1200,
     1000, 21, 10, "img/Enemy_BOSS_天眼の賢者.png"},
    {84, 44, 52000, 100, 0, 1700, 1200, 1700, 6000, 140, 100, {70, 80, 150, 250, 250, 250}, 0, 24, 50, 12, 3600,
     2400, 37, 20, "img/Enemy_BOSS_紅蓮の竜王.png"},
    {107, 35, 80000, 100, 0, 700, 1400, 1140, 700, 158, 16, {400, 60, 100, 100, 150, 100}, 0, 24, 50, 20, 5000,
     4000, 39, 1024, "img/Enemy_BOSS_氷牙の魔狼.png"},
    {108, 100, 1666666, 100, 0, 5500, 15000, 5500, 15000, 250, 0, {100, 100, 100, 100, 100, 100}, 14, 24, 50, 20,
     0, 0, 255, 0, "img/Enemy_BOSS_終焉の神像１.png"},
    {109, 140, 200000, 100, 0, 7500, 12000, 7500, 12000, 660, 180, {100, 100, 100, 100, 100, 100}, 50, 50, 50, 50,
     300000, 200000, 255, 0, "img/Enemy_BOSS_終焉の神像２.png"},
    {110, 45, 200000, 100, 0, 1300, 3000, 2400, 2400, 158, 16, {400, 65, 100, 100, 150, 100}, 0, 24, 50, 20, 6600,
     4600, 39, 1024, "img/Enemy_BOSS_氷牙の魔狼.png"},
    {111, 12, 12000, 100, 0, 200, 800, 240, 800, 120, 6, {75, 150, 150, 150, 150, 50}, 10, 50, 50, 10, 0, 2000, 46,
     1024, "img/Enemy_BOSS_森の古樹.png"},
    {209, 160, 1280000, 100, 0, 8000, 30000, 12800, 1000000, 368, 0, {100, 60, 100, 100, 200, 100}, 0, 50, 50, 6,
     168000, 226800, 47, 0, "img2/Enemy_BOSS_獄炎の魔竜.png"},
    {210, 140, 1200000, 100, 0, 10000, 12000, 10000, 8000, 620, 188, {100, 100, 100, 100, 100, 100}, 0, 28, 50,
     28, 188800, 148000, 66, 0, "img2/Enemy_BOSS_封印の守護騎士.png"},
    {211, 168, 1500000, 100, 0, 11800, 1000000, 8000, 12000, 432, 0, {100, 100, 100, 100, 100, 100}, 0, 28, 50,
     28, 188800, 148000, 66, 0, "img2/Enemy_BOSS_封印の守護騎士.png"},
    {212, 168, 1500000, 100, 0, 8000, 24000, 14800, 1000000, 432, 0, {100, 100, 100, 100, 100, 100}, 0, 30, 50,
     30, 188800, 148000, 66, 0, "img2/Enemy_BOSS_蒼の守護術師.png"},
    {213, 250, 106000000, 100, 0, 22000, 20000, 22000, 14000, 200, 0, {100, 100, 100, 100, 100, 100}, 6, 28, 50,
     28, 320000, 180000, 255, 0, "img/Enemy_BOSS_Ivrelle.png"},
    {214, 220, 101600000, 100, 0, 22000, 30000, 20000, 10000, 250, 0, {60, 100, 250, 100, 100, 500}, 8, 20, 50,
     50, 0, 0, 255, 0, "img2/Enemy_BOSS_氷刃の従者.png"},
    {215, 220, 101500000, 100, 0, 0, 10000, 25400, 30000, 300, 0, {100, 60, 250, 100, 500, 100}, 8, 50, 50, 10,
     0, 0, 255, 0, "img2/Enemy_BOSS_炎術の従者.png"},
    {216, 220, 1000000, 100, 0, 26800, 1000000, 26800, 1000000, 280, 0, {100, 100, 60, 100, 100, 100}, 0, 50, 50,
     50, 0, 0, 255, 0, "img2/Enemy_BOSS_岩盾の従者.png"},
};

TEST_F(EnemyTest, ConstructorsStoreTheirRowsAndLoadOnePicture) {
  for (const RowCase& r : kRows) {
    SCOPED_TRACE(testing::Message() << "kind " << r.kind);
    NextCase();
    StartRecording();
    CEnemy& e = Build(r.kind);
    const std::vector<std::string> calls = StopRecording();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].rfind("LoadImageFile\t\"" + std::string(r.picture) + "\",0\t", 0), 0u) << calls[0];
    EXPECT_EQ(calls[1].rfind("GetImageSize\t", 0), 0u) << calls[1];
    EXPECT_STRNE(e.name, "");
    EXPECT_EQ(e.battle, &battle);
    EXPECT_EQ(e.party, &party);
    EXPECT_EQ(e.level, r.level);
    EXPECT_EQ(e.hp, r.hp);
    EXPECT_EQ(e.maxHp, r.hp);
    EXPECT_EQ(e.maxSp, r.maxSp);
    EXPECT_EQ(e.sp, r.sp);
    EXPECT_EQ(e.attack, r.attack);
    EXPECT_EQ(e.defense, r.defense);
    EXPECT_EQ(e.magic, r.magic);
    EXPECT_EQ(e.spirit, r.spirit);
    EXPECT_EQ(e.agility, r.agility);
    EXPECT_EQ(e.evasion, r.evasion);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(e.resist[i], r.resist[i]) << i;
    EXPECT_EQ(e.poisonResist, r.poison);
    EXPECT_EQ(e.paralysisResist, r.paralysis);
    EXPECT_EQ(e.silenceResist, 0);
    EXPECT_EQ(e.deathResist, r.death);
    EXPECT_EQ(e.debuffResist, r.debuff);
    EXPECT_EQ(e.exp, r.exp);
    EXPECT_EQ(e.skillPts, r.skillPts);
    EXPECT_EQ(e.dropItem, r.dropItem);
    EXPECT_EQ(e.dropChance, r.dropChance);
    for (int w : e.work) ASSERT_EQ(w, 0);
  }
}

TEST_F(EnemyTest, EveryKindHasANameOfItsOwn) {
  std::vector<std::string> names;
  for (const RowCase& r : kRows) {
    std::string name = Build(r.kind).name;
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << r.kind << " " << name;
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
  EXPECT_EQ(battle.enemy[0], &e);
  battle.currentSpell->Play(100);
  CEnemy* risen = battle.enemy[0];
  ASSERT_NE(risen, nullptr);
  EXPECT_EQ(typeid(*risen), typeid(CEnemy109));
  EXPECT_EQ(risen->hp, 200000);
  EXPECT_EQ(risen->exp, 300000);
  for (int w : risen->work) ASSERT_EQ(w, 0);
  EXPECT_EQ(battle.enemyPos[0].x, 335);
  EXPECT_EQ(battle.enemyPos[0].y, 95);
  delete battle.currentSpell;
  battle.currentSpell = nullptr;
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
  delete battle.currentSpell;
  battle.currentSpell = nullptr;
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
